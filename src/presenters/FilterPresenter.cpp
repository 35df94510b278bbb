#include "presenters/FilterPresenter.h"

bool FilterControls::AnyChecked() const
{
    return FromDateChecked || ToDateChecked || HideBlankDatesChecked || TimeChecked
        || LocationChecked || TeamChecked || DoubleBookedChecked;
}

TFilter FilterOf(const FilterControls& controls)
{
    TFilter filter;
    filter.FromDate = controls.FromDateChecked ? DateOf(controls.FromDate) : 0;
    filter.ToDate = controls.ToDateChecked ? DateOf(controls.ToDate) : 0;
    filter.HideBlankDates = controls.HideBlankDatesChecked;
    if (controls.LocationChecked)
        filter.LocationText = controls.LocationText;
    if (controls.TeamChecked)
        filter.TeamText = controls.TeamText;
    if (controls.TimeChecked)
        filter.TimeText = controls.TimeText;
    filter.DoubleBookedOnly = controls.DoubleBookedChecked;
    return filter;
}

void ApplyFilterControls(TScheduleFilter& filter, const FilterControls& controls)
{
    filter.Apply(FilterOf(controls), controls.AnyChecked());
}
