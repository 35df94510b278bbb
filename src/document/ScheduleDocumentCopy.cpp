// Copying the schedule whole: what a failed open puts back.

#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

#include <array>
#include <memory>

namespace tallivoranda::document {

namespace {

template <class Document> auto TablesOf(Document& data)
{
    return std::array { &data.TeamsData };
}

template <class Document> auto SourcesOf(Document& data)
{
    return std::array { &data.TeamsSource };
}

} // namespace

ScheduleDocument::ScheduleDocument(const ScheduleDocument& other)
    : ScheduleDocument(other.m_ports)
{
    *this = other;
}

ScheduleDocument& ScheduleDocument::operator=(const ScheduleDocument& other)
{
    if (this == &other)
        return *this;
    // Taken before anything changes, so that a table that cannot be copied leaves this
    // document as it is.
    const auto theirTables = TablesOf(other);
    std::array<std::shared_ptr<const TMemDataSetSnapshot>, theirTables.size()> snapshots;
    for (std::size_t i = 0; i < theirTables.size(); ++i)
        snapshots[i] = theirTables[i]->TakeSnapshot();

    // The values first: the tables tell their views, which may read the store and the formats.
    m_periods->Assign(*other.m_periods);
    if (other.m_gameTimes) {
        auto slots = std::make_unique<GameTimeList>();
        slots->Assign(*other.m_gameTimes);
        m_gameTimes = std::move(slots);
    } else {
        m_gameTimes.reset();
    }
    Games = other.Games;
    AcceptMidnightTimes = other.AcceptMidnightTimes;
    ScheduleName = other.ScheduleName;
    Formats = other.Formats;
    ScheduleMark = other.ScheduleMark;
    Modified = other.Modified;
    TeamsChanged = other.TeamsChanged;
    TimesChanged = other.TimesChanged;
    LocationsChanged = other.LocationsChanged;
    PreferencesChanged = other.PreferencesChanged;
    ScheduleExists = other.ScheduleExists;
    NextPeriodDate = other.NextPeriodDate;
    PlayingDates = other.PlayingDates;
    Schedule = other.Schedule;
    m_lastTimeKey = other.m_lastTimeKey;
    m_lastLocationKey = other.m_lastLocationKey;
    m_lastCalendarID = other.m_lastCalendarID;

    const auto mySources = SourcesOf(*this);
    const auto theirSources = SourcesOf(other);
    for (std::size_t i = 0; i < mySources.size(); ++i)
        mySources[i]->SetEnabled(theirSources[i]->Enabled());
    const auto myTables = TablesOf(*this);
    for (std::size_t i = 0; i < myTables.size(); ++i)
        myTables[i]->RestoreSnapshot(*snapshots[i]);
    Times = other.Times;
    Locations = other.Locations;
    Preferences = other.Preferences;
    Calendar = other.Calendar;
    return *this;
}

} // namespace tallivoranda::document
