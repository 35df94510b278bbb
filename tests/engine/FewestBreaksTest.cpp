#include "engine/FewestBreaks.h"

#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/Pairing.h"
#include "engine/PairingSlots.h"
#include "engine/StreakOptimiser.h"

#include "support/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

using Round = std::vector<std::pair<int, int>>; // (home, away) by game number

class FewestBreaks : public StoreFixture {
protected:
    // teams real teams (the bye team added when odd), paired for rounds and ordered by the
    // streak optimiser, as generation leaves them.
    void League(int teams, int rounds)
    {
        Store.Clear();
        SetTeams(teams, teams % 2 == 1);
        Store.RoundCount = rounds;
        PairAllRounds(Store);
        QuietPorts::Progress quiet;
        StreakOptimiser(Store).Optimise(quiet);
    }

    std::vector<Round> Snapshot() const
    {
        std::vector<Round> rounds;
        for (int r = 1; r <= Store.StoredRounds(); ++r) {
            Round games;
            for (int g = 1; g <= Store.GamesPerRound; ++g)
                games.emplace_back(Store.GetHomeTeam(r, g), Store.GetAwayTeam(r, g));
            rounds.push_back(games);
        }
        return rounds;
    }

    // The store's rounds are those of before, one order applied inside every cycle.
    void ExpectOneOrderPerCycle(const std::vector<Round>& before) const
    {
        const std::vector<Round> after = Snapshot();
        ASSERT_EQ(after.size(), before.size());
        const int cycle = Store.TeamCount - 1;
        std::vector<int> order(cycle);
        for (int k = 0; k < cycle; ++k) {
            order[k] = -1;
            for (int a = 0; a < cycle; ++a)
                if (after[k] == before[a])
                    order[k] = a;
            ASSERT_GE(order[k], 0) << "position " << k + 1;
        }
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[order[i % cycle] + cycle * (i / cycle)])
                << "position " << i + 1;
    }
};

} // namespace

// Every even and odd league of 5 to 40 teams, double round robin: the fewest breaks that two
// mirrored cycles allow (3n - 6 for n even, n for n odd), and no run of three, byes counted
// as games or not.
TEST_F(FewestBreaks, DoubleRoundRobinsReachTheFewestBreaksWithoutRunsOfThree)
{
    for (int teams = 5; teams <= 40; ++teams) {
        League(teams, 2 * (teams % 2 == 0 ? teams - 1 : teams));
        const std::vector<Round> before = Snapshot();
        const BreaksResult result = OrderForFewestBreaks(Store);
        const int fewest = teams % 2 == 0 ? 3 * teams - 6 : teams;
        EXPECT_EQ(result.FewestPossible, fewest) << teams << " teams";
        EXPECT_EQ(result.Breaks, fewest) << teams << " teams";
        EXPECT_EQ(result.ThreeInARow, 0) << teams << " teams";
        const BreaksResult counted = CountBreaks(Store);
        EXPECT_EQ(std::tie(counted.Breaks, counted.ThreeInARow, counted.ThreeInARowWithByes),
            std::tie(result.Breaks, result.ThreeInARow, result.ThreeInARowWithByes))
            << teams << " teams";
        ExpectOneOrderPerCycle(before);
        EXPECT_EQ(result.ThreeInARowWithByes, 0) << teams << " teams";
    }
}

// Four teams cannot do without a run of three: every order of their three rounds has one. The
// order is kept.
TEST_F(FewestBreaks, FourTeamsKeepTheirOrder)
{
    League(4, 6);
    const std::vector<Round> before = Snapshot();
    const BreaksResult old = CountBreaks(Store);
    const BreaksResult result = OrderForFewestBreaks(Store);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(std::tie(result.Breaks, result.ThreeInARow), std::tie(old.Breaks, old.ThreeInARow));
    EXPECT_EQ(result.FewestPossible, 6);
}

// Leagues small enough to try every order of a cycle, from the plain slot order and from the
// reversed one (the Shared method's kind, which puts the bye team elsewhere in the circle): the
// search finds the fewest runs of three and then the fewest breaks there are.
TEST_F(FewestBreaks, SmallLeaguesMatchEveryOrderTried)
{
    for (const int teams : { 4, 5, 6, 7, 8 }) {
        for (const bool reversed : { false, true }) {
            Store.Clear();
            SetTeams(teams, teams % 2 == 1);
            const int cycle = Store.TeamCount - 1;
            Store.RoundCount = 2 * cycle;
            Store.GenerateSettings.LocationType = LocationAssignment::Shared;
            PairAllRounds(Store, [this, reversed] {
                PairingSlots slots = FillSlots(Store);
                if (reversed)
                    for (int s = 1; s <= Store.TeamCount; ++s)
                        slots.Team[s] = static_cast<uint8_t>(Store.TeamCount + 1 - s);
                return slots;
            });
            QuietPorts::Progress quiet;
            StreakOptimiser(Store).Optimise(quiet);

            std::vector<int> order(cycle + 1);
            std::iota(order.begin(), order.end(), 0);
            std::vector<int> undo(cycle + 1);
            std::tuple<int, int> fewest { INT_MAX, INT_MAX };
            do {
                ApplyCycleOrder(Store, order, Store.StoredRounds());
                const BreaksResult tried = CountBreaks(Store);
                fewest = std::min(fewest, std::tuple<int, int>(tried.ThreeInARow, tried.Breaks));
                for (int k = 1; k <= cycle; ++k)
                    undo[order[k]] = k;
                ApplyCycleOrder(Store, undo, Store.StoredRounds());
            } while (std::next_permutation(order.begin() + 1, order.end()));

            const BreaksResult result = OrderForFewestBreaks(Store);
            EXPECT_EQ(std::tie(result.ThreeInARow, result.Breaks), fewest)
                << teams << " teams" << (reversed ? ", reversed" : "");
            if (!reversed && teams > 4) {
                EXPECT_EQ(result.Breaks, result.FewestPossible) << teams << " teams";
            }
        }
    }
}

// A single round robin keeps the streak optimiser's order, already the fewest breaks for an
// even number of teams.
TEST_F(FewestBreaks, SingleRoundRobinsAreLeftAsTheStreakOptimiserMadeThem)
{
    for (const int teams : { 4, 5, 10, 11, 20 }) {
        const int cycle = teams % 2 == 0 ? teams - 1 : teams;
        for (const int rounds : { cycle, cycle - 1 }) {
            League(teams, rounds);
            const std::vector<Round> before = Snapshot();
            const BreaksResult counted = CountBreaks(Store);
            const BreaksResult result = OrderForFewestBreaks(Store);
            EXPECT_EQ(Snapshot(), before) << teams << " teams, " << rounds << " rounds";
            EXPECT_EQ(result.Breaks, counted.Breaks);
            // A team without a break in a round robin of an even number of teams alternates;
            // no more than two can. Passing over the byes, none needs one.
            const int fewest = rounds < cycle ? -1 : teams % 2 == 0 ? teams - 2 : 0;
            EXPECT_EQ(result.FewestPossible, fewest) << teams << " teams, " << rounds << " rounds";
            if (teams % 2 == 0 && rounds == cycle) {
                EXPECT_EQ(result.Breaks, teams - 2) << teams;
            }
        }
    }
}

// Three and four whole cycles, the odd ones alike and the even ones mirrored: every team but
// two breaks once in a cycle and at each turn (even), or no team in a cycle but each at each
// turn (odd).
TEST_F(FewestBreaks, MoreWholeCyclesReachTheFewestBreaksToo)
{
    for (const int teams : { 6, 7, 10, 13, 16, 21, 24 }) {
        for (const int cycles : { 3, 4 }) {
            const int cycle = teams % 2 == 0 ? teams - 1 : teams;
            if (cycles * cycle > MaxRoundsSetting)
                continue;
            League(teams, cycles * cycle);
            const BreaksResult result = OrderForFewestBreaks(Store);
            const int fewest
                = teams % 2 == 0 ? (2 * cycles - 1) * (teams - 2) : (cycles - 1) * teams;
            EXPECT_EQ(result.FewestPossible, fewest) << teams << " teams, " << cycles;
            EXPECT_EQ(result.Breaks, fewest) << teams << " teams, " << cycles;
            EXPECT_EQ(result.ThreeInARow, 0) << teams << " teams, " << cycles;
        }
    }
}

// Two and a half cycles: one order for all three stored cycles, never worse than the
// streak optimiser's.
TEST_F(FewestBreaks, TwoAndAHalfCyclesAreNoWorseThanBefore)
{
    int oldBreaks = 0;
    int newBreaks = 0;
    for (const int teams : { 6, 7, 12, 15, 20 }) {
        const int cycle = teams % 2 == 0 ? teams - 1 : teams;
        League(teams, 2 * cycle + cycle / 2);
        const std::vector<Round> before = Snapshot();
        const BreaksResult old = CountBreaks(Store);
        const BreaksResult result = OrderForFewestBreaks(Store);
        EXPECT_EQ(result.FewestPossible, -1);
        EXPECT_LE(
            std::tie(result.ThreeInARow, result.Breaks), std::tie(old.ThreeInARow, old.Breaks))
            << teams << " teams";
        oldBreaks += old.Breaks;
        newBreaks += result.Breaks;
        ExpectOneOrderPerCycle(before);
    }
    EXPECT_LT(newBreaks, oldBreaks);
}

// Breaks and runs of three by their definitions on a hand-made store: T1, T2, T3 and the bye
// team. A bye game is passed over (but takes its side when byes count), so is a cancelled game,
// and rounds after RoundCount do not count.
TEST_F(FewestBreaks, CountsBreaksPastByesAndCancelledGames)
{
    SetTeams(3, true);
    Store.RoundCount = 4;
    const std::vector<Round> rounds = {
        { { 1, 2 }, { 3, 4 } }, // T1 H, T2 A; T3 home to the bye
        { { 1, 3 }, { 4, 2 } }, // T1 H (a break), T3 A; T2 away to the bye
        { { 1, 4 }, { 2, 3 } }, // T1 home to the bye; T2 H, T3 A (a break)
        { { 1, 2 }, { 3, 4 } }, // cancelled; T3 home to the bye
        { { 1, 2 }, { 3, 4 } }, // beyond RoundCount
    };
    for (int r = 1; r <= 5; ++r)
        for (int g = 1; g <= 2; ++g)
            GameStore::InitGame(
                Store(r, g), rounds[r - 1][g - 1].first, rounds[r - 1][g - 1].second);
    Store.SetStatus(4, 1, GameStatus::Cancelled);
    const BreaksResult result = CountBreaks(Store);
    EXPECT_EQ(result.Breaks, 2);
    EXPECT_EQ(result.ThreeInARow, 0);
    EXPECT_EQ(result.ThreeInARowWithByes, 1); // T1: H, H, H against the bye
    EXPECT_EQ(result.FewestPossible, -1);
}
