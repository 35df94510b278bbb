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

namespace {

const char* const RoundOrder = "RoundNo;Date;IntTime";
const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

} // namespace

void OpenScheduleDocument(const std::string& path, const std::function<void()>& resetWindows)
{
    ScheduleDocument& data = *TallivorandaData;
    LoadSchedule(path, resetWindows);
    data.SetModified(false);
    data.ClearChangeFlags();
    data.SetScheduleExists(
        TallivorandaData->Games.RoundCount > 0 && TallivorandaData->Games.GamesPerRound > 0);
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
    return MidnightPlayingTimeProblem(*TallivorandaData);
}

GenerateResult GenerateScheduleDocument(TEngineObjects& engine,
    const std::optional<GenerateRequest>& request, const std::function<void()>& showProgress,
    const TWorkPorts& ports)
{
    TimeAssigner& times = *engine.TimeSummary;
    if (!request) {
        RebuildScheduleTable(times, ports.BusyCursor);
        return Stopped(GenerateStop::Cancelled);
    }
    if (std::string problem = GenerateRefusal(); !problem.empty())
        return Stopped(GenerateStop::Refused, std::move(problem));
    // The table is written afresh below. Its date order, once made, places each row after its
    // equals, so the Fair method keeps a round's equal keys in game order; the first time, the
    // games take the order the table's sort makes, and the order is made over no rows so that
    // the rows written next are placed into it in that order.
    TMemDataSet& table = TallivorandaData->ScheduleData;
    const bool kept = ScheduleHasRoundOrder();
    bool ordered = false;
    times.StableRoundTies = kept;
    times.BeforeOrderingRounds = [&ordered] { ordered = true; };
    GenerateResult result = GenerateSchedule(engine, *request, showProgress, ports);
    times.StableRoundTies = false;
    times.BeforeOrderingRounds = nullptr;
    if (!result.Succeeded()) {
        // A pass failing after the rounds were ordered afresh leaves the table with its new
        // date order and the games the store holds, not with the games of the last schedule.
        if (ordered && !kept && table.Active() && TallivorandaData->Games.RoundCount > 0
            && TallivorandaData->Games.GamesPerRound > 0) {
            try {
                AddScheduleRoundOrder(true);
                GamesToTable(*TallivorandaData);
            } catch (...) {
                // The generation's own error is the one to report.
            }
        }
        return result;
    }
    if (ordered && !kept)
        AddScheduleRoundOrder(true);
    RebuildScheduleTable(times, ports.BusyCursor);
    result.Clashes = CountClashes(TallivorandaData->Games);
    result.DoubleBookings = engine.LocationSummary->CountDoubleBookings();
    return result;
}

bool ScheduleHasRoundOrder()
{
    return TallivorandaData->ScheduleData.HasIndex(RoundOrderName);
}

void AddScheduleRoundOrder(bool overNoRows)
{
    TMemDataSet& table = TallivorandaData->ScheduleData;
    if (table.HasIndex(RoundOrderName))
        return;
    if (overNoRows)
        table.EmptyTable();
    table.AddIndex(RoundOrderName, RoundOrder, false, false);
}

void RebuildScheduleTable(TimeAssigner& times, IBusyCursor& cursor)
{
    times.MarkClashes();
    MarkDoubleBookings(*TallivorandaData);
    TBusyScope busy(cursor);
    GamesToTable(*TallivorandaData);
}

void RefreshScheduleTable(TimeAssigner& times, IBusyCursor& cursor)
{
    times.MarkClashes();
    MarkDoubleBookings(*TallivorandaData);
    ScheduleDocument& data = *TallivorandaData;
    TMemDataSet& table = data.ScheduleData;
    TBusyScope busy(cursor);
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
        for (int r = 1; r <= TallivorandaData->Games.RoundCount && !table.Eof(); ++r) {
            for (int g = 1; g <= TallivorandaData->Games.GamesPerRound && !table.Eof(); ++g) {
                table.Edit();
                GameToRow(*TallivorandaData, r, g);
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
