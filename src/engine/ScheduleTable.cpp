#include "engine/ScheduleTable.h"

#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::engine {

std::string StatusColumnText(const GameStore& games, int round, int game)
{
    // Appended rather than added to a literal: GCC 12 -O3 warns falsely (-Wrestrict) on that.
    std::string text = games.HasClash(round, game) ? std::string(1, '!') : std::string();
    text += games.StatusText(round, game);
    return text;
}

void GameToRow(ScheduleDocument& data, int round, int game)
{
    const GameStore& games = data.Games;
    const DateTime date = games.GetDate(round, game);
    data.SchedStatus->SetAsString(StatusColumnText(games, round, game));
    data.SchedRoundNo->SetAsInteger(round);
    data.SchedGameNo->SetAsInteger(game);
    data.SchedDay->SetAsString(DayName(date));
    data.SchedDate->SetAsDateTime(date);
    data.SchedTime->SetAsString(TimeToText(games.GetTime(round, game), data.Formats));
    data.SchedLocation->SetAsString(games.LocationName(games.GetLocation(round, game)));
    data.SchedHomeTeam->SetAsString(games.TeamName(games.GetHomeTeam(round, game)));
    data.SchedAwayTeam->SetAsString(games.TeamName(games.GetAwayTeam(round, game)));
}

void GamesToTable(ScheduleDocument& data)
{
    const GameStore& games = data.Games;
    TMemDataSet& table = data.ScheduleData;
    table.EmptyTable();
    table.DisableControls();
    try {
        for (int round = 1; round <= games.RoundCount; ++round) {
            for (int game = 1; game <= games.GamesPerRound; ++game) {
                table.Append();
                GameToRow(data, round, game);
                table.Post();
            }
        }
        table.First();
    } catch (...) {
        table.Cancel();
        table.EnableControls();
        throw;
    }
    table.EnableControls();
}

} // namespace tallivoranda::engine
