#pragma once

#include "reports/SummaryGrid.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// The schedule summary: for every team its home and away games, its games, the games marked
// as time clashes, its streak games (the third and later game of a run of home games or of
// away games, in date order) and its longest such run, then the "All teams" row. Only Auto and
// Manual games with both teams count. Row r (1..TeamCount) is the r-th row of the teams table,
// the bye team included. A schedule with blackout dates has a last column, BlackoutsColumnTitle:
// each team's counted games on a day it cannot play.

// Column 0 of the window is this many pixels wide as designed; the grid leaves it at 0.
constexpr int SummaryLabelColumnPixels = 96;
// Columns 1 to 6 (and 7) are this many characters wide.
constexpr int SummaryColumnChars = 8;
inline constexpr const char* BlackoutsColumnTitle = MarkText("SummaryGrid", "Blackouts");

// Builds the grid from the game store, its clash flags as last marked, and the schedule
// table, which it walks in the order "Date;IntTime;RoundNo" with its filter off; the table's
// filter, order and current row are restored afterwards.
SummaryGrid ScheduleSummaryGrid(ScheduleDocument& data, const Translator& translator = {});

// The TeamID that choosing the row selects for the team filter, or -1 on the header and the
// "All teams" row (which hide the filter window instead).
int ScheduleSummaryGridKey(ScheduleDocument& data, int row);

} // namespace tallivoranda::reports
