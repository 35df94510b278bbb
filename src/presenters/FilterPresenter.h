#pragma once

#include "base/DateTime.h"
#include "document/ScheduleFilter.h"
#include "presenters/Namespace.h"

#include <string>

namespace tallivoranda::presenters {

// What the filter window's controls hold: each check box with the value of the control beside
// it (the picker's date, the text its combo box shows).
struct FilterControls {
    bool FromDateChecked = false;
    DateTime FromDate = 0;
    bool ToDateChecked = false;
    DateTime ToDate = 0;
    bool HideBlankDatesChecked = false;
    bool TimeChecked = false;
    std::string TimeText;
    bool LocationChecked = false;
    std::string LocationText;
    bool TeamChecked = false;
    std::string TeamText;
    bool DoubleBookedChecked = false;

    bool AnyChecked() const;
};

// The setting the controls make: a ticked box with an empty value sets no criterion, and the
// dates are whole days.
FilterSetting FilterOf(const FilterControls& controls);

// Applies the controls' setting and filters the table again whenever a box is ticked, even one
// that sets no criterion.
void ApplyFilterControls(ScheduleFilter& filter, const FilterControls& controls);

} // namespace tallivoranda::presenters
