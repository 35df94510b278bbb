#include "base/Exceptions.h"
#include "commands/DocumentCommands.h"

#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "support/LeagueFixture.h"
#include "support/ProgressRecorder.h"

#include <optional>
#include <sstream>
#include <stdexcept>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

namespace {

const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

} // namespace

// The Fair method orders each round by date and time, as the grid's table would list the games:
// the table makes that order by its own sort the first time and keeps it by placing rows after
// their equals from then on. Three games share each date and time here, so the two differ.
class GenerateDocument : public LeagueFixture {
protected:
    GenerateDocument()
    {
        NumberedTeams(13);
        AddLocations({ "North", "South", "East", "West" });
        AddTimes({ "17:00", "6:30pm" });
        CalendarPeriod& p = NewPeriod(
            EncodeDate(2027, 3, 6), 21, { EncodeTime(17, 0, 0, 0), EncodeTime(18, 30, 0, 0) });
        for (const int day : { 4, 7 }) {
            p.GameCounts(day, 1) = 3;
            p.GameCounts(day, 2) = 3;
            p.GameDays.Include(day);
        }
        RecordPeriod();
    }

    void SetStore(const std::vector<Game>& games)
    {
        auto game = games.begin();
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                Data.Games(r, g) = *game++;
    }

    std::vector<Game> Store()
    {
        std::vector<Game> games;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                games.push_back(Data.Games(r, g));
        return games;
    }

    // Generates as the program does and returns each round's games as the table's date order
    // lists them when written with the games as they stood before the rounds were ordered.
    std::vector<std::vector<Game>> Generate()
    {
        GenerateRequest request = StoredGenerateRequest(Data);
        request.AutoRounds = false;
        request.Rounds = 30;
        request.TimeMethod = TimeAssignment::Fair;
        request.LocationMethod = LocationAssignment::Fair;
        // The store after the last repair pass is the store the rounds are ordered from.
        std::vector<Game> before;
        Engine.Times->AfterRepairPass = [this, &before](int) { before = Store(); };
        const bool kept = Data.Schedule.HasOrder(RoundOrderName);
        EXPECT_TRUE(GenerateScheduleDocument(Engine, request, {}, User.Ports()).Succeeded());
        Engine.Times->AfterRepairPass = nullptr;
        EXPECT_FALSE(Engine.Times->StableRoundTies);
        EXPECT_FALSE(Engine.Times->BeforeOrderingRounds);

        // The table's own answer, in a table that has its date order or not as it had then.
        const std::vector<Game> after = Store();
        ScheduleView& table = Data.Schedule;
        const std::string order = table.OrderBy();
        const bool filtered = table.Filtered();
        table.SetFiltered(false);
        table.SetOrderBy("");
        if (!kept)
            table.DeleteOrder(RoundOrderName);
        SetStore(before);
        GamesToTable(Data);
        table.SetOrderBy("RoundNo;Date;IntTime");
        std::vector<std::vector<Game>> rounds(Data.Games.RoundCount + 1);
        for (int row = 0; row < table.Count(); ++row)
            rounds[table[row].RoundNo].push_back(Data.Games(table[row].RoundNo, table[row].GameNo));
        SetStore(after);
        RebuildScheduleTable(Data, *Engine.Times, User.Cursor);
        table.SetOrderBy(order);
        table.SetFiltered(filtered);
        return rounds;
    }

    // Teams, dates and times (the locations are handed out after the ordering).
    std::string Round(const std::vector<Game>& games)
    {
        std::ostringstream text;
        for (const Game& game : games)
            text << int(game.HomeTeam) << '-' << int(game.AwayTeam) << ' ' << game.Date << ' '
                 << game.Time << "; ";
        return text.str();
    }
    std::string Round(int r)
    {
        std::vector<Game> games;
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
            games.push_back(Data.Games(r, g));
        return Round(games);
    }

    std::string AllRounds()
    {
        std::string text;
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            text += Round(r) + '\n';
        return text;
    }

    EngineObjects Engine { Data };
};

TEST_F(GenerateDocument, FairRoundsComeOutAsTheTableWouldSortThem)
{
    // The first generation of a session: the table makes its date order then.
    const std::vector<std::vector<Game>> fresh = Generate();
    ASSERT_TRUE(Data.Schedule.HasOrder(RoundOrderName));
    for (int r = 1; r <= Data.Games.RoundCount; ++r)
        EXPECT_EQ(Round(r), Round(fresh[r])) << r;
    const std::string first = AllRounds();

    // Later ones find it kept, with the grid sorted, filtered and on another row.
    Data.Schedule.SetOrderBy("HomeTeam;Date;IntTime");
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.RoundNo % 2 != 0; };
    Data.Schedule.SetFiltered(true);
    const int orders = Data.Schedule.OrderCount();
    const std::vector<std::vector<Game>> kept = Generate();
    for (int r = 1; r <= Data.Games.RoundCount; ++r)
        EXPECT_EQ(Round(r), Round(kept[r])) << r;
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.OrderBy(), "HomeTeam;Date;IntTime");
    EXPECT_EQ(Data.Schedule.OrderCount(), orders);
    // The two kinds of ties differ here, so both ways are held to something.
    EXPECT_NE(AllRounds(), first);
    Data.Schedule.SetFiltered(false);
    Data.ScheduleFilterTest = nullptr;
}

// A progress that fails when the location pass starts, after the times are in place.
class FailingAtLocations final : public ProgressSink {
public:
    void AddMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        if (text.rfind("Assigning locations", 0) == 0)
            throw std::runtime_error("stopped");
    }
    void AppendMessage(const Text&) override { }
    void AddWarning(const Text&) override { }
    void ClearMessages() override { }
};

TEST_F(GenerateDocument, APassFailingAfterTheTimesLeavesTheGamesInTheTable)
{
    FailingAtLocations failing;
    GenerateRequest request = StoredGenerateRequest(Data);
    request.TimeMethod = TimeAssignment::Fair;
    request.LocationMethod = LocationAssignment::Fair;
    const GenerateResult result
        = GenerateScheduleDocument(Engine, request, {}, User.Ports().WithProgress(failing));
    EXPECT_EQ(result.Stop, GenerateStop::Failed);
    EXPECT_EQ(result.Reason, "stopped");
    EXPECT_THROW(result.RethrowError(), std::runtime_error) << "the pass's own error, unchanged";
    EXPECT_FALSE(Engine.Times->BeforeOrderingRounds);
    ASSERT_GT(Data.Games.RoundCount * Data.Games.GamesPerRound, 0);
    EXPECT_EQ(Data.Schedule.Count(), Data.Games.RoundCount * Data.Games.GamesPerRound);
}

// Cancelled, refused and finished generations as the result reports them.
class GenerateOutcome : public LeagueFixture {
protected:
    EngineObjects Engine { Data };
};

TEST_F(GenerateOutcome, ACancelledDialogChangesNothingButRebuildsTheTable)
{
    Teams(4);
    ASSERT_TRUE(GenerateScheduleDocument(Engine, StoredGenerateRequest(Data), {}, User.Ports())
                    .Succeeded());
    const Game first = Data.Games(1, 1);
    const GenerationSettings settings = Data.Games.GenerateSettings;
    User.Recorder.ClearMessages();
    Data.Schedule.Clear();
    const GenerateResult result = GenerateScheduleDocument(Engine, std::nullopt, {}, User.Ports());
    EXPECT_EQ(result.Stop, GenerateStop::Cancelled);
    EXPECT_TRUE(User.Recorder.Lines().empty());
    EXPECT_EQ(Data.Games.GenerateSettings.Rounds, settings.Rounds);
    EXPECT_EQ(Data.Games(1, 1).HomeTeam, first.HomeTeam);
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_EQ(Data.Schedule.Count(), Data.Games.RoundCount * Data.Games.GamesPerRound);
}

TEST_F(GenerateOutcome, AMidnightPlayingTimeIsRefusedWithItsReason)
{
    Teams(4);
    Saturdays(4, 2);
    Data.Periods().Items(0)->Times(1) = 0;
    Data.BuildDates();
    const GenerateResult result
        = GenerateScheduleDocument(Engine, StoredGenerateRequest(Data), {}, User.Ports());
    EXPECT_EQ(result.Stop, GenerateStop::Refused);
    EXPECT_EQ(result.Reason, GenerateRefusal(Data));
    EXPECT_NE(result.Reason, "");
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_TRUE(User.Recorder.Lines().empty());
    EXPECT_THROW(result.RethrowError(), Error);
}

TEST_F(GenerateOutcome, TheFinishedScheduleIsCounted)
{
    Teams(5);
    AddLocations({ "Park" });
    Saturdays(10, 3);
    GenerateRequest request = StoredGenerateRequest(Data);
    request.TimeMethod = TimeAssignment::InOrder;
    request.LocationMethod = LocationAssignment::InOrder;
    const GenerateResult result = GenerateScheduleDocument(Engine, request, {}, User.Ports());
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.DoubleBookings, 20);
    EXPECT_EQ(result.Clashes, CountClashes(Data.Games));
    EXPECT_EQ(result.Warnings, std::vector<std::string> { "20 locations are double-booked." });
    EXPECT_EQ(result.ProgressLines, User.Recorder.Lines());
}
