#pragma once

#include "reports/SummaryGrid.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {
class VenueAssigner;
}

namespace tallivoranda::reports {

// The location summary: the games of each team (row r, the r-th row of the teams table, then
// "All Teams") at each location (column c, the c-th row of the locations table), counted by the
// location pass's own counting: every game of rounds 1..RoundCount with a location, whatever
// its status, byes included. Without locations the grid still has one empty data column.

// Creates the pass's totals, counts, and frees them again.
SummaryGrid LocationSummaryGrid(
    ScheduleDocument& data, VenueAssigner& locations, const Translator& translator = {});

// The LocationID that choosing a cell in the column selects for the location filter; -1 for
// column 0 and columns without a location.
int LocationSummaryGridKey(ScheduleDocument& data, int column);

} // namespace tallivoranda::reports
