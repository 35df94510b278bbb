/*
 * Tests the export dialog on its own and through the main window's export command, run over a copy
 * of the example schedule. The fixture builds a MainWindow only when OpenExample is called. Export
 * then installs the window's AskExport hook, so each test fills the dialog in code, records what
 * the dialog showed on opening, and decides whether to save. The checks read the first bytes of
 * the written file and the settings store, to see which type was written and which choices carry
 * over to the next export.
 */
#include "ui/ExportDialog.h"
#include "document/GameStore.h"
#include "reports/ExportICal.h"
#include "settings/SettingsStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace tallivoranda::document;
using namespace tallivoranda::reports;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

// The example is copied into the temporary folder before it is opened, so exports made next to the
// schedule land in that folder.
const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

// Returns an empty array when the file can't be opened, so a missing export fails the startsWith
// checks rather than stopping the test.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user picking a type in the dialog's type box, which sends both its signals.
void ChooseType(ExportDialog& dialog, ExportType type)
{
    // The enum value is used as the combo index, so this relies on the type box listing Csv, Tsv,
    // Html and ICal in enum order, as the name filters do.
    const int index = static_cast<int>(type);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated or textActivated. Both are emitted by hand, as
    // a real pick by the user would emit them.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

} // namespace

class ExportDialogTest : public DocumentFixture {
protected:
    // Games are cleared on both ends, and the modified flag is reset before the window goes, so
    // each test starts and leaves with an empty, unmodified store.
    ExportDialogTest() { Data.Games.Clear(); }
    ~ExportDialogTest() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    void OpenExample()
    {
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        const QString copy = Files.filePath(QStringLiteral("league.tvd"));
        ASSERT_TRUE(QFile::copy(Example, copy));
        Window->OpenSchedule(copy);
    }

    // Runs the export command with the dialog filled in by choose; what the dialog showed when
    // it opened is kept.
    void Export(const std::function<void(ExportDialog&)>& choose, bool save = true)
    {
        // The Opened fields are read before choose runs, so they hold the dialog's initial state.
        // The hook's result decides whether the export is saved or cancelled.
        Window->AskExport = [&](ExportDialog& dialog) {
            OpenedWithType = dialog.Type();
            OpenedWithSuffix = dialog.defaultSuffix();
            OpenedWithName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            choose(dialog);
            return save;
        };
        auto* action = Window->findChild<QAction*>(QStringLiteral("ActionExport"));
        // Actions are refreshed first, because the export command is enabled only once a schedule
        // is open.
        Window->UpdateActions();
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    TemporarySettings Settings;
    QTemporaryDir Files;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    // Left empty when the dialog never opened, so a comparison with a type then fails.
    std::optional<ExportType> OpenedWithType;
    QString OpenedWithSuffix, OpenedWithName;
};

TEST_F(ExportDialogTest, TheDefaultExtensionAndTheChoicesFollowTheType)
{
    // The starting name has no extension and the type is Csv, which gives the extension cases
    // below their first suffix.
    ExportDialog dialog(nullptr, Files.filePath(QStringLiteral("league")), ExportType::Csv,
        ICalExport::DefaultDurationMinutes, false);
    EXPECT_EQ(dialog.windowTitle(), "Export");
    EXPECT_EQ(dialog.nameFilters(),
        QStringList({ "Comma Separated Values (*.csv)", "Tab Separated Values (*.tsv)",
            "HTML Files (*.htm)", "iCalendar (*.ics)" }));
    struct Case {
        ExportType Type;
        const char* Suffix;
        bool Duration, Guard;
    };
    // Across the four cases, the duration box is enabled only for iCal, and the formula guard only
    // for the two separated-value types.
    for (const Case& c : { Case { ExportType::ICal, "ics", true, false },
             Case { ExportType::Tsv, "tsv", false, true },
             Case { ExportType::Html, "htm", false, false },
             Case { ExportType::Csv, "csv", false, true } }) {
        ChooseType(dialog, c.Type);
        EXPECT_EQ(dialog.Type(), c.Type);
        EXPECT_EQ(dialog.defaultSuffix(), c.Suffix);
        EXPECT_EQ(dialog.spnDuration->isEnabled(), c.Duration) << c.Suffix;
        EXPECT_EQ(dialog.chkGuardFormulas->isEnabled(), c.Guard) << c.Suffix;
    }
    // A name without an extension gets the type's; a typed one of another type follows it.
    dialog.selectFile(QStringLiteral("red"));
    // Csv is the last type the loop chose, so "red" becomes red.csv.
    EXPECT_EQ(dialog.selectedFiles().value(0), Files.filePath(QStringLiteral("red.csv")));
    dialog.selectFile(QStringLiteral("red.csv"));
    ChooseType(dialog, ExportType::Html);
    // Changing the type replaces an extension that matches the old type: red.csv becomes red.htm.
    EXPECT_EQ(dialog.selectedFiles().value(0), Files.filePath(QStringLiteral("red.htm")));
}

TEST_F(ExportDialogTest, AnExportWritesTheChosenTypeAndRemembersTheChoices)
{
    OpenExample();
    // Sets the export folder to the temporary directory, where the first proposal is expected to
    // appear.
    TheSettingsStore->ExportDirectory = Files.path();

    // The first export proposes the schedule's name as CSV in the export folder.
    const QString calendar = Files.filePath(QStringLiteral("league.ics"));
    Export([&](ExportDialog& dialog) {
        ChooseType(dialog, ExportType::ICal);
        dialog.spnDuration->setValue(75);
    });
    // The first dialog opens as Csv, named after the schedule file without its extension.
    EXPECT_EQ(OpenedWithType, ExportType::Csv);
    EXPECT_EQ(OpenedWithSuffix, "csv");
    EXPECT_EQ(OpenedWithName, "league");
    const QByteArray ics = FileBytes(calendar);
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n")) << ics.left(200).toStdString();
    EXPECT_TRUE(ics.contains("DURATION:PT75M\r\n"));
    // The chosen duration is kept in settings.
    EXPECT_EQ(TheSettingsStore->ExportDuration, 75);

    // The next one opens with the type last chosen; the guard is remembered; a new folder
    // becomes the export folder.
    QDir(Files.path()).mkdir(QStringLiteral("out"));
    const QString csv = Files.filePath(QStringLiteral("out/games.csv"));
    Export([&](ExportDialog& dialog) {
        ChooseType(dialog, ExportType::Csv);
        dialog.chkGuardFormulas->setChecked(true);
        dialog.selectFile(csv);
    });
    // The second dialog opens with ICal, the type the last export wrote.
    EXPECT_EQ(OpenedWithType, ExportType::ICal);
    EXPECT_EQ(OpenedWithSuffix, "ics");
    EXPECT_TRUE(FileBytes(csv).startsWith("Round,Game,Day,Date,Time,Location,Home Team,"));
    // The folder of the chosen file, out, becomes the new export directory.
    EXPECT_EQ(TheSettingsStore->ExportDirectory, Files.filePath(QStringLiteral("out")));
    EXPECT_TRUE(TheSettingsStore->GuardFormulas);

    // Cancel writes nothing and keeps the folder.
    const QString cancelled = Files.filePath(QStringLiteral("cancelled.htm"));
    Export(
        [&](ExportDialog& dialog) {
            ChooseType(dialog, ExportType::Html);
            dialog.selectFile(cancelled);
        },
        false);
    // Returning false from the hook cancels the export, so no file appears.
    EXPECT_FALSE(QFile::exists(cancelled));
    EXPECT_EQ(TheSettingsStore->ExportDirectory, Files.filePath(QStringLiteral("out")));
}

// A name typed with the extension of a known type chooses that type, whatever the type list
// shows; any other extension leaves the list's type.
TEST_F(ExportDialogTest, ATypedExtensionChoosesTheType)
{
    OpenExample();
    TheSettingsStore->ExportDirectory = Files.path();
    struct Case {
        ExportType Listed;
        const char* Name;
        const char* Start;
        ExportType Written;
    };
    // Extensions match without regard to case (HTM), and both htm and html write HTML. An unknown
    // txt extension keeps the listed Tsv.
    const Case cases[] = {
        { ExportType::Csv, "typed.ics", "BEGIN:VCALENDAR\r\n", ExportType::ICal },
        { ExportType::Html, "typed.tsv", "Round\tGame\t", ExportType::Tsv },
        { ExportType::ICal, "typed.HTM", "<html>\r\n", ExportType::Html },
        { ExportType::Csv, "typed.html", "<html>\r\n", ExportType::Html },
        { ExportType::Tsv, "typed.csv", "Round,Game,", ExportType::Csv },
        { ExportType::Tsv, "typed.txt", "Round\tGame\t", ExportType::Tsv },
    };
    for (const Case& c : cases) {
        const QString path = Files.filePath(QString::fromLatin1(c.Name));
        Export([&](ExportDialog& dialog) {
            ChooseType(dialog, c.Listed);
            dialog.selectFile(path);
        });
        const QByteArray written = FileBytes(path);
        EXPECT_TRUE(written.startsWith(c.Start))
            << c.Name << ": " << written.left(40).toStdString();
        // The next export opens with the type written.
        Export([](ExportDialog&) {}, false);
        EXPECT_EQ(OpenedWithType, c.Written) << c.Name;
    }
}
