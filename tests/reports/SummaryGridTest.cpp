#include "base/TextUtils.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/Overview.h"
#include "reports/ReportFixture.h"
#include "reports/ScheduleSummaryGrid.h"
#include "reports/TimeSummaryGrid.h"

using namespace tallivoranda::base;
using namespace tallivoranda::engine;
using namespace tallivoranda::reports;

using Strings = std::vector<std::string>;

namespace {

Strings TrimmedRow(const SummaryGrid& grid, int row)
{
    Strings cells;
    for (int c = 0; c < grid.Columns(); ++c)
        cells.push_back(Trim(grid.Cell(c, row)));
    return cells;
}

} // namespace

class Summaries : public ReportFixture { };

TEST_F(Summaries, ScheduleSummaryCountsInDateOrderAndRestoresTheTable)
{
    // The grid's view of the schedule must not matter: filter on Alpha's home games, sort by
    // the away team and stand on the second row.
    ScheduleView& table = Data.Schedule;
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.HomeTeam == "Alpha"; };
    table.SetFiltered(true);
    table.SetOrderBy("AwayTeam");
    table.SetCurrent(1);
    const int rows = table.Count();

    const SummaryGrid grid = ScheduleSummaryGrid(Data);

    ASSERT_EQ(grid.Rows(), 6);
    ASSERT_EQ(grid.Columns(), 7);
    EXPECT_EQ(TrimmedRow(grid, 0),
        (Strings { "", "Home", "Away", "Games", "Clashes", "Streaks", "Longest" }));
    // Alpha's home games of D0, D1, D3 and D4 are one run: the cancelled away game of D2
    // between them does not break it, and the undated game comes first.
    EXPECT_EQ(TrimmedRow(grid, 1), (Strings { "Alpha", "4", "1", "5", "2", "2", "4" }));
    // Two home games in a row are no streak.
    EXPECT_EQ(TrimmedRow(grid, 2), (Strings { "Beta", "2", "3", "5", "0", "0", "0" }));
    // The deleted away game of D2 does not lengthen Gamma's away run of D0, D1 and D3.
    EXPECT_EQ(TrimmedRow(grid, 3), (Strings { "Gamma", "1", "3", "4", "1", "1", "3" }));
    EXPECT_EQ(TrimmedRow(grid, 4), (Strings { "--bye--", "2", "2", "4", "0", "0", "0" }));
    // Sums, except Longest: the largest of the team rows.
    EXPECT_EQ(TrimmedRow(grid, 5), (Strings { "All teams", "9", "9", "18", "3", "3", "4" }));
    EXPECT_EQ(grid.Cell(1, 1), std::string(8, ' ') + "4");
    EXPECT_EQ(grid.Cell(3, 5), std::string(6, ' ') + "18");
    EXPECT_EQ(grid.ColWidths, (std::vector<int> { 0, 8, 8, 8, 8, 8, 8 }));

    EXPECT_TRUE(table.Filtered());
    EXPECT_EQ(table.OrderBy(), "AwayTeam");
    EXPECT_EQ(table.Count(), rows);
    EXPECT_EQ(table.Current(), 1);
}

// Games on a day one of their teams cannot play, or at a location closed that day, are counted
// apart: per team in the summary's last column, and per game in the overview. Cancelled, deleted
// and undated games never count; a game with both teams out is one game, two team counts.
TEST_F(Summaries, BlackoutConflictsAreCountedPerTeamAndPerGame)
{
    const auto overviewLines = [this] {
        VenueAssigner locations { Data };
        TimeAssigner times { Data };
        Strings found;
        for (const ReportLine& line : BuildOverview(Data, locations, times))
            if (line.Text.find("conflicts") != std::string::npos)
                found.push_back(line.Text);
        return found;
    };
    EXPECT_EQ(ScheduleSummaryGrid(Data).Columns(), 7);
    EXPECT_EQ(overviewLines(), Strings {});

    const auto team = [](int key, DateTime from, DateTime to) {
        return BlackoutRow { BlackoutSubject::Team, key, from, to };
    };
    const auto location = [](int key, DateTime from, DateTime to) {
        return BlackoutRow { BlackoutSubject::Location, key, from, to };
    };
    Data.AppendBlackout(team(1, Day(1), Day(2))); // Alpha: D1 counts, the cancelled D2 not
    Data.AppendBlackout(team(3, Day(1), Day(1))); // Gamma: D1, with Alpha
    Data.AppendBlackout(team(3, Day(5), Day(6))); // Gamma: D5; its undated game not
    Data.AppendBlackout(team(2, Day(3), Day(3))); // Beta: D3
    Data.AppendBlackout(location(2, Day(1), Day(2))); // Park: D1 counts, the cancelled D2 not
    Data.AppendBlackout(location(1, Day(4), Day(4))); // North Field: D4

    const GameBlackouts both = Data.BlackoutsOfGame(Data.Games(3, 1));
    EXPECT_EQ(both.TeamsOut, (Strings { "Alpha", "Gamma" }));
    EXPECT_TRUE(both.LocationClosed);
    EXPECT_FALSE(Data.BlackoutsOfGame(Data.Games(3, 2)).Any()) << "North Field is open on D1";

    const SummaryGrid grid = ScheduleSummaryGrid(Data);
    ASSERT_EQ(grid.Columns(), 8);
    Strings column;
    for (int r = 0; r < grid.Rows(); ++r)
        column.push_back(Trim(grid.Cell(7, r)));
    EXPECT_EQ(column, (Strings { "Blackouts", "1", "1", "2", "0", "4" }));
    EXPECT_EQ(grid.ColWidths[7], 8);
    EXPECT_EQ(TrimmedRow(grid, 1), (Strings { "Alpha", "4", "1", "5", "2", "2", "4", "1" }))
        << "the other columns stay";

    EXPECT_EQ(
        overviewLines(), (Strings { "Blackout conflicts: 3", "Closed location conflicts: 2" }));
}

TEST_F(Summaries, ScheduleSummaryRowsChooseTheirTeams)
{
    EXPECT_EQ(ScheduleSummaryGridKey(Data, 3), 3);
    EXPECT_EQ(ScheduleSummaryGridKey(Data, 5), -1) << "the All teams row";
    EXPECT_EQ(ScheduleSummaryGridKey(Data, 0), -1);
}

TEST_F(Summaries, LocationSummaryCountsEveryStatusButNoGameWithoutALocation)
{
    VenueAssigner locations { Data };
    const SummaryGrid grid = LocationSummaryGrid(Data, locations);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(TrimmedRow(grid, 0), (Strings { "", "North Field", "Park" }));
    EXPECT_EQ(TrimmedRow(grid, 1), (Strings { "Alpha", "2", "2" }));
    EXPECT_EQ(TrimmedRow(grid, 2), (Strings { "Beta", "2", "1" }));
    EXPECT_EQ(TrimmedRow(grid, 3), (Strings { "Gamma", "0", "1" }));
    EXPECT_EQ(TrimmedRow(grid, 4), (Strings { "--bye--", "2", "0" }));
    EXPECT_EQ(TrimmedRow(grid, 5), (Strings { "All Teams", "3", "2" }));
    EXPECT_EQ(grid.ColWidths, (std::vector<int> { 10, 12, 12 }));
    EXPECT_EQ(locations.Totals(), nullptr);

    EXPECT_EQ(LocationSummaryGridKey(Data, 2), 2);
    EXPECT_EQ(LocationSummaryGridKey(Data, 0), -1);
    EXPECT_EQ(LocationSummaryGridKey(Data, 3), -1);
}

TEST_F(Summaries, LocationSummaryWithoutLocationsKeepsAnEmptyColumn)
{
    Data.DeleteLocation(1);
    Data.DeleteLocation(0);
    VenueAssigner locations { Data };
    const SummaryGrid grid = LocationSummaryGrid(Data, locations);
    ASSERT_EQ(grid.Columns(), 2);
    for (int r = 0; r < grid.Rows(); ++r)
        EXPECT_EQ(grid.Cell(1, r), "") << r;
    EXPECT_EQ(grid.Cell(0, 5), "All Teams");
}

TEST_F(Summaries, TimeSummaryCountsUntimedGamesAsAnyTime)
{
    // The 18:00 game is at no playing time. The undated games have no day to count; Alpha's
    // and Beta's is counted under No Date, a bye's is no game to place.
    TimeAssigner times { Data };
    const SummaryGrid grid = TimeSummaryGrid(Data, times);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(TrimmedRow(grid, 0), (Strings { "", "17:00", "19:00", "Any Time", "No Date" }));
    EXPECT_EQ(TrimmedRow(grid, 1), (Strings { "Alpha", "2", "1", "1", "1" }));
    EXPECT_EQ(TrimmedRow(grid, 3), (Strings { "Gamma", "2", "1", "1", "0" }));
    EXPECT_EQ(TrimmedRow(grid, 4), (Strings { "--bye--", "2", "1", "1", "0" }));
    EXPECT_EQ(TrimmedRow(grid, 5), (Strings { "All Teams", "4", "2", "2", "1" }));
    EXPECT_EQ(grid.ColWidths, (std::vector<int> { 10, 9, 9, 9, 9 }));
    EXPECT_EQ(times.Totals(), nullptr);

    EXPECT_EQ(TimeSummaryGridKey(Data, 1), 1);
    EXPECT_EQ(TimeSummaryGridKey(Data, 3), -1) << "Any Time";
}

// The columns are titled as the grid writes the games' times: one typed time with "pm" puts
// every time on the 12-hour clock.
TEST_F(Summaries, TimeColumnsAreTitledInTheGridsTimeFormat)
{
    struct Case {
        Strings typed;
        Strings titles;
    };
    const Case cases[] = {
        { { "17:00", "19:00" }, { "", "17:00", "19:00", "Any Time", "No Date" } },
        { { "17:00", "7:00pm" }, { "", "05:00pm", "07:00pm", "Any Time", "No Date" } },
        { { "5:00PM", "19:00" }, { "", "05:00PM", "07:00PM", "Any Time", "No Date" } },
    };
    for (const Case& c : cases) {
        for (std::size_t row = 0; row < c.typed.size(); ++row)
            Data.SetTimeText(static_cast<int>(row), c.typed[row]);
        SetTimeFormat(Data);
        TimeAssigner times { Data };
        EXPECT_EQ(TrimmedRow(TimeSummaryGrid(Data, times), 0), c.titles) << c.typed[0];
    }
}

TEST_F(Summaries, GridLinesForTheCommandLine)
{
    TimeAssigner times { Data };
    EXPECT_EQ(SummaryGridLines(TimeSummaryGrid(Data, times)),
        (Strings { "              17:00    19:00 Any Time  No Date",
            "Alpha             2        1        1        1",
            "Beta              2        1        1        1",
            "Gamma             2        1        1        0",
            "--bye--           2        1        1        0",
            "All Teams         4        2        2        1" }));

    // With every game dated, the summary is as it always was.
    Data.Games(6, 1).Date = Day(6);
    EXPECT_EQ(SummaryGridLines(TimeSummaryGrid(Data, times)).front(),
        "              17:00    19:00 Any Time");
}
