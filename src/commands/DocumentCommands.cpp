#include "commands/DocumentCommands.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "storage/ScheduleFile.h"

namespace tallivoranda::commands {

namespace {

const char* const RoundOrder = "RoundNo;Date;IntTime";
const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

} // namespace

void OpenScheduleDocument(
    ScheduleDocument& data, const std::string& path, const std::function<void()>& resetWindows)
{
    LoadSchedule(data, path, resetWindows);
    data.SetModified(false);
    data.ClearChangeFlags();
    data.SetScheduleExists(data.Games.RoundCount > 0 && data.Games.GamesPerRound > 0);
}

void SaveScheduleDocument(ScheduleDocument& data, const std::string& path)
{
    SaveSchedule(data, path);
    data.SetModified(false);
}

namespace {

GenerateResult Stopped(GenerateStop stop, std::string reason = {})
{
    GenerateResult result;
    result.Stop = stop;
    result.Reason = std::move(reason);
    return result;
}

} // namespace

Text GenerateRefusalText(ScheduleDocument& data)
{
    // Midnight would merge with "Any Time" and give its games no time: refused, not guessed.
    return MidnightPlayingTimeText(data);
}

std::string GenerateRefusal(ScheduleDocument& data)
{
    return GenerateRefusalText(data).English();
}

GenerateResult GenerateScheduleDocument(EngineObjects& engine,
    const std::optional<GenerateRequest>& request, const std::function<void()>& showProgress,
    const WorkPorts& ports)
{
    ScheduleDocument& data = engine.Data;
    TimeAssigner& times = *engine.Times;
    if (!request) {
        RebuildScheduleTable(data, times, ports.BusyCursor);
        return Stopped(GenerateStop::Cancelled);
    }
    if (std::string problem = GenerateRefusal(data); !problem.empty())
        return Stopped(GenerateStop::Refused, std::move(problem));
    // The table is written afresh below. Its date order, once made, places each row after its
    // equals, so the Fair method keeps a round's equal keys in game order; the first time, the
    // games take the order the table's sort makes, and the order is made over no rows so that
    // the rows written next are placed into it in that order.
    const bool kept = ScheduleHasRoundOrder(data);
    bool ordered = false;
    times.StableRoundTies = kept;
    times.BeforeOrderingRounds = [&ordered] { ordered = true; };
    GenerateResult result = GenerateSchedule(engine, *request, showProgress, ports);
    times.StableRoundTies = false;
    times.BeforeOrderingRounds = nullptr;
    // Cancelled over locks that cannot be kept: the schedule is as it was.
    if (result.Stop == GenerateStop::Cancelled) {
        RebuildScheduleTable(data, times, ports.BusyCursor);
        return result;
    }
    if (!result.Succeeded()) {
        // A pass failing after the rounds were ordered afresh leaves the table with its new
        // date order and the games the store holds, not with the games of the last schedule.
        if (ordered && !kept && data.Games.RoundCount > 0 && data.Games.GamesPerRound > 0) {
            try {
                AddScheduleRoundOrder(data, true);
                GamesToTable(data);
            } catch (...) {
                // The generation's own error is the one to report.
            }
        }
        return result;
    }
    if (ordered && !kept)
        AddScheduleRoundOrder(data, true);
    RebuildScheduleTable(data, times, ports.BusyCursor);
    result.Clashes = CountClashes(data.Games);
    result.DoubleBookings = engine.Venues->CountDoubleBookings();
    return result;
}

bool ScheduleHasRoundOrder(ScheduleDocument& data)
{
    return data.Schedule.HasOrder(RoundOrderName);
}

void AddScheduleRoundOrder(ScheduleDocument& data, bool overNoRows)
{
    ScheduleView& table = data.Schedule;
    if (table.HasOrder(RoundOrderName))
        return;
    if (overNoRows)
        table.Clear();
    table.AddOrder(RoundOrderName, RoundOrder);
}

void RebuildScheduleTable(ScheduleDocument& data, TimeAssigner& times, BusyIndicator& cursor)
{
    times.MarkClashes();
    MarkDoubleBookings(data);
    BusyScope busy(cursor);
    GamesToTable(data);
}

void RefreshScheduleTable(ScheduleDocument& data, TimeAssigner& times, BusyIndicator& cursor)
{
    times.MarkClashes();
    MarkDoubleBookings(data);
    ScheduleView& table = data.Schedule;
    BusyScope busy(cursor);
    // The rows are rewritten in the order GamesToTable wrote them, one game each, under the
    // order written; the grid's order and filter come back afterwards, at its first row.
    const std::string order = table.OrderBy();
    const bool descending = table.Descending();
    const bool filtered = table.Filtered();
    table.SetCurrent(0);
    data.ScheduleDisable();
    table.SetFiltered(false);
    table.SetOrderBy("");
    int index = 0;
    for (int r = 1; r <= data.Games.RoundCount && index < table.StoredCount(); ++r)
        for (int g = 1; g <= data.Games.GamesPerRound && index < table.StoredCount(); ++g)
            table.ReplaceStored(index++, GameRow(data, r, g));
    table.SetOrderBy(order, descending);
    table.SetFiltered(filtered);
    table.SetCurrent(0);
    data.ScheduleEnable();
}

} // namespace tallivoranda::commands
