/*
 * Builds the location summary grid: column 0 holds the team labels, each further column one
 * location, and the body the location pass's totals. The totals belong to the VenueAssigner only
 * for the length of this call. They are created first, filled by CountLocations and freed by the
 * guard on any return or exception, so no reference to them may outlive the function.
 */
#include "reports/LocationSummaryGrid.h"

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/VenueAssigner.h"
#include "reports/ReportText.h"
#include "reports/TeamColumn.h"

#include <algorithm>
#include <string>

namespace tallivoranda::reports {

SummaryGrid LocationSummaryGrid(
    ScheduleDocument& data, VenueAssigner& locations, const Translator& translator)
{
    const int teams = std::clamp(data.Games.TeamCount, 0, MaxTeams);
    const int count = data.Locations.Count();

    TeamTotals& totals = locations.CreateTotals();
    struct FreeTotalsOnExit {
        VenueAssigner& Owner;
        ~FreeTotalsOnExit() { Owner.FreeTotals(); }
    } freeTotals { locations };

    // One header row, one row per team and the all-teams row; at least two columns, so column 1
    // exists even without locations.
    SummaryGrid grid(std::max(2, count + 1), teams + 2);
    // Starting at 3 makes every location column at least 4 wide; with "North" and "Riverside"
    // longest becomes 9, so each column is 10 wide.
    int longest = 3;
    for (int c = 1; c <= count; ++c) {
        grid.Cell(c, 0) = data.Locations[c - 1].Name;
        longest = std::max(longest, TextLength(grid.Cell(c, 0)));
    }
    for (int c = 1; c <= count; ++c)
        grid.ColWidths[c] = longest + 1;
    FillTeamColumn(data, grid, teams, translator);

    // Must run after CreateTotals and before the totals are read below.
    locations.CountLocations(data.Games.RoundCount);
    for (int r = 1; r <= teams + 1; ++r)
        for (int c = 1; c <= count; ++c)
            grid.Cell(c, r) = std::to_string(totals.Value(r, c));
    return grid;
}

int LocationSummaryGridKey(ScheduleDocument& data, int column)
{
    return data.LocationKeyAt(column);
}

} // namespace tallivoranda::reports
