/*
 * Checks that the core's texts show in German once its German translation is installed, while the
 * trace, the result lines and error messages stay English. The fixture declares GermanCoreTexts
 * before QtUser, so the translator is installed before any port or window exists and is removed
 * only after they are destroyed. The ports send progress through a ProgressTee to both the
 * progress window and a trace file, so one run can be read in both languages. CancelNextBox
 * answers a modal prompt from a timer, because the box blocks the call that raised it.
 */
#include "commands/ProgressTrace.h"
#include "commands/Tracer.h"
#include "document/CalendarPeriod.h"
#include "engine/Generate.h"
#include "support/LeagueFixture.h"
#include "ui/CoreText.h"
#include "ui/ProgressWindow.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tallivoranda::commands;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::ui;

namespace {

// The core's German translation, built into the program, installed for one test.
class GermanCoreTexts {
public:
    GermanCoreTexts()
    {
        // When the resource does not load, Loaded stays false and nothing is installed; each test
        // asserts Loaded first, so it fails outright instead of comparing English texts against
        // German ones.
        Loaded = m_translator.load(QStringLiteral(":/i18n/tallivoranda_core_de.qm"));
        if (Loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~GermanCoreTexts() { QCoreApplication::removeTranslator(&m_translator); }
    GermanCoreTexts(const GermanCoreTexts&) = delete;
    GermanCoreTexts& operator=(const GermanCoreTexts&) = delete;

    bool Loaded = false;

private:
    QTranslator m_translator;
};

// The ports of a window: the Qt prompt and, for the progress, the progress window behind the
// tee that feeds the trace.
class QtUser {
public:
    PortSet Ports() { return { Prompt, Tee, Events, Cursor, Clock }; }

    QtPrompt Prompt;
    ProgressWindow Progress;
    QTemporaryDir Folder;
    // Folder must be declared before Trace, which reads its path while being built; Tee likewise
    // comes after Progress and Trace because it holds their addresses.
    TraceFile Trace { TraceFileName, Folder.path().toStdString() };
    ProgressTee Tee { &Progress, &Trace };
    QuietPorts::Events Events;
    QuietPorts::Cursor Cursor;
    SystemClock Clock;
};

// Cancels the next message box as soon as it shows, keeping its text.
class CancelNextBox {
public:
    CancelNextBox()
    {
        // Polls every 10 ms; the modal box runs its own event loop, so the timer keeps firing
        // while the call that raised the box is still waiting.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks that come before the box is visible do nothing and keep the timer running.
            if (!box || !box->isVisible())
                return;
            Text = box->text();
            // Rejecting answers the prompt as cancelled, and the timer stops so any later box is
            // left alone.
            box->reject();
            m_timer.stop();
        });
        m_timer.start();
    }

    QString Text;

private:
    QTimer m_timer;
};

} // namespace

class CoreTranslation : public LeagueFixture {
protected:
    GermanCoreTexts German;
    QtUser Window;
};

TEST_F(CoreTranslation, TheTeamsQuestionAsksInGerman)
{
    ASSERT_TRUE(German.Loaded);
    ScheduleDocument data(Window.Ports());
    data.AppendTeam("Rot");
    data.AppendTeam("Blau");
    data.ScheduleExists = true;
    CancelNextBox user;
    // Inserting a team while a schedule exists asks first; the cancelled answer throws, and the
    // check below shows the team list is unchanged.
    EXPECT_THROW(data.InsertTeam(1, "Grün"), OperationCancelled);
    EXPECT_EQ(user.Text,
        QStringLiteral("Wenn Sie eine Mannschaft hinzufügen oder löschen, werden alle Spiele des "
                       "bestehenden Spielplans gelöscht"));
    EXPECT_EQ(data.TeamNames(), (std::vector<std::string> { "Rot", "Blau" }));
}

TEST_F(CoreTranslation, ProgressLinesShowInGermanWhileTheTraceStaysEnglish)
{
    ASSERT_TRUE(German.Loaded);
    Teams(4);
    Saturdays(4, 1); // too few Saturdays for six rounds: some games keep no date
    GenerateRequest request = StoredGenerateRequest(Data);
    request.AutoRounds = false;
    request.Rounds = 6;
    request.TimeMethod = TimeAssignment::Fair;
    EngineObjects engine(Data);
    const GenerateResult result = GenerateSchedule(engine, request, {}, Window.Ports());
    ASSERT_TRUE(result.Succeeded());

    // The progress text is split into lines, so contains() below needs a whole-line match.
    const QStringList shown = Window.Progress.RichEdit->toPlainText().split(QLatin1Char('\n'));
    for (const char* line : { "Spielplanerstellung gestartet...",
             "Heim- und Auswärtsserien optimieren... abgeschlossen.",
             "Uhrzeiten zuweisen... abgeschlossen.", "Spielplanerstellung abgeschlossen." })
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(shown.filter(QStringLiteral("Spiele haben keinen Spieltermin.")).size() == 1)
        << Window.Progress.RichEdit->toPlainText().toStdString();

    const std::vector<std::string>& trace = Window.Trace.Lines();
    for (const char* line : { "Scheduling started...", "Optimising streaks...", " completed.",
             "Assigning times...", "Scheduling completed." })
        EXPECT_NE(std::find(trace.begin(), trace.end(), line), trace.end()) << line;
    // Exactly one missing-dates line, matching the single German line checked above.
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                  [](const std::string& line) {
                      return line.find("games have no playing date.") != std::string::npos;
                  }),
        1);
    // The result the command-line tool prints is English too.
    EXPECT_EQ(result.ProgressLines.front(), "Scheduling started...");
}

TEST_F(CoreTranslation, AnErrorOfTheCoreShowsTranslatedWithItsArguments)
{
    ASSERT_TRUE(German.Loaded);
    // The error keeps the source text with its argument, so Shown() is translated only on display
    // while Message() stays English.
    const FileError error(
        translate("ScheduleFile", "%1 is not a valid schedule file").Arg("x.tvd"));
    EXPECT_EQ(Translated(error.Shown()), QStringLiteral("x.tvd ist keine gültige Spielplandatei"));
    EXPECT_EQ(error.Message(), "x.tvd is not a valid schedule file");
}
