#include "engine/BestTimes.h"

#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/HandMadeLeague.h"
#include "engine/Pairing.h"
#include "engine/TimeAssigner.h"
#include "support/NumberedName.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

using Strings = std::vector<std::string>;

namespace {

constexpr int Saturday = 7;
const DateTime Sat6 = EncodeDate(2004, 3, 6); // a Saturday

// Everything of a game but its place.
using Fixed = std::tuple<int, int, int, GameStatus>;
using Moment = std::pair<DateTime, DateTime>;

class BestTimes : public HandMadeLeague {
protected:
    // The playing times, in the times table and in a period over the given days with
    // places[k] games at time k and anyTime games without a time on each of them.
    void SetPlaces(DateTime from, DateTime to, const std::vector<int>& days, const Strings& times,
        const std::vector<int>& places, int anyTime = 0)
    {
        Times = { 0 };
        for (const std::string& time : times) {
            Data.AppendTime(time);
            Times.push_back(StrToTimeOrZero(time));
        }
        Data.Periods().CreateEditPeriod();
        CalendarPeriod& p = *Data.Periods().EditPeriod();
        p.FromDate = from;
        p.ToDate = to;
        p.SetTimeCount(static_cast<int>(times.size()));
        for (std::size_t k = 0; k < times.size(); ++k)
            p.Times(static_cast<int>(k) + 1) = Times[k + 1];
        for (const int day : days) {
            p.GameDays.Include(day);
            p.GameCounts(day, 0) = anyTime;
            for (std::size_t k = 0; k < places.size(); ++k)
                p.GameCounts(day, static_cast<int>(k) + 1) = places[k];
        }
        Data.AppendEditPeriod();
        Data.Periods().FreeEditPeriod();
    }

    // The Fair method's result, as the Best arrangement receives it.
    int AssignFair(int days)
    {
        Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
        Data.Games.GenerateSettings.DaysBetweenGames = days;
        Summary.AssignTimes(User.Ports());
        return Summary.ClashCount();
    }

    // The clashes as the program marks them.
    int MarkedClashes()
    {
        Summary.MarkClashes();
        int count = 0;
        for (int r = 1; r < Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                count += Data.Games.GetHomeClash(r, g) + Data.Games.GetAwayClash(r, g);
        return count;
    }

    std::vector<Game> Games() const
    {
        std::vector<Game> games;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                games.push_back(Data.Games(r, g));
        return games;
    }
    void SetGames(const std::vector<Game>& games)
    {
        std::size_t k = 0;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                Data.Games(r, g) = games[k++];
    }
    std::vector<Moment> Moments() const
    {
        std::vector<Moment> moments;
        for (const Game& game : Games())
            moments.emplace_back(game.Date, game.Time);
        return moments;
    }

    TimeAssigner Summary { Data };
    std::vector<DateTime> Times;
};

TEST_F(BestTimes, FindsTheArrangementWithoutClashesThatTheRepairMisses)
{
    // Seven teams and the bye, two rounds of four games, three places a Saturday, three days
    // between games: each round spills one game into the next round's Saturday, where the
    // spilled game's teams must not play that round. Fair leaves such a clash.
    SetTeams(7);
    SetPlaces(Sat6, Sat6 + 7 * 20, { Saturday }, { "10:00", "14:00" }, { 1, 2 });
    Data.Games.RoundCount = 2;
    PairAllRounds(Data);
    ASSERT_GT(AssignFair(3), 0);

    const BestTimesResult result = ArrangeBestTimes(Data.Games, Times);
    EXPECT_EQ(result.Clashes, 0);
    EXPECT_EQ(MarkedClashes(), 0);
}

TEST_F(BestTimes, KeepsEachRoundsPlacesAndCountsClashesAsTheProgramDoes)
{
    // Fair's result, then some games made Manual or Cancelled, which must stay where they are.
    struct League {
        int teams;
        int rounds;
        int days;
        bool skipByes;
        int weeks; // of the calendar: too few leaves games without a place
        std::vector<int> weekdays;
        Strings times;
        std::vector<int> places; // a day, by time
        int anyTime = 0; // places a day without a time
    };
    const League leagues[] = {
        { 6, 10, 2, false, 20, { Saturday, 1 }, { "10:00", "14:00" }, { 1, 2 } },
        { 7, 14, 3, true, 30, { Saturday, 1 }, { "10:00", "12:00" }, { 1, 1 } },
        { 9, 9, 0, false, 6, { Saturday }, { "10:00", "12:00", "14:00" }, { 2, 1, 1 }, 2 },
        { 10, 18, 1, false, 20, { Saturday, 1 }, { "09:00", "10:00" }, { 2, 2 } },
        { 12, 22, 4, false, 20, { 4, Saturday }, { "18:00" }, { 5 } },
        { 15, 15, 2, true, 12, { Saturday }, { "10:00", "12:00", "14:00", "16:00" },
            { 2, 1, 1, 1 } },
        { 20, 38, 4, false, 40, { Saturday, 1 }, { "10:00", "14:00" }, { 3, 3 } },
        { 31, 31, 6, false, 40, { Saturday }, { "10:00", "13:00", "16:00" }, { 4, 7, 6 } },
    };
    for (const League& league : leagues) {
        SCOPED_TRACE(std::to_string(league.teams) + " teams");
        Data.ResetDocument();
        Data.Games.Clear();
        SetTeams(league.teams);
        SetPlaces(Sat6, Sat6 + 7 * league.weeks, league.weekdays, league.times, league.places,
            league.anyTime);
        Data.Games.RoundCount = league.rounds;
        Data.Games.GenerateSettings.SkipByes = league.skipByes;
        PairAllRounds(Data);
        const int fair = AssignFair(league.days);
        for (int r = 1; r <= Data.Games.RoundCount; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                const int k = r * 7 + g;
                if (k % 9 == 0)
                    Data.Games.SetStatus(r, g, GameStatus::Manual);
                else if (k % 13 == 0)
                    Data.Games.SetStatus(r, g, GameStatus::Cancelled);
            }
        }
        const std::vector<Game> given = Games();

        const BestTimesResult result = ArrangeBestTimes(Data.Games, Times);
        EXPECT_EQ(result.InputClashes, fair);
        EXPECT_LE(result.Clashes, result.InputClashes);
        EXPECT_LE(result.ForcedClashes, result.Clashes);
        EXPECT_EQ(result.ForcedClashes, ForcedTimeClashes(Data.Games));
        const std::vector<Game> best = Games();
        EXPECT_EQ(MarkedClashes(), result.Clashes);
        for (int r = 1, k = 0; r <= Data.Games.RoundCount; ++r) {
            std::multiset<Moment> before, after;
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g, ++k) {
                const Game& was = given[k];
                const Game& is = best[k];
                EXPECT_EQ(Fixed(is.HomeTeam, is.AwayTeam, is.Location, is.Status),
                    Fixed(was.HomeTeam, was.AwayTeam, was.Location, was.Status));
                if (Data.Games.IsAssignable(r, g)) {
                    before.emplace(was.Date, was.Time);
                    after.emplace(is.Date, is.Time);
                } else {
                    EXPECT_EQ(Moment(is.Date, is.Time), Moment(was.Date, was.Time)) << r;
                }
            }
            EXPECT_EQ(after, before) << r;
        }

        // The same input gives the same arrangement.
        const std::vector<Moment> first = Moments();
        SetGames(given);
        ArrangeBestTimes(Data.Games, Times);
        EXPECT_EQ(Moments(), first);
    }
}

TEST_F(BestTimes, StopsAtTheClashesThatEveryArrangementHas)
{
    // Four teams; team 1 plays game 1 of both rounds, team 4 game 2, teams 2 and 3 change.
    // Game 1 of round 2 may be Manual, which holds it at its own place.
    const DateTime sun = Sat6 + 1, ten = EncodeTime(10, 0, 0, 0), two = EncodeTime(14, 0, 0, 0);
    struct Case {
        int days;
        std::vector<Moment> places; // round 1's two games, then round 2's
        bool manual;
        int forced;
        int best;
    };
    const Case cases[] = {
        // Every place of round 1 meets every place of round 2: all four sides clash.
        { 0, { { Sat6, ten }, { Sat6, ten }, { Sat6, ten }, { Sat6, ten } }, false, 4, 4 },
        { 2, { { Sat6, ten }, { Sat6, two }, { sun, ten }, { sun, two } }, false, 4, 4 },
        // Without a time of day only the days between games count.
        { 0, { { Sat6, 0 }, { Sat6, 0 }, { Sat6, 0 }, { Sat6, 0 } }, false, 0, 0 },
        { 1, { { Sat6, 0 }, { Sat6, 0 }, { Sat6, 0 }, { Sat6, 0 } }, false, 4, 4 },
        // Each side on its own may miss, though no arrangement has fewer than two clashes.
        { 0, { { Sat6, two }, { Sat6, ten }, { Sat6, ten }, { Sat6, two } }, false, 0, 2 },
        // Round 1 plays at 10:00 only; round 2 keeps 10:00 for game 2 beside the Manual game's
        // 14:00, so teams 2 and 4 must clash and teams 1 and 3 cannot.
        { 0, { { Sat6, ten }, { Sat6, ten }, { Sat6, two }, { Sat6, ten } }, true, 2, 2 },
    };
    SetTeams(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } } });
        Data.Games.GenerateSettings.DaysBetweenGames = c.days;
        for (int k = 0; k < 4; ++k) {
            Data.Games.SetDate(k / 2 + 1, k % 2 + 1, c.places[k].first);
            Data.Games.SetTime(k / 2 + 1, k % 2 + 1, c.places[k].second);
        }
        if (c.manual)
            Data.Games.SetStatus(2, 1, GameStatus::Manual);

        EXPECT_EQ(ForcedTimeClashes(Data.Games), c.forced);
        const BestTimesResult result = ArrangeBestTimes(Data.Games, { 0, ten, two });
        EXPECT_EQ(result.ForcedClashes, c.forced);
        EXPECT_EQ(result.Clashes, c.best);
        EXPECT_EQ(MarkedClashes(), c.best);
    }
}

TEST_F(BestTimes, SpreadsEachTeamsGamesOverTheTimesWhereClashesTie)
{
    // Four teams, one game at 10:00 and one at 14:00 a round. With rounds 1 and 2 on one
    // Saturday two teams clash whatever the arrangement; with every round on a Saturday of its
    // own nobody clashes, and the spread is all there is to improve. As given, teams 1 and 4
    // play all three games at one time.
    const DateTime ten = EncodeTime(10, 0, 0, 0), two = EncodeTime(14, 0, 0, 0);
    SetTeams(4);
    for (const bool shared : { true, false }) {
        SCOPED_TRACE(shared ? "rounds 1 and 2 share a Saturday" : "a Saturday each");
        SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 1, 2 }, { 3, 4 } } });
        for (int r = 1; r <= 3; ++r) {
            const DateTime date = shared ? (r == 3 ? Sat6 + 7 : Sat6) : Sat6 + 7 * (r - 1);
            Data.Games.SetDate(r, 1, date);
            Data.Games.SetTime(r, 1, ten);
            Data.Games.SetDate(r, 2, date);
            Data.Games.SetTime(r, 2, two);
        }
        const int clashes = shared ? 2 : 0;
        ASSERT_EQ(MarkedClashes(), clashes);

        const BestTimesResult result = ArrangeBestTimes(Data.Games, { 0, ten, two });
        EXPECT_EQ(result.Clashes, clashes);
        for (int team = 1; team <= 4; ++team) {
            int atTen = 0;
            for (int r = 1; r <= 3; ++r)
                atTen += Data.Games.GetTime(r, Data.Games.FindTeamGame(r, team)) == ten;
            EXPECT_TRUE(atTen == 1 || atTen == 2) << team;
        }
    }
}

} // namespace

// With dates some teams cannot play, a game on such a date weighs as a clash. On leagues small
// enough to try every arrangement of every round's places, the pass reaches the fewest clashes
// and such games together, and never more than it was given.
TEST_F(BestTimes, WeighsAGameOnATeamsBlackoutDateAsAClash)
{
    std::mt19937 random(20261214);
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        Data.ResetDocument();
        Data.Games.Clear();
        SetTeams(6);
        SetPlaces(Sat6, Sat6 + 7 * 8, { Saturday, 1 }, { "10:00", "14:00" }, { 1, 1 });
        Data.Games.RoundCount = 4;
        PairAllRounds(Data);
        AssignFair(trial % 3);
        std::set<std::pair<int, DateTime>> out;
        for (int k = 0; k < 6; ++k)
            out.emplace(static_cast<int>(1 + random() % 6),
                Sat6 + 7 * static_cast<int>(random() % 4) + static_cast<int>(random() % 2));
        const TeamsOut teamsOut = [&out](int home, int away, DateTime date) {
            return out.count({ home, date }) + out.count({ away, date }) != 0;
        };
        const auto conflicts = [&] {
            int count = MarkedClashes();
            for (const Game& game : Games())
                count += game.Date > 0 && teamsOut(game.HomeTeam, game.AwayTeam, game.Date);
            return count;
        };
        const int given = conflicts();

        // Every arrangement: each round's places taken in every order.
        const std::vector<Game> start = Games();
        const int rounds = Data.Games.RoundCount, per = Data.Games.GamesPerRound;
        std::vector<std::vector<Moment>> places(rounds + 1);
        for (int r = 1; r <= rounds; ++r) {
            for (int g = 1; g <= per; ++g)
                places[r].emplace_back(Data.Games(r, g).Date, Data.Games(r, g).Time);
            std::sort(places[r].begin(), places[r].end());
        }
        int fewest = given;
        const std::function<void(int)> tryRound = [&](int r) {
            if (r > rounds) {
                fewest = std::min(fewest, conflicts());
                return;
            }
            std::vector<Moment> order = places[r];
            do {
                for (int g = 1; g <= per; ++g) {
                    Data.Games.SetDate(r, g, order[g - 1].first);
                    Data.Games.SetTime(r, g, order[g - 1].second);
                }
                tryRound(r + 1);
            } while (std::next_permutation(order.begin(), order.end()));
        };
        tryRound(1);
        SetGames(start);

        const BestTimesResult result = ArrangeBestTimes(Data.Games, Times, teamsOut);
        EXPECT_EQ(result.InputClashes + result.InputBlackouts, given);
        EXPECT_EQ(result.Clashes + result.Blackouts, conflicts());
        EXPECT_EQ(result.Clashes + result.Blackouts, fewest);
        EXPECT_LE(result.ForcedClashes + result.ForcedBlackouts, fewest);
    }
}
