#include "reports/TimeSummaryGrid.h"

#include "document/DMTable.h"
#include "document/GameStore.h"
#include "engine/TeamTotals.h"
#include "engine/TimeAssignment.h"
#include "reports/ReportText.h"
#include "reports/TableRows.h"
#include "reports/TeamColumn.h"

#include <algorithm>
#include <string>

TSummaryGrid TimeSummaryGrid(TTimeSummary& times)
{
    TTallivorandaData& data = *TallivorandaData;
    const int teams = std::clamp(TeamCount, 0, MaxTeams);
    const int count = data.TimesData.RecordCount();

    TTeamTotals totals(teams + 1, count + 1);
    times.SetTotals(&totals);
    struct THandBack {
        TTimeSummary& Owner;
        ~THandBack() { Owner.SetTotals(nullptr); }
    } handBack { times };

    TSummaryGrid grid(count + 2, teams + 2);
    int longest = 8;
    for (int c = 1; c <= count; ++c) {
        grid.Cell(c, 0) = TimeListLabel(RowText(data.TimesData, *data.FTime, c));
        longest = std::max(longest, TextLength(grid.Cell(c, 0)));
    }
    grid.Cell(count + 1, 0) = "Any Time";
    for (int c = 1; c <= count + 1; ++c)
        grid.ColWidths[c] = longest + 1;
    FillTeamColumn(grid, teams);

    times.CountTimes(RoundCount);
    for (int r = 1; r <= teams + 1; ++r)
        for (int c = 1; c <= count + 1; ++c)
            grid.Cell(c, r) = std::to_string(totals.Value(r, c));
    return grid;
}

int TimeSummaryGridKey(int column)
{
    TTallivorandaData& data = *TallivorandaData;
    if (column < 1 || column > data.TimesData.RecordCount())
        return -1;
    return RowKey(data.TimesData, *data.FTimeID, column);
}
