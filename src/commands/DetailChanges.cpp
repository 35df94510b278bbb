#include "commands/DetailChanges.h"

#include "base/Platform.h"
#include "commands/DocumentCommands.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "engine/SharedSlots.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"

namespace tallivoranda::commands {

namespace {

// The time pass cannot tell a playing time at midnight, kept from an older file, from no time;
// its games then get none. Generating refuses that; a pass run here at least says so.
void AssignTimesWarningOfMidnight(
    ScheduleDocument& data, TimeAssigner& times, const WorkPorts& ports)
{
    // RefreshScheduleTable below rewrites the table's rows in place, and every order the grid
    // keeps places a rewritten row after its equals. So that equal keys come out as they always
    // have, the table holds the games with their new times, before the rounds are ordered, when
    // that happens; it is written unfiltered and gets its date order over those rows.
    times.StableRoundTies = ScheduleHasRoundOrder(data);
    times.BeforeOrderingRounds = [&data] {
        ScheduleView& table = data.Schedule;
        const bool filtered = table.Filtered();
        if (filtered)
            table.SetFiltered(false);
        GamesToTable(data);
        AddScheduleRoundOrder(data, false);
        if (filtered)
            table.SetFiltered(true);
    };
    try {
        times.AssignTimes(ports);
    } catch (...) {
        times.StableRoundTies = false;
        times.BeforeOrderingRounds = nullptr;
        throw;
    }
    times.StableRoundTies = false;
    times.BeforeOrderingRounds = nullptr;
    if (Text problem = MidnightPlayingTimeText(data); !problem.Empty())
        ports.Progress.AddWarning(problem);
}

} // namespace

bool ApplyDetailChanges(EngineObjects& engine, bool datesChanged, const WorkPorts& ports)
{
    ScheduleDocument& data = engine.Data;
    if (data.TeamsChanged || data.LocationsChanged)
        data.RefreshPreferences();
    // The display of times follows the list at once, schedule or not: otherwise the first save
    // of a new league would write its times in another form than the same league reopened.
    if (data.TimesChanged)
        SetTimeFormat(data);

    if (data.ScheduleExists) {
        // The window is emptied once, before the first pass, so that the warnings of every pass
        // that runs stay in sight together.
        bool started = false;
        const auto startPass = [&] {
            if (started)
                return;
            started = true;
            ports.Progress.ClearMessages();
        };
        const LocationAssignment method = data.Games.GenerateSettings.LocationType;
        if (data.TimesChanged) {
            startPass();
            AssignTimesWarningOfMidnight(data, *engine.Times, ports);
        }
        if (data.LocationsChanged
            && (method == LocationAssignment::Manual || method == LocationAssignment::Fair
                || method == LocationAssignment::InOrder)) {
            startPass();
            engine.Venues->AssignLocations(ports);
        }
        if (data.PreferencesChanged
            && (method == LocationAssignment::Home || method == LocationAssignment::Shared)) {
            startPass();
            FillSharedSlots(data);
            engine.Venues->AssignLocations(ports);
        }
        if (datesChanged) {
            startPass();
            AssignTimesWarningOfMidnight(data, *engine.Times, ports);
        }
        // The best locations follow the dates and times they share out, so any of the four
        // changes places them again, once, after the times.
        if (method == LocationAssignment::Best
            && (data.TimesChanged || data.LocationsChanged || data.PreferencesChanged
                || datesChanged)) {
            startPass();
            engine.Venues->AssignLocations(ports);
        }
    }

    if (data.ScheduleExists) {
        RefreshScheduleTable(data, *engine.Times, ports.BusyCursor);
        return true;
    }
    data.BalanceByeTeam();
    data.Games.Clear();
    RebuildScheduleTable(data, *engine.Times, ports.BusyCursor);
    return false;
}

} // namespace tallivoranda::commands
