#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"

#include <string>

namespace tallivoranda::document {

struct ScheduleRow;
class ScheduleDocument;

// A setting of the schedule filter. A default-constructed record is a cleared one: no date
// bounds, no texts, blank dates shown.
struct FilterSetting {
    // Only meaningful in a saved copy: whether the schedule was filtered when it was taken.
    bool Filtered = false;
    DateTime FromDate = 0; // whole days; 0 = no lower bound
    DateTime ToDate = 0; // whole days; 0 = no upper bound
    bool HideBlankDates = false;
    std::string TimeText; // empty = any time
    std::string LocationText; // empty = any location
    std::string TeamText; // home or away team; empty = any team
    bool DoubleBookedOnly = false; // only the games marked DoubleBooked in the game store
    // Carried from one tested record to the next: whether the dated records met so far have
    // entered the date range. A record without a date is shown only while it is true.
    bool InRange = true;
};

// The schedule filter without its window. Constructing it installs its test as the
// schedule's filter; the window applies the setting its controls make after every change, calls
// FilterOff when it hides and Initialise on a reset. The printing of team sheets brackets
// its temporary team filter with Save and Restore.
class ScheduleFilter {
public:
    explicit ScheduleFilter(ScheduleDocument& data);
    ~ScheduleFilter();
    ScheduleFilter(const ScheduleFilter&) = delete;
    ScheduleFilter& operator=(const ScheduleFilter&) = delete;

    FilterSetting CurrentFilter; // the setting Test applies
    FilterSetting SavedFilter; // kept by Save for Restore

    // The predicate over a row of the schedule, as the view tests its rows in order. Updates
    // CurrentFilter.InRange as a side effect, so the result for a record without a date depends on
    // the records tested before it.
    void Test(const ScheduleRow& row, bool& accept);

    // Switches the table's filter off, makes the setting current (its InRange set to the start
    // value that the date bounds call for) and, when filterOn, filters the schedule with it.
    void Apply(const FilterSetting& filter, bool filterOn);
    // Back to no filter: both settings cleared and the schedule unfiltered.
    void Initialise();
    // The schedule unfiltered and the current setting cleared, as when the window hides and its
    // boxes are unticked; the saved copy stays.
    void FilterOff();

    // Keeps the whole filter state, and whether the schedule is filtered, for Restore.
    void Save();
    // Brings back the saved setting and filters the schedule again if it was filtered at Save.
    void Restore();
    // The team sheets' filter: the current setting with TeamText set to the team's name.
    void FilterOnTeam(const std::string& teamName);

private:
    void SwitchOn();

    ScheduleDocument& m_data;
};

} // namespace tallivoranda::document
