#include "commands/DocumentCommands.h"

#include "document/CalendarPeriod.h"
#include "document/ScheduleFilter.h"
#include "document/ScheduleOrder.h"
#include "engine/Generate.h"
#include "support/LeagueFixture.h"

#include <string>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

// The orders a click on each column title gives the schedule grid, held by the rows they show
// and not by how the table makes them, so that another table can be put under the grid.
// Five teams and the bye over Saturdays with two rounds a day, Fair times at two playing times
// and Fair locations on two grounds, so the status, day and ground columns meet equal keys.
class GridOrders : public LeagueFixture {
protected:
    GridOrders()
    {
        Teams(5);
        AddLocations({ "North", "South" });
        AddTimes({ "17:00", "18:30" });
        CalendarPeriod& p = NewPeriod(
            EncodeDate(2027, 3, 6), 4, { EncodeTime(17, 0, 0, 0), EncodeTime(18, 30, 0, 0) });
        p.GameCounts(7, 1) = 3;
        p.GameCounts(7, 2) = 3;
        p.GameDays.Include(7);
        RecordPeriod();
        GenerateRequest request = StoredGenerateRequest(Data);
        request.TimeMethod = TimeAssignment::Fair;
        request.LocationMethod = LocationAssignment::Fair;
        GenerateSchedule(Engine, request, {}, User.Ports());
        RebuildScheduleTable(Data, *Engine.Times, User.Cursor);
    }

    // The rows as the grid shows them, "round.game" each.
    std::string Rows()
    {
        const ScheduleView& table = Data.Schedule;
        std::string rows;
        // Appended piece by piece: GCC 12 at -O3 warns falsely about "literal" + string.
        for (int row = 0; row < table.Count(); ++row) {
            if (row > 0)
                rows += ' ';
            rows += std::to_string(table[row].RoundNo);
            rows += '.';
            rows += std::to_string(table[row].GameNo);
        }
        return rows;
    }
    std::string Current()
    {
        const ScheduleRow& row = Data.Schedule[Data.Schedule.Current()];
        std::string text = std::to_string(row.RoundNo);
        text += '.';
        text += std::to_string(row.GameNo);
        return text;
    }

    EngineObjects Engine { Data };
};

// Equal keys (the blank status, the one playing day, the two grounds) come out in the order
// the table's first sort of that order left them, which is not the order of the games.
TEST_F(GridOrders, EveryColumnTitleListsTheGamesInItsOrder)
{
    struct Case {
        const char* field;
        const char* rows;
    };
    const Case cases[] = {
        { "Status",
            "1.3 1.2 1.1 2.3 2.2 2.1 3.3 3.2 3.1 4.3 4.2 4.1 "
            "5.3 5.2 5.1 6.3 6.2 6.1 7.3 7.2 7.1 8.3 8.2 8.1" },
        { "RoundNo",
            "1.1 1.2 1.3 2.1 2.2 2.3 3.1 3.2 3.3 4.1 4.2 4.3 "
            "5.1 5.2 5.3 6.1 6.2 6.3 7.1 7.2 7.3 8.1 8.2 8.3" },
        { "GameNo",
            "1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1 1.2 2.2 3.2 4.2 "
            "5.2 6.2 7.2 8.2 1.3 2.3 3.3 4.3 5.3 6.3 7.3 8.3" },
        { "Day",
            "1.3 1.2 1.1 2.3 2.2 2.1 3.3 3.2 3.1 4.3 4.2 4.1 "
            "5.3 5.2 5.1 6.3 6.2 6.1 7.3 7.2 7.1 8.3 8.2 8.1" },
        { "Date",
            "1.1 1.2 1.3 2.1 2.2 2.3 3.1 3.2 3.3 4.1 4.2 4.3 "
            "5.1 5.2 5.3 6.1 6.2 6.3 7.1 7.2 7.3 8.1 8.2 8.3" },
        // All the games at 17:00 first, by date.
        { "Time",
            "1.1 1.2 1.3 3.1 3.2 3.3 5.1 5.2 5.3 7.1 7.2 7.3 "
            "2.1 2.2 2.3 4.1 4.2 4.3 6.1 6.2 6.3 8.1 8.2 8.3" },
        // North, then South; two games of a ground at one date and time either way round.
        { "Location",
            "1.2 1.1 2.1 3.1 3.3 4.1 5.2 5.1 6.2 7.3 7.1 8.3 "
            "1.3 2.3 2.2 3.2 4.2 4.3 5.3 6.1 6.3 7.2 8.2 8.1" },
        // "--bye--" sorts before "Team 1" by its bytes.
        { "HomeTeam",
            "1.3 4.3 7.1 8.1 2.3 4.2 6.3 8.3 1.1 3.1 5.2 7.2 "
            "2.2 3.3 6.2 1.2 4.1 5.1 7.3 8.2 2.1 3.2 5.3 6.1" },
        { "AwayTeam",
            "2.1 3.1 5.1 6.3 1.3 3.3 5.2 7.3 2.2 4.1 6.1 8.1 "
            "1.2 4.3 5.3 7.2 8.3 2.3 3.2 6.2 1.1 4.2 7.1 8.2" },
    };
    for (const Case& c : cases) {
        Data.Schedule.SetOrderBy(ScheduleOrderForField(c.field));
        EXPECT_EQ(Rows(), c.rows) << c.field;
    }
}

TEST_F(GridOrders, TheCurrentGameStaysAcrossAnOrderChange)
{
    ScheduleView& table = Data.Schedule;
    table.SetOrderBy(ScheduleOrderForField("RoundNo"));
    table.SetCurrent(4);
    ASSERT_EQ(Current(), "2.2");
    for (const char* field :
        { "Location", "GameNo", "Status", "HomeTeam", "Time", "AwayTeam", "Day", "Date" }) {
        table.SetOrderBy(ScheduleOrderForField(field));
        EXPECT_EQ(Current(), "2.2") << field;
        // The current row is the game's row in the new order, not the old row number.
        EXPECT_EQ(table.Current(), table.Find(2, 2)) << field;
    }
}

// Neither the game nor the row number is kept when the filter changes: the grid starts again
// at its first row.
TEST_F(GridOrders, SwitchingATeamFilterOnOrOffGoesToTheFirstRow)
{
    ScheduleView& table = Data.Schedule;
    table.SetOrderBy(ScheduleOrderForField("Location"));
    table.SetCurrent(4);
    ASSERT_EQ(Current(), "3.3") << "a game of Team 3, not its first";
    ScheduleFilter filter(Data);
    FilterSetting team;
    team.TeamText = "Team 3";
    filter.Apply(team, true);
    EXPECT_EQ(Rows(), "1.2 3.3 6.2 8.3 2.2 4.3 5.3 7.2");
    EXPECT_EQ(table.Current(), 0);
    EXPECT_EQ(Current(), "1.2");

    table.SetCurrent(2);
    ASSERT_EQ(Current(), "6.2");
    filter.FilterOff();
    EXPECT_EQ(table.Count(), 24);
    EXPECT_EQ(table.Current(), 0);
    EXPECT_EQ(Current(), "1.2");
}
