#pragma once

#include "reports/SummaryGrid.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// Column 0 of the location and time summaries: the names of rows 1..teams of the teams table,
// "All Teams" below them (in the language of translator), and a width of one more than the
// longest of them (at least 9, the length of "All Teams").
void FillTeamColumn(
    ScheduleDocument& data, SummaryGrid& grid, int teams, const Translator& translator = {});

} // namespace tallivoranda::reports
