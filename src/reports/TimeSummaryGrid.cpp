/*
 * Builds the time summary grid. The time pass counts games into a TeamTotals table lent to it for
 * this call, and a separate walk of the game store counts games without a date. Headers and widths
 * come first, then FillTeamColumn adds the labels. CountTimes then fills the totals that the cells
 * copy.
 */
#include "reports/TimeSummaryGrid.h"

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/TeamTotals.h"
#include "engine/TimeAssigner.h"
#include "reports/ReportText.h"
#include "reports/TeamColumn.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tallivoranda::reports {

SummaryGrid TimeSummaryGrid(
    ScheduleDocument& data, TimeAssigner& times, const Translator& translator)
{
    const int teams = std::clamp(data.Games.TeamCount, 0, MaxTeams);
    const int count = data.Times.Count();

    TeamTotals totals(teams + 1, count + 1);
    times.SetTotals(&totals);
    // The destructor takes the table back on every exit, thrown or not, so the pass keeps no
    // pointer to this local table.
    struct HandBack {
        TimeAssigner& Owner;
        ~HandBack() { Owner.SetTotals(nullptr); }
    } handBack { times };

    // Games left without a date get a column of their own, and only then, so that a schedule
    // whose games all have their places shows as it always did.
    std::vector<int> undated(teams + 2, 0);
    for (int round = 1; round <= data.Games.RoundCount; ++round) {
        for (int game = 1; game <= data.Games.GamesPerRound; ++game) {
            const Game& g = data.Games(round, game);
            if (g.Date != 0 || g.HomeTeam == 0 || g.AwayTeam == 0
                || !data.Games.IsCounted(round, game) || data.Games.IsByeGame(round, game))
                continue;
            // Each undated game adds one to each of its two teams but only one to the total at
            // teams + 1: a game between teams 2 and 5 gives 1, 1 and a total of 1.
            for (const int team : { int(g.HomeTeam), int(g.AwayTeam) })
                if (team >= 1 && team <= teams)
                    ++undated[team];
            ++undated[teams + 1];
        }
    }
    const bool withUndated = undated[teams + 1] > 0;

    SummaryGrid grid(count + 2 + (withUndated ? 1 : 0), teams + 2);
    // Every column but 0 gets the same width, one more than the longest time label and at least 9.
    int longest = 8;
    for (int c = 1; c <= count; ++c) {
        grid.Cell(c, 0) = TimeListLabel(data, data.Times[c - 1].Text);
        longest = std::max(longest, TextLength(grid.Cell(c, 0)));
    }
    grid.Cell(count + 1, 0) = translate("SummaryGrid", "Any Time").Translated(translator);
    if (withUndated)
        grid.Cell(count + 2, 0)
            = Text::Translatable("SummaryGrid", UndatedTitle).Translated(translator);
    for (int c = 1; c < grid.Columns(); ++c)
        grid.ColWidths[c] = longest + 1;
    FillTeamColumn(data, grid, teams, translator);

    times.CountTimes(data.Games.RoundCount);
    for (int r = 1; r <= teams + 1; ++r)
        for (int c = 1; c <= count + 1; ++c)
            grid.Cell(c, r) = std::to_string(totals.Value(r, c));
    if (withUndated)
        for (int r = 1; r <= teams + 1; ++r)
            grid.Cell(count + 2, r) = std::to_string(undated[r]);
    return grid;
}

int TimeSummaryGridKey(ScheduleDocument& data, int column)
{
    return data.TimeKeyAt(column);
}

} // namespace tallivoranda::reports
