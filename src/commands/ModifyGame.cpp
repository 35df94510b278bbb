#include "commands/ModifyGame.h"

#include "base/DateFormat.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"

#include <algorithm>

namespace tallivoranda::commands {

std::optional<std::pair<int, int>> GameToModify(ScheduleDocument& data)
{
    const ScheduleView& table = data.Schedule;
    if (data.Teams.Empty() || data.Games.GamesPerRound == 0 || table.Current() < 0)
        return std::nullopt;
    const int round = table[table.Current()].RoundNo;
    const int game = table[table.Current()].GameNo;
    if (round < 1 || round > data.Games.RoundCount || game < 1 || game > data.Games.GamesPerRound)
        return std::nullopt;
    return std::pair(round, game);
}

void SetGameValues(GameStore& games, int round, int game, const GameEdit& edit)
{
    games.SetDate(round, game, edit.Date);
    games.SetTime(round, game, edit.Time);
    games.SetLocation(round, game, edit.Location);
    games.SetHomeTeam(round, game, edit.HomeTeam);
    games.SetAwayTeam(round, game, edit.AwayTeam);
    games.SetStatus(round, game, edit.Status);
    games.SetLocked(round, game, edit.Locked);
}

void SetGameLocked(ScheduleDocument& data, int round, int game, bool locked)
{
    data.Games.SetLocked(round, game, locked);
    data.SetModified(true);
    RewriteGameRows(data, { { round, game } });
}

void ModifyGameDocument(
    ScheduleDocument& data, TimeAssigner& times, int round, int game, const GameEdit& edit)
{
    SetGameValues(data.Games, round, game, edit);
    data.SetModified(true);

    // A new date or team can make or end a clash with the game of the round before as well as
    // the round after, or a double booking anywhere, so every game whose marks moved is
    // rewritten with the modified one: the double-booking mark is no text of the row, but
    // rewriting the row redraws it in the grid.
    const auto marks = [&data](int r, int g) {
        return std::pair(data.Games.HasClash(r, g), data.Games(r, g).DoubleBooked);
    };
    std::vector<std::pair<bool, bool>> before;
    before.reserve(static_cast<std::size_t>(data.Games.RoundCount) * data.Games.GamesPerRound);
    for (int r = 1; r <= data.Games.RoundCount; ++r)
        for (int g = 1; g <= data.Games.GamesPerRound; ++g)
            before.push_back(marks(r, g));
    times.MarkClashes();
    MarkDoubleBookings(data);
    std::vector<std::pair<int, int>> rows { { round, game } };
    auto flags = before.begin();
    for (int r = 1; r <= data.Games.RoundCount; ++r) {
        for (int g = 1; g <= data.Games.GamesPerRound; ++g, ++flags) {
            if (marks(r, g) != *flags && !(r == round && g == game))
                rows.emplace_back(r, g);
        }
    }
    RewriteGameRows(data, rows);
}

void RewriteGameRows(ScheduleDocument& data, const std::vector<std::pair<int, int>>& games)
{
    ScheduleView& table = data.Schedule;
    if (games.empty())
        return;
    const bool hasCurrent = table.Current() >= 0;
    const std::pair<int, int> current = hasCurrent
        ? std::pair(table[table.Current()].RoundNo, table[table.Current()].GameNo)
        : std::pair(0, 0);
    // The current game alone is written where it stands; others may be hidden by the filter.
    const bool onlyCurrent = hasCurrent && games.size() == 1 && games.front() == current;
    const bool unfilter = table.Filtered() && !onlyCurrent;

    // Rewritten rows move about: the views are told once, at the end.
    const ScheduleView::Batch batch(table);
    if (unfilter)
        table.SetFiltered(false);
    for (const auto& [round, game] : games)
        if (const int row = table.Find(round, game); row >= 0)
            table.Replace(row, GameRow(data, round, game));
    if (unfilter)
        table.SetFiltered(true);
    if (hasCurrent) {
        const int row = table.Find(current.first, current.second);
        table.SetCurrent(row >= 0 ? row : 0);
    }
}

} // namespace tallivoranda::commands
