#include "base/Exceptions.h"
#include "commands/DocumentCommands.h"

#include "document/DatePeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/TimeAssignment.h"
#include "support/LeagueFixture.h"
#include "support/ProgressRecorder.h"

#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

} // namespace

// The Fair method orders each round by date and time. Generating a document, it does so without
// writing the schedule table first; the games, the table and its orders must come out as when
// the table is written and sorted, ties included: three games share each date and time here.
class GenerateDocument : public LeagueFixture {
protected:
    GenerateDocument()
    {
        NumberedTeams(13);
        AddLocations({ "North", "South", "East", "West" });
        AddTimes({ "17:00", "6:30pm" });
        TPeriod& p = NewPeriod(
            EncodeDate(2027, 3, 6), 21, { EncodeTime(17, 0, 0, 0), EncodeTime(18, 30, 0, 0) });
        for (const int day : { 4, 7 }) {
            p.GameCounts(day, 1) = 3;
            p.GameCounts(day, 2) = 3;
            p.GameDays.Include(day);
        }
        RecordPeriod();
    }

    // Generates as the program does, the table written and sorted first when sortInTable.
    void Generate(bool sortInTable)
    {
        GenerateRequest request = StoredGenerateRequest();
        request.AutoRounds = false;
        request.Rounds = 30;
        request.TimeMethod = ttFair;
        request.LocationMethod = ltFair;
        if (sortInTable) {
            ASSERT_TRUE(GenerateSchedule(Engine, request).Succeeded());
            RebuildScheduleTable(*Engine.TimeSummary);
        } else {
            ASSERT_TRUE(GenerateScheduleDocument(Engine, request).Succeeded());
        }
        EXPECT_FALSE(Engine.TimeSummary->ScheduleTableFollows);
    }

    // The store and the table's view under each order it keeps, with the current order last.
    std::string Result()
    {
        std::ostringstream text;
        for (int r = 1; r <= RoundCount; ++r)
            for (int g = 1; g <= GamesPerRound; ++g) {
                const TGame& game = Games(r, g);
                text << r << '.' << g << ' ' << int(game.HomeTeam) << '-' << int(game.AwayTeam)
                     << ' ' << game.Date << ' ' << game.Time << ' ' << game.Location << '\n';
            }
        TMemDataSet& table = Data.ScheduleData;
        const std::string current = table.OrderBy();
        for (const std::string& order : { std::string("RoundNo;Date;IntTime"),
                 std::string("Location;Date;IntTime"), current }) {
            table.SetOrderBy(order);
            text << order << ":";
            for (int row = 1; row <= table.RowCount(); ++row)
                text << ' ' << table.DisplayTextAt(row, *Data.SchedRoundNo) << '.'
                     << table.DisplayTextAt(row, *Data.SchedGameNo);
            text << '\n';
        }
        return text.str();
    }

    TEngineObjects Engine;
};

TEST_F(GenerateDocument, FairRoundsComeOutAsTheTableWouldSortThem)
{
    // A new order takes its ties from the creation sort over every row.
    Generate(false);
    const std::string direct = Result();
    Data.ScheduleData.SetOrderBy("");
    Data.ScheduleData.DeleteIndex(RoundOrderName);
    Data.ScheduleData.DeleteIndex("@ORDERBY_Location_Date_IntTime");
    Generate(true);
    const std::string sorted = Result();
    EXPECT_EQ(direct, sorted);

    // A kept order takes the rows as they are posted, with the grid sorted and filtered.
    Data.ScheduleData.SetOrderBy("HomeTeam;Date;IntTime");
    Data.ScheduleFilterTest = [this](TMemDataSet&) { return Data.SchedRoundNo->AsInteger() % 2; };
    Data.ScheduleData.SetFiltered(true);
    Generate(false);
    const std::string keptDirect = Result();
    Generate(true);
    EXPECT_EQ(keptDirect, Result());
    EXPECT_TRUE(Data.ScheduleData.Filtered());
    EXPECT_EQ(Data.ScheduleData.OrderBy(), "HomeTeam;Date;IntTime");
    // The two kinds of ties differ here, so both ways are held to something.
    Data.ScheduleData.SetFiltered(false);
    Data.ScheduleData.SetOrderBy("");
    EXPECT_NE(
        keptDirect.substr(0, keptDirect.find("RoundNo")), direct.substr(0, direct.find("RoundNo")));
}

// A progress that fails when the location pass starts, after the times are in place.
class TFailingAtLocations final : public IProgress {
public:
    void AddMessage(const std::string& text) override
    {
        if (text.rfind("Assigning locations", 0) == 0)
            throw std::runtime_error("stopped");
    }
    void AppendMessage(const std::string&) override { }
    void AddWarning(const std::string&) override { }
    void ClearMessages() override { }
};

TEST_F(GenerateDocument, APassFailingAfterTheTimesLeavesTheGamesInTheTable)
{
    TFailingAtLocations failing;
    TProgressInstaller installed(failing);
    GenerateRequest request = StoredGenerateRequest();
    request.TimeMethod = ttFair;
    request.LocationMethod = ltFair;
    const GenerateResult result = GenerateScheduleDocument(Engine, request);
    EXPECT_EQ(result.Stop, GenerateStop::Failed);
    EXPECT_EQ(result.Reason, "stopped");
    EXPECT_THROW(result.RethrowError(), std::runtime_error) << "the pass's own error, unchanged";
    EXPECT_FALSE(Engine.TimeSummary->ScheduleTableFollows);
    ASSERT_GT(RoundCount * GamesPerRound, 0);
    EXPECT_EQ(Data.ScheduleData.RecordCount(), RoundCount * GamesPerRound);
}

// Cancelled, refused and finished generations as the result reports them.
class GenerateOutcome : public LeagueFixture {
protected:
    TEngineObjects Engine;
};

TEST_F(GenerateOutcome, ACancelledDialogChangesNothingButRebuildsTheTable)
{
    Teams(4);
    ASSERT_TRUE(GenerateScheduleDocument(Engine, StoredGenerateRequest()).Succeeded());
    const TGame first = Games(1, 1);
    const TGenerateSettings settings = GenerateSettings;
    User.Recorder.ClearMessages();
    Data.ScheduleData.EmptyTable();
    const GenerateResult result = GenerateScheduleDocument(Engine, std::nullopt);
    EXPECT_EQ(result.Stop, GenerateStop::Cancelled);
    EXPECT_TRUE(User.Recorder.Lines().empty());
    EXPECT_EQ(GenerateSettings.Rounds, settings.Rounds);
    EXPECT_EQ(Games(1, 1).HomeTeam, first.HomeTeam);
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_EQ(Data.ScheduleData.RecordCount(), RoundCount * GamesPerRound);
}

TEST_F(GenerateOutcome, AMidnightPlayingTimeIsRefusedWithItsReason)
{
    Teams(4);
    Saturdays(4, 2);
    Data.Periods().Items(0)->Times(1) = 0;
    Data.BuildDates();
    const GenerateResult result = GenerateScheduleDocument(Engine, StoredGenerateRequest());
    EXPECT_EQ(result.Stop, GenerateStop::Refused);
    EXPECT_EQ(result.Reason, GenerateRefusal());
    EXPECT_NE(result.Reason, "");
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_TRUE(User.Recorder.Lines().empty());
    EXPECT_THROW(result.RethrowError(), Exception);
}

TEST_F(GenerateOutcome, TheFinishedScheduleIsCounted)
{
    Teams(5);
    AddLocations({ "Park" });
    Saturdays(10, 3);
    GenerateRequest request = StoredGenerateRequest();
    request.TimeMethod = ttInOrder;
    request.LocationMethod = ltInOrder;
    const GenerateResult result = GenerateScheduleDocument(Engine, request);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.DoubleBookings, 20);
    EXPECT_EQ(result.Clashes, CountClashes());
    EXPECT_EQ(result.Warnings, std::vector<std::string> { "20 locations are double-booked." });
    EXPECT_EQ(result.ProgressLines, User.Recorder.Lines());
}
