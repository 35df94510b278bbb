// The schedule's undo history in the main window: each kind of command is one step, named on
// the Edit menu, and undoing every step brings back the file that was opened, byte for byte.

#include "storage/ScheduleFile.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/BlackoutsDialog.h"
#include "ui/GenerateDialog.h"
#include "ui/MainWindow.h"
#include "ui/ModifyDialog.h"
#include "ui/NameDialog.h"
#include "ui/RowListView.h"
#include "ui/ScheduleGrid.h"
#include "ui/TimesDialog.h"
#include "ui/UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the user's part in a modal window once it shows; the part closes it.
void WhenShown(QDialog& dialog, const std::function<void()>& user)
{
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        user();
        if (dialog.isVisible()) {
            ADD_FAILURE() << dialog.windowTitle().toStdString() << " is still open";
            dialog.reject();
        }
    });
}

} // namespace

class UndoTest : public DocumentFixture {
protected:
    UndoTest()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Opened = Files.filePath(QStringLiteral("league.tvd"));
        EXPECT_TRUE(QFile::copy(Example, Opened));
        Window->OpenSchedule(Opened);
        Undo = Action("ActionUndo");
        Redo = Action("ActionRedo");
    }
    ~UndoTest() override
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
    // What a save would write now.
    QByteArray Saved()
    {
        const QString path = Files.filePath(QStringLiteral("saved.tvd"));
        QFile::remove(path);
        // Written past the window, so that its history keeps its clean state.
        const bool modified = Data.Modified;
        tallivoranda::storage::SaveSchedule(Data, path.toStdString());
        Data.SetModified(modified);
        return FileBytes(path);
    }
    // A command as the user gives it: enabled as the idle window would have it.
    void Trigger(const char* name)
    {
        Window->UpdateActions();
        QAction* action = Action(name);
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    // Keys typed in the grid, the main window active.
    void Key(QKeySequence keys)
    {
        // The offscreen platform leaves a closed dialog active; a desktop would not.
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Window->grdSchedule->setFocus();
        QTest::keySequence(Window->grdSchedule, keys);
    }
    void ModifyTimeOf(int round, int game, const QString& time)
    {
        Data.Schedule.SetCurrent(Data.Schedule.Find(round, game));
        Window->grdSchedule->setFocus();
        ModifyDialog& form = *Window->modifyDialog;
        WhenShown(form, [&] {
            form.cboTime->setCurrentText(time);
            form.btnOK->click();
        });
        Trigger("ActionModify");
    }

    TemporarySettings Settings;
    QTemporaryDir Files;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    QString Opened;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
};

TEST_F(UndoTest, EachCommandIsAStepThatUndoAndRedoTakeBackAndDoAgain)
{
    const QByteArray original = FileBytes(Opened);
    ASSERT_FALSE(original.isEmpty());
    EXPECT_FALSE(Undo->isEnabled());
    EXPECT_FALSE(Redo->isEnabled());
    EXPECT_EQ(Undo->text(), "&Undo");

    // A game modified by hand.
    const ScheduleRow before = Data.Schedule[Data.Schedule.Find(2, 1)];
    ModifyTimeOf(2, 1, QStringLiteral("20:15"));
    EXPECT_EQ(Data.Schedule[Data.Schedule.Find(2, 1)].Time, "20:15");
    EXPECT_TRUE(Undo->isEnabled());
    EXPECT_EQ(Undo->text(), "&Undo Modify Round 2, Game 1");
    EXPECT_EQ(Undo->toolTip(), "Undo Modify Round 2, Game 1");
    EXPECT_TRUE(Data.Modified);
    const QByteArray modified = Saved();

    // The name.
    NameDialog& name = *Window->nameDialog;
    WhenShown(name, [&] {
        name.edtName->setText(QStringLiteral("Autumn Cup"));
        name.btnOK->click();
    });
    Trigger("ActionName");
    EXPECT_EQ(Data.ScheduleName, "Autumn Cup");
    EXPECT_EQ(Undo->text(), "&Undo Schedule Name");

    // A detail editor: a time added to the times list, which gives the games their times again.
    TimesDialog& times = *Window->timesDialog;
    WhenShown(times, [&] {
        times.Grid->setFocus();
        times.Grid->setCurrentIndex(times.Model()->index(times.Model()->rowCount() - 1, 0));
        QTest::keyClick(times.Grid, Qt::Key_Down);
        // The first key opens the cell's editor, which takes the rest.
        QTest::keyClicks(times.Grid, QStringLiteral("2"));
        ASSERT_NE(times.Grid->Editor(), nullptr);
        QTest::keyClicks(times.Grid->Editor(), QStringLiteral("0:00"));
        times.btnOK->click();
    });
    Trigger("ActionTimes");
    EXPECT_EQ(Data.Times.Count(), 3);
    EXPECT_EQ(Undo->text(), "&Undo Times");

    // Generating.
    GenerateDialog& generate = *Window->generateDialog;
    WhenShown(generate, [&] { generate.btnOK->click(); });
    Trigger("ActionGenerate");
    EXPECT_EQ(Undo->text(), "&Undo Generate Schedule");
    const QByteArray generated = Saved();

    // Ctrl+Z takes the steps back one by one, the grid keeping its order and current game.
    Window->grdSchedule->setFocus();
    Data.Schedule.SetOrderBy("Location;Date;IntTime", true);
    Data.Schedule.SetCurrent(Data.Schedule.Find(3, 2));
    Key(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Data.Schedule.OrderBy(), "Location;Date;IntTime");
    EXPECT_TRUE(Data.Schedule.Descending());
    EXPECT_EQ(Data.Schedule[Data.Schedule.Current()].RoundNo, 3);
    EXPECT_EQ(Data.Schedule[Data.Schedule.Current()].GameNo, 2);
    EXPECT_EQ(Redo->text(), "&Redo Generate Schedule");
    Key(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Data.Times.Count(), 2);
    Undo->trigger();
    EXPECT_EQ(Data.ScheduleName, "Spring League 2027");
    EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral("Spring League 2027")));
    EXPECT_EQ(Saved(), modified);
    Undo->trigger();
    EXPECT_EQ(Data.Schedule[Data.Schedule.Find(2, 1)].Time, before.Time);
    EXPECT_FALSE(Undo->isEnabled());
    // Back at the schedule as opened, which is saved: nothing to ask about.
    EXPECT_FALSE(Data.Modified);
    EXPECT_EQ(Saved(), original);

    // Both redo keys do the steps again.
    Key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(Data.Schedule[Data.Schedule.Find(2, 1)].Time, "20:15");
    EXPECT_TRUE(Data.Modified);
    Key(QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(Data.ScheduleName, "Autumn Cup");
    Redo->trigger();
    Redo->trigger();
    EXPECT_FALSE(Redo->isEnabled());
    EXPECT_EQ(Saved(), generated);
}

// Saving marks the clean state: undoing past it makes the schedule modified again, and a new
// change after undoing drops the steps that were undone.
// The blackout dates window is a step of its own: undo takes its rows back with the file
// version they need, redo brings them again.
TEST_F(UndoTest, TheBlackoutDatesWindowIsAStep)
{
    const QByteArray before = Saved();
    BlackoutsDialog& form = *Window->blackoutsDialog;
    WhenShown(form, [&] {
        form.Model()->AppendText(0, QString::fromStdString(Data.TeamNameAt(1)));
        ASSERT_TRUE(form.Model()->setData(form.Model()->index(0, 1), QStringLiteral("2004-03-13")));
        form.btnOK->click();
    });
    Trigger("ActionBlackouts");
    ASSERT_EQ(Data.Blackouts.Count(), 1);
    EXPECT_EQ(Undo->text(), "&Undo Blackout Dates");
    const QByteArray after = Saved();
    EXPECT_NE(after, before);
    Undo->trigger();
    EXPECT_TRUE(Data.Blackouts.Empty());
    EXPECT_EQ(Saved(), before);
    Redo->trigger();
    EXPECT_EQ(Data.Blackouts.Count(), 1);
    EXPECT_EQ(Saved(), after);
}

TEST_F(UndoTest, SavingMarksTheStateThatNeedsNoSaving)
{
    ModifyTimeOf(1, 1, QStringLiteral("19:00"));
    Window->SaveSchedule(Files.path(), QStringLiteral("league.tvd"));
    EXPECT_FALSE(Data.Modified);
    Undo->trigger();
    EXPECT_TRUE(Data.Modified);
    Redo->trigger();
    EXPECT_FALSE(Data.Modified);

    Undo->trigger();
    ModifyTimeOf(1, 2, QStringLiteral("19:30"));
    EXPECT_FALSE(Redo->isEnabled());
    EXPECT_EQ(Undo->text(), "&Undo Modify Round 1, Game 2");
    EXPECT_EQ(Window->History().Stack().count(), 1);

    // A command that changes nothing is no step.
    NameDialog& name = *Window->nameDialog;
    WhenShown(name, [&] { name.btnOK->click(); });
    Trigger("ActionName");
    EXPECT_EQ(Undo->text(), "&Undo Modify Round 1, Game 2");

    // Opening another schedule starts a new history.
    Data.SetModified(false);
    Window->OpenSchedule(Opened);
    EXPECT_FALSE(Undo->isEnabled());
}

// A step starts from the state the last one ended in only while nothing changed in between: a
// change made past the history is kept when the next step is undone.
TEST_F(UndoTest, UndoingAStepKeepsAChangeMadeBeforeIt)
{
    ModifyTimeOf(1, 1, QStringLiteral("19:00"));
    Data.ScheduleName = "Changed past the history";
    Data.MarkModified();
    ModifyTimeOf(1, 2, QStringLiteral("19:30"));
    Undo->trigger();
    EXPECT_EQ(Data.ScheduleName, "Changed past the history");
    EXPECT_EQ(Data.Schedule[Data.Schedule.Find(1, 1)].Time, "19:00");
    EXPECT_NE(Data.Schedule[Data.Schedule.Find(1, 2)].Time, "19:30");
}
