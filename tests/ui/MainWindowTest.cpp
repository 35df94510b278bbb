/*
 * GoogleTest fixtures drive the real main window over the document that DocumentFixture provides.
 * Settings go to a temporary store and files to a temporary folder, and help is replaced by a
 * stub. Qt's model tester watches the schedule grid's model, and any warning it logs fails the
 * test when the fixture is destroyed. Questions to the user are answered by scripts set through
 * User.Prompts before the call that asks them. File dialogs are replaced by assigning AskSavePath
 * or AskOpenPath. A parameterised suite sends each way of replacing the schedule on screen through
 * the save question and checks that Cancel or a failed save keeps the changed schedule.
 */
#include "ModelTesterLog.h"

#include "base/DateFormat.h"
#include "base/Values.h"
#include "base/Version.h"
#include "document/GameStore.h"
#include "settings/RecentFiles.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/DatesDialog.h"
#include "ui/LocationsDialog.h"
#include "ui/MainWindow.h"
#include "ui/NameDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PrintDialog.h"
#include "ui/ProgressWindow.h"
#include "ui/RowListModel.h"
#include "ui/ScheduleGrid.h"
#include "ui/TeamPreferencesDialog.h"
#include "ui/TeamsDialog.h"
#include "ui/TimesDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

// The path comes from a build-time macro. Tests open this file directly only when they never save;
// tests that write work on a copy made by CopyOfExample.
const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");
// The caption puts these six blanks between the file name and the schedule name.
const QString Blanks6 = QStringLiteral("      ");

} // namespace

// Each test gets a fresh window over the fixture's document Data, with NoHelp for help and the
// ports of the fixture's scripted user.
class MainWindowTest : public DocumentFixture {
protected:
    MainWindowTest()
    {
        // Starts the window over a document with no games. The destructor clears them again after
        // the window is gone.
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        // CreateWindows builds the dialogs that tests reach through the window's members, such as
        // nameDialog and progressWindow. The model tester is attached after it.
        Window->CreateWindows();
        // Qt's model tester watches the grid's model through every test.
        Tester = std::make_unique<QAbstractItemModelTester>(
            Window->grdSchedule->Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~MainWindowTest() override
    {
        // Nothing is left to ask about.
        Data.SetModified(false);
        // The tester goes before the window, so it never watches a model that has already been
        // destroyed.
        Tester.reset();
        Window.reset();
        Data.Games.Clear();
        // In Warning mode the tester reports problems as warnings rather than failing at once.
        // ModelLog collects those warnings, and any of them fails the test here.
        EXPECT_TRUE(ModelLog.Messages().isEmpty()) << ModelLog.Messages().join('\n').toStdString();
    }

    void Show()
    {
        Window->show();
        // A failed ASSERT here returns only from Show. The calling test goes on, already marked
        // failed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    QAction* Action(const char* name)
    {
        // Actions are found by object name, so a renamed action shows up here as the missing name.
        auto* action = Window->findChild<QAction*>(QLatin1String(name));
        // A missing name is reported, but null is still returned to the caller.
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // The example copied into the temporary folder under a name of the test's choice.
    QString CopyOfExample(const QString& relativePath)
    {
        const QString path = Files.filePath(relativePath);
        // Creates any subfolders the relative path names, such as "gone", "leagues" or "my
        // leagues", so the copy has a folder to go into.
        QDir().mkpath(QFileInfo(path).path());
        // QFile::copy does not overwrite, so each name can be copied only once per temporary
        // folder.
        EXPECT_TRUE(QFile::copy(Example, path));
        return path;
    }

    // The caption as the desktop shows it: "[*]" is the mark of unsaved changes, "*" while
    // there are some, and "[*][*]" a "[*]" of the text itself.
    QString ShownCaption() const
    {
        // For example, a title of "A[*][*]B[*]" on a modified window splits into "A" and "B[*]",
        // becomes "A" and "B*", and joins back as "A[*]B*".
        QStringList parts = Window->windowTitle().split(QStringLiteral("[*][*]"));
        for (QString& part : parts)
            part.replace(QStringLiteral("[*]"),
                Window->isWindowModified() ? QStringLiteral("*") : QString());
        return parts.join(QStringLiteral("[*]"));
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty array, so a missing file and an empty
        // file compare the same.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are built before the constructor body runs, so the temporary settings and folder
    // exist before the window reads them. They are destroyed in reverse order, after the window.
    TemporarySettings Settings;
    QTemporaryDir Files;
    // Collects the model tester's warnings for the destructor's check.
    ModelTesterLog ModelLog;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

TEST_F(MainWindowTest, CommandsAreEnabledByTeamsAndBySchedule)
{
    // Actions that are enabled in every state, even with no teams.
    const char* always[] = { "ActionNew", "ActionOpen", "ActionOptions", "ActionExit",
        "ActionContents", "ActionHomePage", "ActionAbout" };
    // Actions that need at least one team.
    const char* teams[] = { "ActionName", "ActionTeams", "ActionTimes", "ActionDates",
        "ActionLocations", "ActionPreferences", "ActionBlackouts", "ActionGenerate", "ActionSave",
        "ActionSaveAs", "ActionOverview" };
    // Actions that need a generated schedule.
    const char* schedule[] = { "ActionModify", "ActionExport", "ActionFilter",
        "ActionSummariseSchedule", "ActionSummariseLocation", "ActionSummariseTime",
        "ActionPrintPreview", "ActionPrint", "ActionCopy", "ActionSelectAll" };
    const auto expect = [&](bool withTeams, bool withSchedule) {
        // Action states are refreshed only when UpdateActions is called, so each check starts with
        // it.
        Window->UpdateActions();
        for (const char* name : always)
            EXPECT_TRUE(Action(name)->isEnabled()) << name;
        for (const char* name : teams)
            EXPECT_EQ(Action(name)->isEnabled(), withTeams) << name;
        for (const char* name : schedule)
            EXPECT_EQ(Action(name)->isEnabled(), withSchedule) << name;
    };
    // The three states build on each other: nothing, then teams, then teams and a schedule.
    expect(false, false);
    AddTeams({ "Ajax", "Borussia" });
    expect(true, false);
    Data.SetScheduleExists(true);
    expect(true, true);

    EXPECT_EQ(Action("ActionNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Action("ActionPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(Action("ActionSummariseLocation")->text(), "&Location Summary");
    EXPECT_EQ(Action("ActionSummariseLocation")->statusTip(), "Summarise Locations");
    // The tool bar shows images only, so an action without an icon would show nothing there.
    EXPECT_FALSE(Action("ActionNew")->icon().isNull()) << "the tool bar shows images only";
}

TEST_F(MainWindowTest, OpeningTheExampleFillsTheGridAndNamesTheFileAndTheSchedule)
{
    Show();
    Window->OpenSchedule(Example);
    EXPECT_EQ(ShownCaption(), "Tallivoranda - spring-league.tvd" + Blanks6 + "Spring League 2027");
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_FALSE(Data.Modified);
    ASSERT_GT(Data.Games.RoundCount, 0);
    // Every game of every round is a row, so rows = rounds × games per round.
    EXPECT_EQ(
        Window->grdSchedule->Model()->rowCount(), Data.Games.RoundCount * Data.Games.GamesPerRound);
    Window->UpdateActions();
    EXPECT_TRUE(Action("ActionModify")->isEnabled());
    ASSERT_NE(Window->RecentFileList(), nullptr);
    EXPECT_EQ(Window->RecentFileList()->Entries().value(0), Example);

    // Columns: titles from the field labels.
    const ScheduleModel& model = *Window->grdSchedule->Model();
    // The example shows nine columns, and column 7 is the home team.
    ASSERT_EQ(model.columnCount(), 9);
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), "Home Team");
    QHeaderView* header = Window->grdSchedule->horizontalHeader();

    // The widths are recorded before any sorting, to check later that the sort indicator leaves
    // them alone.
    std::vector<int> widths;
    for (int column = 0; column < model.columnCount(); ++column)
        widths.push_back(header->sectionSize(column));
    const auto currentWidths = [&] {
        std::vector<int> now;
        for (int column = 0; column < model.columnCount(); ++column)
            now.push_back(header->sectionSize(column));
        return now;
    };

    // A click on a column title sorts by that column, then by moment.
    const int location = model.ColumnOfField(ScheduleField::Location);
    // The click lands 5 pixels into the section at half the header's height, inside the title and
    // away from the borders that resize columns.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(location) + 5, header->height() / 2));
    // Date and IntTime follow the clicked field as tie-breakers, so rows with the same location
    // stay in time order.
    EXPECT_EQ(Data.Schedule.OrderBy(), "Location;Date;IntTime");
    EXPECT_FALSE(Data.Schedule.Descending());
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), location);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    const QString firstGround = model.index(0, location).data().toString();
    const QString lastGround = model.index(model.rowCount() - 1, location).data().toString();
    // In ascending order the first row's location sorts before the last row's.
    EXPECT_LT(firstGround, lastGround);
    // A second click turns the order round, a third back; another title orders ascending.
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickTitle(location);
    EXPECT_EQ(Data.Schedule.OrderBy(), "Location;Date;IntTime");
    EXPECT_TRUE(Data.Schedule.Descending());
    EXPECT_EQ(header->sortIndicatorSection(), location);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(model.index(0, location).data().toString(), lastGround);
    EXPECT_EQ(currentWidths(), widths) << "the indicator leaves the columns as they were";
    clickTitle(location);
    EXPECT_FALSE(Data.Schedule.Descending());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // This fourth click leaves the location order descending. The click on the home team title
    // after it therefore shows that a new title starts ascending whatever the previous order was.
    clickTitle(location);
    const int home = model.ColumnOfField(ScheduleField::HomeTeam);
    clickTitle(home);
    EXPECT_EQ(Data.Schedule.OrderBy(), "HomeTeam;Date;IntTime");
    EXPECT_FALSE(Data.Schedule.Descending());
    EXPECT_EQ(header->sortIndicatorSection(), home);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // An order of no title's (the order written) shows no indicator.
    Data.Schedule.SetOrderBy("");
    // Setting the order directly on the schedule updates the header without any click.
    EXPECT_FALSE(header->isSortIndicatorShown());

    // The name given in the Name dialog follows the file name after six blanks.
    Window->nameDialog->edtName->setText(QStringLiteral("  Autumn  "));
    Window->UpdateCaption();
    EXPECT_EQ(ShownCaption(), "Tallivoranda - spring-league.tvd" + Blanks6 + "Autumn");
    // A "[*]" typed into the name shows as itself. ShownCaption turns the title's doubled form
    // back into the literal text.
    Window->nameDialog->edtName->setText(QStringLiteral("Cup [*]"));
    Window->UpdateCaption();
    EXPECT_EQ(ShownCaption(), "Tallivoranda - spring-league.tvd" + Blanks6 + "Cup [*]");
    // An empty name drops the six blanks as well as the name.
    Window->nameDialog->edtName->clear();
    Window->UpdateCaption();
    EXPECT_EQ(ShownCaption(), "Tallivoranda - spring-league.tvd");
}

// The caption marks unsaved changes as they happen, and saving clears the mark.
TEST_F(MainWindowTest, TheCaptionShowsUnsavedChanges)
{
    // The window looks at the document whenever the event loop has nothing left to do.
    const auto WaitUntilIdle = [] {
        // Running a loop for 20 ms lets the window's idle-time check of the document run before
        // the caption is read.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    Show();
    Window->OpenSchedule(league);
    WaitUntilIdle();
    EXPECT_EQ(ShownCaption(), "Tallivoranda - league.tvd" + Blanks6 + "Spring League 2027");

    // A game modified by hand.
    Data.SetModified(true);
    WaitUntilIdle();
    // The modified state reaches the window only through that idle check, not through SetModified
    // itself.
    EXPECT_TRUE(Window->isWindowModified());
    EXPECT_EQ(ShownCaption(), "Tallivoranda - league.tvd*" + Blanks6 + "Spring League 2027");

    const QString copy = Files.filePath(QStringLiteral("copy.tvd"));
    // Replaces the Save As dialog: the window writes to the path this lambda returns.
    Window->AskSavePath = [&](const QString&) { return copy; };
    Window->SaveScheduleAs();
    WaitUntilIdle();
    // After saving, the caption shows the new file name and no longer carries the mark.
    EXPECT_EQ(ShownCaption(), "Tallivoranda - copy.tvd" + Blanks6 + "Spring League 2027");
}

// Ctrl+A selects every row and Ctrl+C copies the selected rows, under the titles, as
// tab-separated lines in the grid's order.
TEST_F(MainWindowTest, SelectedRowsCopyAsTabSeparatedLines)
{
    Show();
    Window->OpenSchedule(Example);
    ScheduleGrid& grid = *Window->grdSchedule;
    const ScheduleModel& model = *grid.Model();
    // Ctrl+A and Ctrl+C go to the focused widget, so the grid takes focus first.
    grid.setFocus();
    const auto cell
        = [&](int row, int column) { return model.index(row, column).data().toString(); };
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.ColumnTitle(column);
    const auto line = [&](int row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << cell(row, column);
        return cells.join(QLatin1Char('\t'));
    };

    // With no selection but the current row, that row.
    grid.selectionModel()->clearSelection();
    // Clearing the selection leaves the current index, and Ctrl+C then copies that single row
    // under the titles.
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
        titles.join(QLatin1Char('\t')) + '\n' + line(grid.currentIndex().row()) + '\n');

    // Two rows picked out of order come in the grid's order.
    grid.selectionModel()->select(
        model.index(4, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Row 4 is selected before row 1, yet the clipboard lists row 1 first.
    grid.selectionModel()->select(
        model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
        titles.join(QLatin1Char('\t')) + '\n' + line(1) + '\n' + line(4) + '\n');

    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), model.rowCount());
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The text ends in '\n', so splitting it gives an empty last piece. With 10 rows that is 1
    // title line + 10 rows + 1 empty piece = 12.
    ASSERT_EQ(lines.size(), model.rowCount() + 2); // the titles, the rows, the empty end
    // Index 0 holds the titles, so index rowCount holds the grid's last row.
    EXPECT_EQ(lines[model.rowCount()], line(model.rowCount() - 1));
}

// Whatever the font, every title and every cell of the example shows whole (as Qt itself
// measures them), a column is as wide as its stored number of average characters, and widths
// the user gives are stored back in such characters.
TEST_F(MainWindowTest, ColumnsFitTheirTitlesAndContentInTheFontInUse)
{
    Show();
    Window->OpenSchedule(Example);
    ScheduleGrid& grid = *Window->grdSchedule;
    QHeaderView& header = *grid.horizontalHeader();
    const ScheduleModel& model = *grid.Model();
    // Two sizes are tried, so that no width depends on one font size.
    for (const int points : { 9, 16 }) {
        SCOPED_TRACE(points);
        grid.setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        // ApplyColumns recomputes every width from the grid's current font, so it runs after each
        // font change.
        Window->ApplyColumns();
        const int average = QFontMetrics(grid.font()).averageCharWidth();
        for (int c = 0; c < model.columnCount(); ++c) {
            const ScheduleField field = model.ColumnField(c);
            SCOPED_TRACE(ScheduleFieldName(field));
            // Each width must cover three things: the title's hint, the widest cell's hint, and
            // the stored number of average characters.
            EXPECT_GE(header.sectionSize(c), header.sectionSizeHint(c));
            EXPECT_GE(
                header.sectionSize(c), static_cast<QAbstractItemView&>(grid).sizeHintForColumn(c));
            EXPECT_GE(header.sectionSize(c), Data.ScheduleColumnOf(field).DisplayWidth * average);
        }
    }
    // Any day name and any month fit, not only those of the example's Saturdays in spring.
    const int day = model.ColumnOfField(ScheduleField::Day);
    const int date = model.ColumnOfField(ScheduleField::Date);
    const QFontMetrics metrics(grid.font());
    // The example's rows hold only the days and months it plays on, so a day name and a date
    // outside them are measured here.
    EXPECT_GE(header.sectionSize(day), metrics.horizontalAdvance(QStringLiteral("Wed")));
    const std::string longDate = FormatDateTime(Data.Formats.Date, EncodeDate(2027, 9, 28));
    EXPECT_GE(
        header.sectionSize(date), metrics.horizontalAdvance(QString::fromStdString(longDate)));
    // A time with an am/pm marker is wider than the seven average characters of its column.
    Data.Formats.Time = "HH:MMam/pm";
    Window->ApplyColumns();
    const int time = model.ColumnOfField(ScheduleField::Time);
    // One focus frame margin plus one pixel on each side of the text. With a margin metric of 1,
    // the time column needs the text's advance plus 4 pixels.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    EXPECT_GE(header.sectionSize(time),
        metrics.horizontalAdvance(QStringLiteral("10:00pm")) + 2 * margin);

    const int average = metrics.averageCharWidth();
    const int location = model.ColumnOfField(ScheduleField::Location);
    // The location column is dragged to 40 average characters, as a user would resize it.
    header.resizeSection(location, 40 * average);
    Window->StoreColumnWidths();
    // Converting pixels back to characters may lose a little to margins and rounding, so 38 to 40
    // is accepted.
    EXPECT_GE(Data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth, 38);
    EXPECT_LE(Data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth, 40);
    EXPECT_EQ(Data.ScheduleColumnOf(ScheduleField::Day).DisplayWidth, 3)
        << "a column left as it was keeps its width";
}

TEST_F(MainWindowTest, AFailedOpenKeepsTheFileThatSaveWrites)
{
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    Show();
    Window->OpenSchedule(league);
    const QString caption = Window->windowTitle();
    const QString missing = Files.filePath(QStringLiteral("missing.tvd"));

    // Opening a missing file throws, and nothing of the window's file state may change before the
    // throw.
    EXPECT_ANY_THROW(Window->OpenSchedule(missing));
    EXPECT_EQ(Window->windowTitle(), caption);
    EXPECT_EQ(Window->ScheduleFileName(), "league.tvd");
    EXPECT_TRUE(Data.ScheduleExists) << "the schedule commands stay enabled";

    Window->UpdateActions();
    ASSERT_TRUE(Action("ActionSave")->isEnabled());
    Action("ActionSave")->trigger();
    // Save goes to the file the schedule on screen came from, not to the path that failed to open.
    EXPECT_FALSE(QFile::exists(missing)) << "Save writes the schedule where it came from";
    // The failed path does not take the first place in the recent files.
    EXPECT_EQ(Window->RecentFileList()->Entries().value(0), league);
}

TEST_F(MainWindowTest, ADamagedFileLeavesTheScheduleOnScreenAsItWas)
{
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    const QByteArray good = FileBytes(league);
    QByteArray damagedBytes = good;
    // The line after the [Table] heading becomes a word where the reader expects a number, so
    // reading fails in that block.
    damagedBytes.replace("[Table]\r\n6\r\n", "[Table]\r\nsix\r\n");
    const QString damaged = Files.filePath(QStringLiteral("damaged.tvd"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damagedBytes);
    }

    Show();
    // Putting the damaged file in the recent files gives the reopen menu an entry for it.
    Window->RecentFileList()->AddFile(damaged);
    Window->OpenSchedule(league);
    // The grid sorted by a click on a title, filtered, on a row of its own; the progress window
    // showing what the last generation said.
    ScheduleModel& model = *Window->grdSchedule->Model();
    QHeaderView* header = Window->grdSchedule->horizontalHeader();
    const int location = model.ColumnOfField(ScheduleField::Location);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(location) + 5, header->height() / 2));
    // Hiding Castle Hill's home games gives a row count that differs from the full schedule.
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.HomeTeam != "Castle Hill"; };
    Data.Schedule.SetFiltered(true);
    Window->grdSchedule->setCurrentIndex(model.index(4, 0));
    Window->progressWindow->show();
    Window->progressWindow->AddMessage("Scheduling started...");
    const auto gridRows = [&] {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    };
    const QStringList rows = gridRows();
    ASSERT_EQ(rows.size(), 81) << "90 games, 9 of them at home for Castle Hill";
    const QString caption = Window->windowTitle();

    // Reopened from the recent files: the reader's message leaves the command for the
    // application's error box.
    QAction* reopen = nullptr;
    // Each reopen entry carries its full path in its data, which is how the damaged file's entry
    // is found.
    for (QAction* item : Window->mnuReopen->actions())
        if (item->data().toString() == damaged)
            reopen = item;
    ASSERT_NE(reopen, nullptr);
    std::string message;
    try {
        // The reader's Error propagates out of Click, and its message must name the block that
        // failed.
        Window->RecentFileList()->Click(*reopen);
    } catch (const Error& error) {
        message = error.Message();
    }
    EXPECT_NE(message.find("in the [Table] block"), std::string::npos) << message;

    EXPECT_EQ(Window->windowTitle(), caption);
    EXPECT_FALSE(Data.Modified);
    Window->UpdateActions();
    EXPECT_TRUE(Action("ActionModify")->isEnabled());
    EXPECT_EQ(Data.Schedule.OrderBy(), "Location;Date;IntTime");
    // Order, filter, current row and progress text all stay as they were, so the failed read
    // replaced nothing on screen.
    EXPECT_EQ(gridRows(), rows);
    EXPECT_EQ(Window->grdSchedule->currentIndex().row(), 4);
    EXPECT_TRUE(Window->progressWindow->isVisible());
    EXPECT_EQ(Window->progressWindow->RichEdit->toPlainText(), "Scheduling started...");
    // The damaged entry stays second: a failed reopen does not move it to the front.
    EXPECT_EQ(Window->RecentFileList()->Entries(), QStringList({ league, damaged }));

    Action("ActionSave")->trigger();
    EXPECT_EQ(FileBytes(league), good) << "Save writes the schedule on screen where it came from";
    // Saving leaves the damaged file untouched.
    EXPECT_EQ(FileBytes(damaged), damagedBytes);
    Data.ScheduleFilterTest = nullptr;
}

TEST_F(MainWindowTest, ClosingAsksToSaveAModifiedSchedule)
{
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    const QByteArray original = FileBytes(league);
    Show();
    Window->OpenSchedule(league);
    Data.SetModified(true);
    bool dialogShown = false;
    Window->AskSavePath = [&](const QString&) {
        dialogShown = true;
        return QString();
    };

    // Scripted answers are used one per question, in order: Cancel for the first close, No for the
    // second.
    User.Prompts.ScriptYesNoCancel({ Answer::Cancel, Answer::No });
    // close() returns false when the close is refused, and the window stays visible.
    EXPECT_FALSE(Window->close()) << "Cancel";
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->close()) << "No closes without saving";
    EXPECT_EQ(FileBytes(league), original);
    // No closes without saving, so the save path is never asked for.
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(User.Prompts.Questions(),
        std::vector<std::string>(2, "Schedule has been modified. Save changes?"));
}

// Yes shows Save As, also for a schedule that has a file; once saved, the one Exit closes the
// window.
TEST_F(MainWindowTest, YesOnClosingSavesThroughSaveAsAndCloses)
{
    struct Case {
        const char* Name;
        bool HasFile;
    };
    const Case cases[] = {
        { "a schedule with a file", true },
        { "a schedule never saved", false },
    };
    // The window is replaced on every pass, so the tester is dropped first. Otherwise it would
    // watch the model of a destroyed window.
    Tester.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One main window at a time: it owns the one settings store.
        Window.reset();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Show();
        QByteArray original;
        QString league;
        if (c.HasFile) {
            league = CopyOfExample(QStringLiteral("league.tvd"));
            original = FileBytes(league);
            Window->OpenSchedule(league);
        } else {
            // The never-saved case starts from a reset document with two teams and no file name.
            ResetScheduleDocument(Data);
            AddTeams({ "Ajax", "Borussia" });
        }
        Window->nameDialog->edtName->setText(QStringLiteral("Autumn Cup"));
        Window->UpdateCaption();
        Data.SetModified(true);
        int dialogs = 0;
        Window->AskSavePath = [&](const QString&) {
            ++dialogs;
            // The returned path has no extension, and the save adds ".tvd" to it.
            return Files.filePath(QStringLiteral("saved"));
        };

        User.Prompts.ScriptYesNoCancel({ Answer::Yes });
        EXPECT_TRUE(Window->close());
        const QString expected = Files.filePath(QStringLiteral("saved.tvd"));
        EXPECT_TRUE(FileBytes(expected).contains("Autumn Cup")) << "the extension is added";
        EXPECT_EQ(dialogs, 1);
        EXPECT_FALSE(Data.Modified);
        // Save As writes to the new path even when the schedule already has a file.
        if (c.HasFile) {
            EXPECT_EQ(FileBytes(league), original) << "the old file is kept as it was";
        }
        // The recent files are written when the window closes.
        QSettings settings(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda"));
        // The saved file heads the recent files that the window wrote to the settings store when
        // it closed.
        EXPECT_EQ(settings.value(QStringLiteral("MRU/File1")).toString(), expected);
        // Removing the file lets the next case check for a fresh write to the same path.
        QFile::remove(expected);
    }
}

namespace {

// Each way of replacing the schedule on screen: the save question comes first.
struct ReplaceRoute {
    const char* Name;
    // Run replaces the schedule on screen by one route. other is a file that the route may open.
    std::function<void(MainWindow& window, const QString& other)> Run;
};

// Names the route in the test's output.
void PrintTo(const ReplaceRoute& route, std::ostream* out)
{
    *out << route.Name;
}

void DropFile(MainWindow& window, const QString& path)
{
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(path) });
    // The drop carries one local file URL at a point inside the window.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The application passes a drop on only in a drag it runs itself: the window takes this one
    // straight.
    QObject& receiver = window;
    // QWidget::event is protected, but QObject::event is public. Calling through a QObject
    // reference reaches the window's override by virtual dispatch.
    receiver.event(&drop);
}

const ReplaceRoute ReplaceRoutes[] = {
    { "New", [](MainWindow& window, const QString&) { window.ActionNew->trigger(); } },
    { "Open",
        [](MainWindow& window, const QString& other) {
            // other is copied into the lambda, which the window keeps after Run returns.
            window.AskOpenPath = [other](const QString&) { return other; };
            window.ActionOpen->trigger();
        } },
    { "Reopen",
        [](MainWindow& window, const QString& other) {
            window.RecentFileList()->AddFile(other);
            // AddFile puts the file first, so the first reopen entry is the file just added.
            window.mnuReopen->actions().first()->trigger();
        } },
    { "Exit", [](MainWindow& window, const QString&) { window.ActionExit->trigger(); } },
    { "Drop", [](MainWindow& window, const QString& other) { DropFile(window, other); } },
    { "CommandLine",
        [](MainWindow& window, const QString& other) {
            // The command line is read when the window is first shown.
            window.CommandLine = QStringList { other };
            // Showing the window is what makes it read CommandLine, so this route shows the window
            // itself.
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        } },
};

// Closes whatever modal dialog comes up, so that a route which wrongly goes on ends.
class ModalCloser {
public:
    ModalCloser()
    {
        // Every 10 ms the timer rejects any active modal dialog. It only fires while some event
        // loop runs, such as a modal dialog's own loop.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_timer.start();
    }

private:
    // The timer stops when the closer is destroyed with the fixture.
    QTimer m_timer;
};

} // namespace

class MainWindowReplacing : public MainWindowTest,
                            public ::testing::WithParamInterface<ReplaceRoute> {
protected:
    // The schedule on screen as the user left it: changed, with the teams added.
    void ExpectScheduleKept(const QString& fileName)
    {
        // Every route must leave the window open with the two teams and the modified state, and
        // must ask the save question exactly once.
        EXPECT_TRUE(Window->isVisible());
        EXPECT_EQ(Data.Teams.Count(), 2);
        EXPECT_TRUE(Data.Modified);
        EXPECT_EQ(Window->ScheduleFileName(), fileName);
        EXPECT_EQ(User.Prompts.Questions(),
            std::vector<std::string>(1, "Schedule has been modified. Save changes?"));
    }

    // The closer lives as long as the test, so any dialog a route opens gets rejected.
    ModalCloser Closer;
};

// Yes, then Cancel in the Save As dialog, answers the question as Cancel does.
TEST_P(MainWindowReplacing, CancelInSaveAsKeepsTheChangedSchedule)
{
    const QString other = CopyOfExample(QStringLiteral("other.tvd"));
    // The command line route shows the window itself, so the window must not be shown beforehand;
    // otherwise the command line would never be read.
    const bool commandLine = std::string(GetParam().Name) == "CommandLine";
    if (!commandLine)
        Show();
    AddTeams({ "Ajax", "Borussia" });
    Data.SetModified(true);
    int dialogs = 0;
    Window->AskSavePath = [&](const QString&) {
        ++dialogs;
        // An empty path is what a cancelled Save As dialog returns.
        return QString();
    };
    User.Prompts.ScriptYesNoCancel({ Answer::Yes });

    GetParam().Run(*Window, other);
    EXPECT_EQ(dialogs, 1);
    // The schedule was never saved, so it still has no file name.
    ExpectScheduleKept(QString());
}

// Yes, then a save that fails: the message is shown and the question counts as cancelled.
TEST_P(MainWindowReplacing, AFailedSaveKeepsTheChangedSchedule)
{
    const QString other = CopyOfExample(QStringLiteral("other.tvd"));
    // The copy sits in its own folder, so removing that folder makes the later save fail.
    const QString league = CopyOfExample(QStringLiteral("gone/league.tvd"));
    const bool commandLine = std::string(GetParam().Name) == "CommandLine";
    if (!commandLine)
        Show();
    Window->OpenSchedule(league);
    // The document is reset after the open, so the window keeps "league.tvd" as its file name
    // while the content is new.
    ResetScheduleDocument(Data);
    AddTeams({ "Ajax", "Borussia" });
    Data.SetModified(true);
    // With the folder gone, writing the scheduled file fails and Yes ends in an error.
    ASSERT_TRUE(QDir(QFileInfo(league).path()).removeRecursively());
    Window->AskSavePath = [league](const QString&) { return league; };
    User.Prompts.ScriptYesNoCancel({ Answer::Yes });

    GetParam().Run(*Window, other);
    // The failure is shown to the user once, as an error rather than a question.
    EXPECT_EQ(User.Prompts.Errors().size(), 1u);
    ExpectScheduleKept(QStringLiteral("league.tvd"));
    EXPECT_FALSE(QFile::exists(league));
}

// Each instance takes its route's name, so a failure names the route.
INSTANTIATE_TEST_SUITE_P(Routes, MainWindowReplacing, ::testing::ValuesIn(ReplaceRoutes),
    [](const ::testing::TestParamInfo<ReplaceRoute>& testInfo) { return testInfo.param.Name; });

// The schedule takes the name chosen in Save As only once it is written there.
TEST_F(MainWindowTest, AFailedSaveAsKeepsTheScheduleFile)
{
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    Show();
    Window->OpenSchedule(league);
    const QString caption = Window->windowTitle();
    // The "missing" folder does not exist, so the write fails and SaveScheduleAs throws.
    const QString unwritable = Files.filePath(QStringLiteral("missing/copy.tvd"));
    Window->AskSavePath = [&](const QString&) { return unwritable; };

    EXPECT_ANY_THROW(Window->SaveScheduleAs());
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(Window->ScheduleFileName(), "league.tvd");
    // The schedule's folder stays the one it was opened from.
    EXPECT_EQ(QDir(Window->ScheduleDirectory()), QDir(Files.path()));
    EXPECT_EQ(Window->windowTitle(), caption);
}

TEST_F(MainWindowTest, ReopenAsksAsOpenDoes)
{
    const QString league = CopyOfExample(QStringLiteral("league.tvd"));
    const QString other = CopyOfExample(QStringLiteral("other.tvd"));
    Show();
    Window->OpenSchedule(league);
    Window->RecentFileList()->AddFile(other);
    Data.SetModified(true);
    User.Prompts.ScriptYesNoCancel({ Answer::Cancel, Answer::No });

    // The first entry is other, the file added last.
    Window->mnuReopen->actions().first()->trigger();
    EXPECT_EQ(Window->ScheduleFileName(), "league.tvd") << "Cancel keeps the schedule";
    EXPECT_TRUE(Data.Modified);
    Window->mnuReopen->actions().first()->trigger();
    EXPECT_EQ(Window->ScheduleFileName(), "other.tvd") << "No opens the file";
    EXPECT_FALSE(Data.Modified);
    // Both triggers asked the save question, just as Open does.
    EXPECT_EQ(User.Prompts.Questions().size(), 2u);
}

// A path relative to the folder the program started in goes into the recent files whole, so
// that Reopen finds the file from any folder.
TEST_F(MainWindowTest, TheRecentFilesHoldAbsolutePaths)
{
    const QString league = CopyOfExample(QStringLiteral("leagues/league.tvd"));
    const QString canonical = QFileInfo(league).canonicalFilePath();
    const QString current = QDir::currentPath();
    // The command line path is relative, so the current folder is set to the temporary folder. It
    // is restored once the save is done.
    ASSERT_TRUE(QDir::setCurrent(Files.path()));
    // The redundant "./" and ".." parts check that the stored path is canonical, not merely
    // absolute.
    Window->CommandLine = QStringList { QStringLiteral("./leagues/../leagues/league.tvd") };
    Show();
    // A bare relative name, saved through the same current folder.
    Window->AskSavePath = [](const QString&) { return QStringLiteral("copy.tvd"); };
    Window->SaveScheduleAs();
    QDir::setCurrent(current);

    const QString copy = QFileInfo(Files.filePath(QStringLiteral("copy.tvd"))).canonicalFilePath();
    // The newest file comes first, and both entries are canonical paths.
    EXPECT_EQ(Window->RecentFileList()->Entries(), QStringList({ copy, canonical }));
    EXPECT_EQ(QDir(Window->ScheduleDirectory()), QDir(Files.path()));

    // Once each, however the path was spelled.
    Window->OpenSchedule(Files.filePath(QStringLiteral("leagues/./league.tvd")));
    EXPECT_EQ(Window->RecentFileList()->Entries(), QStringList({ canonical, copy }));
}

// However small it is dragged, the window keeps the menus and a few rows of the grid.
TEST_F(MainWindowTest, TheWindowKeepsRoomForTheGrid)
{
    Show();
    // A request far below the minimum, applied once the layout is activated.
    Window->resize(10, 10);
    Window->layout()->activate();
    EXPECT_GE(Window->width(), MainWindow::MinimumWidth);
    EXPECT_GE(Window->height(), MainWindow::MinimumHeight);
    const QHeaderView& rows = *Window->grdSchedule->verticalHeader();
    // The grid keeps room for at least four rows of its default height.
    EXPECT_GE(Window->grdSchedule->viewport()->height(), 4 * rows.defaultSectionSize());
}

// Stored numbers out of their range (a place record of -1s, a column of 2147483647
// characters) read as the defaults: the window opens at its design size, the column as wide
// as its design.
TEST_F(MainWindowTest, StoredNumbersOutOfRangeGiveTheDesign)
{
    Tester.reset();
    // The window reads its settings when it is constructed, so it is rebuilt after the values
    // below are stored.
    Window.reset();
    {
        QSettings settings(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda"));
        for (const char* name : { "Top", "Left", "Height", "Width" })
            settings.setValue(QStringLiteral("Setting/") + QLatin1String(name), -1);
        // The stored width is the largest 32-bit signed value.
        settings.setValue(QStringLiteral("Fields/wLocation"), 2147483647);
    }
    // The design width of the location column, which must survive the bad stored value.
    Data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth = 20;
    Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
    Window->CreateWindows();
    Show();
    Window->OpenSchedule(Example);

    EXPECT_EQ(Data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth, 20);
    // The design's 1000 x 640, as far as the screen allows; -1s would give the minimum.
    const QRect screen = Window->screen()->availableGeometry();
    EXPECT_GT(Window->width(), MainWindow::MinimumWidth);
    EXPECT_GT(Window->height(), MainWindow::MinimumHeight);
    EXPECT_TRUE(screen.contains(Window->geometry().topLeft()));
    const QHeaderView& header = *Window->grdSchedule->horizontalHeader();
    // Ten window widths bounds the total header length, which an unchecked column width would
    // exceed.
    EXPECT_LT(header.length(), 10 * Window->width()) << "every column a sane width";
}

TEST_F(MainWindowTest, UnmodifiedOrEmptySchedulesCloseWithoutAsking)
{
    Show();
    Data.SetModified(true);
    // With no teams there is nothing to save, so the modified flag alone leads to no question.
    EXPECT_TRUE(Window->QuerySave()) << "no teams, nothing to save";
    AddTeams({ "Ajax" });
    Data.SetModified(false);
    // With teams but no changes there is no question either.
    EXPECT_TRUE(Window->QuerySave());
    EXPECT_TRUE(User.Prompts.Questions().empty());
}

TEST_F(MainWindowTest, FirstShowingOpensTheCommandLineScheduleAndWritesTheTraceHeader)
{
    const QString path = CopyOfExample(QStringLiteral("my leagues/spring league.tvd"));
    // The shell split the unquoted path at its blanks.
    Window->CommandLine = path.split(QLatin1Char(' '));
    ASSERT_EQ(Window->CommandLine.size(), 3);
    Show();
    EXPECT_EQ(Window->ScheduleFileName(), "spring league.tvd");
    EXPECT_TRUE(Data.ScheduleExists);

    const std::vector<std::string>& lines = Window->Trace().Lines();
    ASSERT_GE(lines.size(), 3u);
    // The trace starts with a three-line header: the program name, the version line and a rule of
    // 42 dashes.
    EXPECT_EQ(lines[0], "Tallivoranda");
    EXPECT_EQ(lines[1], std::string("Version ") + Version::Text);
    EXPECT_EQ(lines[2], std::string(42, '-'));
}

// The main window and every window it creates work on the document they were given, also while
// another document exists.
class WindowsOfADocument : public DocumentFixture {
protected:
    // Two teams in Data. Other, built with the same ports, stays without any.
    WindowsOfADocument() { AddTeams({ "Ajax", "Borussia" }); }

    // A second document kept empty, so a window reading it instead of Data would show no rows.
    ScheduleDocument Other { User.Ports() };
};

TEST_F(WindowsOfADocument, EveryWindowShowsTheDocumentItWasGiven)
{
    // The settings and help stub come before the window, so they are destroyed after it.
    const TemporarySettings settings;
    NoHelp help;
    MainWindow window(Data, help, User.Ports());
    window.CreateWindows();
    EXPECT_EQ(window.teamsDialog->Model()->rowCount(), 2) << "teams";
    EXPECT_EQ(Other.Teams.Count(), 0);
    // Other is set to empty after each change to Data, so a count of 1 can only come from Data.
    Data.PlayingDates.Assign({ { EncodeDate(2027, 3, 6) } });
    Other.PlayingDates.Assign({});
    EXPECT_EQ(window.datesDialog->grdDates->model()->rowCount(), 1) << "playing dates";
    Data.Schedule.Append(ScheduleRow {});
    Other.Schedule.Clear();
    EXPECT_EQ(window.grdSchedule->model()->rowCount(), 1) << "schedule";
    Data.AddCalendarRow(EncodeDate(2027, 3, 6), EncodeDate(2027, 3, 6), {});
    EXPECT_EQ(window.datesDialog->grdCalendar->model()->rowCount(), 1) << "calendar";
    EXPECT_EQ(Other.Calendar.Count(), 0);
    AddTimes({ "17:00" });
    EXPECT_EQ(window.timesDialog->Model()->rowCount(), 1);
    EXPECT_EQ(Other.Times.Count(), 0);
    AddLocations({ "Park" });
    EXPECT_EQ(window.locationsDialog->Model()->rowCount(), 1);
    EXPECT_EQ(Other.Locations.Count(), 0);
    Data.AppendPreference(PreferenceRow { 1, 1 });
    EXPECT_EQ(window.teamPreferencesDialog->Model()->rowCount(), 1);
    EXPECT_EQ(Other.Preferences.Count(), 0);

    // Only the window's document has teams.
    window.UpdateActions();
    EXPECT_TRUE(window.ActionTeams->isEnabled());
    window.printDialog->rbTeamSheets->setChecked(true);
    window.printDialog->FillTeams();
    // Three entries for two teams: Ajax is at index 1, so index 0 is not a team.
    ASSERT_EQ(window.printDialog->lstTeams->count(), 3);
    EXPECT_EQ(window.printDialog->lstTeams->item(1)->text(), "Ajax");
}
