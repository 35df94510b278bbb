// Copying the schedule whole: what a failed open puts back.

#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

#include <memory>

namespace tallivoranda::document {

// Builds the document on the same ports first, then copies every value through operator=, so both
// ways of copying share one routine.
ScheduleDocument::ScheduleDocument(const ScheduleDocument& other)
    : ScheduleDocument(other.m_ports)
{
    *this = other;
}

ScheduleDocument& ScheduleDocument::operator=(const ScheduleDocument& other)
{
    // Assigning a document to itself returns at once and leaves it unchanged.
    if (this == &other)
        return *this;
    // The values first: the lists tell their views, which may read the store and the formats.
    m_periods->Assign(*other.m_periods);
    // The game-time list is copied into a new object of this document's own, not shared. A source
    // without one leaves the copy without one.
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
    // The revision is not taken from the other document. It is counted on, so it keeps measuring
    // this document's own changes.
    ++m_revision;
    TeamsChanged = other.TeamsChanged;
    TimesChanged = other.TimesChanged;
    LocationsChanged = other.LocationsChanged;
    PreferencesChanged = other.PreferencesChanged;
    ScheduleExists = other.ScheduleExists;
    NextPeriodDate = other.NextPeriodDate;
    PlayingDates = other.PlayingDates;
    Schedule = other.Schedule;
    // The key counters travel with the rows, so a key handed out later cannot repeat one that is
    // already in the copied lists.
    m_lastTeamKey = other.m_lastTeamKey;
    m_lastTimeKey = other.m_lastTimeKey;
    m_lastLocationKey = other.m_lastLocationKey;
    m_lastCalendarID = other.m_lastCalendarID;

    Teams = other.Teams;
    Times = other.Times;
    Locations = other.Locations;
    Preferences = other.Preferences;
    Blackouts = other.Blackouts;
    Calendar = other.Calendar;
    return *this;
}

} // namespace tallivoranda::document
