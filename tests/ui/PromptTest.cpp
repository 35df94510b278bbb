/*
 * Tests the program's Qt prompt against real modal QMessageBoxes: the save question, warnings with
 * help, the main window's close prompt and the list editors' confirmations and errors, plus the
 * busy cursor's nesting. BoxUser stands in for the person at the screen. Each test queues its
 * steps before the call that opens a box. That call blocks in the box's own event loop, where
 * BoxUser's timer keeps firing and carries out the steps. Every Press overwrites the recorded
 * fields, so they always describe the box handled last.
 */
#include "document/GameStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"
#include "ui/RowListModel.h"
#include "ui/RowListView.h"
#include "ui/ShowErrors.h"
#include "ui/TeamsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");
const QString SaveQuestion = QStringLiteral("Schedule has been modified. Save changes?");

// Plays the user in front of real message boxes: every 10 milliseconds it looks for the active
// modal message box and, when there is one, takes the next step with it (typically a click on
// one of its buttons). A box that stays open after a step gets the following step.
class BoxUser {
public:
    using Step = std::function<void(QMessageBox&)>;

    BoxUser()
    {
        // Polls every 10 ms. A modal box runs its own event loop, so the timer still fires while
        // the call under test is blocked waiting for an answer.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Does nothing until a visible message box is the active modal widget. A queued step
            // therefore waits for its box instead of being used up early.
            if (!box || !box->isVisible() || m_steps.empty())
                return;
            // Copied and popped before it runs. A tick that fires while the step is still running,
            // such as a click that spins an event loop, then meets the next step and not this one
            // again.
            const Step step = m_steps.front();
            m_steps.pop_front();
            step(*box);
        });
        m_timer.start();
    }

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    // Records what the box shows, then presses the button.
    void Press(QMessageBox::StandardButton button)
    {
        Then([this, button](QMessageBox& box) {
            Title = box.windowTitle();
            Text = box.text();
            Icon = box.icon();
            Buttons = box.standardButtons();
            ButtonCount = static_cast<int>(box.buttons().size());
            // Records NoButton when the box has no default button.
            Default = box.defaultButton() ? box.standardButton(box.defaultButton())
                                          : QMessageBox::NoButton;
            // A missing button must still close the box. Otherwise the blocking call under test
            // would never return and the test would hang.
            if (QAbstractButton* pressed = box.button(button)) {
                pressed->click();
            } else {
                ADD_FAILURE() << "the box has no such button";
                box.reject();
            }
        });
    }
    // Tests compare this with 0 to show that every queued step met a box.
    std::size_t Pending() const { return m_steps.size(); }

    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    int ButtonCount = 0;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;

private:
    QTimer m_timer;
    std::deque<Step> m_steps;
};

} // namespace

// Each test gets a fresh prompt and box user, whose timer runs for the whole test.
class QtPromptBoxes : public ::testing::Test {
protected:
    QtPrompt Prompt;
    BoxUser User;
};

TEST_F(QtPromptBoxes, TheSaveQuestionHasExactlyYesNoAndCancel)
{
    // Pairs each button pressed with the Answer that WarningYesNoCancel must return for it.
    const std::pair<QMessageBox::StandardButton, Answer> answers[]
        = { { QMessageBox::Yes, Answer::Yes }, { QMessageBox::No, Answer::No },
              { QMessageBox::Cancel, Answer::Cancel } };
    for (const auto& [button, answer] : answers) {
        // Labels a failure with the expected answer's integer value.
        SCOPED_TRACE(static_cast<int>(answer));
        User.Press(button);
        EXPECT_EQ(Prompt.WarningYesNoCancel(SaveQuestion.toStdString()), answer);
        EXPECT_EQ(User.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(User.ButtonCount, 3);
        EXPECT_EQ(User.Default, QMessageBox::Yes);
        EXPECT_EQ(User.Icon, QMessageBox::Warning);
        EXPECT_EQ(User.Title, "Warning");
        EXPECT_EQ(User.Text, SaveQuestion);
    }

    // Escape and the window's close button count as Cancel.
    User.Then([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(Prompt.WarningYesNoCancel(SaveQuestion.toStdString()), Answer::Cancel);
    User.Then([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(Prompt.WarningYesNoCancel(SaveQuestion.toStdString()), Answer::Cancel);
}

TEST_F(QtPromptBoxes, AWarningWithAHelpContextOffersHelpThatLeavesItOpen)
{
    std::vector<int> helpShown;
    Prompt.HelpHandler = [&](int context) { helpShown.push_back(context); };
    QMessageBox* first = nullptr;
    // The first step clicks Help. Help must leave the box open, so the second step should receive
    // the very same box.
    User.Then([&](QMessageBox& box) {
        first = &box;
        ASSERT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Help);
        box.button(QMessageBox::Help)->click();
    });
    User.Then([&](QMessageBox& box) {
        EXPECT_EQ(&box, first) << "the same box, still open";
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->click();
        else
            box.reject();
    });
    // The help context 44 should reach HelpHandler exactly once, through the one Help click.
    Prompt.WarningOk("Locations have not been entered yet.", 44);
    EXPECT_EQ(User.Pending(), 0u);
    EXPECT_EQ(helpShown, std::vector<int>({ 44 }));
    Prompt.HelpHandler = nullptr;

    User.Press(QMessageBox::Ok);
    // With help context 0 and no handler, the box is expected to offer Ok alone.
    Prompt.WarningOk("No help here.", 0);
    EXPECT_EQ(User.Buttons, QMessageBox::Ok);
}

// Closing the main window with a modified schedule asks through the real box.
TEST(SavePrompt, ClosingTheWindowAnswersThroughTheRealBox)
{
    // Supplies the temporary folder where Save As writes saved.tvd.
    const TemporarySettings settings;
    FakeUser fake;
    NoHelp help;
    QtPrompt prompt;
    const PortSet ports { prompt, fake.Recorder, fake.Events, fake.Cursor, fake.Clock };
    ScheduleDocument data(ports);
    {
        MainWindow window(data, help, ports);
        window.CreateWindows();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.OpenSchedule(Example);
        const QString saved = settings.Folder.filePath(QStringLiteral("saved.tvd"));
        // Replaces the path question with a fixed answer, so Yes can save without a file dialog.
        window.AskSavePath = [&](const QString&) { return saved; };
        data.SetModified(true);

        BoxUser user;
        user.Press(QMessageBox::Cancel);
        // Cancel must refuse the close, so close() returns false and the window stays open.
        EXPECT_FALSE(window.close());
        EXPECT_EQ(user.Text, SaveQuestion);
        EXPECT_EQ(user.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

        user.Press(QMessageBox::Yes);
        EXPECT_TRUE(window.close()) << "Yes saves through Save As and closes";
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_FALSE(data.Modified);

        // The close accepted through Yes hid the window, so it is shown again for the No case.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        data.SetModified(true);
        user.Press(QMessageBox::No);
        EXPECT_TRUE(window.close()) << "No closes without saving";
        EXPECT_EQ(user.Pending(), 0u);
        data.SetModified(false);
    }
}

// The editors of the schedule's lists ask and report through the document's prompt: with the
// program's Qt prompt, the real boxes.
TEST(TablePrompt, TheControlsOfADocumentAskThroughItsRealBox)
{
    FakeUser fake;
    QtPrompt prompt;
    const PortSet ports { prompt, fake.Recorder, fake.Events, fake.Cursor, fake.Clock };
    ScheduleDocument data(ports);
    for (const char* name : { "Ajax", "Borussia" })
        data.AppendTeam(name);
    TeamsDialog teams(data);
    teams.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&teams));
    // Makes the first team the current row, so Delete has a record to remove.
    teams.Grid->setCurrentIndex(teams.Model()->index(0, 0));

    BoxUser user;
    // Cancel comes first and must leave both teams. The following Ok then deletes one.
    user.Press(QMessageBox::Cancel);
    teams.btnDelete->click();
    EXPECT_EQ(user.Title, "Confirm");
    EXPECT_EQ(user.Text, "Delete record?");
    EXPECT_EQ(data.Teams.Count(), 2);
    user.Press(QMessageBox::Ok);
    teams.btnDelete->click();
    EXPECT_EQ(data.Teams.Count(), 1);
    teams.close();

    // A typed time the list refuses: the error box of the same prompt.
    user.Press(QMessageBox::Ok);
    // The time "abc" is refused. RunShowingErrors is expected to return false, the refusal having
    // gone to the error box of the model's prompt.
    EXPECT_FALSE(
        RunShowingErrors(teams.Model()->ErrorPrompt(), [&data] { data.AppendTime("abc"); }));
    EXPECT_EQ(user.Title, "Error");
    EXPECT_EQ(user.Text, "Enter times as hh:mm e.g. 17:00 or 5:00pm");
    EXPECT_TRUE(data.Times.Empty());
    EXPECT_EQ(user.Pending(), 0u);
    // The fake user's scripted prompt saw no error, so the message went only to the real Qt box.
    EXPECT_TRUE(fake.Prompts.Errors().empty());
}

TEST(QtPlatform, BusyCursorNestsAndIgnoresAnUnmatchedEnd)
{
    QtBusyCursor cursor;
    // An EndBusy with no matching BeginBusy must not pop anything: no override cursor stays set.
    cursor.EndBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    cursor.BeginBusy();
    cursor.BeginBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two BeginBusy calls need two EndBusy calls. After the first end, the wait cursor is still in
    // place.
    cursor.EndBusy();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    cursor.EndBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
