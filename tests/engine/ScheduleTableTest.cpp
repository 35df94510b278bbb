/*
 * Tests that turn the game store into schedule view rows, that find bye games by the bye team's
 * name, and that build the Shared slot order from the team-location preference rows. UseTeams adds
 * named teams and sizes the store from them; Round writes a round as "home v away" text; SlotList
 * returns slots 1 to TeamCount without the unused slot 0. The parameterised SharedOrder suite runs
 * one check over a table of preference rows.
 */
#include "engine/ScheduleTable.h"
#include "document/GameStore.h"
#include "engine/Pairing.h"
#include "engine/SharedSlots.h"
#include "support/DocumentFixture.h"

#include <array>
#include <cctype>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

using Strings = std::vector<std::string>;

// The store and the pairing against a real teams table.
class StoreWithTables : public DocumentFixture {
protected:
    // Clearing the games when each test starts and ends lets every test begin on an empty store.
    StoreWithTables() { Data.Games.Clear(); }
    ~StoreWithTables() override { Data.Games.Clear(); }

    void UseTeams(std::initializer_list<const char*> names)
    {
        AddTeams(names);
        Data.Games.TeamCount = Data.Teams.Count();
        // Half the teams play in a round: 4 teams give 2 games.
        Data.Games.GamesPerRound = Data.Games.TeamCount / 2;
    }
    std::string Round(int r)
    {
        std::string text;
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
            text += (g > 1 ? ", " : "") + std::to_string(Data.Games.GetHomeTeam(r, g)) + " v "
                + std::to_string(Data.Games.GetAwayTeam(r, g));
        return text;
    }
    std::vector<int> SlotList(const PairingSlots& slots) const
    {
        return std::vector<int>(
            slots.Team.begin() + 1, slots.Team.begin() + 1 + Data.Games.TeamCount);
    }
};

TEST_F(StoreWithTables, GamesToTableWritesTheShownRoundsOnly)
{
    UseTeams({ "A", "B", "C", "D" });
    Data.Games.GenerateSettings.Rounds = 5;
    Data.Games.RoundCount = 5;
    PairAllRounds(Data);
    // Five rounds of four teams round up to two cycles of 3, so 6 are stored, while the table
    // takes only the 5 shown: 10 rows of 2 games.
    EXPECT_EQ(Data.Games.StoredRounds(), 6);
    GamesToTable(Data);
    const ScheduleView& table = Data.Schedule;
    EXPECT_EQ(table.Count(), 10);
    // The current row is 0 when the table has rows and -1 when it has none.
    EXPECT_EQ(table.Current(), 0);
    EXPECT_EQ(table[0].HomeTeam, "A");
    EXPECT_EQ(table[0].AwayTeam, "B");
    // An Auto game without a clash shows a single space as its status.
    EXPECT_EQ(table[0].Status, " ");
    EXPECT_EQ(table[0].Day, "");
    EXPECT_EQ(table[0].Time, "");
    EXPECT_EQ(table[0].Date, 0.0);
    EXPECT_EQ(table[0].Location, "");
    EXPECT_EQ(table[9].RoundNo, 5);
    EXPECT_EQ(table[9].GameNo, 2);

    Data.Games.RoundCount = 0;
    GamesToTable(Data);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Current(), -1);
}

TEST_F(StoreWithTables, RowsCarryDateTimeLocationAndStatusMarks)
{
    UseTeams({ "A", "B" });
    AddLocations({ "Park" });
    Data.Games.RoundCount = 4;
    PairAllRounds(Data);
    Data.Games.SetDate(1, 1, EncodeDate(2004, 3, 6));
    Data.Games.SetTime(1, 1, EncodeTime(17, 0, 0, 0));
    Data.Games.SetLocation(1, 1, 1);
    Data.Games.SetHomeClash(1, 1, true);
    Data.Games.SetStatus(2, 1, GameStatus::Manual);
    Data.Games.SetStatus(3, 1, GameStatus::Cancelled);
    Data.Games.SetAwayClash(3, 1, true);
    Data.Games.SetStatus(4, 1, GameStatus::Deleted);
    GamesToTable(Data);
    // A clash puts "!" before the status mark: the Auto game with a home clash shows "! ", the
    // Cancelled game with an away clash "!C".
    EXPECT_EQ(ScheduleTexts(ScheduleField::Status), (Strings { "! ", "M", "!C", "D" }));
    const ScheduleRow& first = Data.Schedule[0];
    // 6 March 2004 fell on a Saturday.
    EXPECT_EQ(first.Day, "Sat");
    EXPECT_EQ(first.Time, "17:00");
    EXPECT_EQ(first.IntTime, EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(first.Location, "Park");
    EXPECT_EQ(Data.ScheduleDisplayText(first, ScheduleField::Date), "06 Mar 2004");
}

TEST_F(StoreWithTables, ByeGamesAreKnownByTheTeamsName)
{
    UseTeams({ "A", "B", "C", "--bye--" });
    Data.Games.RoundCount = 3;
    PairAllRounds(Data);
    int byes = 0;
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            byes += Data.Games.IsByeGame(r, g);
    // The team named "--bye--" is the bye team; among four teams it has one bye game in each of
    // the three rounds.
    EXPECT_EQ(byes, 3);
    EXPECT_TRUE(Data.HasByeTeam());
}

// The Shared slot order reads the team locations in location order, equal locations as the
// table's own sort makes them the first time (its quicksort does not keep entry order).
struct SharedCase {
    const char* name;
    std::vector<std::array<int, 2>> rows; // team key, location key in entry order
    std::vector<int> slots;
    int pairs;
};

class SharedOrder : public StoreWithTables, public ::testing::WithParamInterface<SharedCase> { };

TEST_P(SharedOrder, PairsTeamsOfOneLocation)
{
    const SharedCase& c = GetParam();
    UseTeams({ "A", "B", "C", "D" });
    AddLocations({ "L1", "L2", "L3" });
    for (const auto& row : c.rows)
        AddPreference(row[0], row[1]);
    // Besides returning the slots, FillSharedSlots sets SharedPairCount in the store.
    EXPECT_EQ(SlotList(FillSharedSlots(Data)), c.slots);
    EXPECT_EQ(Data.Games.SharedPairCount, c.pairs);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedOrder,
    ::testing::Values(SharedCase { "team 3's row first", { { 3, 1 }, { 1, 1 }, { 2, 2 }, { 4, 3 } },
                          { 1, 2, 3, 4 }, 1 },
        SharedCase {
            "entered team by team", { { 1, 1 }, { 2, 2 }, { 3, 1 }, { 4, 3 } }, { 3, 2, 1, 4 }, 1 },
        SharedCase {
            "three teams at one location", { { 1, 1 }, { 2, 1 }, { 3, 1 } }, { 3, 1, 2, 4 }, 1 },
        SharedCase { "no team locations", {}, { 1, 3, 2, 4 }, 0 },
        SharedCase {
            "rows without a location never pair", { { 1, 0 }, { 2, 0 } }, { 1, 3, 2, 4 }, 0 },
        SharedCase { "a team in two pairs joins the first",
            { { 1, 1 }, { 2, 1 }, { 1, 2 }, { 3, 2 } }, { 2, 3, 1, 4 }, 1 }),
    [](const auto& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in test names, so every other
        // character becomes '_'; the cast keeps std::isalnum defined for negative char values.
        std::string name = testInfo.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(StoreWithTables, SharedOrderHangsOnTheRowsOnlyAndLeavesTheListAsItWas)
{
    UseTeams({ "A", "B", "C", "D" });
    AddLocations({ "L1", "L2", "L3" });
    // A first call on no rows must not change the order the later call gives.
    FillSharedSlots(Data); // before any row
    AddPreference(1, 1);
    AddPreference(2, 2);
    AddPreference(3, 1);
    AddPreference(4, 3);
    // A copy of the rows, compared afterwards to show that building the order leaves them as they
    // were.
    const std::vector<PreferenceRow> rows = Data.Preferences.Rows();
    // The rows as a fresh document sorts them: team 3's row before team 1's.
    EXPECT_EQ(SlotList(FillSharedSlots(Data)), (std::vector<int> { 3, 2, 1, 4 }));
    EXPECT_EQ(Data.Preferences.Rows(), rows);
}

// Teams 1 and 3 share location 1: in each round one of them is away, either against the other or
// in separate games.
TEST_F(StoreWithTables, SharedPartnersAreNeverHomeTogether)
{
    UseTeams({ "A", "B", "C", "D" });
    AddLocations({ "L1", "L2", "L3" });
    AddPreference(3, 1);
    AddPreference(1, 1);
    AddPreference(2, 2);
    AddPreference(4, 3);
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Shared;
    Data.Games.RoundCount = 3;
    PairAllRounds(Data);
    EXPECT_EQ(Round(1), "1 v 3, 2 v 4");
    EXPECT_EQ(Round(2), "4 v 1, 3 v 2");
    EXPECT_EQ(Round(3), "2 v 1, 3 v 4");
}

TEST_F(StoreWithTables, SharedOrderFollowsPositionsAfterTeamsChange)
{
    UseTeams({ "A", "B", "C", "D" });
    AddLocations({ "L1" });
    // Team B (key 2) goes and E (key 5) comes: E is team number 4 but key 5.
    Data.DeleteTeam(1);
    AddTeams({ "E" });
    AddPreference(5, 1);
    AddPreference(1, 1);
    EXPECT_EQ(SlotList(FillSharedSlots(Data)), (std::vector<int> { 1, 2, 4, 3 }));
    EXPECT_EQ(Data.Games.SharedPairCount, 1);
}
