/*
 * Turns the filter window's control values into a FilterSetting and passes it to the schedule
 * filter. An unticked box leaves its criterion at the setting's default, and the dates go through
 * DateOf, which drops the time of day.
 */
#include "presenters/FilterPresenter.h"

namespace tallivoranda::presenters {

bool FilterControls::AnyChecked() const
{
    return FromDateChecked || ToDateChecked || HideBlankDatesChecked || TimeChecked
        || LocationChecked || TeamChecked || DoubleBookedChecked;
}

FilterSetting FilterOf(const FilterControls& controls)
{
    FilterSetting filter;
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

void ApplyFilterControls(ScheduleFilter& filter, const FilterControls& controls)
{
    // The second argument is true whenever any box is ticked, even one whose value sets no
    // criterion.
    filter.Apply(FilterOf(controls), controls.AnyChecked());
}

} // namespace tallivoranda::presenters
