// The filter window and the summary windows, driven through the main window over the example
// schedule.

#include "base/Values.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/FilterWindow.h"
#include "ui/MainWindow.h"
#include "ui/OverviewWindow.h"
#include "ui/QtConvert.h"
#include "ui/ScheduleGrid.h"
#include "ui/ScheduleModel.h"
#include "ui/SummaryWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

} // namespace

class FilterAndSummaries : public DocumentFixture {
protected:
    FilterAndSummaries()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Window->OpenSchedule(Example);
        Window->UpdateActions();
    }
    ~FilterAndSummaries() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    QAction* Action(const char* name)
    {
        auto* action = Window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    int GridRows() const { return Window->grdSchedule->Model()->rowCount(); }

    // The teams of every game the grid shows, one set per game.
    std::vector<std::set<std::string>> ShownGames()
    {
        std::vector<std::set<std::string>> games;
        for (int row = 0; row < Data.Schedule.Count(); ++row)
            games.push_back({ Data.Schedule[row].HomeTeam, Data.Schedule[row].AwayTeam });
        return games;
    }

    // The number of counted games of the team, home or away, in the game store.
    int GamesOfTeam(int team)
    {
        int count = 0;
        for (int r = 1; r <= Data.Games.RoundCount; ++r) {
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
                const Game& game = Data.Games(r, g);
                count += game.HomeTeam == team || game.AwayTeam == team;
            }
        }
        return count;
    }

    TemporarySettings Settings;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
};

TEST_F(FilterAndSummaries, TheFilterCommandProposesTheScheduleDatesAndATeamNarrowsTheGrid)
{
    ASSERT_TRUE(Data.ScheduleExists);
    ASSERT_TRUE(Action("ActionFilter")->isEnabled());
    const int allGames = GridRows();
    ASSERT_EQ(allGames, Data.Games.RoundCount * Data.Games.GamesPerRound);

    FilterWindow& filter = *Window->filterWindow;
    Action("ActionFilter")->trigger();
    ASSERT_TRUE(filter.isVisible());
    EXPECT_EQ(filter.windowTitle(), "Filters");
    EXPECT_FALSE(filter.isModal());
    // Shown with no box ticked: the dates of the first and last slot are proposed, nothing is
    // filtered yet.
    const GameTimeList& dates = *Data.GameTimes();
    ASSERT_GT(dates.Count(), 0);
    EXPECT_EQ(filter.DateFrom->date(), QDate(1899, 12, 30).addDays(int(dates.Items(0).Date)));
    EXPECT_EQ(filter.DateTo->date(),
        QDate(1899, 12, 30).addDays(int(dates.Items(dates.Count() - 1).Date)));
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), allGames);

    // Choosing a team and ticking its box narrows the grid to that team's games at once.
    const std::string team = Data.TeamNameAt(2);
    filter.SetTeamKey(Data.TeamKeyAt(2));
    filter.chkTeam->setChecked(true);
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), GamesOfTeam(2));
    ASSERT_GT(GridRows(), 0);
    for (const auto& game : ShownGames())
        EXPECT_TRUE(game.count(team)) << team;

    // A from-date after the last playing date leaves nothing (the blank-date games included).
    filter.DateFrom->setDate(filter.DateTo->date().addDays(1));
    filter.chkFromDate->setChecked(true);
    EXPECT_EQ(GridRows(), 0);

    // Hiding removes the filter and unticks every box. The next showing keeps the user's dates,
    // except that a from-date after the to-date comes back as the to-date.
    const QDate to = filter.DateTo->date();
    filter.hide();
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), allGames);
    EXPECT_FALSE(filter.chkTeam->isChecked());
    EXPECT_FALSE(filter.chkFromDate->isChecked());
    filter.DateFrom->setDate(to.addDays(-3));
    filter.show();
    EXPECT_EQ(filter.DateFrom->date(), to.addDays(-3));
    EXPECT_EQ(filter.DateTo->date(), to);
    filter.DateFrom->setDate(to.addDays(5));
    filter.hide();
    filter.show();
    EXPECT_EQ(filter.DateFrom->date(), to);
    filter.hide();
}

// A double booking shows in the grid's Location cell, not in the table's text, and the filter
// shows the double-booked games alone.
TEST_F(FilterAndSummaries, DoubleBookedGamesAreMarkedInTheGridAndFiltered)
{
    Game& second = Data.Games(1, 2);
    second.Location = Data.Games(1, 1).Location;
    second.Date = Data.Games(1, 1).Date;
    second.Time = Data.Games(1, 1).Time;
    Window->RefreshGrid();
    const ScheduleModel& model = *Window->grdSchedule->Model();
    const int column = model.ColumnOfField(ScheduleField::Location);
    ASSERT_GE(column, 0);
    const auto rowOf = [&](int round, int game) { return Data.Schedule.Find(round, game); };
    for (const auto& [round, game, marked] : std::vector<std::tuple<int, int, bool>> {
             { 1, 1, true }, { 1, 2, true }, { 1, 3, false } }) {
        const QModelIndex cell = model.index(rowOf(round, game), column);
        EXPECT_EQ(model.data(cell, Qt::ToolTipRole).toString(),
            marked ? QString::fromUtf8(DoubleBookedTip) : QString())
            << round << "." << game;
        EXPECT_EQ(model.data(cell, Qt::BackgroundRole).isValid(), marked) << round << "." << game;
        EXPECT_FALSE(model.data(model.index(cell.row(), 0), Qt::ToolTipRole).isValid())
            << "only the Location cell";
    }
    EXPECT_FALSE(Data.Schedule[Data.Schedule.Current()].Location.empty());

    FilterWindow& filter = *Window->filterWindow;
    Action("ActionFilter")->trigger();
    EXPECT_EQ(filter.chkDoubleBooked->text().trimmed(), "Only double bookings");
    filter.chkDoubleBooked->setChecked(true);
    EXPECT_TRUE(Data.Schedule.Filtered());
    std::set<std::pair<int, int>> shown;
    for (int row = 0; row < GridRows(); ++row)
        shown.insert({ Data.Schedule[row].RoundNo, Data.Schedule[row].GameNo });
    EXPECT_EQ(shown, (std::set<std::pair<int, int>> { { 1, 1 }, { 1, 2 } }));
    filter.chkDoubleBooked->setChecked(false);
    EXPECT_EQ(GridRows(), Data.Games.RoundCount * Data.Games.GamesPerRound);
    filter.hide();
}

TEST_F(FilterAndSummaries, RewritingTheRowsAndResettingHideTheFilterWindow)
{
    FilterWindow& filter = *Window->filterWindow;
    Action("ActionFilter")->trigger();
    filter.SetTeamKey(Data.TeamKeyAt(1));
    filter.chkTeam->setChecked(true);
    ASSERT_TRUE(Data.Schedule.Filtered());

    Window->RefreshGrid();
    EXPECT_FALSE(filter.isVisible());
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), Data.Games.RoundCount * Data.Games.GamesPerRound);

    filter.show();
    filter.chkTeam->setChecked(true);
    ASSERT_TRUE(Data.Schedule.Filtered());
    Window->RebuildGrid();
    EXPECT_FALSE(filter.isVisible());
    EXPECT_FALSE(Data.Schedule.Filtered());

    // A reset brings back the proposal of the schedule's dates and forgets the team.
    filter.DateFrom->setDate(QDate(2030, 1, 1));
    Window->ResetSchedule();
    EXPECT_FALSE(filter.isVisible());
    EXPECT_EQ(filter.DateFrom->date(), QDate(1980, 1, 1));
    EXPECT_TRUE(filter.cboTeam->currentText().isEmpty());
    EXPECT_EQ(filter.TeamKey(), 0);
}

// Save and Restore bracket a temporary team filter (the team sheets): the table ends filtered
// exactly as before and the controls never change.
TEST_F(FilterAndSummaries, SaveAndRestoreBringBackTheFilterWithoutTouchingTheControls)
{
    FilterWindow& filter = *Window->filterWindow;
    Action("ActionFilter")->trigger();
    filter.SetTeamKey(Data.TeamKeyAt(1));
    filter.chkTeam->setChecked(true);
    const int filtered = GridRows();

    filter.Save();
    filter.Filter().FilterOnTeam(Data.TeamNameAt(3));
    EXPECT_EQ(GridRows(), GamesOfTeam(3));
    filter.Restore();
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), filtered);
    EXPECT_TRUE(filter.chkTeam->isChecked());
    filter.hide();
}

namespace {

void DoubleClickCell(QTableWidget& grid, int row, int column)
{
    QTableWidgetItem* item = grid.item(row, column);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window()));
    grid.scrollToItem(item);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(item).center());
}

void PressEnterOn(QTableWidget& grid, int row, int column)
{
    grid.setCurrentCell(row, column);
    QTest::keyClick(&grid, Qt::Key_Return);
}

int CellNumber(QTableWidget& grid, int row, int column)
{
    return grid.item(row, column)->text().trimmed().toInt();
}

} // namespace

TEST_F(FilterAndSummaries, ScheduleSummaryRowsFilterOnTheirTeamAndTheAllTeamsRowHidesTheFilter)
{
    Action("ActionSummariseSchedule")->trigger();
    SummaryGridWindow& summary = *Window->summaryWindow;
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.windowTitle(), "Schedule Summary");
    QTableWidget& grid = *summary.grdSummary;
    ASSERT_EQ(grid.rowCount(), Data.Games.TeamCount + 1);
    ASSERT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Home");
    EXPECT_EQ(grid.item(Data.Games.TeamCount, 0)->text(), "All teams");
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(grid.columnWidth(c), 8 * CharWidth()) << c;

    DoubleClickCell(grid, 1, 0);
    FilterWindow& filter = *Window->filterWindow;
    EXPECT_TRUE(filter.isVisible());
    EXPECT_TRUE(filter.chkTeam->isChecked());
    EXPECT_EQ(filter.cboTeam->currentText(), grid.item(1, 0)->text());
    EXPECT_EQ(GridRows(), GamesOfTeam(2));

    // Enter on the "All teams" row hides the filter window, which shows every game again.
    PressEnterOn(grid, Data.Games.TeamCount, 2);
    EXPECT_FALSE(filter.isVisible());
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(GridRows(), Data.Games.RoundCount * Data.Games.GamesPerRound);
}

TEST_F(FilterAndSummaries, LocationAndTimeCellsFilterOnTheTeamAndTheirColumn)
{
    Action("ActionSummariseLocation")->trigger();
    QTableWidget& locations = *Window->locationSummaryWindow->grdSummary;
    ASSERT_EQ(locations.rowCount(), Data.Games.TeamCount + 1);
    ASSERT_GE(locations.columnCount(), 2);
    EXPECT_EQ(locations.item(Data.Games.TeamCount, 0)->text(), "All Teams");
    // Grown to its grid beside the main window, the window still lies wholly on screen.
    const QWidget& form = *Window->locationSummaryWindow;
    EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()))
        << form.frameGeometry().x() << "," << form.frameGeometry().width();
    FilterWindow& filter = *Window->filterWindow;

    // A team's cell: that team's games at that location, as many as the cell counts.
    DoubleClickCell(locations, 0, 1);
    EXPECT_TRUE(filter.isVisible());
    EXPECT_TRUE(filter.chkTeam->isChecked());
    EXPECT_TRUE(filter.chkLocation->isChecked());
    const QString location = locations.horizontalHeaderItem(1)->text();
    EXPECT_EQ(filter.cboLocation->currentText(), location);
    EXPECT_EQ(GridRows(), CellNumber(locations, 0, 1));

    // A cell of the "All Teams" row filters on the location alone.
    PressEnterOn(locations, Data.Games.TeamCount, 1);
    EXPECT_FALSE(filter.chkTeam->isChecked());
    EXPECT_TRUE(filter.cboTeam->currentText().isEmpty());
    EXPECT_EQ(GridRows(), CellNumber(locations, Data.Games.TeamCount, 1));
    ASSERT_GT(GridRows(), 0);
    for (int row = 0; row < Data.Schedule.Count(); ++row)
        EXPECT_EQ(QString::fromStdString(Data.Schedule[row].Location), location);

    Action("ActionSummariseTime")->trigger();
    QTableWidget& times = *Window->timeSummaryWindow->grdSummary;
    ASSERT_GE(times.columnCount(), 3);
    EXPECT_EQ(times.horizontalHeaderItem(times.columnCount() - 1)->text(), "Any Time");
    DoubleClickCell(times, 1, 1);
    EXPECT_TRUE(filter.chkTeam->isChecked());
    EXPECT_TRUE(filter.chkTime->isChecked());
    // The location box is left as it was: the time cell narrows what the location cell chose.
    EXPECT_EQ(filter.cboTime->currentText(), times.horizontalHeaderItem(1)->text());
    EXPECT_LE(GridRows(), CellNumber(times, 1, 1));
    filter.hide();
}

// The time box holds a time's key: it shows nothing until a time is chosen, whatever the list
// does, and follows the chosen time where the list moves it.
TEST_F(FilterAndSummaries, TheTimeBoxFollowsTheChosenTime)
{
    FilterWindow& filter = *Window->filterWindow;
    ASSERT_GE(Data.Times.Count(), 2);
    EXPECT_EQ(filter.cboTime->currentIndex(), -1);
    EXPECT_EQ(filter.cboTime->count(), Data.Times.Count());
    Data.InsertTime(0, "6:00am");
    EXPECT_EQ(filter.cboTime->currentIndex(), -1);
    const std::vector<TimeRow> rows = Data.Times.Rows();
    Data.Times.Clear();
    Data.Times.Assign(rows);
    EXPECT_EQ(filter.cboTime->currentIndex(), -1) << "a list read again chooses nothing";

    filter.SetTimeKey(Data.Times[2].Key);
    EXPECT_EQ(filter.cboTime->currentText(), QString::fromStdString(Data.Times[2].Text));
    Data.DeleteTime(0);
    EXPECT_EQ(filter.cboTime->currentText(), QString::fromStdString(Data.Times[1].Text));
    filter.SetTimeKey(0);
    EXPECT_EQ(filter.cboTime->currentText(), "");
    Data.SetModified(false);
}

// The location box holds a location's key the same way, and choosing an item filters on it.
TEST_F(FilterAndSummaries, TheLocationBoxFollowsTheChosenLocation)
{
    FilterWindow& filter = *Window->filterWindow;
    ASSERT_GE(Data.Locations.Count(), 2);
    EXPECT_EQ(filter.cboLocation->currentIndex(), -1);
    EXPECT_EQ(filter.cboLocation->count(), Data.Locations.Count());
    Data.InsertLocation(0, "Town Hall");
    EXPECT_EQ(filter.cboLocation->currentIndex(), -1);
    const std::vector<LocationRow> rows = Data.Locations.Rows();
    Data.Locations.Clear();
    Data.Locations.Assign(rows);
    EXPECT_EQ(filter.cboLocation->currentIndex(), -1) << "a list read again chooses nothing";

    filter.SetLocationKey(Data.Locations[2].Key);
    EXPECT_EQ(filter.LocationKey(), Data.Locations[2].Key);
    EXPECT_EQ(filter.cboLocation->currentText(), QString::fromStdString(Data.Locations[2].Name));
    Data.DeleteLocation(0);
    EXPECT_EQ(filter.cboLocation->currentText(), QString::fromStdString(Data.Locations[1].Name));

    filter.show();
    filter.chkLocation->setChecked(true);
    filter.cboLocation->setCurrentIndex(0);
    emit filter.cboLocation->activated(0);
    EXPECT_EQ(filter.LocationKey(), Data.Locations[0].Key);
    ASSERT_GT(GridRows(), 0);
    for (int row = 0; row < Data.Schedule.Count(); ++row)
        EXPECT_EQ(Data.Schedule[row].Location, Data.Locations[0].Name);
    filter.hide();
    filter.SetLocationKey(0);
    EXPECT_EQ(filter.cboLocation->currentText(), "");
    Data.SetModified(false);
}

// The team box holds a team's key too: it shows that team wherever the list moves it, and
// choosing an item filters on it.
TEST_F(FilterAndSummaries, TheTeamBoxFollowsTheChosenTeam)
{
    FilterWindow& filter = *Window->filterWindow;
    ASSERT_GE(Data.Teams.Count(), 3);
    EXPECT_EQ(filter.cboTeam->currentIndex(), -1);
    EXPECT_EQ(filter.cboTeam->count(), Data.Teams.Count());

    filter.show();
    filter.chkTeam->setChecked(true);
    filter.cboTeam->setCurrentIndex(1);
    emit filter.cboTeam->activated(1);
    EXPECT_EQ(filter.TeamKey(), Data.Teams[1].Key);
    EXPECT_EQ(GridRows(), GamesOfTeam(2));
    filter.hide();

    const std::string chosen = Data.Teams[1].Name;
    Data.SetTeamName(0, "Renamed");
    EXPECT_EQ(filter.cboTeam->currentText().toStdString(), chosen);
    Data.InsertTeam(0, "First");
    EXPECT_EQ(filter.cboTeam->currentIndex(), 2);
    EXPECT_EQ(filter.cboTeam->currentText().toStdString(), chosen);
    EXPECT_EQ(filter.cboTeam->itemText(1), "Renamed");
    filter.SetTeamKey(0);
    EXPECT_EQ(filter.cboTeam->currentText(), "");
    Data.SetModified(false);
}

TEST_F(FilterAndSummaries, VisibleSummariesFollowAChangeOfTheSchedule)
{
    Action("ActionSummariseSchedule")->trigger();
    QTableWidget& grid = *Window->summaryWindow->grdSummary;
    const int allHome = CellNumber(grid, Data.Games.TeamCount, 1);
    ASSERT_GT(allHome, 0);

    // A cancelled game counts for nothing; rewriting the rows redraws the summary.
    for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
        Data.Games(1, g).Status = GameStatus::Cancelled;
    Window->RefreshGrid();
    EXPECT_EQ(CellNumber(grid, Data.Games.TeamCount, 1), allHome - Data.Games.GamesPerRound);

    // A hidden summary is not redrawn, and is up to date again when shown.
    Window->summaryWindow->hide();
    for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
        Data.Games(2, g).Status = GameStatus::Cancelled;
    Window->RefreshGrid();
    EXPECT_EQ(CellNumber(grid, Data.Games.TeamCount, 1), allHome - Data.Games.GamesPerRound);
    Action("ActionSummariseSchedule")->trigger();
    EXPECT_EQ(CellNumber(grid, Data.Games.TeamCount, 1), allHome - 2 * Data.Games.GamesPerRound);

    // A reset hides every summary.
    Window->ResetSchedule();
    EXPECT_FALSE(Window->summaryWindow->isVisible());
}

// The name column is measured again for each schedule, until the user gives it a width.
TEST_F(FilterAndSummaries, TheScheduleSummaryNameColumnFollowsTheNamesOfEachSchedule)
{
    QTemporaryDir folder;
    // As long as a team's name may be: 40 characters.
    const QString longName = QStringLiteral("Castle Hill Wanderers Football Club 1920");
    const QString longer = folder.filePath(QStringLiteral("longer.tvd"));
    {
        QFile example(Example);
        ASSERT_TRUE(example.open(QIODevice::ReadOnly));
        QByteArray bytes = example.readAll();
        ASSERT_TRUE(bytes.contains("\r\nCastle Hill\r\n"));
        bytes.replace("\r\nCastle Hill\r\n", "\r\n" + longName.toUtf8() + "\r\n");
        QFile file(longer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Action("ActionSummariseSchedule")->trigger();
    QTableWidget& grid = *Window->summaryWindow->grdSummary;
    const QFontMetrics metrics(grid.font());
    const int shortWidth = grid.columnWidth(0);
    ASSERT_LT(shortWidth, metrics.horizontalAdvance(longName));

    // Opening hides the summary; it is shown again for the new schedule.
    const auto open = [&](const QString& path) {
        Window->OpenSchedule(path);
        Action("ActionSummariseSchedule")->trigger();
    };
    open(longer);
    EXPECT_GE(grid.columnWidth(0), metrics.horizontalAdvance(longName));
    open(Example);
    EXPECT_EQ(grid.columnWidth(0), shortWidth) << "the designed width again";

    grid.horizontalHeader()->resizeSection(0, shortWidth + 7);
    open(longer);
    EXPECT_EQ(grid.columnWidth(0), shortWidth + 7) << "the user's width stays";
}

// Beyond the plain summary: a title click orders the team rows, "All teams" staying last, and
// rows of teams with streaks or clashes stand out.
TEST_F(FilterAndSummaries, ScheduleSummarySortsByItsTitlesAndMarksStreaks)
{
    // Team 1 at home in every game of the first three rounds (by date): a streak.
    for (int r = 1; r <= 3; ++r) {
        for (int g = 1; g <= Data.Games.GamesPerRound; ++g) {
            Game& game = Data.Games(r, g);
            if (game.AwayTeam == 1)
                std::swap(game.HomeTeam, game.AwayTeam);
        }
    }
    // Fewer games for some teams, so that the Games column differs.
    Data.Games(4, 1).Status = GameStatus::Deleted;
    Window->RefreshGrid();

    Action("ActionSummariseSchedule")->trigger();
    auto& summary = *Window->summaryWindow;
    QTableWidget& grid = *summary.grdSummary;
    const QString first = Data.TeamNameAt(1).c_str();
    ASSERT_EQ(grid.item(0, 0)->text(), first);
    EXPECT_GT(CellNumber(grid, 0, 5), 0) << "streaks";
    EXPECT_TRUE(grid.item(0, 3)->font().bold());
    EXPECT_FALSE(grid.item(1, 0)->font().bold());

    const auto expectOrdered = [&](int column, bool descending) {
        for (int row = 1; row < Data.Games.TeamCount; ++row) {
            const int before = CellNumber(grid, row - 1, column);
            const int after = CellNumber(grid, row, column);
            EXPECT_TRUE(descending ? before >= after : before <= after) << row;
        }
        EXPECT_EQ(grid.item(Data.Games.TeamCount, 0)->text(), "All teams");
    };
    QHeaderView* header = grid.horizontalHeader();
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickTitle(3);
    expectOrdered(3, false);
    EXPECT_LT(CellNumber(grid, 0, 3), CellNumber(grid, Data.Games.TeamCount - 1, 3));
    clickTitle(3);
    expectOrdered(3, true);

    // The order survives a redraw, and choosing a sorted row filters on the team it shows.
    Window->RefreshSummaries();
    expectOrdered(3, true);
    PressEnterOn(grid, 0, 0);
    EXPECT_EQ(Window->filterWindow->cboTeam->currentText(), grid.item(0, 0)->text());
    Window->filterWindow->hide();
}

// One time typed with "pm" puts the grid on the 12-hour clock; the time summary and the
// overview title the same times as the grid writes them, not as they were typed.
TEST_F(FilterAndSummaries, TheSummaryAndTheOverviewShowTimesAsTheGridDoes)
{
    QFile example(Example);
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray bytes = example.readAll();
    const QByteArray times = "[Times]\r\n2\r\n17:00\r\n18:30\r\n";
    ASSERT_TRUE(bytes.contains(times));
    bytes.replace(times, "[Times]\r\n2\r\n17:00\r\n6:30pm\r\n");
    const QString path = Settings.Folder.filePath(QStringLiteral("pm.tvd"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    Window->OpenSchedule(path);

    QAbstractItemModel& model = *Window->grdSchedule->Model();
    std::set<QString> gridTimes;
    int timeColumn = -1;
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.headerData(c, Qt::Horizontal).toString() == QStringLiteral("Time"))
            timeColumn = c;
    ASSERT_GE(timeColumn, 0);
    for (int r = 0; r < model.rowCount(); ++r)
        gridTimes.insert(model.index(r, timeColumn).data().toString());
    EXPECT_EQ(gridTimes, (std::set<QString> { "05:00pm", "06:30pm" }));

    Action("ActionSummariseTime")->trigger();
    QTableWidget& summary = *Window->timeSummaryWindow->grdSummary;
    ASSERT_GE(summary.columnCount(), 3);
    EXPECT_EQ(summary.horizontalHeaderItem(1)->text().trimmed(), "05:00pm");
    EXPECT_EQ(summary.horizontalHeaderItem(2)->text().trimmed(), "06:30pm");

    Action("ActionOverview")->trigger();
    QString overview;
    for (const ReportLine& line : Window->overviewWindow->Lines())
        overview += QString::fromStdString(line.Text) + u'\n';
    EXPECT_TRUE(overview.contains(QStringLiteral("Times\n 1. 05:00pm\n 2. 06:30pm\n")))
        << overview.toStdString();
    EXPECT_FALSE(overview.contains(QStringLiteral("17:00"))) << overview.toStdString();
    Window->overviewWindow->hide();
    Window->timeSummaryWindow->hide();
}
