/*
 * Builds, resets and keeps up the schedule document's derived state. The constructor wires the
 * schedule filter and the engine's name lookups, then resets every list. ResetDocument empties the
 * lists and their last keys, renews the slot and period lists and moves NextPeriodDate. BuildDates
 * turns the calendar's periods into a fresh slot list and derives PlayingDates from it;
 * RenamePlayingTime calls it after renaming a time unless building is paused. AcceptScheduleLoss
 * and WarnScheduleLoss guard the list changes that would delete the games, and the free functions
 * build the rule messages and pick the time format.
 */
#include "document/ScheduleDocument.h"

#include "base/DateFormat.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"

#include <algorithm>

namespace tallivoranda::document {

ScheduleDocument::ScheduleDocument(const PortSet& ports)
    : m_ports(ports)
{
    WireEvents();
    InstallNameSources();
    // ResetDocument runs last because it creates the first PeriodList and slot list; m_periods is
    // still null here, so no edit period is made.
    ResetDocument();
}

void ScheduleDocument::InstallNameSources()
{
    // The engine reads team names by position; a blank name reads as " ".
    Games.SetNameSources(
        [this](int team) -> std::string {
            // Positions are 1-based; a position outside the list gives an empty string, unlike a
            // blank name, which gives " ".
            if (team < 1 || team > Teams.Count())
                return {};
            const std::string& name = Teams[team - 1].Name;
            return name.empty() ? std::string(" ") : name;
        },
        [this](int key) { return LocationNameOfKey(key); });
}

ScheduleDocument::~ScheduleDocument()
{
    // The slot list and the periods go with the module.
    FreeGameTimes();
    m_periods.reset();
}

// Reassigning the unique_ptr destroys the previous list, so any pointer taken earlier from
// GameTimes() no longer points to a live list.
GameTimeList* ScheduleDocument::RenewGameTimes()
{
    m_gameTimes = std::make_unique<GameTimeList>();
    return m_gameTimes.get();
}

void ScheduleDocument::SetGameTimes(std::unique_ptr<GameTimeList> list)
{
    m_gameTimes = std::move(list);
}

void ScheduleDocument::FreeGameTimes()
{
    m_gameTimes.reset();
}

void ScheduleDocument::WireEvents()
{
    // The lambda reads ScheduleFilterTest each time it runs, so a filter installed later takes
    // effect without wiring again; while it is empty every row passes.
    Schedule.SetFilterTest(
        [this](const ScheduleRow& row) { return !ScheduleFilterTest || ScheduleFilterTest(row); });
}

void ScheduleDocument::ResetDocument()
{
    Teams.Clear();
    m_lastTeamKey = 0;
    Locations.Clear();
    m_lastLocationKey = 0;
    Preferences.Clear();
    Blackouts.Clear();
    PlayingDates.Clear();
    Schedule.Clear();
    Times.Clear();
    m_lastTimeKey = 0;
    Calendar.Clear();
    m_lastCalendarID = 0;
    RenewGameTimes();
    // A Dates window open on the document keeps a period to edit in, as it had before.
    const bool editing = m_periods && m_periods->EditPeriod() != nullptr;
    m_periods = std::make_unique<PeriodList>();
    if (editing)
        m_periods->CreateEditPeriod();

    // Only the store's settings and shared pair count are reset here; ResetScheduleDocument clears
    // the games before calling this.
    Games.GenerateSettings = GenerationSettings {};
    Games.SharedPairCount = 0;
    Modified = false;
    ClearChangeFlags();
    ScheduleExists = false;
    // With the calendar just cleared, this sets the next period's start to today's date.
    UpdateNextPeriodDate();
}

void ScheduleDocument::ClearChangeFlags()
{
    TeamsChanged = TimesChanged = LocationsChanged = PreferencesChanged = false;
}

void ScheduleDocument::WarnScheduleLoss(const std::string& listName)
{
    // Abort throws the silent abort, so a declined question unwinds the caller's edit before it
    // changes anything.
    if (!AcceptScheduleLoss(listName))
        Abort();
}

bool ScheduleDocument::AcceptScheduleLoss(const std::string& name)
{
    // Without a schedule there are no games to lose, so every change passes without a question.
    if (!ScheduleExists)
        return true;
    Text question;
    if (name == "TeamsData")
        question = translate("ScheduleDocument",
            "Adding or deleting a team will delete all games in the existing schedule");
    // Location and team-location changes only ask under shared locations; a team change always
    // asks, and any other list name gets no question and passes.
    if (Games.GenerateSettings.LocationType == LocationAssignment::Shared) {
        if (name == "LocationsData")
            question = translate("ScheduleDocument",
                "Deleting a location when using shared locations will delete all games in the "
                "existing schedule");
        else if (name == "PreferencesData")
            question = translate("ScheduleDocument",
                "Changing team locations when using shared locations will delete all games in "
                "the existing schedule");
    }
    if (question.Empty())
        return true;
    if (m_ports.Prompt.WarningOkCancel(question)) {
        // After OK the schedule counts as gone, so later changes pass without asking again.
        ScheduleExists = false;
        return true;
    }
    return false;
}

void ScheduleDocument::RenamePlayingTime(const std::string& before, const std::string& after)
{
    DateTime from = 0;
    DateTime to = 0;
    // Both texts must read as times, trimmed, and differ; otherwise nothing is renamed and the
    // dates are not rebuilt.
    if (!TryStrToTime(Trim(before), from) || !TryStrToTime(Trim(after), to) || from == to)
        return;
    // A period that has the new time already keeps both rows rather than merging two grids.
    bool renamed = false;
    for (int index = 0; index < m_periods->Count(); ++index) {
        CalendarPeriod& period = *m_periods->Items(index);
        int found = 0;
        bool taken = false;
        for (int i = 1; i <= period.TimeCount; ++i) {
            // Only the first slot holding the old time is renamed. For example, renaming 17:00 to
            // 18:00 leaves alone a period that already plays at both.
            if (period.Times(i) == from && found == 0)
                found = i;
            taken = taken || period.Times(i) == to;
        }
        if (found != 0 && !taken) {
            period.Times(found) = to;
            renamed = true;
        }
    }
    // The dates are rebuilt only when some period changed and building is not paused.
    if (renamed && !m_buildDatesPaused)
        BuildDates();
}

Text PeriodBackwardsText(DateTime fromDate, DateTime toDate, const DisplayFormats& formats)
{
    return translate("ScheduleDocument",
        "The period from %1 ends on %2, before it starts: choose a To Date on or after the From "
        "Date.")
        .Arg(DateToText(fromDate, formats))
        .Arg(DateToText(toDate, formats));
}

std::string PeriodBackwardsMessage(
    DateTime fromDate, DateTime toDate, const DisplayFormats& formats)
{
    return PeriodBackwardsText(fromDate, toDate, formats).English();
}

void ScheduleDocument::UpdateNextPeriodDate()
{
    if (!Calendar.Empty()) {
        // The period after the calendar's last row starts the day after that row's To date.
        NextPeriodDate = Calendar[Calendar.Count() - 1].ToDate + 1;
    } else {
        // A new period starts on today's date, without a time of day.
        NextPeriodDate = DateOf(m_ports.Clock.Now());
    }
}

void ScheduleDocument::BuildDates()
{
    GameTimeList& slots = *RenewGameTimes();

    // Every count in calendar order, set in one merge; the last setting of a date and time
    // wins, as AddItem would have it.
    std::vector<SlotSetting> settings;
    for (const CalendarRow& row : Calendar) {
        // A calendar row whose ID has no period adds no settings.
        const int index = m_periods->IndexOfID(row.ID);
        if (index >= 0) {
            const CalendarPeriod* p = m_periods->Items(index);
            const DateTime last = DateOf(p->ToDate);
            // Each day from the period's From date through the day of its To date, with the time
            // of day dropped from the To date, takes the counts of its weekday.
            for (DateTime d = p->FromDate; d != 0 && DateOf(d) <= last; d += 1) {
                const int w = DayOfWeek(d);
                for (int j = 0; j <= p->TimeCount; ++j)
                    if (const int32_t count = p->GameCounts(w, j); count != -1)
                        settings.push_back({ count, d, p->Times(j) });
            }
        }
    }
    slots.AddItems(settings);

    // The dates that handing out every place would meet (Reset, then Next until EmptySlot),
    // found in one pass over the slots, so that the cost does not grow with the counts: Next
    // reaches every slot once, except a first slot whose count is not positive.
    std::vector<PlayingDate> dates;
    DateTime last = 0;
    for (int i = 0; i < slots.Count(); ++i) {
        const GameSlot& slot = slots.Items(i);
        // Only the first slot is skipped for a non-positive count; later slots with such counts
        // still give their dates.
        if (i == 0 && slot.Count <= 0)
            continue;
        // A date is added only when it is later than the last one kept, so a date shared by
        // several slots appears once.
        if (slot.Date > last) {
            dates.push_back({ slot.Date });
            last = slot.Date;
        }
    }
    PlayingDates.Assign(std::move(dates));
    // Lets the pending-event port run what is waiting once the new dates are in place.
    m_ports.PendingEvents.ProcessPendingEvents();
}

void ScheduleDocument::ScheduleDisable()
{
    ScheduleMark = Schedule.Current();
    Schedule.BeginBatch();
}

void ScheduleDocument::ScheduleEnable()
{
    if (ScheduleMark >= 0)
        Schedule.SetCurrent(ScheduleMark < Schedule.Count() ? ScheduleMark : 0);
    Schedule.EndBatch();
}

void ResetScheduleDocument(ScheduleDocument& data)
{
    // The games go first because ResetDocument only resets the store's settings and shared pair
    // count.
    data.Games.Clear();
    data.ResetDocument();
}

std::string TimeListLabel(const ScheduleDocument& data, const std::string& text)
{
    DateTime time = 0;
    // A text that does not read as a time, or reads as midnight (0), is shown trimmed as typed
    // instead of in the time format.
    if (!TryStrToTime(text, time) || time == 0)
        return Trim(text);
    return TimeToText(time, data.Formats);
}

Text MidnightPlayingTimeText(ScheduleDocument& data)
{
    // Rows are counted from 1 so that the message names the row the user sees.
    for (int row = 1; row <= data.Times.Count(); ++row) {
        const std::string& text = data.Times[row - 1].Text;
        DateTime time = 0;
        if (TryStrToTime(text, time) && time == 0)
            return translate("ScheduleDocument",
                "Time %1 of the times list, %2, is midnight, which a schedule cannot tell from "
                "no time: its games would get no time. Change it, for example to 23:59 or 0:01.")
                .Arg(row)
                .Arg(Trim(text));
    }
    // A period keeps the times it took from the list, so a list put right can leave one.
    PeriodList& periods = data.Periods();
    for (int i = 0; i < periods.Count(); ++i) {
        const CalendarPeriod& period = *periods.Items(i);
        // Period times are read from position 1; position 0 is not checked.
        for (int j = 1; j <= period.TimeCount; ++j)
            if (period.Times(j) == 0)
                return translate("ScheduleDocument",
                    "The playing dates from %1 to %2 have a playing time at midnight (0:00), "
                    "which a schedule cannot tell from no time: its games would get no time. "
                    "Put the times list right, then press Reset in their Playing Days window.")
                    .Arg(FormatDateTime(data.Formats.Date, period.FromDate))
                    .Arg(FormatDateTime(data.Formats.Date, period.ToDate));
    }
    // An empty Text means no midnight time was found.
    return {};
}

std::string MidnightPlayingTimeProblem(ScheduleDocument& data)
{
    return MidnightPlayingTimeText(data).English();
}

void SetTimeFormat(ScheduleDocument& data)
{
    std::string& format = data.Formats.Time;
    // The 24-hour form is the default and stays when no row has an am/pm marker.
    format = "HH:MM";
    for (const TimeRow& row : data.Times) {
        const std::string& text = row.Text;
        // The first row with an 'm' or 'M' anywhere decides, lowercase winning within a row. For
        // example, "6:30pm" gives "HH:MMam/pm".
        if (text.find('m') != std::string::npos) {
            format = "HH:MMam/pm";
            return;
        }
        if (text.find('M') != std::string::npos) {
            format = "HH:MMAM/PM";
            return;
        }
    }
}

} // namespace tallivoranda::document
