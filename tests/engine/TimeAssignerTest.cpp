#include "engine/TimeAssigner.h"

#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"
#include "engine/HandMadeLeague.h"
#include "engine/Pairing.h"
#include "engine/ScheduleTable.h"
#include "engine/TeamTotals.h"
#include "support/NumberedName.h"
#include "support/TestClock.h"

#include "engine/TimeAssignerReference.h"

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

DateTime Date(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

DateTime Time(int h, int m)
{
    return EncodeTime(h, m, 0, 0);
}

constexpr int Sunday = 1;
constexpr int Saturday = 7;
const DateTime Sat6 = Date(2004, 3, 6); // a Saturday

// Records, in order, the pending-events call, the cursor changes and the progress lines.
class TEventLog final : public ProgressSink, public EventPump, public BusyIndicator {
public:
    void AddMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        Events.push_back("line " + text);
    }
    void AppendMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        Events.push_back("append" + text);
    }
    void AddWarning(const Text& shown) override
    {
        const std::string text = shown.English();
        Events.push_back("warning " + text);
    }
    void ClearMessages() override { }
    void ProcessPendingEvents() override { Events.push_back("events"); }
    void BeginBusy() override { Events.push_back("busy"); }
    void EndBusy() override { Events.push_back("normal"); }
    Strings Events;
};

using GameKey = std::tuple<int, int, DateTime, DateTime, int, GameStatus, bool, bool>;

GameKey KeyOf(const Game& g)
{
    return { g.HomeTeam, g.AwayTeam, g.Date, g.Time, g.Location, g.Status, g.HomeClash,
        g.AwayClash };
}

class AssigningTimes : public HandMadeLeague {
protected:
    AssigningTimes()
    {
        User.Clock.Set(Date(2004, 1, 1));
        Data.Games.Clear();
    }

    void Pair(int rounds)
    {
        Data.Games.RoundCount = rounds;
        PairAllRounds(Data);
    }

    void AddTimeRows(const Strings& times)
    {
        for (const std::string& time : times)
            Data.AppendTime(time);
    }

    // A calendar period over the given weekdays with the given playing times (texts, which
    // need not be in the times table) and, on each of those days, counts[j] games at time
    // index j: 0 is "Any Time", then one per time; -1 leaves a cell blank.
    void AddPeriod(DateTime from, DateTime to, const std::vector<int>& days, const Strings& times,
        const std::vector<int>& counts)
    {
        Data.Periods().CreateEditPeriod();
        CalendarPeriod& p = *Data.Periods().EditPeriod();
        p.FromDate = from;
        p.ToDate = to;
        p.SetTimeCount(static_cast<int>(times.size()));
        for (std::size_t k = 0; k < times.size(); ++k)
            p.Times(static_cast<int>(k) + 1) = StrToTimeOrZero(times[k]);
        for (const int day : days) {
            for (std::size_t j = 0; j < counts.size(); ++j) {
                p.GameCounts(day, static_cast<int>(j)) = counts[j];
                if (counts[j] > 0)
                    p.GameDays.Include(day);
            }
        }
        Data.AppendEditPeriod();
    }

    void SetMoment(int round, int game, DateTime date, DateTime time)
    {
        Data.Games.SetDate(round, game, date);
        Data.Games.SetTime(round, game, time);
    }

    std::vector<GameKey> Snapshot()
    {
        std::vector<GameKey> games;
        for (int r = 1; r <= Data.Games.StoredRounds(); ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                games.push_back(KeyOf(Data.Games(r, g)));
        return games;
    }

    std::multiset<Pairing> PairingsOf(int round)
    {
        std::multiset<Pairing> pairings;
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
            pairings.insert({ Data.Games.GetHomeTeam(round, g), Data.Games.GetAwayTeam(round, g) });
        return pairings;
    }

    bool InDateTimeOrder(int round)
    {
        for (int g = 2; g <= Data.Games.GamesPerRound; ++g) {
            const auto before
                = std::pair(Data.Games.GetDate(round, g - 1), Data.Games.GetTime(round, g - 1));
            if (std::pair(Data.Games.GetDate(round, g), Data.Games.GetTime(round, g)) < before)
                return false;
        }
        return true;
    }

    const Strings& Lines() const { return User.Recorder.Lines(); }

    TimeAssigner Summary { Data };

private:
};

TEST_F(AssigningTimes, InOrderFillsPlacesInGameOrderAndStopsWhenTheyRunOut)
{
    // Eight teams, four games a round; two places at each time of two Saturdays: eight places
    // for twelve games. A Manual game keeps its own date but uses up a place.
    SetTeams(8);
    AddTimeRows({ "10:00", "14:00" });
    AddPeriod(Sat6, Sat6 + 7, { Saturday }, { "10:00", "14:00" }, { -1, 2, 2 });
    Pair(3);
    Data.Games.SetStatus(1, 2, GameStatus::Manual);
    SetMoment(1, 2, Date(2004, 2, 1), 0);
    SetMoment(3, 1, Date(2004, 5, 1), Time(9, 0)); // Auto: cleared and beyond the places
    Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
    Summary.AssignTimes(User.Ports());

    const DateTime a = Sat6 + Time(10, 0), b = Sat6 + Time(14, 0);
    const DateTime c = Sat6 + 7 + Time(10, 0), d = Sat6 + 7 + Time(14, 0);
    const std::vector<DateTime> expected = { a, Date(2004, 2, 1), b, b, c, c, d, d, 0, 0, 0, 0 };
    std::vector<DateTime> moments;
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 4; ++g)
            moments.push_back(Data.Games.GetDateTime(r, g));
    EXPECT_EQ(moments, expected);
    // Games left without a place are said, with their number.
    EXPECT_EQ(Lines(),
        (Strings { "Assigning times... completed.", "Warning - 4 games have no playing date." }));
    EXPECT_EQ(Summary.ClashCount(), 0);
    EXPECT_EQ(Summary.RepairPasses(), 1);
}

TEST_F(AssigningTimes, ASkippedByeUsesNoPlace)
{
    // Three teams and the bye; one place on each Saturday.
    struct Case {
        bool skipByes;
        std::vector<int> saturdays; // by round and game; 0 = no date
    };
    const Case cases[] = {
        { true, { 1, 0, 2, 0, 3, 0 } },
        { false, { 1, 2, 3, 4, 5, 6 } },
    };
    for (const Case& c : cases) {
        Data.ResetDocument();
        SetTeams(3);
        AddTimeRows({ "10:00" });
        AddPeriod(Sat6, Sat6 + 70, { Saturday }, { "10:00" }, { -1, 1 });
        // The bye's game is game 2 of every round.
        SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 2, 3 }, { 1, 4 } } });
        Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
        Data.Games.GenerateSettings.SkipByes = c.skipByes;
        Summary.AssignTimes(User.Ports());
        std::vector<int> saturdays;
        for (int r = 1; r <= 3; ++r) {
            for (int g = 1; g <= 2; ++g) {
                const DateTime date = Data.Games.GetDate(r, g);
                saturdays.push_back(date == 0 ? 0 : static_cast<int>(date - Sat6) / 7 + 1);
                EXPECT_EQ(Data.Games.GetTime(r, g), date == 0 ? 0 : Time(10, 0));
            }
        }
        EXPECT_EQ(saturdays, c.saturdays) << c.skipByes;
    }
}

TEST_F(AssigningTimes, ClashRulesFollowTheMomentAndTheDaysBetweenGames)
{
    // Team 1 plays game 1 of both rounds; its flag in round 1 is the game's HomeClash. The
    // other games lie far apart.
    struct Case {
        int days;
        DateTime date1, time1, date2, time2;
        bool clash;
        GameStatus status2 = GameStatus::Auto;
    };
    const DateTime sun = Sat6 + 1, mon = Sat6 + 2;
    const Case cases[] = {
        { 0, Sat6, Time(10, 0), Sat6, Time(10, 0), true },
        { 0, Sat6, Time(10, 0), Sat6, Time(14, 0), false }, // same day, other time
        { 2, Sat6, Time(10, 0), sun, Time(14, 0), true }, // consecutive days
        { 2, Sat6, Time(10, 0), mon, Time(10, 0), false }, // two days apart
        { 0, Sat6, 0, Sat6, 0, false }, // no time: only the days between games count
        { 1, Sat6, 0, Sat6, Time(14, 0), true },
        { 6, 0, 0, Sat6, Time(10, 0), false }, // neither date nor time never clashes
        { 6, 0, 0, 0, 0, false },
        { 0, Sat6, Time(10, 0), Sat6, Time(10, 0), true,
            GameStatus::Cancelled }, // status is not read
        { 0, Sat6, Time(10, 0), Sat6, Time(10, 0), true, GameStatus::Deleted },
    };
    SetTeams(4);
    for (const Case& c : cases) {
        SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } } });
        Data.Games.GenerateSettings.DaysBetweenGames = c.days;
        SetMoment(1, 1, c.date1, c.time1);
        SetMoment(2, 1, c.date2, c.time2);
        Data.Games.SetStatus(2, 1, c.status2);
        SetMoment(1, 2, Date(2005, 1, 1), Time(10, 0));
        SetMoment(2, 2, Date(2006, 1, 1), Time(10, 0));
        Data.Games.SetHomeClash(1, 2, true); // cleared: no clash
        Data.Games.SetAwayClash(2, 2, true); // the last round keeps its flags
        Summary.MarkClashes();
        EXPECT_EQ(Data.Games.GetHomeClash(1, 1), c.clash)
            << c.days << " " << c.date1 << " " << c.time1;
        EXPECT_FALSE(Data.Games.GetAwayClash(1, 1)); // team 2's next game is a year later
        EXPECT_FALSE(Data.Games.GetHomeClash(1, 2));
        EXPECT_TRUE(Data.Games.GetAwayClash(2, 2));
    }
}

TEST_F(AssigningTimes, MarkClashesFlagsEachTeamOfTheGame)
{
    SetTeams(4);
    SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 4, 1 }, { 3, 2 } } });
    SetMoment(1, 1, Sat6, Time(10, 0)); // team 1 and team 2
    SetMoment(1, 2, Sat6 + 7, Time(10, 0)); // team 3 and team 4
    SetMoment(2, 1, Sat6, Time(10, 0)); // team 1 again: clash for the home team of (1, 1)
    SetMoment(2, 2, Sat6 + 7, Time(10, 0)); // team 4 again: clash for the away team of (1, 2)
    SetMoment(3, 1, Sat6 + 14, Time(10, 0));
    SetMoment(3, 2, Sat6 + 7, Time(10, 0)); // team 2, home in (2, 2), at the same moment
    Summary.MarkClashes();
    const std::vector<std::pair<bool, bool>> expected = { { true, false }, { false, true },
        { false, false }, { true, false }, { false, false }, { false, false } };
    std::vector<std::pair<bool, bool>> flags;
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            flags.emplace_back(Data.Games.GetHomeClash(r, g), Data.Games.GetAwayClash(r, g));
    EXPECT_EQ(flags, expected);
}

// A hand-made game can give a team two games at one date and time in rounds far apart.
TEST_F(AssigningTimes, MarkClashesMarksATeamBookedTwiceAtOnceInAnyRound)
{
    struct Case {
        const char* name;
        DateTime date;
        DateTime time;
        GameStatus status;
        // HomeTwice and AwayTwice of games (1, 1), (1, 2) and (3, 2).
        std::vector<std::pair<bool, bool>> twice;
    };
    const std::vector<std::pair<bool, bool>> none(3, { false, false });
    const std::vector<Case> cases = {
        { "apart", Sat6 + 14, Time(14, 0), GameStatus::Auto, none },
        { "team 2 twice", Sat6, Time(10, 0), GameStatus::Manual,
            { { false, true }, { false, false }, { false, true } } },
        { "team 3 twice", Sat6, Time(14, 0), GameStatus::Auto,
            { { false, false }, { true, false }, { true, false } } },
        { "a cancelled game is not played", Sat6, Time(10, 0), GameStatus::Cancelled, none },
        { "a deleted game is not played", Sat6, Time(10, 0), GameStatus::Deleted, none },
    };
    SetTeams(4);
    for (const Case& c : cases) {
        SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 4, 1 }, { 3, 2 } } });
        for (int r = 1; r <= 3; ++r)
            for (int g = 1; g <= 2; ++g)
                SetMoment(r, g, Sat6 + 7 * (r - 1), g == 1 ? Time(10, 0) : Time(14, 0));
        SetMoment(3, 2, c.date, c.time); // team 3 at home to team 2
        Data.Games.SetStatus(3, 2, c.status);
        Summary.MarkClashes();
        const std::vector<std::pair<bool, bool>> twice
            = { { Data.Games(1, 1).HomeTwice, Data.Games(1, 1).AwayTwice },
                  { Data.Games(1, 2).HomeTwice, Data.Games(1, 2).AwayTwice },
                  { Data.Games(3, 2).HomeTwice, Data.Games(3, 2).AwayTwice } };
        EXPECT_EQ(twice, c.twice) << c.name;
        const bool marked = c.twice != none;
        EXPECT_EQ(Data.Games.HasClash(3, 2), marked) << c.name;
        EXPECT_EQ(StatusColumnText(Data.Games, 3, 2).starts_with("!"), marked) << c.name;
        for (int r = 1; r <= 3; ++r)
            for (int g = 1; g <= 2; ++g)
                EXPECT_FALSE(Data.Games.GetHomeClash(r, g) || Data.Games.GetAwayClash(r, g))
                    << c.name << ": rounds 1 and 3 do not meet under the rule of rounds in a row";
    }
}

// Two games of one date without a time of day may follow each other: no mark.
TEST_F(AssigningTimes, GamesWithoutATimeOfDayAreNotMarkedAsBookedTwice)
{
    SetTeams(4);
    SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 4, 1 }, { 3, 2 } } });
    SetMoment(1, 1, Sat6, 0);
    SetMoment(3, 2, Sat6, 0);
    Summary.MarkClashes();
    EXPECT_FALSE(Data.Games.HasClash(1, 1));
    EXPECT_FALSE(Data.Games.HasClash(3, 2));
}

TEST_F(AssigningTimes, ManualClearsAutoGamesAndReportsNothing)
{
    for (const bool places : { true, false }) {
        Data.ResetDocument();
        Data.Games.Clear();
        SetTeams(4);
        AddTimeRows({ "10:00" });
        if (places)
            AddPeriod(Sat6, Sat6, { Saturday }, { "10:00" }, { -1, 4 });
        Pair(3);
        for (int r = 1; r <= 3; ++r)
            for (int g = 1; g <= 2; ++g)
                SetMoment(r, g, Sat6, Time(10, 0)); // every team clashes with itself
        Data.Games.SetStatus(1, 1, GameStatus::Manual);
        Data.Games.SetStatus(1, 2, GameStatus::Cancelled);
        Data.Games.SetStatus(2, 1, GameStatus::Deleted);
        Data.Games.SetStatus(2, 2, GameStatus::Manual);
        Data.Games.GenerateSettings.TimeType = TimeAssignment::Manual;
        User.Recorder.ClearMessages();
        int shown = 0;
        Summary.OnShowProgress = [&shown] { ++shown; };
        Summary.AssignTimes(User.Ports());

        EXPECT_EQ(shown, 1);
        for (int r = 1; r <= 3; ++r) {
            for (int g = 1; g <= 2; ++g) {
                const bool kept = Data.Games.GetStatus(r, g) != GameStatus::Auto;
                EXPECT_EQ(Data.Games.GetDateTime(r, g), kept ? Sat6 + Time(10, 0) : 0) << r << g;
            }
        }
        EXPECT_EQ(Summary.ClashCount(), 0);
        EXPECT_EQ(Summary.RepairPasses(), 0);
        EXPECT_TRUE(User.Recorder.Warnings().empty());
        EXPECT_EQ(Lines(), places ? Strings { "Assigning times... completed." } : Strings {});
    }
}

TEST_F(AssigningTimes, NoPlacesMeansNoProgressLineForAnyMethod)
{
    SetTeams(4);
    AddTimeRows({ "10:00" });
    Pair(3);
    SetMoment(1, 1, Sat6, Time(10, 0));
    for (const TimeAssignment method : { TimeAssignment::Fair, TimeAssignment::InOrder }) {
        Data.Games.GenerateSettings.TimeType = method;
        Summary.AssignTimes(User.Ports());
        EXPECT_EQ(Data.Games.GetDateTime(1, 1), 0);
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(AssigningTimes, ThePassRunsUnderTheBusyCursorAfterPendingEvents)
{
    SetTeams(4);
    SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } } });
    AddTimeRows({ "10:00" });
    // Every game at one moment: both teams of each round-1 game clash, and no exchange helps.
    AddPeriod(Sat6, Sat6, { Saturday }, { "10:00" }, { -1, 4 });
    Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
    TEventLog log;
    Summary.OnShowProgress = [&log] { log.Events.push_back("show"); };
    Summary.AssignTimes({ log, log, log });
    EXPECT_EQ(log.Events,
        (Strings { "show", "events", "busy", "line Assigning times...", "normal",
            "append completed.", "warning 4 time clashes were detected." }));
}

TEST_F(AssigningTimes, OnePassRepairsAClashByMovingThePairingForward)
{
    // Six teams, five playing times on one Saturday, two places at 14:00: game 3 of round 1
    // and game 1 of round 2 share 14:00, and team 3 plays in both.
    SetTeams(6);
    const Strings times = { "10:00", "12:00", "14:00", "16:00", "18:00" };
    AddTimeRows(times);
    AddPeriod(Sat6, Sat6, { Saturday }, times, { -1, 1, 1, 2, 1, 1 });
    SetRounds({ { { 5, 6 }, { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 5 }, { 4, 6 } } });
    Data.Games.SetLocation(1, 1, 11);
    Data.Games.SetLocation(1, 3, 13);
    Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
    Summary.AssignTimes(User.Ports());

    EXPECT_EQ(Summary.RepairPasses(), 1);
    EXPECT_EQ(Summary.ClashCount(), 0);
    EXPECT_TRUE(User.Recorder.Warnings().empty());
    // The pairings and locations of games 1 and 3 changed places; dates and times stayed.
    EXPECT_EQ(KeyOf(Data.Games(1, 1)),
        GameKey(3, 4, Sat6, Time(10, 0), 13, GameStatus::Auto, false, false));
    EXPECT_EQ(KeyOf(Data.Games(1, 3)),
        GameKey(5, 6, Sat6, Time(14, 0), 11, GameStatus::Auto, false, false));
}

TEST_F(AssigningTimes, AClashThatComesBackThreeTimesEndsTheRepair)
{
    // Four teams: whichever round-1 pairing lies at the shared 14:00, one of its teams plays
    // at 14:00 in round 2 too. Each pass exchanges the pairings, so the last pass decides.
    SetTeams(4);
    const Strings times = { "10:00", "14:00", "16:00" };
    AddTimeRows(times);
    AddPeriod(Sat6, Sat6, { Saturday }, times, { -1, 1, 2, 1 });
    SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } } });
    Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
    Summary.AssignTimes(User.Ports());

    EXPECT_EQ(Summary.RepairPasses(), 4);
    EXPECT_EQ(Summary.ClashCount(), 1);
    EXPECT_EQ(User.Recorder.Warnings(), (Strings { "1 time clash was detected." }));
    EXPECT_EQ(PairingsOf(1), (std::multiset<Pairing> { { 1, 2 }, { 3, 4 } }));
    EXPECT_EQ(Data.Games.GetHomeTeam(1, 1), 1);
}

TEST_F(AssigningTimes, TheRepairStopsAtZeroAtTheThirdReturnOfTheBestOrAfter101Passes)
{
    // Six teams, every game Manual so that the repair moves nothing: after each pass the
    // test puts as many round-1 games on their team's round-2 moment as the script asks.
    struct Case {
        std::function<int(int)> clashes; // by pass number
        int passes;
        Strings warnings;
    };
    const auto script = [](std::vector<int> counts) {
        return
            [counts](int pass) { return counts[std::min<std::size_t>(pass, counts.size()) - 1]; };
    };
    const Case cases[] = {
        { script({ 0 }), 1, {} },
        { script({ 2, 2, 2, 2 }), 4, { "2 time clashes were detected." } },
        { script({ 2, 3, 2, 3, 2, 3, 2 }), 7, { "2 time clashes were detected." } },
        { script({ 3, 2, 1, 1, 1, 1 }), 6, { "1 time clash was detected." } },
        { [](int pass) { return pass == 1 ? 1 : 2 + pass % 2; }, 101,
            { "3 time clashes were detected." } },
    };
    SetTeams(6);
    AddTimeRows({ "10:00" });
    AddPeriod(Sat6, Sat6, { Saturday }, { "10:00" }, { -1, 6 });
    Data.Games.GenerateSettings.TimeType = TimeAssignment::InOrder;
    // Round 2's games at X, Y, Z; round 1's game g meets its team's round-2 moment at
    // match[g] (team 1 at X, team 3 at X, team 5 at Y), or lies apart on its own Sunday.
    const DateTime match[] = { 0, Sat6 + Time(10, 0), Sat6 + Time(10, 0), Sat6 + Time(11, 0) };
    for (const Case& c : cases) {
        User.Recorder.ClearMessages();
        const auto before = User.Recorder.Warnings().size();
        SetRounds({ { { 1, 2 }, { 3, 4 }, { 5, 6 } }, { { 1, 3 }, { 2, 5 }, { 4, 6 } } });
        for (int r = 1; r <= 2; ++r)
            for (int g = 1; g <= 3; ++g)
                Data.Games.SetStatus(r, g, GameStatus::Manual);
        SetMoment(2, 1, Sat6, Time(10, 0));
        SetMoment(2, 2, Sat6, Time(11, 0));
        SetMoment(2, 3, Sat6, Time(12, 0));
        Summary.AfterRepairPass = [&](int pass) {
            const int count = c.clashes(pass);
            for (int g = 1; g <= 3; ++g) {
                const DateTime moment = g <= count ? match[g] : Sat6 + g + Time(10, 0);
                SetMoment(1, g, DateOf(moment), moment - DateOf(moment));
            }
        };
        Summary.AssignTimes(User.Ports());
        EXPECT_EQ(Summary.RepairPasses(), c.passes);
        const Strings warnings(
            User.Recorder.Warnings().begin() + before, User.Recorder.Warnings().end());
        EXPECT_EQ(warnings, c.warnings) << c.passes;
    }
}

TEST_F(AssigningTimes, FairLeavesEveryRoundInDateThenTimeOrderWithItsOwnPairings)
{
    // Ten teams, five games a Saturday at three times: each round on its own Saturday.
    SetTeams(10);
    const Strings times = { "10:00", "12:00", "14:00" };
    AddTimeRows(times);
    AddPeriod(Sat6, Sat6 + 7 * 20, { Saturday }, times, { -1, 2, 2, 1 });
    Pair(9);
    std::vector<std::multiset<Pairing>> pairings(10);
    for (int r = 1; r <= 9; ++r)
        pairings[r] = PairingsOf(r);
    ScheduleView& schedule = Data.Schedule;
    schedule.SetOrderBy("HomeTeam");
    const int orders = schedule.OrderCount();
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    Summary.AssignTimes(User.Ports());

    for (int r = 1; r <= 9; ++r) {
        EXPECT_TRUE(InDateTimeOrder(r)) << r;
        EXPECT_EQ(PairingsOf(r), pairings[r]) << r;
        for (int g = 1; g <= 5; ++g)
            EXPECT_EQ(Data.Games.GetDate(r, g), Sat6 + 7 * (r - 1));
    }
    EXPECT_EQ(Lines(), (Strings { "Assigning times... completed." }));
    // The rows are the caller's: the pass neither writes nor sorts them.
    EXPECT_EQ(schedule.OrderBy(), "HomeTeam");
    EXPECT_EQ(schedule.OrderCount(), orders);
    EXPECT_EQ(schedule.Count(), 0);
}

TEST_F(AssigningTimes, FairReordersAFilteredTableWithoutLosingGames)
{
    SetTeams(6);
    const Strings times = { "10:00", "12:00" };
    AddTimeRows(times);
    AddPeriod(Sat6, Sat6 + 7 * 10, { Saturday }, times, { -1, 1, 2 });
    Pair(5);
    std::vector<std::multiset<Pairing>> pairings(6);
    for (int r = 1; r <= 5; ++r)
        pairings[r] = PairingsOf(r);
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.RoundNo == 2; };
    Data.Schedule.SetFiltered(true);
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    Summary.AssignTimes(User.Ports());

    for (int r = 1; r <= 5; ++r) {
        EXPECT_TRUE(InDateTimeOrder(r)) << r;
        EXPECT_EQ(PairingsOf(r), pairings[r]) << r;
    }
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), 0);
    Data.Schedule.SetFiltered(false);
    Data.ScheduleFilterTest = nullptr;
}

TEST_F(AssigningTimes, CountTimesCountsEveryDatedGameInTheColumnOfItsTime)
{
    // Times 10:00, a blank row and 14:00: T = 3 and "Any Time" is column 4; the blank row
    // matches nothing, and 16:00 is no playing time.
    SetTeams(3);
    AddTimeRows({ "10:00", "", "14:00" });
    SetRounds({ { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 2, 3 }, { 1, 4 } } });
    SetMoment(1, 1, Sat6, Time(10, 0));
    SetMoment(1, 2, Sat6, 0); // bye, any time
    SetMoment(2, 1, Sat6 + 7, Time(14, 0));
    Data.Games.SetStatus(2, 1, GameStatus::Cancelled);
    SetMoment(2, 2, Sat6 + 7, Time(16, 0)); // left out
    SetMoment(3, 1, 0, Time(10, 0)); // no date: not counted
    SetMoment(3, 2, Sat6 + 14, Time(10, 0));
    Data.Games.SetStatus(3, 2, GameStatus::Deleted);

    Summary.LoadTimes();
    EXPECT_EQ(Summary.TimeCount(), 3);
    EXPECT_EQ(Summary.TimeIndex(0), 4);
    EXPECT_EQ(Summary.TimeIndex(Time(14, 0)), 3);
    EXPECT_EQ(Summary.TimeIndex(Time(16, 0)), 0);

    TeamTotals totals(Data.Games.TeamCount + 1, 4);
    totals.Add(1, 2, 7); // cleared first
    Summary.SetTotals(&totals);
    Summary.CountTimes(Data.Games.RoundCount);
    Summary.SetTotals(nullptr);
    const std::vector<std::vector<int>> expected = {
        { 2, 0, 1, 0 }, // T1: (1, 1) and (3, 2) at 10:00, (2, 1) at 14:00
        { 1, 0, 0, 0 }, // T2: (1, 1)
        { 0, 0, 1, 1 }, // T3: (2, 1) at 14:00, (1, 2) at any time
        { 1, 0, 0, 1 }, // the bye team: (3, 2) and (1, 2)
        { 2, 0, 1, 1 }, // all teams
    };
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(totals.Value(row, column), expected[row - 1][column - 1])
                << row << "," << column;
}

TEST_F(AssigningTimes, AHundredPlayingTimesHaveTheirColumns)
{
    Strings times;
    for (int k = 1; k <= 100; ++k)
        times.push_back(TimeToText(Time(k / 6, (k % 6) * 10), Data.Formats));
    AddTimeRows(times);
    std::vector<int> counts(101, 1);
    counts[0] = -1;
    AddPeriod(Sat6, Sat6, { Saturday }, times, counts);
    SetTeams(4);
    Pair(3);
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    Summary.AssignTimes(User.Ports());
    Summary.LoadTimes();
    EXPECT_EQ(Summary.TimeCount(), 100);
    EXPECT_EQ(Summary.TimeIndex(StrToTimeOrZero(times[99])), 100);
    EXPECT_EQ(Summary.TimeIndex(0), 101);
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            EXPECT_EQ(Data.Games.GetDate(r, g), Sat6);
}

TEST_F(AssigningTimes, FairRunsPastGamesAtATimeThatIsNoLongerAPlayingTime)
{
    // The calendar still has 16:00, the times table does not. A Manual game at 16:00 is
    // counted nowhere; the Auto games at 16:00 find no column and stay in the pool.
    SetTeams(4);
    AddTimeRows({ "10:00" });
    AddPeriod(Sat6, Sat6 + 14, { Saturday }, { "10:00", "16:00" }, { -1, 1, 1 });
    Pair(3);
    Data.Games.SetStatus(2, 2, GameStatus::Manual);
    SetMoment(2, 2, Sat6 + 7, Time(16, 0));
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    EXPECT_NO_THROW(Summary.AssignTimes(User.Ports()));
    EXPECT_EQ(Data.Games.GetDateTime(2, 2), Sat6 + 7 + Time(16, 0));
    // Round 1 in date order: the game left without a date comes first.
    EXPECT_EQ(Data.Games.GetDateTime(1, 1), 0);
    EXPECT_EQ(Data.Games.GetDateTime(1, 2), Sat6 + Time(10, 0));
    // The games left in the pool are said.
    EXPECT_EQ(Lines(),
        (Strings { "Assigning times... completed.", "Warning - 2 games have no playing date." }));
}

// Leagues of every shape against the plain form: every method, with and without Skip byes and
// days between games, hand-changed games with and without dates, calendars with "Any Time"
// cells, times that are no playing times, and too few places.
TEST_F(AssigningTimes, AgreesWithThePlainFormOnVariedLeagues)
{
    struct League {
        int teams;
        int rounds;
        TimeAssignment method;
        bool skipByes;
        int days;
    };
    const League leagues[] = {
        { 4, 3, TimeAssignment::Fair, false, 0 },
        { 4, 6, TimeAssignment::InOrder, false, 2 },
        { 5, 10, TimeAssignment::Fair, true, 1 },
        { 5, 5, TimeAssignment::InOrder, true, 3 },
        { 6, 10, TimeAssignment::Fair, false, 2 },
        { 7, 7, TimeAssignment::Manual, true, 2 },
        { 8, 14, TimeAssignment::Fair, true, 0 },
        { 9, 9, TimeAssignment::InOrder, false, 6 },
        { 10, 18, TimeAssignment::Fair, false, 3 },
        { 13, 13, TimeAssignment::Fair, true, 2 },
        { 16, 15, TimeAssignment::InOrder, false, 1 },
        { 20, 38, TimeAssignment::Fair, false, 2 },
        { 21, 21, TimeAssignment::Fair, false, 4 },
        { 31, 31, TimeAssignment::InOrder, true, 2 },
        { 40, 20, TimeAssignment::Fair, true, 0 },
        { 60, 59, TimeAssignment::Fair, false, 2 },
        { 59, 40, TimeAssignment::InOrder, true, 5 },
        { 12, 30, TimeAssignment::Fair, true, 6 },
    };
    const Strings timePool = { "09:00", "10:30", "13:00", "15:00", "17:30" };
    std::mt19937 random(20040306);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    // Both forms must find the table's date order kept by insertion, not built by a sort.
    Data.Schedule.SetOrderBy("RoundNo;Date;IntTime");
    Data.Schedule.SetOrderBy("");
    Summary.StableRoundTies = true;

    for (const League& league : leagues) {
        SCOPED_TRACE(std::to_string(league.teams) + " teams, " + std::to_string(league.rounds)
            + " rounds, method " + std::to_string(static_cast<int>(league.method)));
        Data.ResetDocument();
        Data.Games.Clear();
        SetTeams(league.teams);
        Strings times;
        for (const std::string& time : timePool)
            if (pick(0, 2) != 0 || times.empty())
                times.push_back(time);
        AddTimeRows(times);
        if (pick(0, 3) == 0)
            times.push_back("19:00"); // in the calendar only
        const int weeks = pick(league.rounds / 3 + 1, league.rounds + 2);
        std::vector<int> days;
        for (int d = 1; d <= 7; ++d)
            if (pick(0, 3) == 0)
                days.push_back(d);
        if (days.empty())
            days.push_back(Saturday);
        std::vector<int> counts(times.size() + 1);
        for (int& count : counts)
            count = pick(-1, 1 + Data.Games.GamesPerRound / 3);
        AddPeriod(Sat6, Sat6 + 7 * weeks, days, times, counts);
        if (pick(0, 2) == 0)
            AddPeriod(Sat6 + 3, Sat6 + 3 + 7 * weeks, { Sunday }, times, counts);

        Data.Games.GenerateSettings.TimeType = league.method;
        Data.Games.GenerateSettings.SkipByes = league.skipByes;
        Data.Games.GenerateSettings.DaysBetweenGames = league.days;
        Pair(league.rounds);
        for (int r = 1; r <= Data.Games.RoundCount; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                Data.Games.SetLocation(r, g, pick(1, 5));
                const int roll = pick(0, 99);
                if (roll < 12) {
                    Data.Games.SetStatus(r, g,
                        roll < 6       ? GameStatus::Manual
                            : roll < 9 ? GameStatus::Cancelled
                                       : GameStatus::Deleted);
                    if (roll % 3 != 0)
                        SetMoment(r, g, Sat6 + pick(0, 7 * weeks),
                            roll % 3 == 1 ? StrToTimeOrZero(
                                times[pick(0, static_cast<int>(times.size()) - 1)])
                                          : 0);
                } else if (roll < 20) {
                    SetMoment(r, g, Sat6 + pick(0, 30), Time(10, 30)); // Auto: cleared
                }
            }
        }
        const auto start = Snapshot();
        std::vector<Game> saved;
        for (int r = 1; r <= Data.Games.StoredRounds(); ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                saved.push_back(Data.Games(r, g));

        ReferenceTimeSummary reference(Data);
        reference.AssignTimes(User.Ports());
        reference.MarkClashes();
        const auto expected = Snapshot();
        const Strings expectedLines = Lines();

        std::size_t k = 0;
        for (int r = 1; r <= Data.Games.StoredRounds(); ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                Data.Games(r, g) = saved[k++];
        ASSERT_EQ(Snapshot(), start);
        User.Recorder.ClearMessages();
        Summary.AssignTimes(User.Ports());
        Summary.MarkClashes();

        EXPECT_EQ(Snapshot(), expected);
        EXPECT_EQ(Lines(), expectedLines);
        EXPECT_EQ(Summary.ClashCount(), reference.ClashCount);
        EXPECT_EQ(Summary.RepairPasses(), reference.RepairPasses);
        User.Recorder.ClearMessages();
    }
}

} // namespace
