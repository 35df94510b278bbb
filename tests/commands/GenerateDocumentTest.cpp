#include "commands/DocumentCommands.h"

#include "document/DatePeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/TimeAssignment.h"
#include "support/LeagueFixture.h"
#include "support/ProgressRecorder.h"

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
        auto dialog = [](TGenerateDialogLogic& logic) {
            logic.FormShow();
            logic.chkAutoRoundsClick(false);
            logic.spnRoundsExit("30");
            logic.cbxTimeTypeChange(ttFair);
            logic.cbxLocationTypeChange(ltFair);
            logic.btnOKClick();
            return true;
        };
        if (sortInTable) {
            GenerateSchedule(Engine, Dialog, dialog);
            RebuildScheduleTable(*Engine.TimeSummary);
        } else {
            GenerateScheduleDocument(Engine, Dialog, dialog);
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
    TGenerateDialogLogic Dialog;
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
    auto dialog = [](TGenerateDialogLogic& logic) {
        logic.FormShow();
        logic.cbxTimeTypeChange(ttFair);
        logic.cbxLocationTypeChange(ltFair);
        logic.btnOKClick();
        return true;
    };
    EXPECT_THROW(GenerateScheduleDocument(Engine, Dialog, dialog), std::runtime_error);
    EXPECT_FALSE(Engine.TimeSummary->ScheduleTableFollows);
    ASSERT_GT(RoundCount * GamesPerRound, 0);
    EXPECT_EQ(Data.ScheduleData.RecordCount(), RoundCount * GamesPerRound);
}
