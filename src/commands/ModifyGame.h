#pragma once

#include "base/DateTime.h"
#include "commands/Namespace.h"
#include "document/GameStore.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {
class TimeAssigner;
}

namespace tallivoranda::commands {

// What the modify dialog's OK writes into one game of the store.
struct GameEdit {
    DateTime Date = 0; // whole days; 0 for no date
    DateTime Time = 0; // the time of day; 0 for none
    int Location = 0; // a LocationID key; 0 for none
    int HomeTeam = 0; // positions of the teams table
    int AwayTeam = 0;
    GameStatus Status = GameStatus::Manual;
    bool Locked = false; // kept where it is when the schedule is generated again
};

// The round and game of the schedule table's current row, when Modify can work on it: there
// are teams and games per round, and the row stands for a game of the schedule.
std::optional<std::pair<int, int>> GameToModify(ScheduleDocument& data);

// Writes the edit into the store, in the order date, time, location, home team, away team,
// status, lock.
void SetGameValues(GameStore& games, int round, int game, const GameEdit& edit);

// Modifies a game as the program's Modify command does once its dialog is accepted: the edit
// goes into the store, the document is marked modified, the clash flags are marked again and
// the rows whose text changed are rewritten (RewriteGameRows).
void ModifyGameDocument(
    ScheduleDocument& data, TimeAssigner& times, int round, int game, const GameEdit& edit);

// Locks or unlocks a game as the grid's Lock Game and Unlock Game commands do: the game is
// marked, the document modified and the game's row rewritten so that its mark shows.
void SetGameLocked(ScheduleDocument& data, int round, int game, bool locked);

// Rewrites the schedule table's rows of the games (round, game) from the store in place. The
// table keeps its order and filter, and its current row stays on the game it showed (when that
// game still passes the filter). Rows hidden by the filter are rewritten too, so that a
// changed filter or an export shows them as they are now.
void RewriteGameRows(ScheduleDocument& data, const std::vector<std::pair<int, int>>& games);

} // namespace tallivoranda::commands
