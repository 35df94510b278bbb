#include "document/ScheduleFilter.h"

#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::document {

namespace {

// Without a date bound every blank-date game is in range from the start; with one, none is
// until a dated game at or after the from-date has been met.
bool StartInRange(const FilterSetting& filter)
{
    return filter.FromDate == 0 && filter.ToDate == 0;
}

} // namespace

ScheduleFilter::ScheduleFilter(ScheduleDocument& data)
    : m_data(data)
{
    m_data.ScheduleFilterTest = [this](const ScheduleRow& row) {
        bool accept = true;
        Test(row, accept);
        return accept;
    };
    Initialise();
}

ScheduleFilter::~ScheduleFilter()
{
    m_data.ScheduleFilterTest = nullptr;
}

void ScheduleFilter::Test(const ScheduleRow& row, bool& accept)
{
    FilterSetting& filter = CurrentFilter;
    accept = true;

    // Both InRange updates happen whatever the record's own result.
    const DateTime date = row.Date;
    if (date != 0) {
        if (filter.FromDate != 0) {
            accept = accept && date >= filter.FromDate;
            if (date >= filter.FromDate)
                filter.InRange = true;
        }
        if (filter.ToDate != 0) {
            accept = accept && date <= filter.ToDate;
            if (date > filter.ToDate)
                filter.InRange = false;
        }
    } else {
        accept = filter.InRange && !filter.HideBlankDates;
    }

    if (!filter.TeamText.empty()) {
        accept = accept && (row.HomeTeam == filter.TeamText || row.AwayTeam == filter.TeamText);
    }
    if (!filter.LocationText.empty())
        accept = accept && row.Location == filter.LocationText;
    // The mark lives in the store, not in the row: the row finds its game by its numbers.
    if (filter.DoubleBookedOnly) {
        const int round = row.RoundNo;
        const int game = row.GameNo;
        accept = accept && round >= 1 && round <= m_data.Games.RoundCount && game >= 1
            && game <= m_data.Games.GamesPerRound && m_data.Games(round, game).DoubleBooked;
    }
    // Compared as times, so "5:00pm" matches 17:00; text that is no time counts as midnight.
    if (!filter.TimeText.empty()) {
        accept = accept && StrToTimeOrZero(row.Time) == StrToTimeOrZero(filter.TimeText);
    }
}

void ScheduleFilter::Apply(const FilterSetting& filter, bool filterOn)
{
    m_data.Schedule.SetFiltered(false);
    CurrentFilter = filter;
    if (filterOn)
        SwitchOn();
}

void ScheduleFilter::SwitchOn()
{
    // Every build of the view starts the carried state afresh, so that the same setting always
    // gives the same rows whatever was filtered before.
    CurrentFilter.InRange = StartInRange(CurrentFilter);
    m_data.Schedule.SetFiltered(true);
}

void ScheduleFilter::Initialise()
{
    m_data.Schedule.SetFiltered(false);
    CurrentFilter = FilterSetting {};
    SavedFilter = FilterSetting {};
}

void ScheduleFilter::FilterOff()
{
    Apply(FilterSetting {}, false);
}

void ScheduleFilter::Save()
{
    SavedFilter = CurrentFilter;
    SavedFilter.Filtered = m_data.Schedule.Filtered();
}

void ScheduleFilter::Restore()
{
    m_data.Schedule.SetFiltered(false);
    CurrentFilter = SavedFilter;
    if (SavedFilter.Filtered)
        SwitchOn();
}

void ScheduleFilter::FilterOnTeam(const std::string& teamName)
{
    FilterSetting filter = CurrentFilter;
    filter.TeamText = teamName;
    Apply(filter, true);
}

} // namespace tallivoranda::document
