#pragma once

#include "reports/SummaryGrid.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {
class TimeAssigner;
}

namespace tallivoranda::reports {

// The time summary: the games of each team (row r, the r-th row of the teams table, then
// "All Teams") at each playing time (column c, the c-th row of the times table), and in the
// last column, "Any Time", the games that have a date but no time; counted by the time pass's
// own counting over rounds 1..RoundCount, whatever the status, byes included. A game whose
// time is no playing time is in no column. When games to be played (Auto or Manual, no byes)
// have no date (CountUndatedGames), one more column, UndatedTitle, counts them.

inline constexpr const char* UndatedTitle = MarkText("SummaryGrid", "No Date");

// Hands the pass a table of totals for the count and takes it back.
SummaryGrid TimeSummaryGrid(
    ScheduleDocument& data, TimeAssigner& times, const Translator& translator = {});

// The key of the time that choosing a cell in the column selects for the time filter; -1 for
// column 0, the "Any Time" column and columns without a time.
int TimeSummaryGridKey(ScheduleDocument& data, int column);

} // namespace tallivoranda::reports
