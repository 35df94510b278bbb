/*
 * Drives the real Qt forms for generating, progress, naming and the about box, plus the storing of
 * window places, finding each control by objectName and checking captions, enabled states, colours
 * and what reaches the presenter or the scripted prompts. The GenerateDialog tests share a
 * LeagueFixture document and prompt log, and PrepareToShow must run before show so the form takes
 * its state from the presenter. Modal dialogs are driven from a zero-delay single-shot timer,
 * which fires only once their own event loop runs. Locale tests swap the default locale for each
 * pass through DefaultLocale, before the form is built.
 */
#include "DefaultLocale.h"

#include "commands/ProgressTrace.h"
#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "engine/Generate.h"
#include "presenters/GeneratePresenter.h"
#include "settings/SettingsStore.h"
#include "support/LeagueFixture.h"
#include "support/qt/InstalledStore.h"
#include "ui/AboutDialog.h"
#include "ui/GenerateDialog.h"
#include "ui/NameDialog.h"
#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;
using namespace tallivoranda::presenters;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

// The control of the window under its objectName; fails the test when there is none.
template <typename T> T* Control(QWidget& window, const char* name)
{
    // findChild searches all descendants by name, so controls inside layouts or frames are found
    // too.
    T* control = window.findChild<T*>(QLatin1String(name));
    // EXPECT rather than ASSERT because gtest's fatal assertions return from the function and only
    // compile where it returns void; on failure the caller gets nullptr back.
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Clicks a control as the user would, which needs it enabled.
void Click(QAbstractButton* button)
{
    // A fatal assertion here returns from Click, so a disabled button is reported by name instead
    // of being silently ignored by click(), which does nothing when disabled.
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
}

// Types text key by key, also characters that have no key of their own on the test keyboard.
void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        // Key_unknown with the character only in the event text lets widgets that insert event
        // text take digits of any script; QTest's key helpers need a key for each character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    }
}

// The Base role paints an input field's background; the tests compare it with the Button colour to
// see whether a field is greyed.
QColor BaseColour(const QWidget& widget)
{
    return widget.palette().color(QPalette::Base);
}

} // namespace

class GenerateDialogTest : public LeagueFixture {
protected:
    // PrepareToShow loads the presenter's state into the controls, so it must come before show.
    void Show()
    {
        Form.PrepareToShow(Logic);
        Form.show();
    }
    QSpinBox* Rounds() { return Control<QSpinBox>(Form, "spnRounds"); }

    // Declared before Form, so it is built first; both read the fixture's Data and prompts.
    GeneratePresenter Logic { Data, User.Prompts };
    GenerateDialog Form;
};

TEST_F(GenerateDialogTest, ControlsCarryTheirNamesAndCaptions)
{
    // The days caption is split over two labels, the second named Label1.
    const std::pair<const char*, const char*> captions[] = { { "lblRounds", "Rounds:" },
        { "lblSkipByes", "Skip byes:" }, { "lblLocations", "Locations:" }, { "lblTimes", "Times:" },
        { "lblRoundOrder", "Round order:" }, { "lblDaysBetweenGames", "Days between" },
        { "Label1", "games:" } };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Control<QLabel>(Form, name)->text(), caption) << name;
    EXPECT_EQ(Control<QCheckBox>(Form, "chkAutoRounds")->text(), "Auto");
    EXPECT_EQ(Control<QPushButton>(Form, "btnOK")->text(), "&OK");
    EXPECT_EQ(Control<QPushButton>(Form, "btnCancel")->text(), "&Cancel");
    ASSERT_NE(Control<QCheckBox>(Form, "chkSkipByes"), nullptr);

    auto items = [&](const char* name) {
        QStringList texts;
        auto* combo = Control<QComboBox>(Form, name);
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    EXPECT_EQ(items("cbxLocationType"),
        QStringList({ "Manual", "Home", "Shared", "Fair", "In order", "Best" }));
    EXPECT_EQ(items("cbxTimeType"), QStringList({ "Manual", "Fair", "In order", "Best" }));
    EXPECT_EQ(items("cbxRoundOrder"), QStringList({ "Fewest streaks", "Fewest breaks" }));
    EXPECT_EQ(Rounds()->maximum(), 99);
    EXPECT_EQ(Control<QSpinBox>(Form, "spnDaysBetweenGames")->maximum(), 6);

    Teams(4);
    Show();
    EXPECT_EQ(Form.windowTitle(), "Generate Schedule");
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize()) << "a fixed-size dialog";
    // Wide enough for its caption in a bold title font beside the title bar's icon and four
    // buttons, each as wide as a bar a little higher than the text. (Only its controls, the
    // dialog was narrower, and window systems cut the caption.)
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    const QFontMetrics metrics(title);
    EXPECT_GE(Form.width(),
        metrics.horizontalAdvance(QStringLiteral("Generate Schedule"))
            + 5 * (metrics.height() + 8));
}

TEST_F(GenerateDialogTest, AutomaticRoundsAreGreyedAndUseUpTheCalendar)
{
    Teams(5);
    // Five teams plus the bye team play 3 games a round, so 40 places give 14 rounds (13 full, one
    // part-filled); skipping byes leaves 2 games a round and 40 / 2 = 20.
    Saturdays(10, 4); // 40 game places, 3 games a round
    ASSERT_EQ(Data.GameTimes()->Total(), 40);
    Data.Games.GenerateSettings.Rounds = 8;
    Show();
    const QColor normal = Control<QComboBox>(Form, "cbxTimeType")->palette().color(QPalette::Base);
    const QColor buttonFace = Form.palette().color(QPalette::Button);
    // Without distinct colours the greying checks below could not tell the two states apart.
    ASSERT_NE(normal, buttonFace);

    EXPECT_TRUE(Control<QCheckBox>(Form, "chkAutoRounds")->isChecked());
    EXPECT_EQ(Rounds()->value(), 14);
    EXPECT_FALSE(Rounds()->isEnabled());
    EXPECT_EQ(BaseColour(*Rounds()), buttonFace);
    EXPECT_TRUE(Control<QLabel>(Form, "lblSkipByes")->isEnabled());

    Click(Control<QCheckBox>(Form, "chkSkipByes"));
    EXPECT_EQ(Rounds()->value(), 20) << "byes need no game place";

    Click(Control<QCheckBox>(Form, "chkAutoRounds"));
    EXPECT_TRUE(Rounds()->isEnabled());
    // Unticking Auto brings back the stored 8, not the computed 14 or 20.
    EXPECT_EQ(Rounds()->value(), 8) << "the stored setting";
    EXPECT_EQ(BaseColour(*Rounds()), normal);

    Click(Control<QCheckBox>(Form, "chkAutoRounds"));
    EXPECT_EQ(Rounds()->value(), 20);
    EXPECT_EQ(BaseColour(*Rounds()), buttonFace);
}

TEST_F(GenerateDialogTest, SkipByesIsDisabledAndOffWithoutAByeTeam)
{
    Teams(4);
    Data.Games.GenerateSettings.SkipByes = true;
    Show();
    auto* skipByes = Control<QCheckBox>(Form, "chkSkipByes");
    EXPECT_FALSE(skipByes->isEnabled());
    EXPECT_FALSE(skipByes->isChecked());
    EXPECT_FALSE(Control<QLabel>(Form, "lblSkipByes")->isEnabled());
    // Four teams need no bye, so one round robin is 3 rounds.
    EXPECT_EQ(Rounds()->value(), 3) << "no calendar: one single round robin";
}

TEST_F(GenerateDialogTest, OkGivesTheRequestAndCancelNone)
{
    Teams(5);
    // Cancel runs first, then OK, on the same form.
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Reset on each pass so the comparisons with the defaults below test this pass alone.
        Data.Games.GenerateSettings = GenerationSettings();
        // Signed so it can be added to the notice iterators; the same offset is used for the help
        // contexts, which grow alongside the notices.
        const auto before = static_cast<std::ptrdiff_t>(User.Prompts.Notices().size());
        // Queued before Execute, the lambda runs inside its modal loop; Execute returns once OK or
        // Cancel closes the form.
        QTimer::singleShot(0, &Form, [&] {
            Click(Control<QCheckBox>(Form, "chkAutoRounds"));
            Click(Control<QCheckBox>(Form, "chkSkipByes"));
            Rounds()->setValue(7);
            Control<QComboBox>(Form, "cbxLocationType")
                ->setCurrentIndex(static_cast<int>(LocationAssignment::Best));
            Control<QComboBox>(Form, "cbxTimeType")
                ->setCurrentIndex(static_cast<int>(TimeAssignment::Best));
            Control<QComboBox>(Form, "cbxRoundOrder")
                ->setCurrentIndex(static_cast<int>(RoundOrder::FewestBreaks));
            Control<QSpinBox>(Form, "spnDaysBetweenGames")->setValue(3);
            Click(Control<QPushButton>(Form, ok ? "btnOK" : "btnCancel"));
        });
        const std::optional<GenerateRequest> request = Form.Execute(Logic);
        EXPECT_EQ(request.has_value(), ok);

        // Neither locations nor a calendar: both choices warn, and stay chosen.
        const auto& notices = User.Prompts.Notices();
        const auto& contexts = User.Prompts.HelpContexts();
        EXPECT_EQ(std::vector<std::string>(notices.begin() + before, notices.end()),
            std::vector<std::string>({ "Locations have not been entered yet.\n"
                                       "Click on Help for more information.",
                "Playing dates and times have not been entered yet.\n"
                "Click on Help for more information." }));
        EXPECT_EQ(std::vector<int>(contexts.begin() + before, contexts.end()),
            std::vector<int>({ 44, 43 }));
        // Only generating writes the document's settings.
        EXPECT_EQ(Data.Games.GenerateSettings.Rounds, GenerationSettings().Rounds);
        EXPECT_EQ(Data.Games.GenerateSettings.TimeType, GenerationSettings().TimeType);
        EXPECT_EQ(Data.Games.GenerateSettings.Order, GenerationSettings().Order);
        if (!request)
            continue;
        EXPECT_FALSE(request->AutoRounds);
        EXPECT_EQ(request->Rounds, 7);
        EXPECT_TRUE(request->SkipByes);
        EXPECT_EQ(request->LocationMethod, LocationAssignment::Best);
        EXPECT_EQ(request->TimeMethod, TimeAssignment::Best);
        EXPECT_EQ(request->Order, RoundOrder::FewestBreaks);
        EXPECT_EQ(request->DaysBetweenGames, 3);
    }
}

// In a locale with digits of its own the spin boxes show and take those digits; the numbers
// reach the request all the same, typed or set.
TEST_F(GenerateDialogTest, NumbersInTheLocalesOwnDigitsReachTheRequest)
{
    Teams(5);
    for (const QLocale& locale :
        { QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::German, QLocale::Germany) }) {
        SCOPED_TRACE(locale.name().toStdString());
        // Restores the previous default at the end of each pass; the form is created after it so
        // it takes this locale.
        DefaultLocale inUse(locale);
        GenerateDialog form;
        Data.Games.GenerateSettings = GenerationSettings();
        form.PrepareToShow(Logic);
        form.show();
        // Auto starts ticked, so unticking it enables the rounds box for typing.
        Click(Control<QCheckBox>(form, "chkAutoRounds"));
        QSpinBox* rounds = Control<QSpinBox>(form, "spnRounds");
        QSpinBox* days = Control<QSpinBox>(form, "spnDaysBetweenGames");
        rounds->setFocus();
        // Selecting all makes the typed digits replace the current value rather than add to it.
        rounds->selectAll();
        TypeText(*rounds, locale.toString(12));
        days->setValue(4);
        EXPECT_EQ(days->text().toStdString(), locale.toString(4).toStdString());
        EXPECT_EQ(rounds->text().toStdString(), locale.toString(12).toStdString());
        Click(Control<QPushButton>(form, "btnOK"));
        // The request is taken from the presenter after OK closed the form.
        const GenerateRequest request = Logic.Accept();
        EXPECT_EQ(request.Rounds, 12);
        EXPECT_EQ(request.DaysBetweenGames, 4);
        EXPECT_FALSE(request.AutoRounds);
    }
}

class ProgressWindowTest : public ::testing::Test {
protected:
    // The text of each line with whether all of it is red.
    std::vector<std::pair<QString, bool>> Lines()
    {
        std::vector<std::pair<QString, bool>> lines;
        for (QTextBlock block = Window.RichEdit->document()->begin(); block.isValid();
             block = block.next()) {
            // Starts true and any fragment not red makes it false; an empty line has no fragments
            // and is treated as not red below.
            bool red = true;
            for (auto it = block.begin(); !it.atEnd(); ++it)
                red = red && it.fragment().charFormat().foreground().color() == QColor(Qt::red);
            lines.emplace_back(block.text(), red && !block.text().isEmpty());
        }
        return lines;
    }

    ProgressWindow Window;
};

TEST_F(ProgressWindowTest, MessagesExtendLinesAndWarningsAreRedLinesOfTheirOwn)
{
    EXPECT_EQ(Window.windowTitle(), "Progress");
    EXPECT_EQ(Window.size(), QSize(327, 340));
    EXPECT_TRUE(Window.RichEdit->isReadOnly());
    EXPECT_EQ(Window.RichEdit->lineWrapMode(), QTextEdit::NoWrap);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The tee writes every message to both the window and this trace file in a temporary folder.
    TraceFile trace(TraceFileName, folder.path().toStdString());
    ProgressTee tee(&Window, &trace);
    tee.AddMessage("Assigning times...");
    tee.AppendMessage(" completed.");
    tee.AddWarning("Games 3 and 4 share a location");
    tee.AddMessage("Assigning locations...");
    tee.AppendMessage(" completed.");
    using Lines_t = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(Lines(),
        Lines_t({ { "Assigning times... completed.", false },
            { "Warning - Games 3 and 4 share a location", true },
            { "Assigning locations... completed.", false } }));

    // Clears only the window; the trace keeps everything, as checked at the end.
    tee.ClearMessages();
    EXPECT_TRUE(Window.RichEdit->toPlainText().isEmpty());
    tee.AddWarning("first");
    tee.AddMessage("next");
    EXPECT_EQ(Lines(), Lines_t({ { "Warning - first", true }, { "next", false } }))
        << "a warning in an empty window takes the first line";

    EXPECT_EQ(trace.Lines(),
        std::vector<std::string>(
            { "Assigning times...", " completed.", "*** Games 3 and 4 share a location ***",
                "Assigning locations...", " completed.", "*** first ***", "next" }))
        << "clearing the window leaves the trace";
}

// Windows restore their record from the settings store at creation and store it at destruction.
TEST(DialogPlaces, RestoredAtCreationAndStoredAtDestruction)
{
    InstalledStore installed;
    ASSERT_TRUE(installed.Folder.isValid());
    SettingsStore& store = installed.Store;

    // The record's fields are top, left, height, width: {120, 80, 300, 400} puts the window at x
    // 80, y 120 and sizes it 400 by 300.
    store.Window("Progress") = { 120, 80, 300, 400 };
    // The 999 size is ignored because the name dialog has a fixed size.
    store.Window("Name") = { 60, 40, 999, 999 };
    {
        ProgressWindow progress;
        EXPECT_EQ(progress.pos(), QPoint(80, 120));
        EXPECT_EQ(progress.size(), QSize(400, 300));
        progress.move(30, 20);
        progress.resize(350, 250);
    }
    // Moved to (30, 20) and resized to 350 by 250, it is stored in the same field order.
    EXPECT_EQ(store.Window("Progress"), (WindowRecord { 20, 30, 250, 350 }));
    {
        NameDialog name;
        EXPECT_EQ(name.pos(), QPoint(40, 60));
        // Shown so its layout has fixed its size before the width is checked.
        name.show();
        EXPECT_LT(name.width(), 999) << "a fixed-size dialog gets only its position back";
        name.move(50, 70);
    }
    EXPECT_EQ(store.Window("Name").Left, 50);
    EXPECT_EQ(store.Window("Name").Top, 70);
}

TEST(NameDialog, TheEditHasTheFocusOnEveryShowingAndEnterIsOk)
{
    NameDialog dialog;
    auto* edit = Control<QLineEdit>(dialog, "edtName");
    auto* ok = Control<QPushButton>(dialog, "btnOK");
    EXPECT_EQ(dialog.windowTitle(), "Schedule Name");
    EXPECT_EQ(edit->width(), 413);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());

    edit->setText("Spring League");
    // Two showings prove the focus goes back to the edit each time, not only at first.
    for (int showing = 1; showing <= 2; ++showing) {
        bool focused = false;
        QString selected;
        QTimer::singleShot(0, &dialog, [&] {
            // Waits inside exec's loop until the dialog is active, since focus is only settled
            // then.
            focused = QTest::qWaitForWindowActive(&dialog) && edit->hasFocus();
            selected = edit->selectedText();
            // Moving the focus away first makes the second showing prove the edit is focused
            // again.
            ok->setFocus(); // somewhere else before the next showing
            // Return in the edit triggers the default OK button, so exec returns Accepted.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_TRUE(focused) << "showing " << showing;
        EXPECT_EQ(selected, "Spring League");
    }
}

TEST(AboutBox, ShowsTheProductItsVersionAndTheMakersAddress)
{
    AboutDialog about;
    EXPECT_EQ(Control<QLabel>(about, "lblProductName")->text(), "Tallivoranda");
    EXPECT_EQ(Control<QLabel>(about, "lblVersion")->text(), "Version 7.0.3");
    // The label and VersionLine give the same text.
    EXPECT_EQ(VersionLine(), "Version 7.0.3");
    auto* address = Control<QLabel>(about, "lblWebAddress");
    // The link target is built from MakerWebAddress, and openExternalLinks hands clicks to the
    // system browser.
    EXPECT_TRUE(address->text().contains(QString("href=\"%1\"").arg(MakerWebAddress)));
    EXPECT_TRUE(address->openExternalLinks());
    EXPECT_FALSE(Control<QLabel>(about, "lblDescription")->text().isEmpty());

    about.show();
    Click(Control<QPushButton>(about, "btnOK"));
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(NameDialog, APastedNameCarriesNoControlCharacters)
{
    NameDialog dialog;
    auto* edit = Control<QLineEdit>(dialog, "edtName");
    // Each of the tab, escape and bell characters comes out as a space, as the expected text
    // shows.
    edit->insert(QStringLiteral("Spring\tLeague\x1B]0;owned\x07"));
    EXPECT_EQ(edit->text(), "Spring League ]0;owned ");
}
