/*
 * Tests VenueAssigner's location pass method by method on small paired leagues, then its
 * double-booking count and marks, its totals table, and how the progress lines and busy cursor
 * frame the pass. The AssigningLocations fixture adds team rows, pairs them into the store and
 * adds location rows whose keys differ from their positions; it then runs the pass through the
 * user's ports, and most tests read locations back in schedule order. LocationReference builds
 * seeded random leagues. It runs VenueAssigner and ReferenceAssignLocations from the same saved
 * store and requires the same locations, progress lines, booking counts or error messages.
 */
#include "engine/VenueAssigner.h"

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/Pairing.h"

#include "engine/VenueAssignerReference.h"
#include "support/DocumentFixture.h"
#include "support/NumberedName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

using Strings = std::vector<std::string>;
using Keys = std::vector<int>;

namespace {

// Records the busy cursor with the number of progress lines shown at each change.
class CursorLog final : public BusyIndicator {
public:
    // Holds a reference to the recorder, which must outlive the log, so that each event can state
    // how many progress lines existed when it happened.
    explicit CursorLog(const ProgressRecorder& recorder)
        : m_recorder(recorder)
    {
    }
    // For example "busy@0" means the cursor turned busy before any progress line was written.
    void BeginBusy() override { Events.push_back("busy@" + Lines()); }
    void EndBusy() override { Events.push_back("idle@" + Lines()); }
    Strings Events;

private:
    std::string Lines() const { return std::to_string(m_recorder.Lines().size()); }
    const ProgressRecorder& m_recorder;
};

class AssigningLocations : public DocumentFixture {
protected:
    // Each test starts from an empty store.
    AssigningLocations() { Data.Games.Clear(); }
    // Clears the store and puts its generation settings and shared pair count back to their
    // defaults when the test ends.
    ~AssigningLocations() override
    {
        Data.Games.Clear();
        Data.Games.GenerateSettings = GenerationSettings {};
        Data.Games.SharedPairCount = 0;
    }

    // Built over the fixture's Data, which the base class constructs first.
    VenueAssigner Summary { Data };

    // Team rows "T1".."Tn", and the bye team last when n is odd.
    void AddTeamRows(int teams)
    {
        for (int t = 1; t <= teams; ++t)
            Data.AppendTeam(NumberedName('T', t));
        // An odd count adds the bye team row, so five teams give six rows and three games a round.
        if (teams % 2 == 1)
            Data.AppendTeam(ByeTeamName);
    }

    // The store of a league whose team rows are those of the teams table, paired for rounds.
    void PairLeague(int rounds)
    {
        // Games per round are counted from the full table, bye row included, so the store and the
        // teams table agree until a test changes one of them.
        Data.Games.TeamCount = Data.Teams.Count();
        Data.Games.GamesPerRound = Data.Games.TeamCount / 2;
        Data.Games.RoundCount = rounds;
        PairAllRounds(Data);
    }

    // count locations "L1".."Ln" whose keys start at firstKey, so that keys and numbers differ.
    Keys AddLocationRows(int count, int firstKey = 1)
    {
        // Each row appended and deleted here uses up one key. With firstKey 4, the first real
        // location gets key 4 while its position is 1.
        for (int k = 1; k < firstKey; ++k) {
            Data.AppendLocation("gone");
            // Deletes the row just added, by its zero-based index.
            Data.DeleteLocation(Data.Locations.Count() - 1);
        }
        Keys keys;
        for (int n = 1; n <= count; ++n)
            keys.push_back(Data.AppendLocation(NumberedName('L', n)));
        return keys;
    }

    // Location keys of the games of rounds 1..RoundCount in schedule order.
    Keys AllLocations()
    {
        Keys keys;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                keys.push_back(Data.Games.GetLocation(r, g));
        return keys;
    }

    // Location keys of the games for which the test holds, in schedule order.
    template <class Predicate> Keys LocationsOf(Predicate test)
    {
        Keys keys;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                if (test(r, g))
                    keys.push_back(Data.Games.GetLocation(r, g));
        return keys;
    }

    Keys RoundLocations(int round)
    {
        Keys keys;
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
            keys.push_back(Data.Games.GetLocation(round, g));
        return keys;
    }

    // Sets the method and the skip flag, then runs VenueAssigner's pass with the user's ports.
    void Assign(LocationAssignment method, bool skipByes = false)
    {
        Data.Games.GenerateSettings.LocationType = method;
        Data.Games.GenerateSettings.SkipByes = skipByes;
        Summary.AssignLocations(User.Ports());
    }
};

} // namespace

TEST_F(AssigningLocations, InOrderCyclesAcrossRoundsPastByesAndHandSetGames)
{
    // The league has six rows, so three rounds hold nine games: six played and three byes.
    AddTeamRows(5); // three games a round, one of them a bye
    PairLeague(3);
    const Keys keys = AddLocationRows(3, 4);
    // The non-bye games in schedule order; the second one is set by hand.
    std::vector<std::pair<int, int>> played;
    for (int r = 1; r <= Data.Games.RoundCount; ++r)
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
            if (!Data.Games.IsByeGame(r, g))
                played.emplace_back(r, g);
    ASSERT_EQ(played.size(), 6u);
    // This game keeps key 99 but still uses up the second location's turn, so the game after it
    // gets the third location.
    Data.Games.SetStatus(played[1].first, played[1].second, GameStatus::Manual);
    Data.Games.SetLocation(played[1].first, played[1].second, 99);

    Assign(LocationAssignment::InOrder, true);

    Keys got;
    for (const auto& [r, g] : played)
        got.push_back(Data.Games.GetLocation(r, g));
    EXPECT_EQ(got, (Keys { keys[0], 99, keys[2], keys[0], keys[1], keys[2] }));
    // With Skip byes set, the byes are emptied and never visited, so they keep 0 and do not move
    // the cycle on.
    EXPECT_EQ(LocationsOf([this](int r, int g) { return Data.Games.IsByeGame(r, g); }),
        Keys(Data.Games.RoundCount, 0));
}

TEST_F(AssigningLocations, InOrderWithoutSkipByesGivesByesTheirTurn)
{
    AddTeamRows(3);
    PairLeague(2);
    const Keys keys = AddLocationRows(3);
    Assign(LocationAssignment::InOrder);
    // Three teams and the bye row give two games a round. All four games, byes included, take the
    // next location in the cycle.
    EXPECT_EQ(AllLocations(), (Keys { keys[0], keys[1], keys[2], keys[0] }));
}

TEST_F(AssigningLocations, ManualClearsAutoGamesOnlyByesIncluded)
{
    AddTeamRows(5);
    PairLeague(2);
    AddLocationRows(2);
    // Every game gets key 10 * round + game, so the keys that remain show which games the pass
    // left alone.
    for (int g = 1; g <= 3; ++g)
        for (int r = 1; r <= 2; ++r)
            Data.Games.SetLocation(r, g, 10 * r + g);
    Data.Games.SetStatus(1, 1, GameStatus::Manual);
    Data.Games.SetStatus(1, 2, GameStatus::Cancelled);
    Data.Games.SetStatus(2, 3, GameStatus::Deleted);
    ASSERT_TRUE(Data.Games.IsByeGame(1, 3)); // an Auto bye, passed over by nothing here
    Assign(LocationAssignment::Manual, true);
    // The Manual, Cancelled and Deleted games keep their keys. Every Auto game is emptied, the bye
    // at (1, 3) too although byes are skipped. No game is dated, so no booking warning follows.
    EXPECT_EQ(AllLocations(), (Keys { 11, 12, 0, 0, 0, 23 }));
    EXPECT_EQ(User.Recorder.Lines(), Strings { "Assigning locations... completed." });
}

TEST_F(AssigningLocations, HomeTakesTheTeamLocationByTeamKeyAndMinusOneWithout)
{
    // The first two team rows go, so team number n has the key n + 2.
    AddTeamRows(1);
    // One team row and the bye row were added and are now deleted, using up keys 1 and 2.
    Data.DeleteTeam(0);
    Data.DeleteTeam(0);
    AddTeamRows(3); // T1, T2, T3, bye: keys 3..6
    PairLeague(3);
    const Keys keys = AddLocationRows(2);
    // Preferences are set by team key: key 3 is team number 1 and key 5 is team number 3.
    AddPreference(3, keys[1]); // T1
    AddPreference(5, keys[0]); // T3
    Assign(LocationAssignment::Home, false);

    for (int r = 1; r <= Data.Games.RoundCount; ++r) {
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
            const int home = Data.Games.GetHomeTeam(r, g);
            // T2 and the bye team have no preference, and their games get -1.
            const int want = home == 1 ? keys[1] : home == 3 ? keys[0] : -1;
            EXPECT_EQ(Data.Games.GetLocation(r, g), want) << r << "/" << g << " home " << home;
        }
    }
    EXPECT_EQ(User.Recorder.Lines(), Strings { "Assigning locations... completed." });

    // With Skip byes the byes keep no location at all.
    Assign(LocationAssignment::Home, true);
    // The second run empties the byes first and never visits them, so each bye is left at 0.
    EXPECT_EQ(LocationsOf([this](int r, int g) { return Data.Games.IsByeGame(r, g); }),
        Keys(Data.Games.RoundCount, 0));
}

TEST_F(AssigningLocations, SharedWarnsAfterTheCompletedLineWhenNoPairShares)
{
    AddTeamRows(4);
    PairLeague(3);
    const Keys keys = AddLocationRows(2);
    AddPreference(1, keys[0]);
    AddPreference(2, keys[1]);
    // No shared pair was found, so the warning line follows the completed line.
    Data.Games.SharedPairCount = 0;
    Assign(LocationAssignment::Shared);
    EXPECT_EQ(User.Recorder.Lines(),
        (Strings {
            "Assigning locations... completed.", "Warning - No shared locations were found." }));
    // Shared gives round 1 the same home locations that Home would.
    for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
        const int home = Data.Games.GetHomeTeam(1, g);
        EXPECT_EQ(Data.Games.GetLocation(1, g), home == 1 ? keys[0] : home == 2 ? keys[1] : -1);
    }

    User.Recorder.ClearMessages();
    // Any non-zero pair count drops the warning.
    Data.Games.SharedPairCount = 1;
    Assign(LocationAssignment::Shared);
    EXPECT_EQ(User.Recorder.Lines(), Strings { "Assigning locations... completed." });
}

TEST_F(AssigningLocations, FairLeavesAFirstRoundOfDistinctLocationsAsInOrderMadeIt)
{
    // Eight teams give four games a round. There are five locations, with keys starting at 3.
    AddTeamRows(8);
    PairLeague(7);
    const Keys keys = AddLocationRows(5, 3);
    Assign(LocationAssignment::Fair);
    // Round 1 has no earlier rounds to balance against and holds four different locations, and
    // Fair leaves In order's choices in place.
    EXPECT_EQ(RoundLocations(1), (Keys { keys[0], keys[1], keys[2], keys[3] }));
}

TEST_F(AssigningLocations, FairWithALocationPerGameUsesEachOncePerRoundAndKeepsManualGames)
{
    AddTeamRows(8);
    // Eight teams over fourteen rounds with four locations, one per game, so In order gives every
    // round all four locations.
    PairLeague(14);
    const Keys keys = AddLocationRows(4, 2);
    // In order would give this game the second location; it keeps the fourth.
    Data.Games.SetStatus(5, 2, GameStatus::Manual);
    // Because the game is Manual, Fair never pools its key and never empties it.
    Data.Games.SetLocation(5, 2, keys[3]);
    Assign(LocationAssignment::Fair);
    EXPECT_EQ(Data.Games.GetLocation(5, 2), keys[3]);
    for (int r = 1; r <= Data.Games.RoundCount; ++r) {
        Keys used = RoundLocations(r);
        std::sort(used.begin(), used.end());
        // Round 5 lacks the second location, which In order skipped on the hand-set game, so it
        // never entered the pool. The fourth location appears twice: once set by hand and once
        // placed by Fair.
        if (r == 5)
            EXPECT_EQ(used, (Keys { keys[0], keys[2], keys[3], keys[3] }));
        else
            EXPECT_EQ(used, keys) << "round " << r;
    }
}

TEST_F(AssigningLocations, FairTakesTheMostUnevenLocationFirstAndTheFirstGameOnATie)
{
    // Four teams, three locations; the pairing's rounds are 1-2 3-4, 4-1 2-3, 3-1 2-4, and In
    // order gives them (1, 2), (3, 1), (2, 3). In round 2 location 1 (variance 1.2) goes before
    // location 3 (0); both games give it 2.8, so the first game takes it.
    AddTeamRows(4);
    // Four teams pair into two games a round for three rounds. The three locations have keys
    // starting at 4.
    PairLeague(3);
    const Keys keys = AddLocationRows(3, 4);
    Assign(LocationAssignment::Fair);
    EXPECT_EQ(AllLocations(), (Keys { keys[0], keys[1], keys[0], keys[2], keys[1], keys[2] }));

    // Six teams, two locations: In order gives round 1 (1, 2, 1). Location 1 goes to 1-4
    // first; then location 1 again (variance 12/7 against 0) goes to 3-2, the first of two
    // games giving 20/7; 5-6 gets location 2.
    Data.ResetDocument();
    // Starts a second league in the same test, whose expected keys are traced in the comment
    // above.
    Data.Games.Clear();
    AddTeamRows(6);
    PairLeague(1);
    const Keys two = AddLocationRows(2, 3);
    Assign(LocationAssignment::Fair);
    EXPECT_EQ(AllLocations(), (Keys { two[0], two[0], two[1] }));
}

TEST_F(AssigningLocations, WithoutLocationsNoGameGetsOneAndNoCheckRuns)
{
    // Each method rebuilds the document and clears the messages first, so no result carries over.
    for (const LocationAssignment method :
        { LocationAssignment::InOrder, LocationAssignment::Fair }) {
        Data.Games.Clear();
        Data.ResetDocument();
        User.Recorder.ClearMessages();
        AddTeamRows(4);
        PairLeague(3);
        // Two hand-set games that would be a double booking.
        for (int g = 1; g <= 2; ++g) {
            // Two Manual games at key 7 on the same date and time would count as a double booking
            // if the check ran.
            Data.Games.SetStatus(1, g, GameStatus::Manual);
            Data.Games.SetLocation(1, g, 7);
            Data.Games.SetDate(1, g, 40000);
            Data.Games.SetTime(1, g, 0.75);
        }
        Assign(method);
        // In order gives -1 (KeyAt beyond the table); Fair then empties the games it takes
        // back and has nothing to place.
        const Keys autoGames = LocationsOf(
            [this](int r, int g) { return Data.Games.GetStatus(r, g) == GameStatus::Auto; });
        // The hand-set games are not Auto, so they are left out here. Only the completed line
        // appears, because the check needs at least one location row.
        EXPECT_EQ(
            autoGames, Keys(autoGames.size(), method == LocationAssignment::InOrder ? -1 : 0));
        EXPECT_EQ(User.Recorder.Lines(), Strings { "Assigning locations... completed." });
    }
}

namespace {

// (date, time, location key) of the games of one round, all Manual.
struct BookingCase {
    // Labels the failing case.
    const char* Name;
    std::vector<std::tuple<double, double, int>> Games;
    int Expected;
};

} // namespace

TEST_F(AssigningLocations, DoubleBookingsCountTheGameBeforeAtTheSameLocation)
{
    const double d1 = 40000, d2 = 40001, t1 = 0.75, t2 = 0.8125;
    // "no date between" counts 1 because the undated game does not end the date run. "three and
    // two" counts 2 for the first three games and 1 for the last two. "unknown key" counts because
    // keys are not looked up in the table.
    const std::vector<BookingCase> cases = {
        { "two at once", { { d1, t1, 1 }, { d1, t1, 1 } }, 1 },
        { "different dates", { { d1, t1, 1 }, { d2, t1, 1 } }, 0 },
        { "different times", { { d1, t1, 1 }, { d1, t2, 1 } }, 0 },
        { "different locations", { { d1, t1, 1 }, { d1, t1, 2 } }, 0 },
        { "other location between", { { d1, t1, 1 }, { d1, t1, 2 }, { d1, t1, 1 } }, 1 },
        { "other time between", { { d1, t1, 1 }, { d1, t2, 1 }, { d1, t1, 1 } }, 0 },
        { "back to a date", { { d1, t1, 1 }, { d2, t1, 2 }, { d1, t1, 1 } }, 0 },
        { "three at once", { { d1, t1, 1 }, { d1, t1, 1 }, { d1, t1, 1 } }, 2 },
        { "three and two",
            { { d1, t1, 1 }, { d1, t1, 1 }, { d1, t1, 1 }, { d1, t2, 2 }, { d1, t2, 2 } }, 3 },
        { "no date", { { d1, t1, 1 }, { 0, t1, 1 } }, 0 },
        { "no date between", { { d1, t1, 1 }, { 0, t2, 1 }, { d1, t1, 1 } }, 1 },
        { "no time", { { d1, 0, 1 }, { d1, 0, 1 } }, 0 },
        { "no location", { { d1, t1, 0 }, { d1, t1, 0 } }, 0 },
        { "no home location", { { d1, t1, -1 }, { d1, t1, -1 } }, 0 },
        { "key above 100", { { d1, t1, 150 }, { d1, t1, 150 } }, 1 },
        { "unknown key", { { d1, t1, 3 }, { d1, t1, 3 } }, 1 },
    };
    // Two location rows make the check run. Here keys 1 and 2 equal the positions.
    AddLocationRows(2);
    for (const BookingCase& c : cases) {
        Data.Games.Clear();
        User.Recorder.ClearMessages();
        const int games = static_cast<int>(c.Games.size());
        // Game g pairs its own teams 2g - 1 and 2g, so no team plays twice in the round.
        Data.Games.TeamCount = 2 * games;
        Data.Games.GamesPerRound = games;
        Data.Games.RoundCount = 1;
        for (int g = 1; g <= games; ++g) {
            GameStore::InitGame(Data.Games(1, g), 2 * g - 1, 2 * g);
            // Odd games are Manual and even ones Cancelled. Neither status is cleared, so every
            // hand-set value survives, and the count is shown not to depend on status.
            Data.Games.SetStatus(1, g, g % 2 ? GameStatus::Manual : GameStatus::Cancelled);
            Data.Games.SetDate(1, g, std::get<0>(c.Games[g - 1]));
            Data.Games.SetTime(1, g, std::get<1>(c.Games[g - 1]));
            Data.Games.SetLocation(1, g, std::get<2>(c.Games[g - 1]));
        }
        // Manual changes no hand-set location, so the result comes only from the check.
        Assign(LocationAssignment::Manual);
        EXPECT_EQ(Summary.DoubleBookings(), c.Expected) << c.Name;
        Strings lines { "Assigning locations... completed." };
        if (c.Expected > 0)
            lines.push_back("Warning - " + VenueAssigner::DoubleBookingText(c.Expected));
        EXPECT_EQ(User.Recorder.Lines(), lines) << c.Name;
    }
    EXPECT_EQ(VenueAssigner::DoubleBookingText(1), "1 location is double-booked.");
    EXPECT_EQ(VenueAssigner::DoubleBookingText(3), "3 locations are double-booked.");
}

// Every game of a booking is marked, whatever lies between them in schedule order.
TEST_F(AssigningLocations, MarkDoubleBookingsMarksEveryGameSharingPlaceDateAndTime)
{
    // Unlike the count, marking flags every game of a booking, the first one included. "back to a
    // date" marks both of its games, where the count gives 0.
    const double d1 = 40000, d2 = 40001, t1 = 0.75, t2 = 0.8125;
    struct Case {
        const char* name;
        std::vector<std::tuple<double, double, int>> games; // date, time, location key
        std::vector<bool> marked;
    };
    const std::vector<Case> cases = {
        { "two at once", { { d1, t1, 1 }, { d1, t1, 1 } }, { true, true } },
        { "different dates", { { d1, t1, 1 }, { d2, t1, 1 } }, { false, false } },
        { "different locations", { { d1, t1, 1 }, { d1, t1, 2 } }, { false, false } },
        { "other time between", { { d1, t1, 1 }, { d1, t2, 1 }, { d1, t1, 1 } },
            { true, false, true } },
        { "back to a date", { { d1, t1, 1 }, { d2, t1, 2 }, { d1, t1, 1 } },
            { true, false, true } },
        { "three and two",
            { { d1, t1, 1 }, { d1, t1, 1 }, { d1, t1, 1 }, { d1, t2, 2 }, { d1, t2, 2 } },
            { true, true, true, true, true } },
        { "no date", { { 0, t1, 1 }, { 0, t1, 1 } }, { false, false } },
        { "no time", { { d1, 0, 1 }, { d1, 0, 1 } }, { false, false } },
        { "no location", { { d1, t1, 0 }, { d1, t1, 0 } }, { false, false } },
        { "no home location", { { d1, t1, -1 }, { d1, t1, -1 } }, { false, false } },
        { "unknown key", { { d1, t1, 3 }, { d1, t1, 3 } }, { true, true } },
    };
    AddLocationRows(2);
    for (const Case& c : cases) {
        Data.Games.Clear();
        const int games = static_cast<int>(c.games.size());
        Data.Games.TeamCount = 2 * games;
        Data.Games.GamesPerRound = games;
        Data.Games.RoundCount = 1;
        for (int g = 1; g <= games; ++g) {
            GameStore::InitGame(Data.Games(1, g), 2 * g - 1, 2 * g);
            Data.Games.SetStatus(1, g, g % 2 ? GameStatus::Manual : GameStatus::Cancelled);
            Data.Games.SetDate(1, g, std::get<0>(c.games[g - 1]));
            Data.Games.SetTime(1, g, std::get<1>(c.games[g - 1]));
            Data.Games.SetLocation(1, g, std::get<2>(c.games[g - 1]));
            // Every game starts marked, so a false result shows that the old mark was cleared.
            Data.Games(1, g).DoubleBooked = true; // a mark of before goes
        }
        MarkDoubleBookings(Data);
        std::vector<bool> marked;
        for (int g = 1; g <= games; ++g)
            marked.push_back(Data.Games(1, g).DoubleBooked);
        EXPECT_EQ(marked, c.marked) << c.name;
    }

    // Without locations in the table nothing is checked, so nothing is marked.
    Data.Locations.Clear();
    // Without location rows nothing is checked, so nothing is marked.
    MarkDoubleBookings(Data);
    EXPECT_FALSE(Data.Games(1, 1).DoubleBooked);
}

TEST_F(AssigningLocations, MarkDoubleBookingsPassesOverSkippedByes)
{
    AddTeamRows(3);
    // Three teams and the bye row give one round of two games, both booked at the same place and
    // time.
    PairLeague(1); // a bye and a real game
    AddLocationRows(1);
    for (int g = 1; g <= 2; ++g) {
        Data.Games.SetLocation(1, g, 1);
        Data.Games.SetDate(1, g, 40000);
        Data.Games.SetTime(1, g, 0.75);
    }
    for (const bool skipByes : { true, false }) {
        Data.Games.GenerateSettings.SkipByes = skipByes;
        MarkDoubleBookings(Data);
        // With byes skipped, the real game has no partner and neither game is marked.
        EXPECT_EQ(Data.Games(1, 1).DoubleBooked, !skipByes);
        EXPECT_EQ(Data.Games(1, 2).DoubleBooked, !skipByes);
    }
}

TEST_F(AssigningLocations, DoubleBookingCheckPassesOverSkippedByes)
{
    AddTeamRows(3);
    PairLeague(1); // a bye and a real game
    AddLocationRows(1);
    for (int g = 1; g <= 2; ++g) {
        Data.Games.SetStatus(1, g, GameStatus::Manual);
        Data.Games.SetLocation(1, g, 1);
        Data.Games.SetDate(1, g, 40000);
        Data.Games.SetTime(1, g, 0.75);
    }
    // Skipping the bye leaves one game, so no booking is counted.
    Assign(LocationAssignment::Manual, true);
    EXPECT_EQ(Summary.DoubleBookings(), 0);
    Assign(LocationAssignment::Manual, false);
    EXPECT_EQ(Summary.DoubleBookings(), 1);
    // The warning is the last progress line.
    EXPECT_EQ(User.Recorder.Lines().back(), "Warning - 1 location is double-booked.");
}

TEST_F(AssigningLocations, CountLocationsCountsEveryGameWithAKnownLocation)
{
    AddTeamRows(4);
    // Four teams paired by hand into three rounds of two games, with no bye.
    Data.Games.TeamCount = 4;
    Data.Games.GamesPerRound = 2;
    Data.Games.RoundCount = 3;
    const int pairs[3][2][2]
        = { { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 1, 4 }, { 2, 3 } } };
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            GameStore::InitGame(Data.Games(r, g), pairs[r - 1][g - 1][0], pairs[r - 1][g - 1][1]);
    // Keys 5 and 6 are positions 1 and 2, which are the totals' columns.
    const Keys keys = AddLocationRows(2, 5);
    Data.Games.SetLocation(1, 1, keys[0]);
    Data.Games.SetLocation(1, 2, keys[1]);
    Data.Games.SetLocation(2, 1, keys[1]);
    Data.Games.SetStatus(2, 1, GameStatus::Cancelled); // counted all the same
    Data.Games.SetLocation(2, 2, 1); // no location has the key 1
    Data.Games.SetLocation(3, 1, keys[0]);

    // Counting before CreateTotals throws Error, since no totals exist yet.
    EXPECT_THROW(Summary.CountLocations(2), Error);
    TeamTotals& totals = Summary.CreateTotals();
    // Five rows: the four teams plus the all-teams row. Two columns: one per location.
    EXPECT_EQ(totals.Rows(), 5);
    EXPECT_EQ(totals.Columns(), 2);
    auto column = [&](int c) {
        Keys values;
        for (int row = 1; row <= 5; ++row)
            values.push_back(totals.Value(row, c));
        return values;
    };
    Summary.CountLocations(2);
    // For rounds 1 and 2, column 1 holds only game 1-2, and column 2 holds 3-4 and the Cancelled
    // 1-3, so team 3 has 2. Game 2-4 at the unknown key 1 is left out, and row 5 counts each game
    // once.
    EXPECT_EQ(column(1), (Keys { 1, 1, 0, 0, 1 }));
    EXPECT_EQ(column(2), (Keys { 1, 0, 2, 1, 2 }));
    // Round 3 adds game 1-4 at the first location, and the two earlier rounds are not counted
    // twice.
    Summary.CountLocations(3); // clears first
    EXPECT_EQ(column(1), (Keys { 2, 1, 0, 1, 2 }));
    EXPECT_EQ(column(2), (Keys { 1, 0, 2, 1, 2 }));
    Summary.FreeTotals();
    EXPECT_EQ(Summary.Totals(), nullptr);
}

TEST_F(AssigningLocations, ProgressWindowAndBusyCursorFrameThePass)
{
    AddTeamRows(4);
    PairLeague(3);
    AddLocationRows(1);
    // With one location, In order puts both dated first-round games at it, which makes one double
    // booking.
    for (int g = 1; g <= 2; ++g) {
        Data.Games.SetDate(1, g, 40000);
        Data.Games.SetTime(1, g, 0.75);
    }
    CursorLog cursor(User.Recorder);
    Strings shown;
    // Records how many cursor events had happened when the progress window was shown.
    Summary.OnShowProgress = [&] { shown.push_back(std::to_string(cursor.Events.size())); };
    Data.Games.GenerateSettings.LocationType = LocationAssignment::InOrder;
    Data.Games.GenerateSettings.SkipByes = false;
    Summary.AssignLocations({ User.Recorder, User.Events, cursor });
    // The window is shown once, before the cursor turns busy.
    EXPECT_EQ(shown, Strings { "0" });
    // The cursor turns busy before any line and idle after the completed line and the warning.
    EXPECT_EQ(cursor.Events, (Strings { "busy@0", "idle@2" }));
    EXPECT_EQ(User.Recorder.Lines(),
        (Strings {
            "Assigning locations... completed.", "Warning - 1 location is double-booked." }));
    // The totals are freed after a successful pass.
    EXPECT_EQ(Summary.Totals(), nullptr);
}

TEST_F(AssigningLocations, AFailedPassRestoresTheCursorAndFreesTheTotals)
{
    // A teams table longer than the store's teams: the all-teams row is past the totals.
    AddTeamRows(4);
    PairLeague(3);
    // Rows added after pairing make the teams table six long against a TeamCount of 4, so the
    // all-teams row, 7, lies past the five rows of the totals.
    AddTeamRows(2);
    AddLocationRows(2);
    CursorLog cursor(User.Recorder);
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Fair;
    EXPECT_THROW(Summary.AssignLocations({ User.Recorder, User.Events, cursor }), RangeError);
    // Only the opening line exists when the pass stops. The cursor still returns to idle and the
    // totals are freed.
    EXPECT_EQ(cursor.Events, (Strings { "busy@0", "idle@1" }));
    EXPECT_EQ(Summary.Totals(), nullptr);
}

namespace {

// What a pass leaves: every game's location, the progress lines and the double bookings, or
// the message of the error that stopped it.
struct Outcome {
    Keys Locations;
    Strings Lines;
    int DoubleBookings = 0;
    std::string Error;
    // The defaulted equality compares all four fields, so the order of locations and of lines
    // matters.
    bool operator==(const Outcome&) const = default;
};

// Google Test prints this when two outcomes differ.
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    out << o.DoubleBookings << " bookings, " << o.Lines.size() << " lines, error '" << o.Error
        << "', locations";
    for (const int key : o.Locations)
        out << ' ' << key;
    return out;
}

// A small deterministic generator for the hand-set games.
class Draw {
public:
    // Unsigned arithmetic wraps, so the whole sequence depends only on the seed.
    explicit Draw(unsigned seed)
        : m_state(seed * 2654435761u + 1)
    {
    }
    // Advances a linear congruential state and reduces the bits from 16 up modulo n, giving 0..n -
    // 1. n must be positive.
    int Below(int n)
    {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<unsigned>(n));
    }

private:
    unsigned m_state;
};

struct LeagueCase {
    int Teams;
    int Rounds;
    int Locations;
};

} // namespace

class LocationReference : public AssigningLocations {
protected:
    // A league with team locations (some shared, some missing), location keys with a gap, dates
    // and times that meet now and then, and some games changed by hand.
    Keys BuildLeague(const LeagueCase& c, unsigned seed)
    {
        Data.Games.Clear();
        Data.ResetDocument();
        AddTeamRows(c.Teams);
        PairLeague(c.Rounds);
        // With more than two locations, one extra row is made and the second row is deleted,
        // leaving a gap in the keys. For example, three locations give keys 2, 4 and 5.
        Keys keys = AddLocationRows(c.Locations + (c.Locations > 2 ? 1 : 0), 2);
        if (c.Locations > 2) {
            Data.DeleteLocation(1);
            keys.erase(keys.begin() + 1);
        }
        Draw draw(seed);
        // About three teams in four get a preference. Each is drawn from the keys, so teams may
        // share a location.
        for (int team = 1; team <= c.Teams && !keys.empty(); ++team)
            if (draw.Below(4) != 0)
                AddPreference(team, keys[draw.Below(static_cast<int>(keys.size()))]);
        for (int r = 1; r <= Data.Games.RoundCount; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                // One game in twenty is undated. The rest fall on one of two dates per round,
                // three days apart from the next round's, so games meet only within a round.
                Data.Games.SetDate(r, g, draw.Below(20) == 0 ? 0 : 40000 + 3 * r + draw.Below(2));
                // One game in ten has no time; the rest take one of three times, so equal times
                // are common.
                Data.Games.SetTime(r, g, draw.Below(10) == 0 ? 0 : 0.5 + draw.Below(3) / 24.0);
                const int hand = draw.Below(12);
                // A quarter of the games get one of the statuses numbered 1 to 3, together with a
                // drawn location.
                if (hand < 3) {
                    Data.Games.SetStatus(r, g, static_cast<GameStatus>(hand + 1));
                    // A pick past the key list gives -1 or 0. With three keys, picks 3 and 4 give
                    // -1 and 0, so games also hold no location or no home location.
                    const int pick = draw.Below(static_cast<int>(keys.size()) + 2);
                    Data.Games.SetLocation(r, g,
                        pick < static_cast<int>(keys.size())
                            ? keys[pick]
                            : pick - 1 - static_cast<int>(keys.size()));
                }
            }
        }
        return keys;
    }

    // Records an error's message instead of failing the test. The locations and lines are read
    // afterwards, so a pass that stops part way is compared too.
    template <class Pass> Outcome Run(Pass&& pass)
    {
        Outcome outcome;
        User.Recorder.ClearMessages();
        try {
            outcome.DoubleBookings = pass();
        } catch (const Error& e) {
            outcome.Error = e.Message();
        }
        outcome.Locations = AllLocations();
        outcome.Lines = User.Recorder.Lines();
        return outcome;
    }

    void ExpectAgreement(const std::string& label)
    {
        // The store is copied before the reference runs and restored afterwards, so both passes
        // start from the same games.
        const auto saved = std::make_unique<GameStore>(Data.Games);
        const Outcome expected
            = Run([this] { return ReferenceAssignLocations(Data, User.Ports()); });
        Data.Games = *saved;
        const Outcome got = Run([this] {
            Summary.AssignLocations(User.Ports());
            return Summary.DoubleBookings();
        });
        EXPECT_EQ(got, expected) << label;
    }
};

TEST_F(LocationReference, EveryMethodAgreesWithTheRuleStepByStep)
{
    // The cases include odd team counts with byes, a league with no locations and one with a
    // single location.
    const std::vector<LeagueCase> cases = { { 4, 3, 2 }, { 5, 10, 3 }, { 7, 6, 8 }, { 12, 22, 4 },
        { 19, 18, 6 }, { 30, 29, 8 }, { 41, 12, 5 }, { 60, 30, 8 }, { 9, 8, 0 }, { 10, 9, 1 } };
    unsigned seed = 1;
    for (const LeagueCase& c : cases) {
        for (const LocationAssignment method :
            { LocationAssignment::Manual, LocationAssignment::Home, LocationAssignment::Shared,
                LocationAssignment::Fair, LocationAssignment::InOrder }) {
            for (const bool skipByes : { false, true }) {
                // The seed grows with every league, so each method and skip setting meets a
                // different draw.
                BuildLeague(c, seed++);
                Data.Games.GenerateSettings.LocationType = method;
                Data.Games.GenerateSettings.SkipByes = skipByes;
                // The value is taken after the increment, so about one run in three has no shared
                // pair and, under Shared, gets the warning.
                Data.Games.SharedPairCount = seed % 3;
                ExpectAgreement(std::to_string(c.Teams) + " teams, " + std::to_string(c.Rounds)
                    + " rounds, " + std::to_string(c.Locations) + " locations, method "
                    + std::to_string(static_cast<int>(method)) + (skipByes ? ", skip byes" : ""));
            }
        }
    }
}

TEST_F(LocationReference, FairAgreesOnStoresThatDoNotMatchTheTeamsTable)
{
    // A team row deleted after pairing: the all-teams row is a team's row. A game of a team
    // against itself. A teams table longer than the store: the pass stops on a range error.
    for (int variant = 0; variant < 3; ++variant) {
        for (const bool skipByes : { false, true }) {
            BuildLeague({ 9, 12, 4 }, 77 + variant);
            if (variant == 0) {
                // Deletes the third team row after pairing, so the teams table is one row shorter
                // than the store.
                Data.DeleteTeam(2);
            } else if (variant == 1) {
                // Gives game (4, 2) the same team on both sides, so that team's row is counted
                // twice.
                Data.Games.SetAwayTeam(4, 2, Data.Games.GetHomeTeam(4, 2));
            } else {
                // Two extra rows put the all-teams row past the totals, so both passes must stop
                // with the same range error message.
                AddTeamRows(2);
            }
            Data.Games.GenerateSettings.LocationType = LocationAssignment::Fair;
            Data.Games.GenerateSettings.SkipByes = skipByes;
            ExpectAgreement("variant " + std::to_string(variant));
        }
    }
}
