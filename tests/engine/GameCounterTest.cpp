/*
 * Tests how GameCounter walks a game store's schedule. First and Next each return true once the
 * end is passed, and Round and Game give the current position. The Visit helper records every
 * position the counter stops at under the SkipByes and AutoOnly filters, and checks that the end
 * stays reached. Each test pairs a league on the fixture's store and sets game statuses by hand
 * before walking it.
 */
#include "engine/GameCounter.h"
#include "document/GameStore.h"
#include "engine/Pairing.h"

#include "support/StoreFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

using Positions = std::vector<std::pair<int, int>>;

class GameCounting : public StoreFixture {
protected:
    Positions Visit(bool skipByes, bool autoOnly)
    {
        GameCounter counter(Store);
        counter.SkipByes = skipByes;
        counter.AutoOnly = autoOnly;
        Positions visited;
        // First and Next both return the end flag, so the loop stops as soon as either reports
        // true, and the position is read only while it is false.
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            visited.emplace_back(counter.Round(), counter.Game());
            EXPECT_FALSE(counter.Eof());
        }
        EXPECT_TRUE(counter.Eof());
        EXPECT_TRUE(counter.Next()); // stays at the end
        return visited;
    }
};

TEST_F(GameCounting, ANewCounterHasNoPositionAndNoFlags)
{
    const GameCounter counter(Store);
    EXPECT_EQ(counter.Round(), 0);
    EXPECT_EQ(counter.Game(), 0);
    EXPECT_FALSE(counter.SkipByes);
    EXPECT_FALSE(counter.AutoOnly);
}

TEST_F(GameCounting, VisitsRoundsOfTheScheduleInOrder)
{
    SetTeams(4);
    Store.RoundCount = 2; // StoredRounds is 3; the third round is not part of the schedule
    PairAllRounds(Store);
    EXPECT_EQ(Visit(false, false), (Positions { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 } }));
}

TEST_F(GameCounting, SkipByesPassesOverEveryByeGame)
{
    SetTeams(5, true);
    Store.RoundCount = 7;
    PairAllRounds(Store);
    EXPECT_EQ(Visit(false, false).size(), 7u * 3);
    const Positions visited = Visit(true, false);
    // Five teams and the bye make three games a round, one of them against the bye, so skipping
    // byes leaves two of every round's three.
    EXPECT_EQ(visited.size(), 7u * 2);
    for (const auto& [round, game] : visited)
        EXPECT_FALSE(Store.IsByeGame(round, game)) << round << "/" << game;
}

TEST_F(GameCounting, AutoOnlyPassesOverHandChangedGames)
{
    SetTeams(4);
    Store.RoundCount = 2;
    PairAllRounds(Store);
    Store.SetStatus(1, 1, GameStatus::Manual);
    Store.SetStatus(1, 2, GameStatus::Cancelled);
    Store.SetStatus(2, 2, GameStatus::Deleted);
    // Manual, Cancelled and Deleted games are each passed over under AutoOnly, which leaves round
    // 2, game 1 as the one Auto game.
    EXPECT_EQ(Visit(false, true), (Positions { { 2, 1 } }));
    EXPECT_EQ(Visit(false, false).size(), 4u);
}

TEST_F(GameCounting, TheEndIsReachedWhenTheLastGamesAreNotVisited)
{
    SetTeams(3, true);
    Store.RoundCount = 3;
    PairAllRounds(Store);
    Store.SetStatus(3, 2, GameStatus::Manual); // the last game
    GameCounter counter(Store);
    counter.AutoOnly = true;
    ASSERT_FALSE(counter.First());
    // Stepping to round 3, game 1 shows that game was visited; the Next after it must then report
    // the end, even though game 2 of round 3 is still stored.
    while (!(counter.Round() == 3 && counter.Game() == 1))
        ASSERT_FALSE(counter.Next());
    EXPECT_TRUE(counter.Next());

    // Nothing to visit at all.
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            Store.SetStatus(r, g, GameStatus::Deleted);
    // With every game deleted, First itself reports the end; a fresh counter does the same when
    // RoundCount is 0, although games are still stored.
    EXPECT_TRUE(counter.First());
    Store.RoundCount = 0;
    EXPECT_TRUE(GameCounter(Store).First());
}

} // namespace
