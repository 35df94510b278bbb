/*
 * Tests of the round-robin pairing written into the game store: the plain slot order, worked
 * rounds game by game, the home and away exchange in later cycles, that each cycle meets each pair
 * once, that pairing clears game details, which slot filler is used, and too few or too many
 * teams. The fixture reads a round back as (home, away) pairs per game, and Exchanged swaps each
 * pair so one cycle can be compared with the next.
 */
#include "engine/Pairing.h"
#include "base/Exceptions.h"
#include "document/GameStore.h"

#include "support/StoreFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

using Round = std::vector<std::pair<int, int>>; // (home, away) by game number

class Pairing : public StoreFixture {
protected:
    // Reads games 1 to GamesPerRound of the round; a game the pairing never wrote reads as (0, 0).
    Round RoundAt(int round) const
    {
        Round games;
        for (int g = 1; g <= Store.GamesPerRound; ++g)
            games.emplace_back(Store.GetHomeTeam(round, g), Store.GetAwayTeam(round, g));
        return games;
    }

    // Takes the round by value, so the caller's round is left as it was.
    static Round Exchanged(Round games)
    {
        for (auto& game : games)
            std::swap(game.first, game.second);
        return games;
    }
};

TEST_F(Pairing, PlainSlotsPutOddTeamsFirst)
{
    SetTeams(6);
    const PairingSlots slots = FillSlots(Store);
    // Slot 0 is unused, so slots 1 to 6 are compared: odd teams first, then even teams.
    EXPECT_EQ(std::vector<int>(slots.Team.begin() + 1, slots.Team.begin() + 7),
        (std::vector<int> { 1, 3, 5, 2, 4, 6 }));
}

TEST_F(Pairing, WorkedExamplesGameByGame)
{
    struct Case {
        int teams;
        bool byeTeam;
        int rounds;
        std::vector<Round> expected;
    };
    // The bye case pairs 5 teams plus bye team 6 in three games a round; two teams have a
    // one-round cycle, so the four rounds alternate 1 v 2 and 2 v 1.
    const Case cases[] = {
        { 4, false, 6,
            {
                { { 1, 2 }, { 3, 4 } },
                { { 4, 1 }, { 2, 3 } },
                { { 3, 1 }, { 2, 4 } },
                { { 2, 1 }, { 4, 3 } },
                { { 1, 4 }, { 3, 2 } },
                { { 1, 3 }, { 4, 2 } },
            } },
        { 5, true, 5,
            {
                { { 1, 4 }, { 3, 2 }, { 5, 6 } },
                { { 6, 1 }, { 4, 3 }, { 2, 5 } },
                { { 3, 1 }, { 5, 4 }, { 2, 6 } },
                { { 6, 3 }, { 1, 5 }, { 4, 2 } },
                { { 5, 3 }, { 2, 1 }, { 4, 6 } },
            } },
        { 2, false, 4, { { { 1, 2 } }, { { 2, 1 } }, { { 1, 2 } }, { { 2, 1 } } } },
    };
    for (const Case& c : cases) {
        SetTeams(c.teams, c.byeTeam);
        Store.RoundCount = c.rounds;
        PairAllRounds(Store);
        // Each requested count is a whole number of cycles (6 rounds of 3, 5 of 5, 4 of 1), so the
        // stored rounds equal the requested ones.
        ASSERT_EQ(Store.StoredRounds(), static_cast<int>(c.expected.size()));
        for (int r = 1; r <= Store.StoredRounds(); ++r)
            EXPECT_EQ(RoundAt(r), c.expected[r - 1]) << c.teams << " teams, round " << r;
    }
}

TEST_F(Pairing, LaterCyclesExchangeHomeAndAway)
{
    SetTeams(5, true);
    Store.RoundCount = 10;
    PairAllRounds(Store);
    // Round 6 opens the second cycle: round 1's (1,4), (3,2), (5,6) with home and away swapped.
    EXPECT_EQ(RoundAt(6), (Round { { 4, 1 }, { 2, 3 }, { 6, 5 } }));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(RoundAt(r + 5), Exchanged(RoundAt(r))) << r;
}

TEST_F(Pairing, SevenRoundsOfFourTeamsFillThreeCycles)
{
    SetTeams(4);
    Store.RoundCount = 7;
    PairAllRounds(Store);
    // Seven rounds with a three-round cycle round up to three whole cycles, 9 stored rounds; round
    // 7 repeats round 1, and round 10 lies beyond the store and reads as zeros.
    ASSERT_EQ(Store.StoredRounds(), 9);
    EXPECT_EQ(RoundAt(7), (Round { { 1, 2 }, { 3, 4 } }));
    EXPECT_EQ(RoundAt(9), RoundAt(3));
    EXPECT_EQ(RoundAt(10), (Round { { 0, 0 }, { 0, 0 } }));
}

TEST_F(Pairing, EveryCycleMeetsEveryPairOnce)
{
    // Every count here is even, so no bye is needed and a cycle is teams - 1 rounds.
    for (int teams : { 2, 4, 8, 20, 50, MaxTeams }) {
        SetTeams(teams);
        Store.RoundCount = 99;
        PairAllRounds(Store);
        const int cycle = teams - 1;
        // Only whole cycles that fit in the stored rounds are checked.
        for (int first = 1; first + cycle - 1 <= Store.StoredRounds(); first += cycle) {
            std::set<std::pair<int, int>> met;
            for (int r = first; r < first + cycle; ++r) {
                std::set<int> playing;
                for (int g = 1; g <= Store.GamesPerRound; ++g) {
                    const int h = Store.GetHomeTeam(r, g);
                    const int w = Store.GetAwayTeam(r, g);
                    playing.insert({ h, w });
                    met.insert({ std::min(h, w), std::max(h, w) });
                }
                // All teams appear once in a round, so no team plays twice in it.
                ASSERT_EQ(static_cast<int>(playing.size()), teams) << teams << "/" << r;
                // The team in the last slot is away in odd rounds, at home in even ones.
                const int last = FillRoundSlots(Store, {})[teams];
                const int g = Store.FindTeamGame(r, last);
                EXPECT_EQ(Store.GetHomeTeam(r, g) == last, r % 2 == 0) << teams << "/" << r;
            }
            // A cycle must hold every pair once: 4 teams give 4 x 3 / 2 = 6 pairs over 3 rounds of
            // 2 games.
            ASSERT_EQ(static_cast<int>(met.size()), teams * (teams - 1) / 2) << teams;
        }
    }
}

TEST_F(Pairing, PairingClearsEverythingButTheTeams)
{
    SetTeams(4);
    Store.RoundCount = 3;
    // Dates, times, locations, a status and a clash set beforehand must all be back to zero, Auto
    // and false after pairing.
    Store.SetDate(2, 1, 100);
    Store.SetTime(2, 1, 0.5);
    Store.SetLocation(2, 2, 4);
    Store.SetStatus(3, 2, GameStatus::Deleted);
    Store.SetHomeClash(1, 1, true);
    PairAllRounds(Store);
    for (int r = 1; r <= 3; ++r) {
        for (int g = 1; g <= 2; ++g) {
            const Game& game = Store(r, g);
            EXPECT_TRUE(game.HomeTeam != 0 && game.Date == 0 && game.Time == 0 && game.Location == 0
                && game.Status == GameStatus::Auto && !game.HomeClash)
                << r << "/" << g;
        }
    }
}

TEST_F(Pairing, TheSharedMethodUsesTheGivenSlotFiller)
{
    SetTeams(4);
    Store.RoundCount = 3;
    // The shared order of teams 1 and 3 at one location, teams 2 and 4 alone.
    const SlotFiller shared = [] {
        PairingSlots slots;
        slots.Team = { 0, 1, 2, 3, 4 };
        return slots;
    };
    Store.GenerateSettings.LocationType = LocationAssignment::Home;
    // With Home locations the given filler is not used: the plain order gives 1 v 2, 3 v 4.
    PairRound(Store, 1, shared);
    EXPECT_EQ(RoundAt(1), (Round { { 1, 2 }, { 3, 4 } }));

    Store.GenerateSettings.LocationType = LocationAssignment::Shared;
    // With Shared locations the filler's order 1, 2, 3, 4 makes 1 v 3 the first game.
    PairAllRounds(Store, shared);
    EXPECT_EQ(RoundAt(1), (Round { { 1, 3 }, { 2, 4 } }));
    EXPECT_EQ(RoundAt(2), (Round { { 4, 1 }, { 3, 2 } }));
    EXPECT_EQ(RoundAt(3), (Round { { 2, 1 }, { 3, 4 } }));

    // Without a filler the plain order is used again, even while the location type is Shared.
    PairRound(Store, 1);
    EXPECT_EQ(RoundAt(1), (Round { { 1, 2 }, { 3, 4 } }));
}

TEST_F(Pairing, FewerThanTwoTeamsPairNothing)
{
    // Zero or one team pairs nothing and throws nothing; the first game stays empty.
    for (int teams : { 0, 1 }) {
        Store.TeamCount = teams;
        Store.GamesPerRound = 0;
        Store.RoundCount = 5;
        PairAllRounds(Store);
        PairRound(Store, 1);
        EXPECT_EQ(Store.GetHomeTeam(1, 1), 0);
    }
}

TEST_F(Pairing, TooManyTeamsAreRefused)
{
    // Two more teams than MaxTeams make the pairing throw RangeError.
    Store.TeamCount = MaxTeams + 2;
    Store.GamesPerRound = Store.TeamCount / 2;
    Store.RoundCount = 1;
    EXPECT_THROW(PairAllRounds(Store), RangeError);
}

} // namespace
