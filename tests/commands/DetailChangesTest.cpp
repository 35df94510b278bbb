#include "commands/DetailChanges.h"

#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "support/LeagueFixture.h"

#include <functional>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

class DetailChanges : public LeagueFixture {
protected:
    DetailChanges()
    {
        NumberedTeams(6);
        AddLocations({ "North", "South", "East" });
        AddTimes({ "17:00", "18:30" });
        CalendarPeriod& p = NewPeriod(
            EncodeDate(2027, 3, 6), 10, { EncodeTime(17, 0, 0, 0), EncodeTime(18, 30, 0, 0) });
        p.GameCounts(7, 1) = 2;
        p.GameCounts(7, 2) = 1;
        p.GameDays.Include(7);
        RecordPeriod();
        GenerateRequest request = StoredGenerateRequest(Data);
        request.TimeMethod = TimeAssignment::InOrder;
        request.LocationMethod = LocationAssignment::InOrder;
        GenerateSchedule(Engine, request, {}, User.Ports());
        RebuildScheduleTable(Data, *Engine.Times, User.Cursor);
        Data.ClearChangeFlags();
    }
    // Every row of the schedule's view, as "round.game home-away location".
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < Data.Schedule.Count(); ++row) {
            const ScheduleRow& shown = Data.Schedule[row];
            std::string text = std::to_string(shown.RoundNo);
            text += '.';
            text += std::to_string(shown.GameNo);
            text += ' ';
            text += shown.HomeTeam;
            text += '-';
            text += shown.AwayTeam;
            text += ' ';
            text += shown.Location;
            rows.push_back(text);
        }
        return rows;
    }

    EngineObjects Engine { Data };
};

TEST_F(DetailChanges, ChangedLocationsAreAssignedAgainAndRewrittenInPlace)
{
    ASSERT_TRUE(Data.ScheduleExists);
    Data.SetLocationName(0, "Northern Ground");
    ASSERT_TRUE(Data.LocationsChanged);
    const std::size_t rows = Rows().size();

    EXPECT_TRUE(ApplyDetailChanges(Engine, false, User.Ports()));
    EXPECT_EQ(Rows().size(), rows);
    EXPECT_TRUE(Rows().front().ends_with(" Northern Ground")) << Rows().front();
    EXPECT_EQ(User.Recorder.Lines().front(), "Assigning locations... completed.");
}

TEST_F(DetailChanges, ASortedAndFilteredGridIsRewrittenRowByGame)
{
    Data.Schedule.SetOrderBy("HomeTeam;Date;IntTime");
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.HomeTeam != "Team 1"; };
    Data.Schedule.SetFiltered(true);
    const int visible = Data.Schedule.Count();
    Data.Schedule.SetFiltered(false);
    Data.Schedule.SetOrderBy("");
    const std::vector<std::string> before = Rows();
    Data.Schedule.SetOrderBy("HomeTeam;Date;IntTime");
    Data.Schedule.SetFiltered(true);

    EXPECT_TRUE(ApplyDetailChanges(Engine, false, User.Ports()));
    EXPECT_EQ(Data.Schedule.OrderBy(), "HomeTeam;Date;IntTime");
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), visible);
    Data.Schedule.SetFiltered(false);
    Data.Schedule.SetOrderBy("");
    EXPECT_EQ(Rows(), before);
}

TEST_F(DetailChanges, AnInvalidatedScheduleIsClearedWithTheByeTeamBalanced)
{
    User.Prompts.Script({ true }); // "Adding or deleting a team will delete all games ..."
    AddTeams({ "Late Entry" });
    ASSERT_FALSE(Data.ScheduleExists);

    EXPECT_FALSE(ApplyDetailChanges(Engine, false, User.Ports()));
    EXPECT_EQ(Data.Teams.Count(), 8) << "seven teams and the bye team";
    EXPECT_TRUE(Data.HasByeTeam());
    EXPECT_EQ(Data.Games.RoundCount, 0);
    EXPECT_EQ(Data.Schedule.Count(), 0);
}

TEST_F(DetailChanges, TheTimeFormatFollowsTheTimesListWithOrWithoutASchedule)
{
    for (const bool schedule : { true, false }) {
        Data.ScheduleExists = schedule;
        AddTimes({ "2:30pm" });
        ApplyDetailChanges(Engine, false, User.Ports());
        EXPECT_EQ(Data.Formats.Time, "HH:MMam/pm") << schedule;
        Data.DeleteTime(Data.Times.Count() - 1);
        ApplyDetailChanges(Engine, false, User.Ports());
        EXPECT_EQ(Data.Formats.Time, "HH:MM") << schedule;
    }
}

// The window is emptied once, so that no pass wipes the warnings of the pass before it.
TEST_F(DetailChanges, EveryPassThatRunsKeepsItsLinesInTheProgressWindow)
{
    struct Case {
        const char* name;
        bool times;
        bool locations;
        bool dates;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        { "nothing", false, false, false, { "old line" } },
        { "times", true, false, false, { "Assigning times... completed." } },
        { "locations", false, true, false, { "Assigning locations... completed." } },
        { "dates", false, false, true, { "Assigning times... completed." } },
        { "times and locations", true, true, false,
            { "Assigning times... completed.", "Assigning locations... completed." } },
        { "locations and dates", false, true, true,
            { "Assigning locations... completed.", "Assigning times... completed." } },
    };
    for (const Case& c : cases) {
        Data.ClearChangeFlags();
        Data.TimesChanged = c.times;
        Data.LocationsChanged = c.locations;
        User.Recorder.ClearMessages();
        User.Recorder.AddMessage("old line");
        const int clears = User.Recorder.Clears();
        ApplyDetailChanges(Engine, c.dates, User.Ports());
        const bool runs = c.times || c.locations || c.dates;
        EXPECT_EQ(User.Recorder.Clears(), clears + (runs ? 1 : 0)) << c.name;
        EXPECT_EQ(User.Recorder.Lines(), c.lines) << c.name;
    }
}

// The places of a renamed time follow it, so the Fair method dates every game; a time taken out
// of the list while the calendar still plays at it leaves games undated, and that is said.
TEST_F(DetailChanges, FairTimesAfterARenamedOrDeletedTime)
{
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    Data.SetTimeText(Data.Times.Count() - 1, "19:00");
    ApplyDetailChanges(Engine, false, User.Ports());
    EXPECT_EQ(Data.Games.CountUndatedGames(), 0);
    EXPECT_EQ(User.Recorder.Lines(), std::vector<std::string> { "Assigning times... completed." });
    EXPECT_EQ(Data.Games(1, 3).Time, EncodeTime(19, 0, 0, 0));

    Data.ClearChangeFlags();
    Data.DeleteTime(Data.Times.Count() - 1);
    ApplyDetailChanges(Engine, false, User.Ports());
    EXPECT_EQ(Data.Games.CountUndatedGames(), 10) << "one game of each round at 19:00";
    EXPECT_EQ(User.Recorder.Lines(),
        (std::vector<std::string> {
            "Assigning times... completed.", "Warning - 10 games have no playing date." }));
}

// A period of an older file may hold a playing time at midnight; the time pass run after an
// edit cannot tell it from no time, and says so instead of giving games no time unremarked.
TEST_F(DetailChanges, TimesAssignedAgainWarnOfAMidnightPlayingTime)
{
    ASSERT_TRUE(Data.ScheduleExists);
    for (const bool midnight : { false, true }) {
        Data.Periods().Items(0)->Times(2) = midnight ? 0 : EncodeTime(18, 30, 0, 0);
        Data.BuildDates();
        User.Recorder.ClearMessages();
        ApplyDetailChanges(Engine, true, User.Ports());
        const std::vector<std::string>& lines = User.Recorder.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Assigning times... completed.");
        EXPECT_EQ(lines.back().starts_with("Warning - The playing dates from 06 Mar 2027 to "
                                           "08 May 2027 have a playing time at midnight (0:00)"),
            midnight)
            << lines.back();
    }
}

// The Fair method orders every round again when the times change, and the grid's rows are
// rewritten in place; the orders the grid keeps list games with equal keys as they always have,
// whether the date order is made by this pass or kept from an earlier one.
TEST_F(DetailChanges, FairTimesAgainKeepTheGridsEqualKeysInPlace)
{
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    ScheduleView& table = Data.Schedule;
    table.SetOrderBy("Date;IntTime;RoundNo");
    std::vector<std::string> views;
    for (int pass = 1; pass <= 2; ++pass) {
        Data.TimesChanged = true;
        ApplyDetailChanges(Engine, false, User.Ports());
        for (const char* order : { "Date;IntTime;RoundNo", "RoundNo;Date;IntTime" }) {
            table.SetOrderBy(order);
            std::string view;
            for (int row = 0; row < table.Count(); ++row) {
                view += std::to_string(table[row].RoundNo);
                view += '.';
                view += std::to_string(table[row].GameNo);
                view += ' ';
            }
            views.push_back(view);
        }
        table.SetOrderBy("Date;IntTime;RoundNo");
    }
    // By date, time and round, then by round, date and time, after each pass: two games of a
    // round share 17:00, and the first pass's rewrite leaves some of them the other way round.
    const std::vector<std::string> expected = {
        "1.1 1.2 1.3 2.2 2.1 2.3 3.1 3.2 3.3 4.2 4.1 4.3 5.2 5.1 5.3 "
        "6.1 6.2 6.3 7.2 7.1 7.3 8.1 8.2 8.3 9.1 9.2 9.3 10.1 10.2 10.3 ",
        "1.2 1.1 1.3 2.2 2.1 2.3 3.2 3.1 3.3 4.2 4.1 4.3 5.2 5.1 5.3 "
        "6.1 6.2 6.3 7.2 7.1 7.3 8.2 8.1 8.3 9.1 9.2 9.3 10.2 10.1 10.3 ",
        "1.1 1.2 1.3 2.1 2.2 2.3 3.1 3.2 3.3 4.1 4.2 4.3 5.1 5.2 5.3 "
        "6.1 6.2 6.3 7.1 7.2 7.3 8.1 8.2 8.3 9.1 9.2 9.3 10.1 10.2 10.3 ",
        "1.1 1.2 1.3 2.1 2.2 2.3 3.1 3.2 3.3 4.1 4.2 4.3 5.1 5.2 5.3 "
        "6.1 6.2 6.3 7.1 7.2 7.3 8.1 8.2 8.3 9.1 9.2 9.3 10.1 10.2 10.3 ",
    };
    EXPECT_EQ(views, expected);
}

// The best locations share out the dates and times, so any change that moves the games or the
// grounds places them once more, after the times.
TEST_F(DetailChanges, BestLocationsArePlacedAgainAfterEveryChangeThatMovesThem)
{
    GenerateRequest request = StoredGenerateRequest(Data);
    request.TimeMethod = TimeAssignment::InOrder;
    request.LocationMethod = LocationAssignment::Best;
    GenerateSchedule(Engine, request, {}, User.Ports());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool datesChanged;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> timesAndLocations { "Assigning times... completed.",
        "Assigning locations... completed.", "Double bookings: 0, the fewest possible." };
    const std::vector<Case> cases {
        { "dates", [] {}, true, timesAndLocations },
        { "times", [this] { Data.TimesChanged = true; }, false, timesAndLocations },
        { "team locations", [this] { Data.PreferencesChanged = true; }, false,
            { "Assigning locations... completed.", "Double bookings: 0, the fewest possible." } },
    };
    for (const Case& c : cases) {
        RebuildScheduleTable(Data, *Engine.Times, User.Cursor);
        Data.ClearChangeFlags();
        User.Recorder.ClearMessages();
        c.change();
        EXPECT_TRUE(ApplyDetailChanges(Engine, c.datesChanged, User.Ports())) << c.what;
        EXPECT_EQ(User.Recorder.Lines(), c.lines) << c.what;
    }
}
