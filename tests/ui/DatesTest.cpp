/*
 * GUI tests for the dates window (a calendar grid of periods with a date picker and a game-days
 * button), its playing-days count grid and the main window's Dates command. Each test drives the
 * widgets by real key presses and mouse clicks, mostly through the free helpers in the anonymous
 * namespace that type into whatever has the focus. The checks then read both what the window shows
 * and the document behind it. Posting is the step that separates the two. An edit first changes
 * the shown row and its period, and only a post or OK writes the calendar and rebuilds the playing
 * dates. Dialogs run modally by exec() are driven by steps queued beforehand with WhenShown.
 */
#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "settings/SettingsStore.h"
#include "support/DocumentFixture.h"
#include "support/TestClock.h"
#include "support/qt/InstalledStore.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/CalendarModel.h"
#include "ui/DatesDialog.h"
#include "ui/MainWindow.h"
#include "ui/PlayingDaysDialog.h"
#include "ui/ProgressWindow.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

// Short form of EncodeDate so that test dates read as year, month, day.
DateTime Date(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

// Opens the dialog without blocking and waits until it is the active window, since the key helpers
// below send their keys to the focus widget and need the dialog to hold it.
void Show(QDialog& window)
{
    window.open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Runs the steps once the dialog is shown modally, that is while the caller's exec() runs it. A
// dialog still open a few seconds later is closed, so that a failing test cannot hang.
void WhenShown(QDialog& dialog, std::function<void()> steps)
{
    // The timer is a child of the dialog, so it goes with it; it polls every 10 ms, and after 500
    // polls (about five seconds) it gives up with a test failure.
    auto* timer = new QTimer(&dialog);
    // The lambda is not mutable, so the poll count lives behind a shared pointer that each copy of
    // the lambda can increment.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, tries, steps] {
        // Visible alone is not enough: the dialog must be the active modal widget, that is, inside
        // its exec() loop, before the steps may click or type.
        if (dialog.isVisible() && QApplication::activeModalWidget() == &dialog) {
            timer->stop();
            timer->deleteLater();
            steps();
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << dialog.objectName().toStdString() << " was not shown";
        }
    });
    timer->start(10);
    // Fallback against a hang: rejecting ends the caller's exec(), so the test goes on and reports
    // its failed expectations instead of blocking.
    QTimer::singleShot(5000, &dialog, [&dialog] {
        if (dialog.isVisible())
            dialog.reject();
    });
}

// Types text into whatever has the focus, as the keyboard does.
void Type(const QString& text)
{
    // Keys go to QApplication::focusWidget(), so a test that loses the focus sends them elsewhere;
    // GoTo and Show exist to put the focus in place first.
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void Key(Qt::Key key)
{
    // Same as Type but for a single key such as Return or an arrow, which moves or commits the
    // cell editor.
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Whether the current count cell's editor is open and has the keys.
bool EditingCurrentCell(const PlayingDaysDialog& dialog)
{
    // Three conditions single out the current cell's editor: the focus is a line edit, it lies
    // inside the grid's viewport, and its centre falls within the current cell's rectangle, so an
    // editor left open in another cell does not count.
    const QTableWidget& grid = *dialog.grdGameCount;
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) && grid.viewport()->isAncestorOf(focus)
        && grid.visualRect(grid.currentIndex()).contains(focus->geometry().center());
}

// Makes a count cell of the playing-days grid current; its editor opens and takes the keys.
void GoTo(PlayingDaysDialog& dialog, int row, int column)
{
    // Setting the current cell is expected to open its editor by itself; the wait fails the test
    // if the focus never reaches it.
    dialog.grdGameCount->setCurrentCell(row, column);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditingCurrentCell(dialog); }));
}

QString CellText(const PlayingDaysDialog& dialog, int row, int column)
{
    // A cell without an item reads as an empty string, the same as a blank count, so tests can
    // compare "" for both.
    const QTableWidgetItem* item = dialog.grdGameCount->item(row, column);
    return item ? item->text() : QString();
}

bool InPicker(const DatesDialog& form)
{
    const QWidget* focus = QApplication::focusWidget();
    // The picker's focus may sit in one of its child widgets, so a descendant of the picker counts
    // as in the picker too.
    return focus && (focus == form.DateTimePicker || form.DateTimePicker->isAncestorOf(focus));
}

} // namespace

// Fixture for the dates window. Form is built from the fixture's Data and prompts before each test
// body runs, so a test can check titles and headers before showing it.
class DatesWindow : public DocumentFixture {
protected:
    // A calendar row with its period, filed as the schedule file's reader files them: one time
    // 17:00 with that many games on Saturdays (-1: none set).
    void AddPeriodRow(DateTime from, DateTime to, int saturdays = -1)
    {
        // The period is built in the document's edit period and then appended, so the calendar row
        // and its period are created together.
        CalendarPeriod& p = *Data.Periods().EditPeriod();
        p.Clear();
        p.FromDate = from;
        p.ToDate = to;
        // Day 7 is Saturday, which the playing-days grid shows in its last column; time 1 is the
        // 17:00 row. A count of 0 records a count but leaves Saturday out of the game days.
        if (saturdays >= 0) {
            p.SetTimeCount(1);
            p.Times(1) = EncodeTime(17, 0, 0, 0);
            p.GameCounts(7, 1) = saturdays;
            if (saturdays > 0)
                p.GameDays.Include(7);
        }
        Data.AppendEditPeriod();
    }
    // Index into the calendar grid's model; column 0 is From Date, 1 To Date and 2 Game Days.
    QModelIndex CalendarCell(int row, int column)
    {
        return Form.grdCalendar->model()->index(row, column);
    }
    // The current row as the window shows it, and its period.
    CalendarRow Current() { return Form.Editing().ShownRow(Form.Editing().CurrentRow()); }
    // Period of the editing row, which already holds an unposted edit; it can be null, so tests
    // assert before dereferencing it.
    CalendarPeriod* CurrentPeriod() { return Data.PeriodOfRow(Form.Editing().CurrentRow()); }
    bool Editing() { return Form.Editing().Editing(); }
    QString RowTitle(int row)
    {
        return Form.grdCalendar->model()->headerData(row, Qt::Vertical).toString();
    }

    // Declared after the fixture's base members, so Data and User.Prompts exist when the dialog is
    // built from them.
    DatesDialog Form { Data, User.Prompts };
};

TEST_F(DatesWindow, AnEmptyCalendarGetsOnePeriodDatedTodayWhenTheWindowOpens)
{
    // These header and trigger checks run before the first Show, on the constructed form alone.
    EXPECT_EQ(Form.windowTitle(), "Dates");
    EXPECT_EQ(Form.property("helpContext").toInt(), 43);
    const QAbstractItemModel& calendar = *Form.grdCalendar->model();
    ASSERT_EQ(calendar.columnCount(), 3);
    EXPECT_EQ(calendar.headerData(0, Qt::Horizontal).toString(), "From Date");
    EXPECT_EQ(calendar.headerData(1, Qt::Horizontal).toString(), "To Date");
    EXPECT_EQ(calendar.headerData(2, Qt::Horizontal).toString(), "Game Days");
    EXPECT_EQ(Form.grdCalendar->editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_EQ(Form.grdDates->model()->columnCount(), 2);
    EXPECT_EQ(Form.grdDates->model()->headerData(1, Qt::Horizontal).toString(), "Game Dates");
    EXPECT_EQ(Form.grdDates->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Showing the window is what adds the today-dated period: before Show the calendar is not
    // checked, after it there is exactly one row.
    Show(Form);
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Data.Calendar[0].FromDate, TestClock::Today());
    EXPECT_EQ(Data.Calendar[0].ToDate, TestClock::Today());
    EXPECT_EQ(calendar.data(CalendarCell(0, 0)).toString(),
        QString::fromStdString(DateToText(TestClock::Today(), Data.Formats)));
    EXPECT_EQ(RowTitle(0), QString(QChar(0x25BA)));
    EXPECT_EQ(Data.Periods().Count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Form.grdCalendar);

    // The picker lies over the current date cell, offering its date, and is not cut.
    EXPECT_TRUE(Form.DateTimePicker->isVisible());
    EXPECT_FALSE(Form.BitBtn->isVisible());
    EXPECT_EQ(Form.DateTimePicker->geometry(), Form.grdCalendar->visualRect(CalendarCell(0, 0)));
    // The date offered is today as the test clock gives it, since row 0 starts on
    // TestClock::Today().
    EXPECT_EQ(Form.DateTimePicker->date(), QDate(2026, 12, 11));
    EXPECT_GE(Form.DateTimePicker->width(), Form.DateTimePicker->minimumSizeHint().width());
    EXPECT_GE(Form.DateTimePicker->height(), Form.DateTimePicker->minimumSizeHint().height());
    EXPECT_EQ(Form.DateTimePicker->minimumDate(), QDate(FirstYear, 1, 1));
    EXPECT_EQ(Form.DateTimePicker->maximumDate(), QDate(LastYear, 12, 31));

    // Opening again on a calendar with a period adds nothing.
    Form.accept();
    Show(Form);
    EXPECT_EQ(Data.Calendar.Count(), 1);
    Form.accept();
    EXPECT_FALSE(Form.CalendarChanged()) << "a period without games changes no playing date";
}

TEST_F(DatesWindow, APeriodInsertedAfterOneEndingOn31March2004StartsAndEndsOn1April)
{
    // Four Saturdays fall in March 2004 (6, 13, 20 and 27), and two games are set for each.
    AddPeriodRow(Date(2004, 3, 1), Date(2004, 3, 31), 2);
    Show(Form);
    ASSERT_EQ(Data.Calendar.Count(), 1);

    // Insert adds the row after the current one, starting and ending on the day after 31 March;
    // the row is added without starting an edit.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Insert);
    ASSERT_EQ(Data.Calendar.Count(), 2);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Form.Editing().CurrentRow(), 1);
    EXPECT_EQ(Current().FromDate, Date(2004, 4, 1));
    EXPECT_EQ(Current().ToDate, Date(2004, 4, 1));
    EXPECT_EQ(Current().GameDays, "");
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 1);
    EXPECT_EQ(RowTitle(0), "");
    EXPECT_EQ(RowTitle(1), QString(QChar(0x25BA)));
    EXPECT_EQ(Form.DateTimePicker->date(), QDate(2004, 4, 1));
    // The new period starts without games, whatever the last edit left behind.
    ASSERT_NE(CurrentPeriod(), nullptr);
    EXPECT_TRUE(CurrentPeriod()->GameDays.Empty());

    // One click on the insert button adds one period, the next day.
    QTest::mouseClick(Form.btnInsert, Qt::LeftButton);
    EXPECT_EQ(Data.Calendar.Count(), 3);
    EXPECT_EQ(Data.Periods().Count(), 3);
    EXPECT_EQ(Current().FromDate, Date(2004, 4, 2));
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 2);
    EXPECT_FALSE(Editing());

    // The move buttons, with the navigator's tooltips.
    const std::vector<std::pair<QToolButton*, const char*>> buttons {
        { Form.btnFirst, "First record" }, { Form.btnPrior, "Prior record" },
        { Form.btnNext, "Next record" }, { Form.btnLast, "Last record" },
        { Form.btnInsert, "Insert record" }, { Form.btnDelete, "Delete record" },
        { Form.btnPost, "Post edit" }, { Form.btnCancel, "Cancel edit" }
    };
    for (const auto& [button, tip] : buttons)
        EXPECT_EQ(button->toolTip(), tip);
    // From the last row Next is disabled, and with no edit Post is disabled too; First then
    // disables Prior.
    EXPECT_FALSE(Form.btnNext->isEnabled());
    EXPECT_FALSE(Form.btnPost->isEnabled());
    QTest::mouseClick(Form.btnFirst, Qt::LeftButton);
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 0);
    EXPECT_FALSE(Form.btnPrior->isEnabled());
    QTest::mouseClick(Form.btnNext, Qt::LeftButton);
    EXPECT_EQ(Form.Editing().CurrentRow(), 1);
    QTest::mouseClick(Form.btnLast, Qt::LeftButton);
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 2);
    QTest::mouseClick(Form.btnPrior, Qt::LeftButton);
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 1);

    // Ctrl+Delete asks, then deletes the current row.
    User.Prompts.Script({ false, true });
    QTest::keyClick(Form.grdCalendar, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Data.Calendar.Count(), 3);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Data.Calendar.Count(), 2);
    EXPECT_EQ(Data.Calendar[1].FromDate, Date(2004, 4, 2));
    EXPECT_EQ(User.Prompts.Warnings().back(), "Delete record?");
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 1);
    Form.accept();
}

TEST_F(DatesWindow, APickedDateReachesItsRowAndPeriodWhenThePickerIsLeft)
{
    // Four Saturdays: 6, 13, 20 and 27 March.
    AddPeriodRow(Date(2004, 3, 6), Date(2004, 3, 27), 2);
    Show(Form);
    // Right moves to the To Date column, and the picker follows to lie over that cell with its
    // date.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    ASSERT_EQ(Form.grdCalendar->currentIndex().column(), 1);
    EXPECT_EQ(Form.DateTimePicker->geometry(), Form.grdCalendar->visualRect(CalendarCell(0, 1)));
    EXPECT_EQ(Form.DateTimePicker->date(), QDate(2004, 3, 27));

    QTest::keyClick(Form.grdCalendar, Qt::Key_F2);
    ASSERT_TRUE(InPicker(Form));
    Form.DateTimePicker->setDate(QDate(2004, 4, 3)); // as its calendar pop-up does
    EXPECT_FALSE(Editing()) << "nothing is written while picking";
    // Leaving the picker is what writes the date: the row enters edit mode, its title changes to
    // "I" and Post is enabled.
    Form.grdCalendar->setFocus(Qt::MouseFocusReason);

    EXPECT_TRUE(Editing());
    EXPECT_EQ(Current().ToDate, Date(2004, 4, 3));
    EXPECT_EQ(Form.grdCalendar->model()->data(CalendarCell(0, 1)).toString(),
        QString::fromStdString(DateToText(Date(2004, 4, 3), Data.Formats)));
    EXPECT_EQ(RowTitle(0), "I");
    EXPECT_TRUE(Form.btnPost->isEnabled());
    EXPECT_EQ(Data.Calendar[0].ToDate, Date(2004, 3, 27)) << "posted later";
    EXPECT_EQ(CurrentPeriod()->ToDate, Date(2004, 4, 3));
    EXPECT_EQ(Data.PlayingDates.Count(), 4) << "the post rebuilds the dates, later";

    // OK posts the row: five Saturdays now.
    QTest::mouseClick(Form.btnOK, Qt::LeftButton);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_FALSE(Editing());
    // The posted row runs from 6 March to 3 April, taking in a fifth Saturday, 3 April, so the
    // playing dates grow from four to five.
    EXPECT_EQ(Data.Calendar[0].ToDate, Date(2004, 4, 3));
    EXPECT_EQ(Data.PlayingDates.Count(), 5);
    EXPECT_TRUE(Form.CalendarChanged());
}

TEST_F(DatesWindow, AToDateBeforeTheFromDateIsRefusedNamingThePeriod)
{
    AddPeriodRow(Date(2004, 3, 6), Date(2004, 3, 27), 2);
    Show(Form);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    QTest::keyClick(Form.grdCalendar, Qt::Key_F2);
    ASSERT_TRUE(InPicker(Form));
    // 1 March comes before the row's From Date of 6 March, so the row runs backwards.
    Form.DateTimePicker->setDate(QDate(2004, 3, 1));
    Form.grdCalendar->setFocus(Qt::MouseFocusReason);

    // OK tries to post, gets the error, and drops the edit: the row and its period return to 27
    // March and no playing date changes.
    QTest::mouseClick(Form.btnOK, Qt::LeftButton);
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().back(),
        PeriodBackwardsMessage(Date(2004, 3, 6), Date(2004, 3, 1), Data.Formats));
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Current().ToDate, Date(2004, 3, 27));
    EXPECT_EQ(CurrentPeriod()->ToDate, Date(2004, 3, 27));
    EXPECT_EQ(Data.PlayingDates.Count(), 4) << "the four Saturdays stay";
    EXPECT_FALSE(Form.CalendarChanged());
}

TEST_F(DatesWindow, TheGameDaysButtonStoresThePlayingDaysOnOkOnly)
{
    // The times list gives the playing-days grid its rows; "6:30pm" is read as 18:30 and shown
    // that way.
    AddTimes({ "17:00", "6:30pm" });
    // No count argument, so the period has no times and no game days of its own.
    AddPeriodRow(Date(2004, 3, 6), Date(2004, 3, 27));
    Show(Form);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    ASSERT_EQ(Form.grdCalendar->currentIndex().column(), 2);
    // In the Game Days column the picker gives way to a small button at the cell's right edge.
    EXPECT_FALSE(Form.DateTimePicker->isVisible());
    ASSERT_TRUE(Form.BitBtn->isVisible());
    const QRect cell = Form.grdCalendar->visualRect(CalendarCell(0, 2));
    EXPECT_EQ(Form.BitBtn->geometry().right(), cell.right());
    EXPECT_TRUE(cell.contains(Form.BitBtn->geometry()));
    EXPECT_LE(Form.BitBtn->width(), 20);

    // F4 opens the dialog; two games on Saturdays at each time, then OK.
    PlayingDaysDialog& dialog = *Form.PlayingDays();
    WhenShown(dialog, [&] {
        EXPECT_EQ(dialog.grdGameCount->rowCount(), 3) << "Any Time, 17:00 and 18:30";
        // Row 1, column 6 is 17:00 on Saturday; Down moves to row 2, 18:30 on Saturday.
        GoTo(dialog, 1, 6);
        Type("2");
        Key(Qt::Key_Down);
        Type("2");
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    });
    QTest::keyClick(Form.grdCalendar, Qt::Key_F4);
    EXPECT_FALSE(dialog.isVisible());
    // OK in the dialog changes the row and its period but does not post; the row stays in edit
    // mode.
    EXPECT_TRUE(Editing());
    EXPECT_EQ(Current().GameDays, "Sa");
    EXPECT_EQ(Form.grdCalendar->model()->data(CalendarCell(0, 2)).toString(), "Sa");
    const CalendarPeriod& period = *CurrentPeriod();
    EXPECT_EQ(period.TimeCount, 2);
    EXPECT_EQ(period.Times(2), EncodeTime(18, 30, 0, 0));
    EXPECT_EQ(period.GameCounts(7, 1), 2);
    EXPECT_EQ(period.GameCounts(7, 2), 2);
    EXPECT_FALSE(Form.BitBtn->isVisible());
    EXPECT_EQ(Form.grdCalendar->currentIndex().column(), 0) << "back in the first column";
    QTest::mouseClick(Form.btnPost, Qt::LeftButton);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Data.Calendar[0].GameDays, "Sa");
    // Two times with two games each on four Saturdays: 4 × 2 × 2 = 16 game times.
    EXPECT_EQ(Data.GameTimes()->Total(), 16);
    EXPECT_EQ(Data.PlayingDates.Count(), 4);

    // Cancel leaves the period as it was, counts typed and Reset pressed notwithstanding.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    WhenShown(dialog, [&] {
        GoTo(dialog, 1, 6);
        Type("5");
        // Reset is called directly on the dialog; Cancel then discards it together with the typed
        // 5.
        dialog.ResetCounts();
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(Form.BitBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(Editing());
    EXPECT_EQ(CurrentPeriod()->GameCounts(7, 1), 2);
    EXPECT_EQ(CurrentPeriod()->GameCounts(7, 2), 2);
    EXPECT_EQ(Data.GameTimes()->Total(), 16);
    Form.accept();
}

// The calendar's model keeps Qt's rules while rows are added, edited, moved by a post and
// deleted, and the view stays on the row the user chose.
TEST_F(DatesWindow, APostedRowTakesItsPlaceAndTheViewStaysOnTheRowChosen)
{
    // The fatal mode makes the tester abort the test at the first breach of Qt's model rules
    // during any of the steps below.
    QAbstractItemModelTester tester(
        Form.Calendar(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    AddPeriodRow(Date(2004, 3, 6), Date(2004, 3, 27), 2);
    Show(Form);
    // The inserted row 1 starts and ends on 28 March, the day after the first period.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Insert);
    ASSERT_EQ(Form.grdCalendar->currentIndex().row(), 1);

    // The new row starts before the first: leaving it puts it first.
    QTest::keyClick(Form.grdCalendar, Qt::Key_F2);
    ASSERT_TRUE(InPicker(Form));
    // Setting the From Date to 7 February makes the new row, 7 February to 28 March, start before
    // the 6 March row.
    Form.DateTimePicker->setDate(QDate(2004, 2, 7));
    Form.grdCalendar->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(Editing());
    // Moving up posts the row; the calendar sorts it to row 0, yet the view stays on row 1, the
    // row the user moved to, which now holds the 6 March period.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Up);
    EXPECT_FALSE(Editing());
    ASSERT_EQ(Data.Calendar.Count(), 2);
    EXPECT_EQ(Data.Calendar[0].FromDate, Date(2004, 2, 7));
    EXPECT_EQ(Data.Calendar[0].ToDate, Date(2004, 3, 28));
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 1);
    EXPECT_EQ(Current().FromDate, Date(2004, 3, 6)) << "the row moved to";
    EXPECT_EQ(Form.DateTimePicker->date(), QDate(2004, 3, 6));
    EXPECT_EQ(RowTitle(1), QString(QChar(0x25BA)));
    EXPECT_EQ(Data.PlayingDates.Count(), 4) << "the new period has no games yet";

    // One yes answer; Delete removes the current row 1, the only period with games, so every
    // playing date goes.
    User.Prompts.Script({ true });
    QTest::mouseClick(Form.btnDelete, Qt::LeftButton);
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 0);
    EXPECT_EQ(Data.PlayingDates.Count(), 0);
    Form.accept();
    // After the reset the model must report zero rows, still under the tester.
    Data.ResetDocument();
    EXPECT_EQ(Form.grdCalendar->model()->rowCount(), 0);
}

TEST_F(DatesWindow, ARefusedRowKeepsTheViewAndCancelTakesTheEditBack)
{
    AddPeriodRow(Date(2004, 3, 6), Date(2004, 3, 27), 2);
    // Two periods: the March Saturdays and the April ones from 3 to 24 April.
    AddPeriodRow(Date(2004, 4, 3), Date(2004, 4, 24), 2);
    Show(Form);
    QTest::keyClick(Form.grdCalendar, Qt::Key_Right);
    QTest::keyClick(Form.grdCalendar, Qt::Key_F2);
    ASSERT_TRUE(InPicker(Form));
    Form.DateTimePicker->setDate(QDate(2004, 3, 1));
    Form.grdCalendar->setFocus(Qt::MouseFocusReason);

    // Leaving the row tries a post; it is refused, so the view stays on row 0 and the edit stays
    // open.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Down);
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().back(),
        PeriodBackwardsMessage(Date(2004, 3, 6), Date(2004, 3, 1), Data.Formats));
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 0);
    EXPECT_TRUE(Editing());
    EXPECT_EQ(RowTitle(0), "I");

    // The cancel button drops the edit; the period takes its dates back.
    QTest::mouseClick(Form.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Current().ToDate, Date(2004, 3, 27));
    EXPECT_EQ(CurrentPeriod()->ToDate, Date(2004, 3, 27));
    EXPECT_FALSE(Form.btnCancel->isEnabled());

    // So does Escape, which closes the window only when nothing is edited.
    Form.DateTimePicker->setFocus(Qt::OtherFocusReason);
    Form.DateTimePicker->setDate(QDate(2004, 3, 20));
    Form.grdCalendar->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(Editing());
    // With an edit open, Escape cancels it; the window stays open.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Escape);
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Current().ToDate, Date(2004, 3, 27));
    QTest::keyClick(Form.grdCalendar, Qt::Key_Down);
    EXPECT_EQ(Form.grdCalendar->currentIndex().row(), 1);
    // Tab moves along the row's cells, as in the other grids.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Tab);
    EXPECT_EQ(Form.grdCalendar->currentIndex().column(), 2);
    EXPECT_TRUE(Form.BitBtn->isVisible());
    // With nothing edited, the same key closes the window, and no further error was raised.
    QTest::keyClick(Form.grdCalendar, Qt::Key_Escape);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(User.Prompts.Errors().size(), 1u);
}

// Fixture for the playing-days dialog alone, against a fresh Period with no times or counts.
class PlayingDaysDialogTest : public DocumentFixture {
protected:
    // The document's edit period is created for each test and freed again in the destructor.
    PlayingDaysDialogTest() { Data.Periods().CreateEditPeriod(); }
    ~PlayingDaysDialogTest() override { Data.Periods().FreeEditPeriod(); }

    // Shows the counts of Period without the dialog's own event loop.
    void ShowPeriod()
    {
        // PrepareToShow fills the grid from Period; the dialog is then shown non-modally so the
        // test can drive it directly.
        ASSERT_TRUE(Dialog.PrepareToShow(Period));
        Show(Dialog);
    }

    // A default period, whose unset counts read as -1 and show as empty cells.
    CalendarPeriod Period;
    PlayingDaysDialog Dialog { Data, User.Prompts };
};

TEST_F(PlayingDaysDialogTest, ShowsTheDaysAcrossAndTheTimesDownAnyTimeFirst)
{
    EXPECT_EQ(Dialog.windowTitle(), "Playing Days");
    EXPECT_EQ(Dialog.property("helpContext").toInt(), 432);
    EXPECT_EQ(Dialog.lblNumberOfGames->text(), "Number of Games");
    EXPECT_EQ(Dialog.btnOK->text(), "&OK");
    EXPECT_TRUE(Dialog.btnOK->isDefault());
    EXPECT_EQ(Dialog.btnCancel->text(), "&Cancel");
    EXPECT_EQ(Dialog.btnReset->text(), "&Reset");

    AddTimes({ "17:00", "18:30" });
    // Day 1, time 0 is Sunday in the Any Time row; a stored 0 shows as "0", while unset cells stay
    // blank.
    Period.GameCounts(1, 0) = 0;
    ShowPeriod();
    QTableWidget& grid = *Dialog.grdGameCount;
    ASSERT_EQ(grid.columnCount(), 7);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Sun");
    EXPECT_EQ(grid.horizontalHeaderItem(6)->text(), "Sat");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "Any Time");
    EXPECT_EQ(grid.verticalHeaderItem(2)->text(), "18:30");
    EXPECT_EQ(CellText(Dialog, 0, 0), "0");
    EXPECT_EQ(CellText(Dialog, 1, 0), "");
    // Nothing is cut: the titles fit their column and the grid fits the window.
    EXPECT_GE(grid.verticalHeader()->width(), 64);
    // The row titles must be wide enough for the longest one, "Any Time", and for at least 64
    // pixels.
    EXPECT_GE(grid.verticalHeader()->width(),
        grid.verticalHeader()->fontMetrics().horizontalAdvance("Any Time"));
    for (int col = 0; col < 7; ++col)
        EXPECT_GE(grid.columnWidth(col),
            grid.horizontalHeader()->fontMetrics().horizontalAdvance(
                grid.horizontalHeaderItem(col)->text()));
    EXPECT_GE(Dialog.width(), 417);
    EXPECT_GE(grid.width(), grid.minimumWidth());

    // The current cell's editor is open and has the keys; Enter is OK.
    EXPECT_EQ(grid.currentRow(), 0);
    // The first cell's editor holds the focus from the start; Return both commits the 3 and
    // presses the default OK button.
    Type("3");
    Key(Qt::Key_Return);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Period.GameCounts(1, 0), 3);
    // Period had no times, so OK stored the times list's two times with it.
    EXPECT_EQ(Period.TimeCount, 2) << "the times list's times were taken";
}

TEST_F(PlayingDaysDialogTest, ANonNumberCannotBeLeftNorTheDialogClosedWithOk)
{
    AddTimes({ "17:00" });
    ShowPeriod();
    GoTo(Dialog, 1, 6);
    // Leaving the cell with a non-number raises an error and keeps the current cell where it was.
    Type("x");
    Key(Qt::Key_Up);
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().back(), "'x' is not a valid integer value");
    EXPECT_EQ(Dialog.grdGameCount->currentRow(), 1);
    EXPECT_EQ(Dialog.grdGameCount->currentColumn(), 6);

    // Nor by a click elsewhere, nor by OK.
    const QRect other = Dialog.grdGameCount->visualRect(Dialog.grdGameCount->model()->index(0, 0));
    QTest::mouseClick(Dialog.grdGameCount->viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_EQ(Dialog.grdGameCount->currentRow(), 1);
    QTest::mouseClick(Dialog.btnOK, Qt::LeftButton);
    EXPECT_TRUE(Dialog.isVisible());
    // Three errors in all: one for the Up key, one for the click on another cell, one for OK; the
    // count stays -1.
    EXPECT_EQ(User.Prompts.Errors().size(), 3u);
    EXPECT_EQ(Period.GameCounts(7, 1), -1);

    // A negative count is no number of games either; a corrected one goes through.
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditingCurrentCell(Dialog); }));
    // Backspace removes the x, leaving the editor empty for "-2".
    Key(Qt::Key_Backspace);
    Type("-2");
    Key(Qt::Key_Up);
    EXPECT_EQ(User.Prompts.Errors().back(), "'-2' is not a valid number of games: enter 0 or more");
    EXPECT_EQ(Dialog.grdGameCount->currentRow(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditingCurrentCell(Dialog); }));
    // Ctrl+A selects the editor's text, so the 4 replaces "-2".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type("4");
    Key(Qt::Key_Up);
    EXPECT_EQ(Dialog.grdGameCount->currentRow(), 0);
    QTest::mouseClick(Dialog.btnOK, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Period.GameCounts(7, 1), 4);
    // A count of 4 for Saturday at 17:00 makes Saturday a game day.
    EXPECT_EQ(DaysToCodes(Period.GameDays), "Sa");
}

TEST_F(PlayingDaysDialogTest, ResetTakesTheTimesAgainAndKeepsTheAnyTimeRow)
{
    // The period has its own single time, 10:00, with 4 games at Any Time and 2 at 10:00 on
    // Saturdays.
    Period.SetTimeCount(1);
    Period.Times(1) = EncodeTime(10, 0, 0, 0);
    Period.GameCounts(7, 0) = 4;
    Period.GameCounts(7, 1) = 2;
    AddTimes({ "17:00", "18:30" });
    ShowPeriod();
    // A period with times of its own shows those, not the times list's.
    ASSERT_EQ(Dialog.grdGameCount->rowCount(), 2) << "the period keeps its own times";
    EXPECT_EQ(Dialog.grdGameCount->verticalHeaderItem(1)->text(), "10:00");
    GoTo(Dialog, 0, 0);
    Type("1");

    // Reset replaces the time rows with the times list's two, blanking their counts, while the Any
    // Time row keeps both the stored 4 and the typed 1.
    QTest::mouseClick(Dialog.btnReset, Qt::LeftButton);
    ASSERT_EQ(Dialog.grdGameCount->rowCount(), 3);
    EXPECT_EQ(Dialog.grdGameCount->verticalHeaderItem(1)->text(), "17:00");
    EXPECT_EQ(CellText(Dialog, 0, 0), "1");
    EXPECT_EQ(CellText(Dialog, 0, 6), "4");
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(CellText(Dialog, row, col), "") << row << "," << col;

    QTest::mouseClick(Dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(Period.TimeCount, 2);
    EXPECT_EQ(Period.Times(1), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(Period.GameCounts(7, 1), -1);
    EXPECT_EQ(Period.GameCounts(1, 0), 1);
    // The Any Time row counts are 1 on Sunday and 4 on Saturday, so both days become game days
    // while the 17:00 row has none.
    EXPECT_EQ(DaysToCodes(Period.GameDays), "SuSa");
}

TEST_F(PlayingDaysDialogTest, ABlankTimeInTheListKeepsTheDialogShut)
{
    // The second time is only a space, so the times list cannot give the dialog its rows.
    AddTimes({ "17:00", " " });
    EXPECT_FALSE(Dialog.Execute(Period));
    EXPECT_FALSE(Dialog.isVisible());
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().back(),
        "Time 2 of the times list is blank: enter a time there or delete it.");
    // Execute returns before changing anything: the period still equals a default one.
    EXPECT_EQ(Period, CalendarPeriod());
}

TEST(DatesWindowPlaces, RestoredAtCreationAndStoredAtDestruction)
{
    // Settings live in a temporary installed folder, so the stored window places do not reach the
    // user's own settings.
    InstalledStore installed;
    ASSERT_TRUE(installed.Folder.isValid());
    SettingsStore& store = installed.Store;

    // The test reads a record's fields as top, left, height and width: {120, 80, 400, 640} gives
    // pos (80, 120) and size 640 × 400.
    store.Window("Calendar") = { 120, 80, 400, 640 };
    store.Window("Dates") = { 60, 40, 330, 450 };
    {
        DatesDialog form(installed.Data, installed.User.Prompts);
        EXPECT_EQ(form.pos(), QPoint(80, 120));
        EXPECT_EQ(form.size(), QSize(640, 400));
        EXPECT_EQ(form.PlayingDays()->pos(), QPoint(40, 60));
        EXPECT_EQ(form.PlayingDays()->size(), QSize(450, 330));
        form.move(30, 20);
        form.PlayingDays()->move(35, 25);
    }
    EXPECT_EQ(store.Window("Calendar"), (WindowRecord { 20, 30, 400, 640 }));
    EXPECT_EQ(store.Window("Dates"), (WindowRecord { 25, 35, 330, 450 }));
}

// The main window opens the dates window from Details > Dates / Times and, under a schedule,
// assigns the times again when the playing dates changed.
class DatesCommand : public DocumentFixture {
protected:
    // The fixture opens the example schedule in a real main window, so the Dates command runs
    // against real games.
    DatesCommand()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->OpenSchedule(QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd"));
    }
    ~DatesCommand() override
    {
        // The modified flag is cleared before the main window is destroyed.
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    // Runs the command; the steps act on the dates window while it is open.
    void RunDates(std::function<void(DatesDialog&)> steps)
    {
        // The dates window belongs to the main window; the steps are queued on it before the
        // action runs it modally.
        DatesDialog& form = *Window->datesDialog;
        WhenShown(form, [&form, steps] { steps(form); });
        auto* action = Window->findChild<QAction*>(QStringLiteral("ActionDates"));
        ASSERT_NE(action, nullptr);
        // Actions are updated first, so the enabled check reflects the schedule just opened.
        Window->UpdateActions();
        ASSERT_TRUE(action->isEnabled());
        // trigger() returns only once the modal window has closed, so the steps have run by the
        // next line.
        action->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    QString ProgressText() { return Window->progressWindow->RichEdit->toPlainText(); }
    // No games at 18:30 in the first period.
    static void NoLateGamesInTheFirstPeriod(DatesDialog& form)
    {
        // Row 0, Game Days column: the first period's playing days.
        form.grdCalendar->setCurrentIndex(form.grdCalendar->model()->index(0, 2));
        PlayingDaysDialog& dialog = *form.PlayingDays();
        WhenShown(dialog, [&dialog] {
            // Row 2, column 6 is 18:30 on Saturday; 0 games there.
            GoTo(dialog, 2, 6);
            Type("0");
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        // F2 in the Game Days column opens the playing-days dialog; OK then posts the edit and
        // closes the window.
        QTest::keyClick(form.grdCalendar, Qt::Key_F2);
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
    }
    // Games on the first Saturday at 18:30.
    int LateGamesOnTheFirstDay()
    {
        int games = 0;
        // Rounds and games are numbered from 1; every game is checked for the first day's date and
        // 18:30.
        for (int round = 1; round <= Data.Games.RoundCount; ++round)
            for (int game = 1; game <= Data.Games.GamesPerRound; ++game)
                if (Data.Games(round, game).Date == FirstDay
                    && Data.Games(round, game).Time == EncodeTime(18, 30, 0, 0))
                    ++games;
        return games;
    }

    TemporarySettings Settings;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    // The first Saturday of the example schedule's first period, as LateGamesOnTheFirstDay reads
    // it.
    const DateTime FirstDay = Date(2027, 3, 6);
};

TEST_F(DatesCommand, KeepsItsSettingsInAFolderOfItsOwn)
{
    const QSettings settings(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda"));
    // TemporarySettings points QSettings at its own folder, so the settings file must lie inside
    // it.
    EXPECT_TRUE(settings.fileName().startsWith(Settings.Path() + QLatin1Char('/')))
        << settings.fileName().toStdString();
}

TEST_F(DatesCommand, ClosingWithChangedPlayingDaysAssignsTheTimesAgain)
{
    ASSERT_TRUE(Data.ScheduleExists);
    // The example schedule starts with two games at 18:30 on its first day.
    ASSERT_EQ(LateGamesOnTheFirstDay(), 2);

    // Looking changes nothing: the games stay as they are.
    Window->progressWindow->ClearMessages();
    // A close with OK and no change writes no progress and leaves the changed flag unset.
    RunDates([](DatesDialog& form) { QTest::mouseClick(form.btnOK, Qt::LeftButton); });
    EXPECT_EQ(ProgressText(), "");
    EXPECT_FALSE(Window->datesDialog->CalendarChanged());

    RunDates(NoLateGamesInTheFirstPeriod);
    EXPECT_TRUE(ProgressText().startsWith("Assigning times... completed."))
        << ProgressText().toStdString();
    // With no 18:30 games allowed on the first Saturday, assigning the times again moves both
    // games away.
    EXPECT_EQ(LateGamesOnTheFirstDay(), 0);
    EXPECT_FALSE(Window->datesDialog->CalendarChanged()) << "the main window clears the flag";
    EXPECT_TRUE(Data.Modified);
}

TEST_F(DatesCommand, TheProgressWindowShowsWhenTheTimesAreAssignedAgain)
{
    // Hidden first, so that the check after the second run shows the assignment made it visible.
    Window->progressWindow->hide();
    RunDates([](DatesDialog& form) { QTest::mouseClick(form.btnOK, Qt::LeftButton); });
    EXPECT_FALSE(Window->progressWindow->isVisible()) << "nothing was assigned";

    RunDates(NoLateGamesInTheFirstPeriod);
    EXPECT_TRUE(Window->progressWindow->isVisible());
    EXPECT_TRUE(ProgressText().startsWith("Assigning times... completed."))
        << ProgressText().toStdString();
}
