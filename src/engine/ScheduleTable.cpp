/*
 * Turns the game store into schedule rows. GamesToTable walks every round and game, and GameRow
 * builds each row from the store's values and the document's formats. StatusColumnText puts the
 * clash mark in front of the status.
 */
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

ScheduleRow GameRow(const ScheduleDocument& data, int round, int game)
{
    const GameStore& games = data.Games;
    // The date is read once, so Day and Date come from the same value.
    const DateTime date = games.GetDate(round, game);
    ScheduleRow row;
    row.Status = StatusColumnText(games, round, game);
    row.RoundNo = round;
    row.GameNo = game;
    row.Day = DayName(date);
    row.Date = date;
    row.Time = TimeToText(games.GetTime(round, game), data.Formats);
    row.Location = games.LocationName(games.GetLocation(round, game));
    row.HomeTeam = games.TeamName(games.GetHomeTeam(round, game));
    row.AwayTeam = games.TeamName(games.GetAwayTeam(round, game));
    return row;
}

void GamesToTable(ScheduleDocument& data)
{
    const GameStore& games = data.Games;
    ScheduleView& rows = data.Schedule;
    // The batch lives until the function returns, so the clear, every append and SetCurrent all
    // fall inside it.
    const ScheduleView::Batch batch(rows);
    rows.Clear();
    // Rows come round by round, with games in order within each round. A RoundCount or
    // GamesPerRound of 0 leaves the table empty.
    for (int round = 1; round <= games.RoundCount; ++round)
        for (int game = 1; game <= games.GamesPerRound; ++game)
            rows.Append(GameRow(data, round, game));
    rows.SetCurrent(0);
}

} // namespace tallivoranda::engine
