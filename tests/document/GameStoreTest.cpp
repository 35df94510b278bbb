/*
 * Tests GameStore, a fixed grid of games addressed by round 1 to MaxStoredRounds and game 1 to
 * MaxGamesPerRound, with counts such as TeamCount, GamesPerRound and RoundCount kept beside it.
 * The tests cover the per-field setters and getters, status text and counting, bye detection
 * through the fixture's team names, which games may be assigned, finding a team's game, swapping
 * rounds, clearing, and copying. StoreFixture provides Store and SetTeams, and the team names are
 * kept in m_teamNames.
 */
#include "document/GameStore.h"
#include "base/Exceptions.h"

#include "support/StoreFixture.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

// The test class takes the document type's name, so the tests spell out
// tallivoranda::document::GameStore wherever they mean the type itself.
class GameStore : public StoreFixture { };

TEST_F(GameStore, StoredRoundsRoundsUpToWholeCycles)
{
    struct Case {
        int teams, roundCount, stored;
    };
    // Rounds are stored in whole cycles. With six teams a cycle is five rounds, so 7 rounds store
    // 10 and 11 store 15; four teams give 5 rounds 6 stored; fewer than two teams store none; 254
    // teams store 253.
    const Case cases[] = {
        { 6, 7, 10 },
        { 6, 0, 5 },
        { 6, 5, 5 },
        { 6, 6, 10 },
        { 6, 11, 15 },
        { 4, 5, 6 },
        { 2, 0, 0 },
        { 2, 3, 3 },
        { 1, 5, 0 },
        { 0, 5, 0 },
        { 254, 99, 253 },
    };
    for (const Case& c : cases) {
        Store.TeamCount = c.teams;
        Store.RoundCount = c.roundCount;
        EXPECT_EQ(Store.StoredRounds(), c.stored)
            << c.teams << " teams, " << c.roundCount << " rounds";
    }
}

TEST_F(GameStore, AccessorsReadWhatTheSettersStore)
{
    Store.SetHomeTeam(3, 2, 7);
    Store.SetAwayTeam(3, 2, MaxTeams);
    Store.SetDate(3, 2, 38000);
    Store.SetTime(3, 2, 0.75);
    // A location of -1 is stored as given; only team numbers are range-checked on set.
    Store.SetLocation(3, 2, -1);
    Store.SetStatus(3, 2, GameStatus::Cancelled);
    Store.SetAwayClash(3, 2, true);
    EXPECT_EQ(Store.GetHomeTeam(3, 2), 7);
    EXPECT_EQ(Store.GetAwayTeam(3, 2), MaxTeams);
    EXPECT_EQ(Store.GetDate(3, 2), 38000);
    EXPECT_EQ(Store.GetTime(3, 2), 0.75);
    // GetDateTime adds the time-of-day fraction to the date, giving 38000 plus 0.75.
    EXPECT_EQ(Store.GetDateTime(3, 2), 38000.75);
    EXPECT_EQ(Store.GetLocation(3, 2), -1);
    EXPECT_EQ(Store.GetStatus(3, 2), GameStatus::Cancelled);
    // The home and away clash flags are separate, so setting one leaves the other false.
    EXPECT_FALSE(Store.GetHomeClash(3, 2));
    EXPECT_TRUE(Store.GetAwayClash(3, 2));
    // The neighbours are untouched.
    EXPECT_EQ(Store.GetHomeTeam(3, 1), 0);
    EXPECT_EQ(Store.GetHomeTeam(3, 3), 0);
    EXPECT_EQ(Store.GetHomeTeam(4, 2), 0);
}

TEST_F(GameStore, IndexesOutsideTheCapacityAreRangeErrors)
{
    // The whole capacity is usable, whatever the counts say.
    Store.SetHomeTeam(MaxStoredRounds, MaxGamesPerRound, 1);
    EXPECT_EQ(Store.GetHomeTeam(MaxStoredRounds, MaxGamesPerRound), 1);
    EXPECT_EQ(MaxStoredRounds, 351);
    EXPECT_EQ(MaxGamesPerRound, 127);

    EXPECT_THROW(Store.GetHomeTeam(0, 1), RangeError);
    EXPECT_THROW(Store.GetHomeTeam(1, 0), RangeError);
    EXPECT_THROW(Store.GetDate(MaxStoredRounds + 1, 1), RangeError);
    EXPECT_THROW(Store.SetStatus(1, MaxGamesPerRound + 1, GameStatus::Manual), RangeError);
    EXPECT_THROW(Store.SwapRounds(1, MaxStoredRounds + 1), RangeError);
    Store.GamesPerRound = 2;
    // A team number of 0 is refused here, even with a games-per-round count set.
    EXPECT_THROW(Store.FindTeamGame(0, 1), RangeError);

    EXPECT_THROW(Store.SetHomeTeam(1, 1, MaxTeams + 1), RangeError);
    EXPECT_THROW(Store.SetAwayTeam(1, 1, -1), RangeError);
    Game game;
    tallivoranda::document::GameStore::InitGame(game, 1, 2);
    game.Date = 5;
    // 255 is out of range for a team number, so InitGame throws before writing any field.
    EXPECT_THROW(tallivoranda::document::GameStore::InitGame(game, 3, 255), RangeError);
    EXPECT_EQ(game.HomeTeam, 1); // a refused InitGame leaves the record alone
    EXPECT_EQ(game.Date, 5);
}

TEST_F(GameStore, StatusTextAndCounting)
{
    struct Case {
        GameStatus status;
        const char* text;
        bool counted;
    };
    // Auto and Manual games are counted, while Cancelled and Deleted games are not. A status value
    // outside the enum gets a blank text and is not counted.
    const Case cases[] = {
        { GameStatus::Auto, " ", true },
        { GameStatus::Manual, "M", true },
        { GameStatus::Cancelled, "C", false },
        { GameStatus::Deleted, "D", false },
        { static_cast<GameStatus>(4), " ", false },
    };
    for (const Case& c : cases) {
        Store.SetStatus(1, 1, c.status);
        EXPECT_EQ(Store.StatusText(1, 1), c.text) << int(c.status);
        EXPECT_EQ(Store.IsCounted(1, 1), c.counted) << int(c.status);
    }
}

TEST_F(GameStore, ByeGamesAreRecognisedByTheTeamName)
{
    // Three teams plus the bye team as team 4.
    SetTeams(3, true); // team 4 is the bye team
    m_teamNames.push_back(""); // team 5: a row with an empty name
    tallivoranda::document::GameStore::InitGame(Store(1, 1), 4, 1);
    tallivoranda::document::GameStore::InitGame(Store(1, 2), 2, 4);
    tallivoranda::document::GameStore::InitGame(Store(1, 3), 2, 3);
    // Team 0 and team 9, which has no name row, are not taken as the bye.
    tallivoranda::document::GameStore::InitGame(Store(1, 4), 0, 9); // no team, no such row
    tallivoranda::document::GameStore::InitGame(Store(1, 5), 5, 1);
    EXPECT_TRUE(Store.IsByeGame(1, 1));
    EXPECT_TRUE(Store.IsByeGame(1, 2));
    EXPECT_FALSE(Store.IsByeGame(1, 3));
    EXPECT_FALSE(Store.IsByeGame(1, 4));
    EXPECT_FALSE(Store.IsByeGame(1, 5));
    // An empty team name reads as one blank, while a team with no row gives "".
    EXPECT_EQ(Store.TeamName(5), " ");
    EXPECT_EQ(Store.TeamName(6), "");

    // A name that merely contains the bye text is not the bye team.
    m_teamNames[3] = " --bye--";
    EXPECT_FALSE(Store.IsByeGame(1, 1));
}

TEST_F(GameStore, OnlyAutoGamesAreAssignableAndByesOnlyWithoutSkipByes)
{
    SetTeams(3, true);
    // Only Auto games are assignable. A bye game, here team 3 against the bye team 4, stays
    // assignable only while SkipByes is off.
    for (bool skipByes : { false, true }) {
        Store.GenerateSettings.SkipByes = skipByes;
        for (GameStatus status :
            { GameStatus::Auto, GameStatus::Manual, GameStatus::Cancelled, GameStatus::Deleted }) {
            tallivoranda::document::GameStore::InitGame(Store(1, 1), 1, 2);
            tallivoranda::document::GameStore::InitGame(Store(1, 2), 3, 4);
            Store.SetStatus(1, 1, status);
            Store.SetStatus(1, 2, status);
            EXPECT_EQ(Store.IsAssignable(1, 1), status == GameStatus::Auto);
            EXPECT_EQ(Store.IsAssignable(1, 2), status == GameStatus::Auto && !skipByes);
        }
    }
}

TEST_F(GameStore, FindTeamGameFindsTheByeGame)
{
    SetTeams(5, true);
    // Five teams plus the bye make three games per round.
    Store.RoundCount = 5;
    // Round 1 as pairing makes it: 1 v 4, 3 v 2, 5 v bye.
    tallivoranda::document::GameStore::InitGame(Store(1, 1), 1, 4);
    tallivoranda::document::GameStore::InitGame(Store(1, 2), 3, 2);
    tallivoranda::document::GameStore::InitGame(Store(1, 3), 5, 6);
    // The result is the game number within the round, found from either the home or the away side,
    // so the bye team 6 finds game 3 as well.
    EXPECT_EQ(Store.FindTeamGame(1, 5), 3);
    EXPECT_EQ(Store.FindTeamGame(1, 6), 3);
    EXPECT_EQ(Store.FindTeamGame(1, 2), 2);
    // 0 means the team has no game among the searched games.
    EXPECT_EQ(Store.FindTeamGame(1, 7), 0);
    // Games beyond GamesPerRound are not searched.
    tallivoranda::document::GameStore::InitGame(Store(1, 4), 7, 8);
    EXPECT_EQ(Store.FindTeamGame(1, 7), 0);
}

TEST_F(GameStore, SwapRoundsExchangesEveryGamePosition)
{
    // The swap covers every game position, even with GamesPerRound at 1, as the entries at
    // MaxGamesPerRound show.
    Store.GamesPerRound = 1;
    tallivoranda::document::GameStore::InitGame(Store(2, 1), 1, 2);
    Store.SetDate(2, 1, 100);
    tallivoranda::document::GameStore::InitGame(Store(2, MaxGamesPerRound), 5, 6);
    tallivoranda::document::GameStore::InitGame(Store(7, 1), 3, 4);
    Store.SetStatus(7, 1, GameStatus::Manual);
    Store.SwapRounds(2, 7);
    EXPECT_EQ(Store.GetHomeTeam(2, 1), 3);
    EXPECT_EQ(Store.GetStatus(2, 1), GameStatus::Manual);
    EXPECT_EQ(Store.GetHomeTeam(2, MaxGamesPerRound), 0);
    EXPECT_EQ(Store.GetHomeTeam(7, 1), 1);
    EXPECT_EQ(Store.GetDate(7, 1), 100);
    EXPECT_EQ(Store.GetHomeTeam(7, MaxGamesPerRound), 5);
    // Swapping a round with itself leaves it unchanged.
    Store.SwapRounds(7, 7);
    EXPECT_EQ(Store.GetHomeTeam(7, 1), 1);
}

TEST_F(GameStore, ClearGamesClearsCountsAndTheWholeStore)
{
    Store.TeamCount = 6;
    Store.GamesPerRound = 3;
    Store.RoundCount = 5;
    tallivoranda::document::GameStore::InitGame(Store(1, 1), 1, 2);
    Store.SetDate(1, 1, 10);
    Store.SetTime(4, 3, 0.5);
    Store.SetLocation(MaxStoredRounds, MaxGamesPerRound, 3);
    // Games far beyond the counts are set so the loop below can show that Clear reaches the whole
    // capacity.
    Store.SetStatus(20, 100, GameStatus::Deleted);
    Store.SetHomeClash(2, 2, true);
    Store.Clear();
    EXPECT_EQ(Store.TeamCount, 0);
    EXPECT_EQ(Store.GamesPerRound, 0);
    EXPECT_EQ(Store.RoundCount, 0);
    EXPECT_EQ(Store.StoredRounds(), 0);
    for (int r = 1; r <= MaxStoredRounds; ++r) {
        for (int g = 1; g <= MaxGamesPerRound; ++g) {
            const Game& game = Store(r, g);
            ASSERT_TRUE(game.HomeTeam == 0 && game.AwayTeam == 0 && game.Date == 0 && game.Time == 0
                && game.Location == 0 && game.Status == GameStatus::Auto && !game.HomeClash
                && !game.AwayClash)
                << r << "/" << g;
        }
    }
}

TEST_F(GameStore, ACopyHoldsTheGamesCountsAndSettingsApartFromItsSource)
{
    // Four teams, which makes GamesPerRound 2, as the copy checks below.
    SetTeams(4);
    Store.RoundCount = 3;
    Store.SharedPairCount = 1;
    Store.GenerateSettings.LocationType = LocationAssignment::Shared;
    tallivoranda::document::GameStore::InitGame(Store(3, 2), 4, 1);
    Store.SetDate(3, 2, 100);

    // The copy gets its own games, counts and settings; later changes to it leave the source as it
    // was.
    tallivoranda::document::GameStore copy(Store);
    EXPECT_EQ(copy.TeamCount, 4);
    EXPECT_EQ(copy.GamesPerRound, 2);
    EXPECT_EQ(copy.RoundCount, 3);
    EXPECT_EQ(copy.SharedPairCount, 1);
    EXPECT_EQ(copy.GenerateSettings.LocationType, LocationAssignment::Shared);
    EXPECT_EQ(copy.GetHomeTeam(3, 2), 4);
    EXPECT_EQ(copy.GetDate(3, 2), 100);

    copy.SetDate(3, 2, 200);
    copy.RoundCount = 1;
    EXPECT_EQ(Store.GetDate(3, 2), 100);
    EXPECT_EQ(Store.RoundCount, 3);

    Store.Clear();
    // Assignment replaces the cleared store's games and counts with the copy's.
    Store = copy;
    EXPECT_EQ(Store.GetDate(3, 2), 200);
    EXPECT_EQ(Store.RoundCount, 1);
    EXPECT_EQ(Store.TeamCount, 4);
}

} // namespace
