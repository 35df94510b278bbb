#include "engine/BestVenues.h"

#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/Pairing.h"
#include "engine/VenueAssigner.h"

#include "support/DocumentFixture.h"
#include "support/NumberedName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

using Keys = std::vector<int>;

namespace {

class BestVenues : public DocumentFixture {
protected:
    BestVenues() { Data.Games.Clear(); }
    ~BestVenues() override
    {
        Data.Games.Clear();
        Data.Games.GenerateSettings = GenerationSettings {};
    }

    // Team rows "T1".."Tn" and the bye team last when n is odd; the store paired for rounds.
    void PairLeague(int teams, int rounds)
    {
        for (int t = 1; t <= teams; ++t)
            Data.AppendTeam(NumberedName('T', t));
        if (teams % 2 == 1)
            Data.AppendTeam(ByeTeamName);
        Data.Games.TeamCount = Data.Teams.Count();
        Data.Games.GamesPerRound = Data.Games.TeamCount / 2;
        Data.Games.RoundCount = rounds;
        PairAllRounds(Data);
    }

    Keys AddLocationRows(int count)
    {
        for (int n = 1; n <= count; ++n)
            Data.AppendLocation(NumberedName('L', n));
        return Data.LocationKeys();
    }

    // Every game of round r on date 40000 + 2r, perTime games at each hour from 16:00 on.
    void SetMoments(int perTime)
    {
        for (int r = 1; r <= Data.Games.RoundCount; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                Data.Games.SetDate(r, g, 40000 + 2 * r);
                Data.Games.SetTime(r, g, (16 + (g - 1) / perTime) / 24.0);
            }
        }
    }

    BestVenuesResult AssignBest()
    {
        const Keys teamKeys = Data.TeamKeys();
        return AssignBestVenues(Data.Games, Data.LocationKeys(), [&](int team) {
            const int key = Data.PreferredLocation(teamKeys.at(team - 1));
            return key < 0 ? 0 : key;
        });
    }

    Keys AllLocations() const
    {
        Keys keys;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                keys.push_back(Data.Games.GetLocation(r, g));
        return keys;
    }

    // Every game of round 1 at one date and time.
    void OneMoment()
    {
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
            Data.Games.SetDate(1, g, 40000);
            Data.Games.SetTime(1, g, 0.75);
        }
    }
};

} // namespace

// Sixteen teams over three locations, two games at each time: every moment has room for its
// games, yet Fair spreads each team's games without looking at the moments.
TEST_F(BestVenues, AvoidsTheDoubleBookingsThatFairMakes)
{
    PairLeague(16, 30);
    const Keys keys = AddLocationRows(3);
    SetMoments(2);
    const GameStore paired = Data.Games;
    VenueAssigner summary(Data);
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Fair;
    summary.AssignLocations(User.Ports());
    ASSERT_GT(summary.DoubleBookings(), 0);

    Data.Games = paired;
    const BestVenuesResult result = AssignBest();
    EXPECT_EQ(result.DoubleBookings, 0);
    EXPECT_EQ(result.FewestPossible, 0);
    EXPECT_EQ(summary.CountDoubleBookings(), 0);
    EXPECT_EQ(CountBestDoubleBookings(Data.Games), 0);
    for (const int key : AllLocations())
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
}

namespace {

struct VariedCase {
    int Teams;
    int Rounds;
    int Locations;
    int PerTime; // games at each time of a round's date
    bool SkipByes;
    int ManualEvery; // every so many games is Manual and keeps a location; 0 none
};

} // namespace

// Leagues of every shape, some with hand-set games and team locations: the placement always
// reaches the fewest double bookings possible, and the check of the location pass agrees
// wherever that is none.
TEST_F(BestVenues, ReachesTheFewestPossibleInVariedLeagues)
{
    const std::vector<VariedCase> cases = {
        { 5, 10, 2, 1, false, 0 },
        { 7, 14, 3, 3, true, 4 },
        { 8, 14, 3, 4, false, 3 },
        { 9, 18, 2, 2, true, 0 },
        { 12, 22, 4, 3, false, 5 },
        { 13, 26, 5, 7, true, 6 },
        { 16, 15, 3, 4, false, 0 },
        { 20, 38, 8, 5, true, 7 },
    };
    int crowded = 0;
    for (const VariedCase& c : cases) {
        Data.Games.Clear();
        Data.ResetDocument();
        PairLeague(c.Teams, c.Rounds);
        const Keys keys = AddLocationRows(c.Locations);
        const Keys teamKeys = Data.TeamKeys();
        for (int t = 1; t <= c.Teams; t += 2)
            AddPreference(teamKeys[t - 1], keys[t % c.Locations]);
        Data.Games.GenerateSettings.SkipByes = c.SkipByes;
        SetMoments(c.PerTime);
        int counter = 0;
        for (int r = 1; r <= c.Rounds; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                if (c.ManualEvery > 0 && ++counter % c.ManualEvery == 0) {
                    Data.Games.SetStatus(r, g, GameStatus::Manual);
                    Data.Games.SetLocation(r, g, keys[counter % c.Locations]);
                }
            }
        }
        const BestVenuesResult result = AssignBest();
        const std::string name = std::to_string(c.Teams) + " teams, " + std::to_string(c.Locations)
            + " locations, " + std::to_string(c.PerTime) + " a time";
        EXPECT_EQ(result.DoubleBookings, result.FewestPossible) << name;
        EXPECT_EQ(CountBestDoubleBookings(Data.Games), result.DoubleBookings) << name;
        if (result.FewestPossible == 0) {
            VenueAssigner summary(Data);
            EXPECT_EQ(summary.CountDoubleBookings(), 0) << name;
        } else {
            ++crowded;
        }
    }
    EXPECT_GE(crowded, 3);
}

// Each team's games spread over the locations: four teams, no dates, two locations, six
// rounds: every team plays three games at each.
TEST_F(BestVenues, SpreadsEachTeamsGamesEvenly)
{
    PairLeague(4, 6);
    const Keys keys = AddLocationRows(2);
    AssignBest();
    std::map<std::pair<int, int>, int> count;
    for (int r = 1; r <= 6; ++r) {
        for (int g = 1; g <= 2; ++g) {
            ++count[{ Data.Games.GetHomeTeam(r, g), Data.Games.GetLocation(r, g) }];
            ++count[{ Data.Games.GetAwayTeam(r, g), Data.Games.GetLocation(r, g) }];
        }
    }
    for (int team = 1; team <= 4; ++team)
        for (const int key : keys)
            EXPECT_EQ((count[{ team, key }]), 3) << team << " at " << key;
}

namespace {

struct CrowdCase {
    const char* Name;
    int Teams; // all their games of round 1 at one moment
    int Locations;
    int Kept; // Manual games of the round keeping location 1 there
    int Expected;
};

} // namespace

// More games at one moment than free locations: exactly the excess is double-booked.
TEST_F(BestVenues, DoubleBooksNoMoreThanTheExcessOfGamesOverFreeLocations)
{
    const std::vector<CrowdCase> cases = {
        { "room for all", 8, 4, 0, 0 },
        { "one too many", 8, 3, 0, 1 },
        { "two locations for four games", 8, 2, 0, 2 },
        { "one location", 6, 1, 0, 2 },
        { "a kept game takes a place", 8, 3, 1, 1 },
        { "two kept games at one place", 8, 4, 2, 1 },
        { "kept games beyond the locations", 8, 2, 2, 2 },
    };
    for (const CrowdCase& c : cases) {
        Data.Games.Clear();
        Data.ResetDocument();
        PairLeague(c.Teams, 1);
        const Keys keys = AddLocationRows(c.Locations);
        OneMoment();
        for (int g = 1; g <= c.Kept; ++g) {
            Data.Games.SetStatus(1, g, GameStatus::Manual);
            Data.Games.SetLocation(1, g, keys[0]);
        }
        const BestVenuesResult result = AssignBest();
        EXPECT_EQ(result.FewestPossible, c.Expected) << c.Name;
        EXPECT_EQ(result.DoubleBookings, c.Expected) << c.Name;
        EXPECT_EQ(CountBestDoubleBookings(Data.Games), c.Expected) << c.Name;
        for (int g = 1; g <= c.Kept; ++g)
            EXPECT_EQ(Data.Games.GetLocation(1, g), keys[0]) << c.Name;
    }
}

// A team location is taken whenever no double booking follows; of two home teams wanting one
// location at one moment, one gets it and the other goes elsewhere.
TEST_F(BestVenues, HomeTeamsPlayAtTheirTeamLocationsWhenNoDoubleBookingFollows)
{
    PairLeague(6, 1);
    const Keys keys = AddLocationRows(3);
    const Keys teamKeys = Data.TeamKeys();
    OneMoment();
    std::vector<int> home;
    for (int g = 1; g <= 3; ++g)
        home.push_back(Data.Games.GetHomeTeam(1, g));
    // The first two home teams both want L3, the third L1.
    AddPreference(teamKeys[home[0] - 1], keys[2]);
    AddPreference(teamKeys[home[1] - 1], keys[2]);
    AddPreference(teamKeys[home[2] - 1], keys[0]);
    const BestVenuesResult result = AssignBest();
    EXPECT_EQ(result.DoubleBookings, 0);
    EXPECT_EQ(Data.Games.GetLocation(1, 3), keys[0]);
    const Keys firstTwo { Data.Games.GetLocation(1, 1), Data.Games.GetLocation(1, 2) };
    EXPECT_EQ(std::count(firstTwo.begin(), firstTwo.end(), keys[2]), 1);
    EXPECT_EQ(std::count(firstTwo.begin(), firstTwo.end(), keys[1]), 1);
}

// Without a date and time nothing can be double-booked: every home team plays at home.
TEST_F(BestVenues, UndatedGamesAllTakeTheirTeamLocations)
{
    PairLeague(4, 3);
    const Keys keys = AddLocationRows(2);
    for (const int teamKey : Data.TeamKeys())
        AddPreference(teamKey, keys[1]);
    const BestVenuesResult result = AssignBest();
    EXPECT_EQ(result.DoubleBookings, 0);
    EXPECT_EQ(AllLocations(), Keys(6, keys[1]));
}

// Manual and cancelled games keep their locations and the Manual one occupies it; byes get
// no location, skipped or not; without locations the games get -1.
TEST_F(BestVenues, KeptGamesByesAndNoLocations)
{
    for (const bool skipByes : { false, true }) {
        Data.Games.Clear();
        Data.ResetDocument();
        PairLeague(5, 1); // games T?-T?, and one bye
        const Keys keys = AddLocationRows(2);
        Data.Games.GenerateSettings.SkipByes = skipByes;
        OneMoment();
        int bye = 0;
        for (int g = 1; g <= 3; ++g)
            if (Data.Games.IsByeGame(1, g))
                bye = g;
        ASSERT_NE(bye, 0);
        const int kept = bye == 1 ? 2 : 1;
        const int free = 6 - bye - kept;
        Data.Games.SetStatus(1, kept, GameStatus::Manual);
        Data.Games.SetLocation(1, kept, keys[1]);
        Data.Games.SetLocation(1, bye, keys[0]);
        const BestVenuesResult result = AssignBest();
        EXPECT_EQ(result.DoubleBookings, 0) << skipByes;
        EXPECT_EQ(Data.Games.GetLocation(1, kept), keys[1]) << skipByes;
        EXPECT_EQ(Data.Games.GetLocation(1, free), keys[0]) << skipByes;
        EXPECT_EQ(Data.Games.GetLocation(1, bye), 0) << skipByes;
    }

    Data.Games.Clear();
    Data.ResetDocument();
    PairLeague(4, 2);
    Data.Games.SetStatus(1, 1, GameStatus::Manual);
    Data.Games.SetLocation(1, 1, 9);
    const BestVenuesResult result = AssignBest();
    EXPECT_EQ(result.DoubleBookings, 0);
    EXPECT_EQ(AllLocations(), (Keys { 9, -1, -1, -1 }));
}

// A key listed twice is one location: three games at one moment over two places.
TEST_F(BestVenues, AKeyListedTwiceIsOnePlace)
{
    PairLeague(6, 1);
    const Keys keys = AddLocationRows(2);
    OneMoment();
    const BestVenuesResult result
        = AssignBestVenues(Data.Games, { keys[0], keys[0], keys[1] }, [](int) { return 0; });
    EXPECT_EQ(result.FewestPossible, 1);
    EXPECT_EQ(result.DoubleBookings, 1);
}
