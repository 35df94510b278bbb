/*
 * Fills a summary's label column with team names and the translated total row's label, and sizes
 * it from the longest label.
 */
#include "reports/TeamColumn.h"

#include "document/ScheduleDocument.h"
#include "reports/ReportText.h"

#include <algorithm>

namespace tallivoranda::reports {

void FillTeamColumn(
    ScheduleDocument& data, SummaryGrid& grid, int teams, const Translator& translator)
{
    const std::string allTeams = translate("SummaryGrid", "All Teams").Translated(translator);
    int longest = std::max(9, TextLength(allTeams));
    for (int r = 1; r <= teams; ++r) {
        grid.Cell(0, r) = data.TeamNameAt(r);
        longest = std::max(longest, TextLength(grid.Cell(0, r)));
    }
    grid.Cell(0, teams + 1) = allTeams;
    // Labels of at most 9 characters give a width of 10.
    grid.ColWidths[0] = longest + 1;
}

} // namespace tallivoranda::reports
