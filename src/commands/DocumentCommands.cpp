#include "commands/DocumentCommands.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/DMTable.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/LocationAssignment.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssignment.h"
#include "storage/ScheduleFile.h"

void OpenScheduleDocument(const std::string& path, const std::function<void()>& resetWindows)
{
    TTallivorandaData& data = *TallivorandaData;
    LoadSchedule(path, resetWindows);
    data.SetModified(false);
    data.ClearChangeFlags();
    data.SetScheduleExists(RoundCount > 0 && GamesPerRound > 0);
}

void SaveScheduleDocument(const std::string& path)
{
    SaveSchedule(path);
    TallivorandaData->SetModified(false);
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

std::string GenerateRefusal()
{
    // Midnight would merge with "Any Time" and give its games no time: refused, not guessed.
    return MidnightPlayingTimeProblem();
}

GenerateResult GenerateScheduleDocument(TEngineObjects& engine,
    const std::optional<GenerateRequest>& request, const std::function<void()>& showProgress)
{
    TTimeSummary& times = *engine.TimeSummary;
    if (!request) {
        RebuildScheduleTable(times);
        return Stopped(GenerateStop::Cancelled);
    }
    if (std::string problem = GenerateRefusal(); !problem.empty())
        return Stopped(GenerateStop::Refused, std::move(problem));
    // The table is written afresh below, so the time pass need not write it to sort it.
    times.ScheduleTableFollows = true;
    GenerateResult result = GenerateSchedule(engine, *request, showProgress);
    times.ScheduleTableFollows = false;
    if (!result.Succeeded()) {
        // The time pass may have emptied the table to make its order afresh; a pass that
        // failed after it must not leave the grid without the games the store holds.
        TMemDataSet& table = TallivorandaData->ScheduleData;
        if (table.Active() && !table.Filtered() && table.RecordCount() == 0 && RoundCount > 0
            && GamesPerRound > 0) {
            try {
                GamesToTable();
            } catch (...) {
                // The generation's own error is the one to report.
            }
        }
        return result;
    }
    RebuildScheduleTable(times);
    result.Clashes = CountClashes();
    result.DoubleBookings = engine.LocationSummary->CountDoubleBookings();
    return result;
}

void RebuildScheduleTable(TTimeSummary& times)
{
    times.MarkClashes();
    MarkDoubleBookings();
    TBusyScope busy;
    GamesToTable();
}

void RefreshScheduleTable(TTimeSummary& times)
{
    times.MarkClashes();
    MarkDoubleBookings();
    TTallivorandaData& data = *TallivorandaData;
    TMemDataSet& table = data.ScheduleData;
    TBusyScope busy;
    // The rows are rewritten by position, so they are walked in the order GamesToTable wrote
    // them: a sorted or filtered grid would otherwise get games written into the wrong rows.
    const std::string order = table.OrderBy();
    const bool filtered = table.Filtered();
    table.First();
    data.ScheduleDisable();
    const auto restore = [&] {
        table.SetOrderBy(order);
        table.SetFiltered(filtered);
        table.First();
        data.ScheduleEnable();
    };
    try {
        table.SetFiltered(false);
        table.SetOrderBy("");
        table.First();
        for (int r = 1; r <= RoundCount && !table.Eof(); ++r) {
            for (int g = 1; g <= GamesPerRound && !table.Eof(); ++g) {
                table.Edit();
                GameToRow(r, g);
                table.Post();
                table.Next();
            }
        }
    } catch (...) {
        table.Cancel();
        restore();
        throw;
    }
    restore();
}
