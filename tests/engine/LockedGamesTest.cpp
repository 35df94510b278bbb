#include "engine/Generate.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "support/LeagueFixture.h"

#include <string>
#include <tuple>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

// The fields a lock holds, for comparing.
auto Held(const Game& g)
{
    return std::make_tuple(
        g.HomeTeam, g.AwayTeam, g.Date, g.Time, g.Location, static_cast<int>(g.Status), g.Locked);
}

} // namespace

// Four teams over three rounds, with two locations; a request of the document's settings.
class LockedGames : public LeagueFixture {
protected:
    GenerateResult Generate(TimeAssignment times, LocationAssignment locations)
    {
        GenerateRequest request = StoredGenerateRequest(Data);
        request.TimeMethod = times;
        request.LocationMethod = locations;
        return GenerateSchedule(Engine, request, {}, User.Ports());
    }
    // Every game of rounds 1..RoundCount but the one given at its date and time, and at its
    // location too when asked.
    std::vector<std::pair<int, int>> OthersAt(int round, int game, bool location = true)
    {
        const Game& held = Data.Games(round, game);
        std::vector<std::pair<int, int>> others;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                if ((r != round || g != game) && Data.Games(r, g).Date == held.Date
                    && Data.Games(r, g).Time == held.Time
                    && (!location || Data.Games(r, g).Location == held.Location))
                    others.emplace_back(r, g);
        return others;
    }

    EngineObjects Engine { Data };
};

class LockedTimes : public LockedGames, public ::testing::WithParamInterface<TimeAssignment> { };

// Six Saturdays with one place each: the first game moved by hand to the last Saturday and
// locked keeps it, and no other game is given that place, whichever method hands out the rest.
TEST_P(LockedTimes, TheTimePassLeavesALockedGameAndItsPlaceAlone)
{
    Teams(4);
    AddLocations({ "North", "South" });
    Saturdays(6, 1);
    ASSERT_TRUE(Generate(GetParam(), LocationAssignment::InOrder).Succeeded());
    ASSERT_EQ(Data.Games.RoundCount, 3);
    Game& moved = Data.Games(1, 1);
    moved.Date = EncodeDate(2004, 4, 10);
    moved.Locked = true;
    const auto before = Held(moved);

    Engine.Times->AssignTimes(User.Ports());
    EXPECT_EQ(Held(Data.Games(1, 1)), before);
    EXPECT_EQ(OthersAt(1, 1, false), (std::vector<std::pair<int, int>> {}));
    EXPECT_EQ(Data.Games.CountUndatedGames(), 0) << "the other five places are used";

    // The clashes the pass reports are those of the games as they end, the locked one back in
    // its place among them: here its teams play round 2 a week before their round 1 game.
    Data.Games.GenerateSettings.DaysBetweenGames = 8;
    Engine.Times->AssignTimes(User.Ports());
    Engine.Times->MarkClashes();
    EXPECT_GT(CountClashes(Data.Games), 0);
    EXPECT_EQ(Engine.Times->ClashCount(), CountClashes(Data.Games));
}

INSTANTIATE_TEST_SUITE_P(EachMethod, LockedTimes,
    ::testing::Values(TimeAssignment::InOrder, TimeAssignment::Fair, TimeAssignment::Best));

class LockedLocations : public LockedGames,
                        public ::testing::WithParamInterface<LocationAssignment> { };

// Two games at each Saturday's one time: a game locked at the location the other game of that
// moment had keeps it, and the other game is placed elsewhere rather than booked on top of it.
TEST_P(LockedLocations, TheLocationPassLeavesALockedGameAndItsPlaceAlone)
{
    Teams(4);
    AddLocations({ "North", "South" });
    Saturdays(3, 2);
    ASSERT_TRUE(Generate(TimeAssignment::InOrder, GetParam()).Succeeded());
    ASSERT_EQ(Data.Games.RoundCount, 3);
    for (const int game : { 1, 2 })
        ASSERT_EQ(Data.Games(2, game).Date, Data.Games(2, 1).Date);
    Game& locked = Data.Games(2, 2);
    ASSERT_NE(Data.Games(2, 1).Location, 0);
    locked.Location = Data.Games(2, 1).Location;
    locked.Status = GameStatus::Manual;
    locked.Locked = true;
    const auto before = Held(locked);

    Engine.Venues->AssignLocations(User.Ports());
    EXPECT_EQ(Held(Data.Games(2, 2)), before);
    EXPECT_EQ(OthersAt(2, 2), (std::vector<std::pair<int, int>> {}));
    EXPECT_NE(Data.Games(2, 1).Location, 0);
    EXPECT_FALSE(Data.Games(2, 2).DoubleBooked);
}

INSTANTIATE_TEST_SUITE_P(EachMethod, LockedLocations,
    ::testing::Values(
        LocationAssignment::InOrder, LocationAssignment::Fair, LocationAssignment::Best));

// A new pairing keeps a lock where the locked pair meets in the same round, either way round,
// in the locked order, with its date, time and location; elsewhere it asks, and Cancel leaves
// the schedule as it was.
TEST_F(LockedGames, RegeneratingKeepsTheLocksTheNewPairingAllows)
{
    Teams(4);
    AddLocations({ "North", "South" });
    Saturdays(6, 1);
    ASSERT_TRUE(Generate(TimeAssignment::Fair, LocationAssignment::Fair).Succeeded());
    // Round 2's first pair, the other way round, on a Saturday of its own.
    Game& kept = Data.Games(2, 1);
    std::swap(kept.HomeTeam, kept.AwayTeam);
    kept.Date = EncodeDate(2004, 4, 10);
    kept.Locked = true;
    const auto keptBefore = Held(kept);
    const int home = kept.HomeTeam;
    const int away = kept.AwayTeam;

    ASSERT_TRUE(Generate(TimeAssignment::Fair, LocationAssignment::Fair).Succeeded());
    EXPECT_TRUE(User.Prompts.Warnings().empty()) << "every lock was kept";
    const int at = Data.Games.FindTeamGame(2, home);
    ASSERT_NE(at, 0);
    EXPECT_EQ(Held(Data.Games(2, at)), keptBefore);
    EXPECT_EQ(Data.Games.GetAwayTeam(2, at), away);
    EXPECT_EQ(OthersAt(2, at), (std::vector<std::pair<int, int>> {}));

    // Round 3 given round 1's first pair by hand and locked: the pairing cannot keep it.
    Data.Games.SetLocked(2, at, false);
    Game& lost = Data.Games(3, 1);
    lost.HomeTeam = Data.Games(1, 1).HomeTeam;
    lost.AwayTeam = Data.Games(1, 1).AwayTeam;
    lost.Locked = true;
    const std::string question = "These locked games cannot be kept: Round 3, Game 1 ("
        + Data.Games.TeamName(lost.HomeTeam) + " v " + Data.Games.TeamName(lost.AwayTeam)
        + ").\r\nGenerate anyway and unlock them?";
    std::vector<decltype(Held(Game {}))> games;
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            games.push_back(Held(Data.Games(r, g)));

    User.Prompts.Script({ false });
    const GenerateResult cancelled = Generate(TimeAssignment::InOrder, LocationAssignment::InOrder);
    EXPECT_EQ(cancelled.Stop, GenerateStop::Cancelled);
    EXPECT_EQ(User.Prompts.Warnings(), std::vector<std::string> { question });
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::Fair)
        << "settings as they were";
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            EXPECT_EQ(Held(Data.Games(r, g)), games[static_cast<std::size_t>((r - 1) * 2 + g - 1)])
                << r << "," << g;

    User.Prompts.Script({ true });
    ASSERT_TRUE(Generate(TimeAssignment::InOrder, LocationAssignment::InOrder).Succeeded());
    EXPECT_EQ(User.Prompts.Warnings().size(), 2U);
    EXPECT_FALSE(Data.Games.HasLockedGames()) << "OK unlocks the games that cannot be kept";
    EXPECT_NE(Data.Games.FindTeamGame(3, Data.Games(1, 1).HomeTeam), 0);
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::InOrder);
}
