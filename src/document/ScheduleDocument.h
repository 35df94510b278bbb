#pragma once

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/Values.h"
#include "document/BlackoutRow.h"
#include "document/CalendarRow.h"
#include "document/GameStore.h"
#include "document/LocationRow.h"
#include "document/PlayingDates.h"
#include "document/ScheduleView.h"
#include "document/TeamRow.h"
#include "document/TimeRow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivoranda::document {

class GameTimeList;
class CalendarPeriod;
class PeriodList;

// A game against the blackout dates (ScheduleDocument::BlackoutsOfGame).
struct GameBlackouts {
    std::vector<std::string> TeamsOut;
    bool LocationClosed = false;
    bool Any() const { return !TeamsOut.empty() || LocationClosed; }
};
// The games that meet the blackout dates (ScheduleDocument::CountBlackoutConflicts).
struct BlackoutConflicts {
    std::array<int, 256> PerTeam {};
    int TeamGames = 0;
    int ClosedGames = 0;
};

// The schedule document: the lists of rows (the teams, the locations, the team locations, the
// times, the calendar, the playing dates, the schedule's view), the change flags and the calendar
// periods. The lists' methods carry the document's rules: they mark it modified, keep the flags of
// each list, check typed times, derive each game's numeric time, tie calendar rows to periods and
// rebuild the playing dates, and ask before a change that deletes the games. The games, with the
// generation settings, live in its game store (Games); ResetDocument resets the settings with the
// rest.
class ScheduleDocument {
public:
    // The document keeps the ports it is given: its lists' methods ask before a change and report
    // bad input from deep inside an edit, where no caller could hand a prompt down.
    // Their owner keeps them alive as long as the document.
    explicit ScheduleDocument(const PortSet& ports);
    ~ScheduleDocument();
    // A copy is a snapshot of the schedule, over the same ports and with no views: the lists,
    // the periods with the one being edited, the
    // playing slots, the games with their counts and settings, the name, the formats, the
    // change flags and what a file does not hold (Modified, ScheduleExists, the last keys of the
    // teams, the times, the locations and the calendar). Assigning it back makes this document
    // the schedule it was, keeping its own views, which each list tells once
    // (ScheduleDocumentCopy.cpp).
    ScheduleDocument(const ScheduleDocument& other);
    ScheduleDocument& operator=(const ScheduleDocument& other);

    GameStore Games;

    // The teams in the user's order. Read them here; change them through the methods below,
    // which keep the list's rules: a name is cut to TeamNameSize characters and carries no
    // control character, each added row takes the next key, at most 254 teams besides the bye
    // team (TeamsFullMessage), adding or deleting a team asks first when that deletes the games
    // and then clears the schedule, a rename only marks the document modified, and every real
    // change marks the teams changed (ScheduleDocumentTeams.cpp). A refused change has its
    // message shown through the prompt and throws the silent abort.
    RowList<TeamRow> Teams;
    // Shows TeamsFullMessage and aborts when the list cannot take another team.
    void CheckTeamRoom();
    // What adding a team checks before the team is typed: the room, then the question when it
    // deletes the games (after OK the schedule counts as gone, whether a team follows or not).
    void CheckTeamInsert();
    // Inserts a team at row (0 to the count); its key.
    int InsertTeam(int row, std::string name);
    int AppendTeam(std::string name) { return InsertTeam(Teams.Count(), std::move(name)); }
    void SetTeamName(int row, std::string name);
    void DeleteTeam(int row);
    // Lookups: the name of a key ("" when none), the name and the key at a 1-based position
    // ("" and -1 when none), the 1-based position of a key (0 when none); every key and every
    // name in order.
    std::string TeamNameOfKey(int key) const;
    std::string TeamNameAt(int n) const;
    int TeamKeyAt(int n) const;
    int TeamPositionOfKey(int key) const;
    std::vector<int> TeamKeys() const;
    std::vector<std::string> TeamNames() const;
    // The last key given (0 before any row), what the next row's key follows.
    int LastTeamKey() const { return m_lastTeamKey; }

    // The games as the schedule grid shows them (RebuildScheduleTable), with the grid's order,
    // filter and current row.
    ScheduleView Schedule;
    // How the grid, the exports and the printed pages title and show each column of it.
    std::array<ScheduleColumn, ScheduleFieldCount> ScheduleColumns = DefaultScheduleColumns();
    ScheduleColumn& ScheduleColumnOf(ScheduleField field)
    {
        return ScheduleColumns[static_cast<std::size_t>(field)];
    }
    const ScheduleColumn& ScheduleColumnOf(ScheduleField field) const
    {
        return ScheduleColumns[static_cast<std::size_t>(field)];
    }

    // The dates the calendar periods give games, in date order (BuildDates).
    PlayingDateList PlayingDates;

    // The calendar: one row per period, in the order of their from dates, then keys. Read it
    // here; change it through the methods below, which keep its rules: a row added files the
    // edit period (a cleared one without) as its period, at most PeriodList::MaxPeriods of them
    // (CalendarFullMessage), an edited row may not end before it starts (PeriodBackwardsMessage)
    // and has its years fixed as the grid shows them, and every posted or deleted row rebuilds
    // the playing dates (unless paused), marks the document modified and moves NextPeriodDate
    // (ScheduleDocumentCalendar.cpp). A refused row has its message shown through the prompt
    // and throws the silent abort, the calendar staying as it was.
    RowList<CalendarRow> Calendar;
    // Shows CalendarFullMessage and aborts when the calendar cannot take another row.
    void CheckCalendarRoom();
    // Adds a row with these dates and game days, its period the edit period; its row.
    int AddCalendarRow(DateTime fromDate, DateTime toDate, std::string gameDays);
    // Adds a row with the edit period's dates and game days, as the file's reader does.
    int AppendEditPeriod();
    // Posts an edited row (its ID unchanged) in place of row; the row it then stands at.
    int PostCalendarRow(int row, CalendarRow edited);
    // A dropped edit of row: its period takes back the row's dates.
    void CancelCalendarRow(int row);
    void DeleteCalendarRow(int row);
    // The row of a key, -1 when none; the period of a row, nullptr when it has none.
    int CalendarRowOfID(int32_t id) const;
    CalendarPeriod* PeriodOfRow(int row);
    // A calendar date as the grid shows it: empty for none, years fixed into the accepted range.
    std::string CalendarDateText(DateTime value) const;
    // The last key given (0 before any row), what the next row's key follows.
    int32_t LastCalendarID() const { return m_lastCalendarID; }

    // The playing times in the user's order. Read them here; change them through the methods
    // below, which keep the list's rules: a time must read as a time of day (not midnight), is
    // cut to TimeTextSize characters and carries no control character, each added row takes
    // the next key, renaming a time renames it in the periods that play at it, and every change
    // marks the document modified and the times changed (ScheduleDocumentTimes.cpp). A refused
    // time has its message shown through the prompt and throws the silent abort.
    RowList<TimeRow> Times;
    // Inserts a time at row (0 to the count); its key.
    int InsertTime(int row, std::string text);
    int AppendTime(std::string text) { return InsertTime(Times.Count(), std::move(text)); }
    void SetTimeText(int row, std::string text);
    void DeleteTime(int row);
    // Shows why a time's text is refused and aborts; an empty text passes.
    void CheckTimeText(const std::string& text);
    // Lookups: the name of a key ("" when none), the key at a 1-based position (-1 when none),
    // the 1-based position of a key (0 when none); an empty item, then the names in order.
    std::string TimeNameOfKey(int key) const;
    int TimeKeyAt(int n) const;
    int TimePositionOfKey(int key) const;
    std::vector<std::string> TimeComboItems() const;
    std::vector<std::string> TimeTexts() const;
    // The last key given (0 before any row), what the next row's key follows.
    int LastTimeKey() const { return m_lastTimeKey; }

    // The locations in the user's order. Read them here; change them through the methods below,
    // which keep the list's rules: a name is cut to LocationNameSize characters and carries no
    // control character, each added row takes the next key, deleting a location asks first when
    // that deletes the games, and every real change marks the document modified and the
    // locations changed (ScheduleDocumentLocations.cpp).
    RowList<LocationRow> Locations;
    // Inserts a location at row (0 to the count); its key.
    int InsertLocation(int row, std::string name);
    int AppendLocation(std::string name)
    {
        return InsertLocation(Locations.Count(), std::move(name));
    }
    void SetLocationName(int row, std::string name);
    void DeleteLocation(int row);
    // Lookups: the name of a key ("" when none), the key at a 1-based position (-1 when none),
    // the 1-based position of a key (0 when none); every key and every name in order.
    std::string LocationNameOfKey(int key) const;
    int LocationKeyAt(int n) const;
    int LocationPositionOfKey(int key) const;
    std::vector<int> LocationKeys() const;
    std::vector<std::string> LocationNames() const;
    // The last key given (0 before any row), what the next row's key follows.
    int LastLocationKey() const { return m_lastLocationKey; }

    // The team locations in the user's order, each a team key and a location key; the names
    // are looked up, the teams' in Teams, the locations' in Locations. Every insert,
    // edit and delete asks first when it deletes the games (the silent abort when the user
    // declines, the list unchanged) and marks the document modified and the team locations
    // changed.
    RowList<PreferenceRow> Preferences;
    // The question a new team location asks before it is chosen, when it deletes the games.
    void CheckPreferenceInsert();
    void InsertPreference(int row, PreferenceRow value);
    void AppendPreference(PreferenceRow value) { InsertPreference(Preferences.Count(), value); }
    void SetPreference(int row, PreferenceRow value);
    void DeletePreference(int row);

    // The blackout dates: the days a team cannot play or a location is closed, each row a team
    // key or a location key with its from and to days. Every change marks the document modified
    // and leaves the games alone; a row whose To comes before its From is refused
    // (BlackoutBackwardsMessage through the prompt, then the silent abort). Deleting a team or a
    // location deletes its rows (ScheduleDocumentBlackouts.cpp).
    RowList<BlackoutRow> Blackouts;
    void InsertBlackout(int row, BlackoutRow value);
    void AppendBlackout(BlackoutRow value) { InsertBlackout(Blackouts.Count(), value); }
    void SetBlackout(int row, BlackoutRow value);
    void DeleteBlackout(int row);
    // The rows arranged for the question "is this team (location) out on this day", built again
    // when the rows changed since the last call.
    const BlackoutDays& BlackoutLookup() const;
    // How the game meets the blackouts: the names of its teams that cannot play on its day, and
    // whether its location is closed then (a game without a date meets none).
    GameBlackouts BlackoutsOfGame(const Game& game) const;
    // The counted games (Auto or Manual, both teams) that meet the blackouts: per team number,
    // those on a day the team cannot play; in all, the games with a team that cannot play and
    // the games at a closed location.
    BlackoutConflicts CountBlackoutConflicts() const;

    // While set, the time rule lets midnight into the Times list: a list read from a file of an
    // older build keeps it, for the user to see and change there; generating refuses it.
    bool AcceptMidnightTimes = false;

    // Document state.
    // The trimmed text of the Name dialog.
    std::string ScheduleName;
    // The formats of dates and times as text; the time format follows the Times list
    // (SetTimeFormat), the date forms are the user's and survive a new document.
    DisplayFormats Formats;
    // The grid's current row kept by ScheduleDisable for ScheduleEnable; -1 for none.
    int ScheduleMark = -1;
    bool Modified = false;
    bool TeamsChanged = false;
    bool TimesChanged = false;
    bool LocationsChanged = false;
    bool PreferencesChanged = false;
    bool ScheduleExists = false;
    DateTime NextPeriodDate = 0;
    PeriodList& Periods() { return *m_periods; }
    const PeriodList& Periods() const { return *m_periods; }
    const PortSet& Ports() const { return m_ports; }

    // The playing slots built from the calendar periods: renewed at every reset, replaced when
    // the dates are built again. May be null.
    GameTimeList* GameTimes() { return m_gameTimes.get(); }
    const GameTimeList* GameTimes() const { return m_gameTimes.get(); }
    // Replaces the list by a new empty one and returns it.
    GameTimeList* RenewGameTimes();
    void SetGameTimes(std::unique_ptr<GameTimeList> list);
    void FreeGameTimes();

    void ResetDocument();
    void SetModified(bool value)
    {
        Modified = value;
        if (value)
            ++m_revision;
    }
    void MarkModified() { SetModified(true); }
    // Counts the changes: it moves on with every change marked and with every schedule
    // assigned, so that two equal readings mean nothing changed in between.
    uint64_t Revision() const { return m_revision; }
    void SetScheduleExists(bool value) { ScheduleExists = value; }
    void ClearChangeFlags();

    // Always used as a pair around work on the schedule's rows: the views are told once, at
    // the end, and the current row is the one it was (the first when that row is gone).
    void ScheduleDisable();
    void ScheduleEnable();

    // After the teams or the locations changed: a team location whose team is gone is deleted,
    // one whose location is gone (or has no name) keeps its team without a location.
    void RefreshPreferences();
    void BalanceByeTeam();
    bool HasByeTeam() const;
    // The location key of the team's first team location: -1 when it has none or none was
    // chosen in it.
    int PreferredLocation(int teamID) const;

    void BuildDates();
    // While paused, posting a calendar row leaves the playing dates alone; the reader of the
    // calendar block rebuilds them once at its end.
    void SetBuildDatesPaused(bool paused) { m_buildDatesPaused = paused; }
    // A playing time renamed in the times list is renamed in every period that plays at it, and
    // the playing dates are built again: otherwise the places would keep a time that the
    // assignment no longer knows, and the games given them would go without a date.
    void RenamePlayingTime(const std::string& before, const std::string& after);
    void UpdateNextPeriodDate();

    // The question before a change of the named list (TeamsData, LocationsData,
    // PreferencesData) that deletes the games: the silent abort when the user keeps them.
    void WarnScheduleLoss(const std::string& listName);

    // A cell of the schedule as the grid shows it, and as export files show it
    // (ScheduleDocumentExport.cpp): numbers in decimal, dates in the grid's date format or the
    // system's short date, texts as they stand.
    std::string ScheduleDisplayText(const ScheduleRow& row, ScheduleField field) const;
    std::string ScheduleExportText(const ScheduleRow& row, ScheduleField field) const;
    // A column's title: its label, or its field's name when the label is empty.
    std::string ScheduleLabel(ScheduleField field) const;

    // The overview report's lists (ScheduleDocumentReports.cpp). A numbered list shows each value
    // through label when one is given.
    void NumberedList(const std::vector<std::string>& texts, int& width,
        std::vector<std::string>& lines,
        const std::function<std::string(const std::string&)>& label = {});
    void PreferenceList(std::vector<std::string>& lines, int width);
    void OptionList(std::vector<std::string>& lines, const Translator& translator = {});

    // The schedule filter's test; accepts every record until a filter is installed.
    std::function<bool(const ScheduleRow&)> ScheduleFilterTest;

private:
    uint64_t m_revision = 0;
    void InstallNameSources();
    void WireEvents();
    // Shows BlackoutBackwardsMessage and aborts for a row that ends before it starts.
    void CheckBlackout(const BlackoutRow& value);
    // Deletes the blackout rows of a team or a location that is gone.
    void DropBlackoutsOf(BlackoutSubject subject, int key);
    // After a team was added or deleted: the games go.
    void TeamsModified();
    // After a row was posted or deleted.
    void CalendarChanged();

    PortSet m_ports;
    std::unique_ptr<PeriodList> m_periods;
    std::unique_ptr<GameTimeList> m_gameTimes;
    bool m_buildDatesPaused = false;
    // Whether a change of the named list may go on, asking first when it deletes the games.
    bool AcceptScheduleLoss(const std::string& listName);

    // The lookup of BlackoutLookup and the rows it was built from.
    mutable BlackoutDays m_blackoutDays;
    mutable std::vector<BlackoutRow> m_blackoutDaysRows;

    int m_lastTeamKey = 0;
    int m_lastTimeKey = 0;
    int m_lastLocationKey = 0;
    int32_t m_lastCalendarID = 0;
};

// Empties the current schedule: the game store, every table, the slot and period lists and the
// generation settings (ResetDocument).
void ResetScheduleDocument(ScheduleDocument& data);

// Recomputes the document's time format from the Times list: "HH:MM", unless a time typed with an
// am/pm marker asks for "HH:MMam/pm" or "HH:MMAM/PM".
void SetTimeFormat(ScheduleDocument& data);

// A time of the Times list as the windows and reports show it: in the time format, as the
// grid shows the games' times, so that "17:00" typed beside "6:30pm" shows as "05:00pm" there
// too. A text that does not read as a time of day (midnight, kept from an older file, among
// them) is shown trimmed as it stands.
std::string TimeListLabel(const ScheduleDocument& data, const std::string& text);

// A time value of 0 means "no time" in memory and in the file, so a playing time at midnight
// would give its games no time: saved, exported and sent to calendars as untimed games.
// Typed and pasted times refuse it; a file of an older build may still hold one. The message
// naming the first such time, in the times list or a calendar period; empty when there is
// none. Generating refuses a schedule that has one.
Text MidnightPlayingTimeText(ScheduleDocument& data);
// The same in English.
std::string MidnightPlayingTimeProblem(ScheduleDocument& data);

// Messages of the document's rules.
// The texts shown are found for translation under "ScheduleDocument".
inline constexpr const char* MidnightTimeMessage = MarkText("ScheduleDocument",
    "Midnight (0:00) cannot be a playing time: its games would be saved and exported as games "
    "without a time. Enter a time from 0:01 to 23:59.");
inline constexpr const char* TeamsFullMessage
    = MarkText("ScheduleDocument", "A schedule holds at most 254 teams, the bye team included.");
inline constexpr const char* CalendarFullMessage
    = MarkText("ScheduleDocument", "A schedule holds at most 99 calendar periods.");
// Adding or changing a blackout whose To date lies before its From date shows this and aborts.
Text BlackoutBackwardsText();
std::string BlackoutBackwardsMessage();
// Posting an edited calendar row whose To Date lies before its From Date shows this and aborts.
Text PeriodBackwardsText(DateTime fromDate, DateTime toDate, const DisplayFormats& formats);
std::string PeriodBackwardsMessage(
    DateTime fromDate, DateTime toDate, const DisplayFormats& formats);

} // namespace tallivoranda::document
