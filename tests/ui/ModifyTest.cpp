/*
 * Exercises the game-editing dialog in two ways: ModifyDialogTest drives ModifyDialog through
 * ModifyCurrentGame on a small fixed league, and ModifyFromTheGrid drives it through a shown
 * MainWindow loaded from an example schedule. Because the dialog runs a modal loop, each test
 * queues its user part with WhenShown before the dialog opens; that part clicks, types and checks,
 * and must close the dialog with OK, Cancel, Return or Escape. Once the loop returns, the test
 * checks the game store, the Modified flag, the error prompts recorded by the fixture's user ports
 * and the current schedule row.
 */
#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "presenters/ModifyPresenter.h"
#include "support/LeagueFixture.h"
#include "support/TestClock.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"
#include "ui/ModifyDialog.h"
#include "ui/ScheduleGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::presenters;
using namespace tallivoranda::ui;

namespace {

// The exact text the tests expect among the recorded error prompts after a time the dialog cannot
// read.
const std::string TimeFormatMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";
// TALLIVORANDA_EXAMPLES is a string macro joined to the literal by the compiler, so the path is
// fixed at build time.
const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

// Runs the user's part once the dialog is up and has the focus, inside its modal loop. The
// part must close the dialog; a dialog left open fails the test and is cancelled.
void WhenShown(ModifyDialog& form, const std::function<void()>& user)
{
    // A zero-delay single shot runs on the next pass of the event loop, which is the dialog's
    // modal loop once it has started; queuing it before the dialog opens is what lets the user
    // part run while the dialog blocks. The form is the context object, so the call is dropped if
    // the form is destroyed first, and user is captured by value so the timer holds its own copy.
    QTimer::singleShot(0, &form, [&form, user] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        user();
        // Rejecting a dialog the user part left open ends the modal loop, so the test fails
        // instead of hanging.
        if (form.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            form.reject();
        }
    });
}

void Click(QAbstractButton* button)
{
    // An ASSERT in a void helper leaves only the helper, not the test; the failure is still
    // recorded with the button's object name and the click is skipped.
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypeTime(ModifyDialog& form, const QString& text)
{
    // The time box is an editable combo box, so keys go to its line edit.
    QLineEdit* edit = form.cboTime->lineEdit();
    edit->setFocus();
    // Selecting all and deleting clears whatever was shown, so the typed text replaces it; an
    // empty text leaves the box blank.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

bool FocusIn(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    // True when the focus is on the widget or on anything inside it, such as the line edit of an
    // editable combo box.
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

// Four teams over three rounds, every game on a Wednesday at 17:00 from 5 May 2004, Auto, at
// the home team's ground, in the grid's table as the main window shows them.
class ModifyDialogTest : public LeagueFixture {
protected:
    ModifyDialogTest()
    {
        AddTeams({ "Ajax", "Borussia", "Celtic", "Dynamo" });
        ThreeWednesdayRounds();
        // The games are copied into the schedule table so SelectGame and CurrentRow have rows;
        // Modified is cleared afterwards so a test can tell that only the dialog set it.
        GamesToTable(Data);
        Data.SetModified(false);
    }

    // Opens the dialog on the game as the main window does, runs the user's part in it and
    // returns whether the game was modified.
    bool Modify(int round, int game, const std::function<void()>& user)
    {
        // ModifyCurrentGame works on the current game, so the game must be selected first.
        EXPECT_TRUE(SelectGame(round, game));
        // Queued before ModifyCurrentGame because the callback below blocks in Form.Execute until
        // the user part closes the dialog.
        WhenShown(Form, user);
        ModifyPresenter logic(Data, User.Ports());
        // The callback receives the round and game numbers and returns Execute's result, which is
        // what Modify reports as modified.
        return ModifyCurrentGame(
            *Engine.Times, logic, [this](ModifyPresenter& dialog, int r, int g) {
                Form.setWindowTitle(QStringLiteral("Modify Round %1, Game %2").arg(r).arg(g));
                return Form.Execute(dialog);
            });
    }

    // Built on the fixture's Data, so the engine's times and the dialog see the same league the
    // tests change.
    EngineObjects Engine { Data };
    ModifyDialog Form { Data };
};

TEST_F(ModifyDialogTest, AGameWithoutADateOpensEmptyTakesTodayOnEntryAndStoresNoDate)
{
    // A date of 0 is what the store reads back for a game without a date, as the end of this test
    // checks.
    Data.Games.SetDate(2, 1, 0);
    const bool modified = Modify(2, 1, [&] {
        EXPECT_EQ(Form.windowTitle(), "Modify Round 2, Game 1");
        EXPECT_TRUE(Form.chkDate->hasFocus());
        EXPECT_FALSE(Form.chkDate->isChecked());
        EXPECT_TRUE(Form.DateTimePicker->text().trimmed().isEmpty()) << "an empty picker";
        EXPECT_EQ(Form.cboTime->currentText(), "17:00");
        // The time appears as text, not as a selected item of the list.
        EXPECT_EQ(Form.cboTime->currentIndex(), -1) << "no item of the list is selected";
        EXPECT_EQ(Form.cboTime->count(), 3);
        EXPECT_EQ(Form.cboLocation->currentText(), "North");
        EXPECT_EQ(Form.cboHomeTeam->currentText(), "Ajax");
        EXPECT_EQ(Form.cboAwayTeam->currentText(), "Celtic");
        // The boxes list the teams and the locations in their order, each with its key.
        ASSERT_EQ(Form.cboHomeTeam->count(), Data.Teams.Count());
        for (int row = 0; row < Data.Teams.Count(); ++row) {
            EXPECT_EQ(Form.cboAwayTeam->itemText(row).toStdString(), Data.Teams[row].Name);
            EXPECT_EQ(Form.cboAwayTeam->itemData(row).toInt(), Data.Teams[row].Key);
        }
        ASSERT_EQ(Form.cboLocation->count(), Data.Locations.Count());
        EXPECT_EQ(Form.cboLocation->currentData().toInt(),
            Data.Locations[Form.cboLocation->currentIndex()].Key);
        EXPECT_EQ(Form.cboStatus->currentText(), "Manual") << "an Auto game is shown as Manual";
        EXPECT_EQ(Form.cboStatus->count(), 4);

        // Clicking into the picker's line edit is what ticks the date box.
        QTest::mouseClick(Form.DateTimePicker->findChild<QLineEdit*>(), Qt::LeftButton);
        EXPECT_TRUE(Form.chkDate->isChecked()) << "entering the picker ticks the box";
        // The date the fixture's test clock gives as today, not the game's old date.
        EXPECT_EQ(Form.DateTimePicker->date(), QDate(2026, 12, 11)) << "today";
        EXPECT_FALSE(Form.DateTimePicker->text().trimmed().isEmpty());

        // Unticking empties the picker again, so OK stores no date.
        Click(Form.chkDate);
        EXPECT_FALSE(Form.chkDate->isChecked());
        EXPECT_TRUE(Form.DateTimePicker->text().trimmed().isEmpty());
        Click(Form.btnOK);
    });
    EXPECT_TRUE(modified);
    EXPECT_EQ(Data.Games.GetDate(2, 1), 0);
    EXPECT_EQ(Data.Games.GetTime(2, 1), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(Data.Games.GetStatus(2, 1), GameStatus::Manual);
    EXPECT_TRUE(Data.Modified);
    // The row's Day is blank because the row is rebuilt from the store after OK.
    EXPECT_EQ(CurrentRow().Day, "") << "the row is rewritten from the store";
    EXPECT_EQ(CurrentRow().Status, "M");
}

TEST_F(ModifyDialogTest, ATypedTimeIsReadOnOkAndABadOneKeepsTheDialogOpen)
{
    const bool modified = Modify(1, 1, [&] {
        // 25 is beyond any hour, so OK must refuse it, keep the dialog open, prompt once and
        // return the focus to the time box.
        TypeTime(Form, QStringLiteral("25:00"));
        Click(Form.btnOK);
        EXPECT_TRUE(Form.isVisible());
        ASSERT_EQ(User.Prompts.Errors().size(), 1u);
        EXPECT_EQ(User.Prompts.Errors().back(), TimeFormatMessage);
        EXPECT_TRUE(FocusIn(Form.cboTime));

        // A 12-hour time is accepted: 5:00pm is stored as 17:00.
        TypeTime(Form, QStringLiteral("5:00pm"));
        Click(Form.btnOK);
    });
    EXPECT_TRUE(modified);
    EXPECT_EQ(Data.Games.GetTime(1, 1), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(CurrentRow().Time, "17:00");

    // Return in the time box acts as OK, and a blank time is stored as 0 with no new prompt, so
    // the error count stays at one.
    EXPECT_TRUE(Modify(1, 1, [&] {
        TypeTime(Form, QString());
        QTest::keyClick(Form.cboTime->lineEdit(), Qt::Key_Return);
    })) << "Enter is OK";
    EXPECT_EQ(Data.Games.GetTime(1, 1), 0) << "a blank time box stores no time";
    EXPECT_EQ(User.Prompts.Errors().size(), 1u);
}

TEST_F(ModifyDialogTest, ATeamAgainstItselfIsRefusedAndATeamPlayingTwiceAtOnceIsMarked)
{
    const bool modified = Modify(1, 1, [&] {
        EXPECT_EQ(Form.cboAwayTeam->currentText(), "Borussia");
        Form.cboAwayTeam->setFocus();
        // Up from Borussia lands on Ajax, which is also the home team, so OK must refuse the game.
        QTest::keyClick(Form.cboAwayTeam, Qt::Key_Up);
        EXPECT_EQ(Form.cboAwayTeam->currentText(), "Ajax");
        Click(Form.btnOK);
        EXPECT_TRUE(Form.isVisible());
        ASSERT_EQ(User.Prompts.Errors().size(), 1u);
        EXPECT_EQ(User.Prompts.Errors().back(), ModifyPresenter::SameTeamMessage);
        EXPECT_TRUE(FocusIn(Form.cboAwayTeam));

        // Celtic plays Dynamo in the same round at the same date and time.
        QTest::keyClick(Form.cboAwayTeam, Qt::Key_Down);
        // Two steps down from Ajax pass Borussia and reach Celtic, since the list follows team
        // order.
        QTest::keyClick(Form.cboAwayTeam, Qt::Key_Down);
        EXPECT_EQ(Form.cboAwayTeam->currentText(), "Celtic");
        Click(Form.btnOK);
    });
    EXPECT_TRUE(modified);
    // As the test name says, the team boxes store list positions, so Celtic, third in the list, is
    // stored as 3.
    EXPECT_EQ(Data.Games.GetAwayTeam(1, 1), 3);
    EXPECT_EQ(User.Prompts.Errors().size(), 1u);
    // The leading ! marks a team playing twice at once; M follows because a hand edit makes the
    // game Manual.
    EXPECT_EQ(CurrentRow().Status, "!M");
    // The clash is marked on both games, so Celtic's other game of the round is checked as well.
    ASSERT_TRUE(SelectGame(1, 2));
    EXPECT_TRUE(CurrentRow().Status.starts_with("!")) << "Celtic's other game";
}

TEST_F(ModifyDialogTest, BackspaceEmptiesTheLocationAndTheTeamBoxesStorePositions)
{
    const bool modified = Modify(1, 2, [&] {
        EXPECT_TRUE(Form.cboLocation->isEnabled());
        EXPECT_EQ(Form.cboLocation->currentText(), "South");
        Form.cboLocation->setFocus();
        // Backspace clears the selection rather than moving it, leaving index -1 and no key, which
        // the store takes as location 0.
        QTest::keyClick(Form.cboLocation, Qt::Key_Backspace);
        EXPECT_EQ(Form.cboLocation->currentIndex(), -1);
        EXPECT_FALSE(Form.cboLocation->currentData().isValid());

        // Dynamo is the away team: the home team goes up the list, not down to it.
        EXPECT_EQ(Form.cboHomeTeam->currentText(), "Celtic");
        Form.cboHomeTeam->setFocus();
        // Up from Celtic gives Borussia; Down would have reached Dynamo, the away team.
        QTest::keyClick(Form.cboHomeTeam, Qt::Key_Up);
        EXPECT_EQ(Form.cboHomeTeam->currentText(), "Borussia");
        Form.cboStatus->setFocus();
        // One step down from Manual is Cancelled, following the order of the status list.
        QTest::keyClick(Form.cboStatus, Qt::Key_Down);
        EXPECT_EQ(Form.cboStatus->currentText(), "Cancelled");
        Click(Form.btnOK);
    });
    EXPECT_TRUE(modified);
    EXPECT_EQ(Data.Games.GetLocation(1, 2), 0);
    // Borussia, second in the list, is stored as position 2.
    EXPECT_EQ(Data.Games.GetHomeTeam(1, 2), 2);
    EXPECT_EQ(Data.Games.GetStatus(1, 2), GameStatus::Cancelled);
    EXPECT_EQ(CurrentRow().Location, "");
    EXPECT_EQ(CurrentRow().HomeTeam, "Borussia");
}

// The Locked box shows the game's lock; OK writes it, with the status a hand edit gives.
TEST_F(ModifyDialogTest, TheLockedBoxShowsTheLockAndOkWritesIt)
{
    // The game starts unlocked, so ticking the box and OK lock it and make the status Manual.
    EXPECT_TRUE(Modify(2, 1, [&] {
        EXPECT_FALSE(Form.chkLocked->isChecked());
        EXPECT_EQ(Form.chkLocked->text(), QStringLiteral("&Locked"));
        Click(Form.chkLocked);
        Click(Form.btnOK);
    }));
    EXPECT_TRUE(Data.Games.GetLocked(2, 1));
    EXPECT_EQ(Data.Games.GetStatus(2, 1), GameStatus::Manual);
    EXPECT_TRUE(Data.Modified);

    // Unticking and then cancelling returns false and leaves the lock in place.
    EXPECT_FALSE(Modify(2, 1, [&] {
        EXPECT_TRUE(Form.chkLocked->isChecked());
        Click(Form.chkLocked);
        Click(Form.btnCancel);
    }));
    EXPECT_TRUE(Data.Games.GetLocked(2, 1)) << "Cancel keeps the lock";

    EXPECT_TRUE(Modify(2, 1, [&] {
        Click(Form.chkLocked);
        Click(Form.btnOK);
    }));
    EXPECT_FALSE(Data.Games.GetLocked(2, 1));
}

TEST_F(ModifyDialogTest, CancelAndEscapeChangeNothingAndCheckNothing)
{
    // A copy, taken before the dialog runs, to compare the fields with afterwards.
    const Game before = Data.Games(3, 2);
    const std::string row = CurrentRow().Status;
    // The same edits are thrown away once with Cancel and once with Escape.
    for (const bool escape : { false, true }) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        EXPECT_FALSE(Modify(3, 2, [&] {
            // The edits include a time out of range and a cleared location; since nothing is
            // checked on Cancel or Escape, no error prompt may appear.
            Click(Form.chkDate);
            TypeTime(Form, QStringLiteral("25:00"));
            Form.cboLocation->setFocus();
            QTest::keyClick(Form.cboLocation, Qt::Key_Delete);
            if (escape)
                QTest::keyClick(&Form, Qt::Key_Escape);
            else
                Click(Form.btnCancel);
        }));
    }
    const Game& after = Data.Games(3, 2);
    EXPECT_EQ(after.Date, before.Date);
    EXPECT_EQ(after.Time, before.Time);
    EXPECT_EQ(after.Location, before.Location);
    // The status stays Auto, not the Manual that OK would have given.
    EXPECT_EQ(after.Status, GameStatus::Auto);
    EXPECT_FALSE(Data.Modified);
    EXPECT_TRUE(User.Prompts.Errors().empty());
}

TEST_F(ModifyDialogTest, WithoutLocationsTheLocationBoxIsDisabledAndTheKeyKept)
{
    // The game holds -1 as its location while the list is emptied; OK must leave that value as it
    // is.
    Data.Games.SetLocation(2, 2, -1);
    Data.Locations.Clear();
    EXPECT_TRUE(Modify(2, 2, [&] {
        EXPECT_FALSE(Form.cboLocation->isEnabled());
        // Only the location label is disabled with its box; the team label stays enabled.
        EXPECT_FALSE(Form.lblLocation->isEnabled());
        EXPECT_TRUE(Form.lblHomeTeam->isEnabled());
        Click(Form.btnOK);
    }));
    EXPECT_EQ(Data.Games.GetLocation(2, 2), -1);
}

TEST_F(ModifyDialogTest, NothingIsCutAndEveryControlCarriesTheHelpContext)
{
    EXPECT_TRUE(Modify(1, 1, [&] {
        EXPECT_EQ(Form.minimumSize(), Form.maximumSize()) << "a fixed-size dialog";
        // Only direct children of the dialog are checked for the help context, the bounds and the
        // width.
        for (QWidget* control : Form.findChildren<QWidget*>()) {
            if (control->parentWidget() != &Form)
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            // Every direct child must carry the same helpContext property value.
            EXPECT_EQ(control->property("helpContext").toInt(), 102);
            EXPECT_TRUE(Form.rect().contains(control->geometry()));
            EXPECT_GE(control->width(), control->minimumSizeHint().width());
        }
        // Labels at any depth must be wide enough for their whole text.
        for (QLabel* label : Form.findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(Form.DateTimePicker->width(), Form.DateTimePicker->sizeHint().width());
        Click(Form.btnOK);
    }));
}

// The main window opens the dialog on the grid's current game from the menu, the pop-up menu,
// a double click and F2, and keeps the grid as it was.
class ModifyFromTheGrid : public DocumentFixture {
protected:
    ModifyFromTheGrid()
    {
        // The games are cleared before the window is built, so it starts from the example file
        // alone.
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Window->show();
        // Waiting until the window is exposed lets mouse clicks land on laid-out widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->OpenSchedule(Example);
    }
    // The window is destroyed while the document is marked unchanged, then the games are cleared
    // for the next test.
    ~ModifyFromTheGrid() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    std::string CurrentGame()
    {
        return std::to_string(CurrentRow().RoundNo) + "." + std::to_string(CurrentRow().GameNo);
    }
    QRect RowRect(int row)
    {
        ScheduleGrid& grid = *Window->grdSchedule;
        // Any cell of the row will do; column 2 is used and its centre is the click point.
        return grid.visualRect(grid.model()->index(row, 2));
    }

    // Members are destroyed in reverse order, so the window goes before Help and Settings.
    TemporarySettings Settings;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
};

TEST_F(ModifyFromTheGrid, OkKeepsTheOrderTheFilterAndTheCurrentRow)
{
    ScheduleGrid& grid = *Window->grdSchedule;
    ScheduleView& table = Data.Schedule;
    // Clicking the HomeTeam title sorts by home team, then by date and time, as the next check
    // expects.
    Window->ScheduleTitleClicked(grid.Model()->ColumnOfField(ScheduleField::HomeTeam));
    const std::string order = table.OrderBy();
    ASSERT_EQ(order, "HomeTeam;Date;IntTime");
    // The filter keeps only games of even rounds.
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.RoundNo % 2 == 0; };
    table.SetFiltered(true);
    const int rows = table.Count();
    // More than four rows guarantees a row 3 to click.
    ASSERT_GT(rows, 4);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowRect(3).center());
    ASSERT_EQ(table.Current(), 3);
    const std::string game = CurrentGame();
    const int round = CurrentRow().RoundNo;
    const int number = CurrentRow().GameNo;
    QString caption;

    ModifyDialog& form = *Window->modifyDialog;
    WhenShown(form, [&] {
        caption = form.windowTitle();
        TypeTime(form, QStringLiteral("5:00pm"));
        // The status box lists its entries in GameStatus order, so the enum value serves as the
        // index.
        form.cboStatus->setCurrentIndex(static_cast<int>(GameStatus::Cancelled));
        Click(form.btnOK);
    });
    // F2 on the grid opens the dialog on the current game; the user part was queued just before.
    QTest::keyClick(&grid, Qt::Key_F2);

    EXPECT_EQ(caption.toStdString(),
        "Modify Round " + std::to_string(round) + ", Game " + std::to_string(number));
    EXPECT_EQ(Data.Games.GetStatus(round, number), GameStatus::Cancelled);
    EXPECT_EQ(Data.Games.GetTime(round, number), EncodeTime(17, 0, 0, 0));
    EXPECT_TRUE(Data.Modified);
    // After OK the sort, the filter, the row count and the current game are all as before.
    EXPECT_EQ(table.OrderBy(), order);
    EXPECT_TRUE(table.Filtered());
    EXPECT_EQ(table.Count(), rows);
    EXPECT_EQ(CurrentGame(), game);
    EXPECT_EQ(grid.currentIndex().row(), table.Current());
    EXPECT_TRUE(CurrentRow().Status.ends_with("C"));
    EXPECT_EQ(CurrentRow().Time, TimeToText(EncodeTime(17, 0, 0, 0), Data.Formats));
    // The first column's text ends with C, showing the grid repaints from the rewritten row.
    EXPECT_EQ(grid.model()->index(table.Current(), 0).data().toString().back(), u'C')
        << "the grid shows the new row";
}

TEST_F(ModifyFromTheGrid, DoubleClickTheMenuAndThePopUpMenuOpenTheDialog)
{
    ScheduleGrid& grid = *Window->grdSchedule;
    ModifyDialog& form = *Window->modifyDialog;
    QAction* modify = Window->findChild<QAction*>(QStringLiteral("ActionModify"));
    ASSERT_NE(modify, nullptr);
    EXPECT_TRUE(Window->pmnuSchedule->actions().contains(modify));
    EXPECT_TRUE(Window->mnuSchedule->actions().contains(modify));
    // UpdateActions sets the enabled state of the command from the document.
    Window->UpdateActions();
    ASSERT_TRUE(modify->isEnabled());

    // Double-clicking row 5 makes that row current and opens the dialog; triggering the action
    // opens it on the same row.
    const std::function<void()> ways[] = {
        [&] { QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, RowRect(5).center()); },
        [&] { modify->trigger(); },
    };
    for (const auto& open : ways) {
        int opened = 0;
        WhenShown(form, [&] {
            ++opened;
            EXPECT_EQ(form.windowTitle().toStdString(),
                "Modify Round " + std::to_string(CurrentRow().RoundNo) + ", Game "
                    + std::to_string(CurrentRow().GameNo));
            Click(form.btnCancel);
        });
        open();
        // Each way must open the dialog exactly once.
        EXPECT_EQ(opened, 1);
    }
    EXPECT_EQ(Data.Schedule.Current(), 5);
    EXPECT_FALSE(Data.Modified);

    // Without teams (a schedule invalidated), nothing opens.
    Data.Teams.Clear();
    bool opened = false;
    bool looked = false;
    // If the dialog did open, this runs inside its loop, records it and closes it; otherwise it
    // runs in the wait below.
    QTimer::singleShot(0, &form, [&] {
        opened = form.isVisible();
        form.reject();
        looked = true;
    });
    QTest::keyClick(&grid, Qt::Key_F2);
    // The look runs in the form's own loop had it opened, else here; either way before the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }));
    EXPECT_FALSE(opened);
}

// Lock Game on the pop-up menu locks the current game and reads Unlock Game on it; the grid
// marks the game's Status cell with a padlock and the tip, its text unchanged; Undo and Redo
// take the lock off and put it back; without a schedule the command is disabled.
TEST_F(ModifyFromTheGrid, ThePopUpMenuLocksTheCurrentGameAsOneStepOfTheHistory)
{
    ScheduleGrid& grid = *Window->grdSchedule;
    QAction* lock = Window->findChild<QAction*>(QStringLiteral("ActionLock"));
    QAction* undo = Window->findChild<QAction*>(QStringLiteral("ActionUndo"));
    QAction* redo = Window->findChild<QAction*>(QStringLiteral("ActionRedo"));
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(Window->pmnuSchedule->actions().contains(lock));
    Window->UpdateActions();
    ASSERT_TRUE(lock->isEnabled());

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowRect(3).center());
    ASSERT_EQ(Data.Schedule.Current(), 3);
    const int round = CurrentRow().RoundNo;
    const int number = CurrentRow().GameNo;
    // The Status cell of row 3, whose text must survive the lock.
    const QModelIndex status
        = grid.model()->index(3, grid.Model()->ColumnOfField(ScheduleField::Status));
    const QString text = status.data().toString();
    EXPECT_TRUE(status.data(Qt::DecorationRole).isNull());
    // UpdateLockText sets the command's text from the current game's lock.
    Window->UpdateLockText();
    EXPECT_EQ(lock->text(), QStringLiteral("&Lock Game"));

    lock->trigger();
    EXPECT_TRUE(Data.Games.GetLocked(round, number));
    EXPECT_TRUE(Data.Modified);
    EXPECT_EQ(lock->text(), QStringLiteral("Un&lock Game"));
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Lock Game"));
    // The game's row is looked up again by round and game rather than assuming row 3.
    const QModelIndex marked
        = grid.model()->index(Data.Schedule.Find(round, number), status.column());
    EXPECT_EQ(marked.data().toString(), text) << "the Status text stays";
    // The padlock is the cell's decoration and the tip starts with Locked.
    EXPECT_FALSE(marked.data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_TRUE(marked.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Locked")));

    // Undo and Redo each move the lock by exactly one step.
    undo->trigger();
    EXPECT_FALSE(Data.Games.GetLocked(round, number));
    redo->trigger();
    EXPECT_TRUE(Data.Games.GetLocked(round, number));

    // Lock acts on the current game, so the game is selected again before the second trigger.
    ASSERT_TRUE(SelectGame(round, number));
    lock->trigger();
    EXPECT_FALSE(Data.Games.GetLocked(round, number)) << "on a locked game it unlocks";
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Unlock Game"));

    // Without a schedule the command is disabled, and the test expects a trigger then to change
    // nothing.
    Data.SetScheduleExists(false);
    Window->UpdateActions();
    EXPECT_FALSE(lock->isEnabled());
    lock->trigger();
    EXPECT_FALSE(Data.Games.GetLocked(round, number));
    // The schedule flag is restored before the fixture tears down the window.
    Data.SetScheduleExists(true);
}
