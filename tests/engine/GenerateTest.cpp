/*
 * Tests GenerateSchedule from start to finish on a league document: the automatic round count, the
 * request built from stored settings and held to its ranges, the progress lines and warnings a run
 * writes, how a failure is reported, and how the time and location methods deal with blackouts.
 * The Generation fixture holds EngineObjects built over the document. Its Generate helper starts
 * from StoredGenerateRequest, lets a test edit the request, then runs the whole pass with the
 * user's ports. Tests fill in teams, locations and Saturdays through the fixture before
 * generating.
 */
#include "engine/Generate.h"
#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "support/LeagueFixture.h"

#include <stdexcept>
#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

using Strings = std::vector<std::string>;

class Generation : public LeagueFixture {
protected:
    // Generates the request the document's settings make, changed by edit.
    GenerateResult Generate(const std::function<void(GenerateRequest&)>& edit = {})
    {
        GenerateRequest request = StoredGenerateRequest(Data);
        // An empty edit is tested for rather than called, and leaves the request exactly as the
        // stored settings give it.
        if (edit)
            edit(request);
        return GenerateSchedule(Engine, request, {}, User.Ports());
    }

    // Built from Data when the fixture is made, so every Generate in a test runs against the same
    // engine objects, including the time pass whose clash count is read after a run.
    EngineObjects Engine { Data };
};

TEST_F(Generation, AutomaticRoundsUseUpTheGamePlaces)
{
    Teams(5);
    CountTeams(Data);
    // With the bye team, five teams make six, and a single round robin of six teams takes five
    // rounds.
    EXPECT_EQ(AutomaticRounds(Data, false), 5) << "no calendar: one single round robin";
    Saturdays(10, 4);
    ASSERT_EQ(Data.GameTimes()->Total(), 40);
    // Ten Saturdays of four places give 40, and with the bye game counted each round takes three
    // of them: 13 rounds would use 39 places, while 14 rounds ask for 42.
    EXPECT_EQ(AutomaticRounds(Data, false), 14);
    EXPECT_EQ(AutomaticRounds(Data, true), 20) << "two games a round without the bye";
    Saturdays(60, 4);
    // Sixty Saturdays give 240 places, which is 120 rounds at two games each, above the limit.
    EXPECT_EQ(AutomaticRounds(Data, true), 99) << "capped at the largest setting";
}

TEST_F(Generation, OneTeamAndTheByeKeepTheSingleRoundRobinUnderSkipByes)
{
    Teams(1);
    Saturdays(4, 1);
    CountTeams(Data);
    // One team and the bye make one game a round, the bye game itself, so SkipByes leaves it no
    // place; one round is still given.
    EXPECT_EQ(AutomaticRounds(Data, true), 1);
}

TEST_F(Generation, TheStoredRequestHoldsTheSettingsToTheirRanges)
{
    Teams(4);
    Data.Games.GenerateSettings = { .AutoRounds = false,
        .Rounds = 150,
        .SkipByes = true,
        .LocationType = LocationAssignment::Fair,
        .TimeType = TimeAssignment::InOrder,
        .DaysBetweenGames = 9 };
    const GenerateRequest request = StoredGenerateRequest(Data);
    EXPECT_FALSE(request.AutoRounds);
    // 150 rounds is cut to the largest setting, 99, and nine days between games is cut to six.
    EXPECT_EQ(request.Rounds, 99);
    EXPECT_FALSE(request.SkipByes) << "no bye team";
    EXPECT_EQ(request.LocationMethod, LocationAssignment::Fair);
    EXPECT_EQ(request.TimeMethod, TimeAssignment::InOrder);
    EXPECT_EQ(request.DaysBetweenGames, 6);
}

TEST_F(Generation, TheRequestBecomesTheSettingsWithTheRoundsWorkedOutUnderAuto)
{
    Teams(5);
    Saturdays(10, 4);
    const GenerateResult result = Generate([](GenerateRequest& r) {
        r.AutoRounds = true;
        r.Rounds = 3; // what a window may still show: the rounds are worked out all the same
        r.SkipByes = true;
        r.DaysBetweenGames = 2;
    });
    ASSERT_TRUE(result.Succeeded());
    EXPECT_TRUE(Data.Games.GenerateSettings.AutoRounds);
    // The worked-out 20 comes from ten four-place Saturdays at two games a round, and it replaces
    // the requested 3 in the stored settings as well as in RoundCount.
    EXPECT_EQ(Data.Games.GenerateSettings.Rounds, 20);
    EXPECT_EQ(Data.Games.RoundCount, 20);
    EXPECT_TRUE(Data.Games.GenerateSettings.SkipByes);
    EXPECT_EQ(Data.Games.GenerateSettings.DaysBetweenGames, 2);
    EXPECT_TRUE(User.Prompts.Notices().empty()) << "generating never asks";
}

TEST_F(Generation, WritesTheProgressLinesInOrderAndReportsThem)
{
    Teams(5);
    AddLocations({ "Park" });
    Saturdays(10, 3);
    const GenerateResult result = Generate([](GenerateRequest& r) {
        r.TimeMethod = TimeAssignment::InOrder;
        r.LocationMethod = LocationAssignment::InOrder;
    });
    // Ten Saturdays of three places make ten rounds of three games. With a single location and
    // each Saturday's three games at one time, two games a Saturday are double-booked, 20 in all,
    // which gives the only warning.
    const Strings lines { "Scheduling started...", "Optimising streaks... completed.",
        "Assigning times... completed.", "Assigning locations... completed.",
        "Warning - 20 locations are double-booked.", "Scheduling completed." };
    // The recorder, the result's ProgressLines and its Warnings agree: a warning appears among the
    // lines with a Warning prefix, but without the prefix in Warnings.
    EXPECT_EQ(User.Recorder.Lines(), lines);
    EXPECT_EQ(result.Stop, GenerateStop::Completed);
    EXPECT_EQ(result.ProgressLines, lines);
    EXPECT_EQ(result.Warnings, Strings { "20 locations are double-booked." });
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_TRUE(Data.Modified);
    EXPECT_FALSE(Data.Schedule.Batching());
    EXPECT_EQ(Data.Games.RoundCount, 10);
    EXPECT_EQ(Data.Games.GenerateSettings.Rounds, 10);
    EXPECT_NE(Data.Games.GetDate(1, 1), 0.0);
}

// Seven teams and the bye, a double round robin on Saturdays with eight places (four at 10:00,
// four at 14:00) and six days between games: two rounds share each Saturday, so every team
// that plays both clashes whatever the arrangement; two locations for four games at a time.
TEST_F(Generation, TheBestMethodsBeatFairAndSayWhatTheyProved)
{
    SevenTeamsOnSaturdaysAtTenAndTwo();
    const auto generate
        = [&](TimeAssignment times, LocationAssignment locations, RoundOrder order) {
              return Generate([&](GenerateRequest& r) {
                  r.AutoRounds = false;
                  r.Rounds = 14;
                  r.TimeMethod = times;
                  r.LocationMethod = locations;
                  r.Order = order;
                  r.DaysBetweenGames = 6;
              });
          };
    const GenerateResult fair
        = generate(TimeAssignment::Fair, LocationAssignment::Fair, RoundOrder::FewestStreaks);
    ASSERT_TRUE(fair.Succeeded());
    EXPECT_EQ(fair.FewestClashes, -1) << "only the best methods prove anything";
    EXPECT_EQ(fair.FewestDoubleBookings, -1);
    EXPECT_EQ(fair.Breaks, -1);
    // Read straight after the Fair run, before the Best run replaces the time pass's count, so it
    // can be compared with the proven 56.
    const int fairClashes = Engine.Times->ClashCount();
    EXPECT_EQ(Data.Games.GenerateSettings.Order, RoundOrder::FewestStreaks);

    const GenerateResult best
        = generate(TimeAssignment::Best, LocationAssignment::Best, RoundOrder::FewestBreaks);
    ASSERT_TRUE(best.Succeeded());
    // Seven teams is an odd count, so the fewest breaks over two mirrored cycles is seven. Each
    // Best pass writes a line with its proven count before its own warning.
    EXPECT_EQ(best.ProgressLines,
        Strings({ "Scheduling started...", "Optimising streaks... completed.",
            "Ordering rounds for fewest breaks... completed.", "Breaks: 7, the fewest possible.",
            "Assigning times... completed.", "Time clashes: 56, the fewest possible.",
            "Warning - 56 time clashes were detected.", "Assigning locations... completed.",
            "Double bookings: 14, the fewest possible.",
            "Warning - 14 locations are double-booked.", "Scheduling completed." }));
    EXPECT_EQ(Data.Games.GenerateSettings.Order, RoundOrder::FewestBreaks);
    EXPECT_EQ(best.FewestClashes, 56);
    EXPECT_EQ(Engine.Times->ClashCount(), 56);
    EXPECT_GE(fairClashes, 56);
    EXPECT_EQ(best.FewestDoubleBookings, 14);
    EXPECT_EQ(best.Breaks, 7);
    EXPECT_EQ(best.FewestBreaks, 7);
}

// A progress that fails when the streaks are to be optimised.
class FailingAtStreaks final : public ProgressSink {
public:
    void AddMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        // rfind at position 0 matches only a message that starts with the text, so Scheduling
        // started... is recorded and the streak pass's message throws.
        if (text.rfind("Optimising", 0) == 0)
            throw std::runtime_error("stopped");
    }
    void AppendMessage(const Text&) override { }
    void AddWarning(const Text&) override { }
    void ClearMessages() override { }
};

TEST_F(Generation, AFailedPassIsReportedWithTheGridEnabled)
{
    Teams(4);
    FailingAtStreaks failing;
    const GenerateResult result = GenerateSchedule(
        Engine, StoredGenerateRequest(Data), {}, User.Ports().WithProgress(failing));
    // The exception's message becomes Reason and the lines written before it are kept.
    // RethrowError throws it again, and the failure does not leave the schedule batching.
    EXPECT_EQ(result.Stop, GenerateStop::Failed);
    EXPECT_EQ(result.Reason, "stopped");
    EXPECT_EQ(result.ProgressLines, Strings { "Scheduling started..." });
    EXPECT_THROW(result.RethrowError(), std::runtime_error);
    EXPECT_FALSE(Data.Schedule.Batching());
}

TEST_F(Generation, RoundsZeroByHandPairsOneCycleAndShowsNothing)
{
    Teams(4);
    Saturdays(4, 2);
    Generate([](GenerateRequest& r) {
        r.AutoRounds = false;
        r.Rounds = 0;
        r.TimeMethod = TimeAssignment::InOrder;
    });
    // A Rounds of 0 set by hand is kept as RoundCount, yet the store still holds one full paired
    // cycle of three rounds; with no round scheduled, no game gets a date and the table lists
    // nothing.
    EXPECT_EQ(Data.Games.RoundCount, 0);
    EXPECT_EQ(Data.Games.StoredRounds(), 3);
    EXPECT_NE(Data.Games.GetHomeTeam(3, 1), 0);
    EXPECT_EQ(Data.Games.GetDate(1, 1), 0.0);
    GamesToTable(Data);
    EXPECT_EQ(Data.Schedule.Count(), 0);
}

TEST_F(Generation, AnOddTeamsTableIsBalancedBeforePairing)
{
    AddTeams({ "A", "B", "C" }); // as a hand-edited file could leave it
    Generate();
    // Three teams is an odd count, so generating adds the bye team and the store pairs four.
    EXPECT_EQ(Data.Teams.Count(), 4);
    EXPECT_TRUE(Data.HasByeTeam());
    EXPECT_EQ(Data.Games.TeamCount, 4);
}

TEST_F(Generation, RegeneratingResetsACancelledGame)
{
    Teams(4);
    Generate();
    // Only the status changes, not Locked, so the second run asks nothing and the game goes back
    // to Auto.
    Data.Games.SetStatus(2, 1, GameStatus::Cancelled);
    Generate();
    EXPECT_TRUE(User.Prompts.Notices().empty());
    EXPECT_EQ(Data.Games.GetStatus(2, 1), GameStatus::Auto);
}

// A team's blackout on a Saturday it plays is avoided when the schedule is made again: the
// round's pairings trade their Saturdays, by the Fair and by the Best time method alike.
TEST_F(Generation, TheTimeMethodsAvoidATeamsBlackoutDay)
{
    for (const TimeAssignment method : { TimeAssignment::Fair, TimeAssignment::Best }) {
        // Each method starts from a reset document, so the blackout added in the previous pass
        // does not carry over.
        Data.ResetDocument();
        Teams(4);
        Saturdays(6, 1); // one game a Saturday: each round has two Saturdays to share out
        const auto generate = [&] {
            return Generate([method](GenerateRequest& request) {
                request.AutoRounds = false;
                request.Rounds = 3;
                request.TimeMethod = method;
            });
        };
        ASSERT_TRUE(generate().Succeeded());
        // The first Saturday Team 1 plays.
        DateTime taken = 0;
        // taken stays 0, the undated value, until Team 1's first game is found; the outer
        // condition then ends the search, and the break ends the inner loop.
        for (int round = 1; round <= 3 && taken == 0; ++round)
            for (int game = 1; game <= 2; ++game)
                if (const Game& g = Data.Games(round, game); g.HomeTeam == 1 || g.AwayTeam == 1) {
                    taken = g.Date;
                    break;
                }
        ASSERT_NE(taken, 0);
        Data.AppendBlackout({ BlackoutSubject::Team, Data.TeamKeyAt(1), taken, taken });
        EXPECT_EQ(Data.CountBlackoutConflicts().TeamGames, 1);

        // Each round's two games can trade their two Saturdays, so the new run can move Team 1's
        // game off the blacked-out date without a clash.
        const GenerateResult result = generate();
        ASSERT_TRUE(result.Succeeded());
        EXPECT_EQ(Data.CountBlackoutConflicts().TeamGames, 0) << static_cast<int>(method);
        EXPECT_EQ(result.Clashes, 0) << static_cast<int>(method);
        for (int round = 1; round <= 3; ++round)
            for (int game = 1; game <= 2; ++game)
                EXPECT_NE(Data.Games(round, game).Date, 0) << "every game keeps a Saturday";
    }
}

// A location closed on a game's date is not used while another is open and free then, by
// every location method that places games; with both closed the game keeps its place.
TEST_F(Generation, TheLocationMethodsAvoidAClosedLocation)
{
    for (const LocationAssignment method :
        { LocationAssignment::InOrder, LocationAssignment::Fair, LocationAssignment::Best }) {
        Data.ResetDocument();
        Teams(4);
        AddLocations({ "North", "South" });
        Saturdays(6, 1);
        // Location 1 is closed across first to first + 21, which covers four Saturdays a week
        // apart. Location 2 is closed only on first + 35; first + 28 is open at both and is not
        // checked.
        const DateTime first = EncodeDate(2004, 3, 6);
        Data.AppendBlackout(
            { BlackoutSubject::Location, Data.LocationKeyAt(1), first, first + 21 });
        Data.AppendBlackout(
            { BlackoutSubject::Location, Data.LocationKeyAt(2), first + 35, first + 35 });
        ASSERT_TRUE(Generate([method](GenerateRequest& request) {
            request.AutoRounds = false;
            request.Rounds = 3;
            request.TimeMethod = TimeAssignment::InOrder;
            request.LocationMethod = method;
        }).Succeeded());
        for (int round = 1; round <= 3; ++round)
            for (int game = 1; game <= 2; ++game) {
                const Game& g = Data.Games(round, game);
                // Games up to first + 21 must go to location 2, and games on first + 35 must go to
                // location 1, the one open then. The time method stays InOrder, so only the
                // location method changes across the loop.
                if (g.Date <= first + 21) {
                    EXPECT_EQ(g.Location, Data.LocationKeyAt(2))
                        << static_cast<int>(method) << " " << round << "/" << game;
                }
                if (g.Date == first + 35) {
                    EXPECT_EQ(g.Location, Data.LocationKeyAt(1)) << static_cast<int>(method);
                }
            }
        EXPECT_EQ(Data.CountBlackoutConflicts().ClosedGames, 0) << static_cast<int>(method);
    }
}
