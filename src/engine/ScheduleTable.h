#pragma once

#include "engine/Namespace.h"

#include <string>

namespace tallivoranda::document {
class GameStore;
class ScheduleDocument;
struct ScheduleRow;
} // namespace tallivoranda::document

namespace tallivoranda::engine {

// The game store as the schedule's rows show it: one row per game of rounds 1..RoundCount.
// The grid, the filter, the exports and the printing read the rows, never the store.

// The status column's text: "!" when either team's next game clashes or either team has another
// game at the same date and time (HasClash), then the status mark.
std::string StatusColumnText(const GameStore& games, int round, int game);

// The game as a row of the schedule.
ScheduleRow GameRow(const ScheduleDocument& data, int round, int game);

// Replaces the schedule's rows by the games of rounds 1..RoundCount, told to the views as one
// change, and makes the first row current.
void GamesToTable(ScheduleDocument& data);

} // namespace tallivoranda::engine
