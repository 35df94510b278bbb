#include "document/GameStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/GenerateDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgressWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

const QString SmallLeague = QStringLiteral(TALLIVORANDA_TEST_DATA "/schedules/spring-input.tvd");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same choices as the dialog's controls and as the tool's options.
struct Choices {
    const char* Name;
    int Rounds; // -1: Auto
    int Locations; // the lists' indices
    int Times;
    int DaysBetween;
    QStringList Options;
};

const Choices Cases[] = {
    { "the file's own settings", -2, -1, -1, -1, {} },
    { "rounds by hand", 12, static_cast<int>(LocationAssignment::Home),
        static_cast<int>(TimeAssignment::InOrder), 6,
        { "--rounds", "12", "--locations", "home", "--times", "in-order", "--days-between", "6" } },
    { "auto rounds", -1, static_cast<int>(LocationAssignment::Fair),
        static_cast<int>(TimeAssignment::Fair), 2,
        { "--auto", "--locations", "fair", "--times", "fair", "--days-between", "2" } },
};

} // namespace

// Generating in the window and with the tool, over the same league with the same choices,
// writes the same schedule file.
class GenerateAsTool : public DocumentFixture, public ::testing::WithParamInterface<Choices> {
protected:
    GenerateAsTool()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
    }
    ~GenerateAsTool() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    // Answers the generate dialog with the choices once it shows, then OK.
    void Answer(const Choices& choices)
    {
        QTimer::singleShot(0, Window.get(), [this, &choices] {
            GenerateDialog& form = *Window->generateDialog;
            ASSERT_TRUE(form.isVisible());
            if (choices.Rounds == -1 && !form.chkAutoRounds->isChecked())
                form.chkAutoRounds->click();
            if (choices.Rounds >= 0) {
                if (form.chkAutoRounds->isChecked())
                    form.chkAutoRounds->click();
                form.spnRounds->setValue(choices.Rounds);
            }
            if (choices.Locations >= 0)
                form.cbxLocationType->setCurrentIndex(choices.Locations);
            if (choices.Times >= 0)
                form.cbxTimeType->setCurrentIndex(choices.Times);
            if (choices.DaysBetween >= 0)
                form.spnDaysBetweenGames->setValue(choices.DaysBetween);
            form.btnOK->click();
        });
    }

    TemporarySettings Settings;
    QTemporaryDir Files;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
};

// Each case in a document of its own, as the tool starts afresh each time: a schedule generated
// before in the same session leaves the table's orders behind, which order tied games their own
// way.
TEST_P(GenerateAsTool, TheWindowAndTheToolWriteTheSameSchedule)
{
    const Choices& choices = GetParam();
    Window->OpenSchedule(SmallLeague);
    Window->UpdateActions();
    QAction* generate = Window->findChild<QAction*>(QStringLiteral("ActionGenerate"));
    ASSERT_TRUE(generate->isEnabled());
    Answer(choices);
    generate->trigger();
    ASSERT_TRUE(Data.ScheduleExists);
    Window->SaveSchedule(Files.path(), QStringLiteral("window.tvd"));

    const QString toolFile = Files.filePath(QStringLiteral("tool.tvd"));
    QProcess tool;
    tool.start(QStringLiteral(TALLIVORANDA_CLI),
        QStringList { "generate", SmallLeague, "-o", toolFile } + choices.Options);
    ASSERT_TRUE(tool.waitForFinished(-1));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QByteArray window = FileBytes(Files.filePath(QStringLiteral("window.tvd")));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(window == FileBytes(toolFile));
    // The window showed the progress lines that the tool printed.
    EXPECT_EQ(Window->progressWindow->RichEdit->toPlainText() + '\n',
        QString::fromUtf8(tool.readAllStandardOutput()));
}

INSTANTIATE_TEST_SUITE_P(Choices, GenerateAsTool, ::testing::ValuesIn(Cases));
