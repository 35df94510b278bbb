#include "base/Exceptions.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "settings/SettingsStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"
#include "ui/OverviewWindow.h"
#include "ui/Translations.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");
const QString ExampleName = QStringLiteral("Spring League 2027");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output of a poppler tool, or a null string when the tool is not installed.
QString PopplerOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed)").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The overview window of a main window that has the example open.
class Overview : public DocumentFixture {
protected:
    Overview()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Window->OpenSchedule(Example);
        Form = Window->overviewWindow;
        // The layout of the summaries follows the paper: A4 upright unless a test turns it.
        Form->Printer().setPageSize(QPageSize(QPageSize::A4));
        Form->Printer().setPageOrientation(QPageLayout::Portrait);
    }
    ~Overview() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    QString ShownText() const { return Form->RichEdit->toPlainText(); }

    // The report's lines joined as the text view holds them.
    QString LinesText() const
    {
        QStringList lines;
        for (const ReportLine& line : Form->Lines())
            lines << QString::fromStdString(line.Text);
        return lines.join(QLatin1Char('\n'));
    }

    // Prints the report on A4 into overview.pdf of the test's folder; returns its path.
    QString PrintToPdf(QPrinter& printer) const
    {
        const QString pdf = Files.filePath(QStringLiteral("overview.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        Form->PrintTo(printer);
        return pdf;
    }

    TemporarySettings Settings;
    QTemporaryDir Files;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    OverviewWindow* Form = nullptr;
};

TEST_F(Overview, TheCommandShowsTheReportBuiltFromTheScheduleInAFixedPitchFont)
{
    Window->UpdateActions();
    QAction* command = Window->findChild<QAction*>(QStringLiteral("ActionOverview"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isModal());
    EXPECT_EQ(Form->windowTitle(), "Overview");

    ASSERT_FALSE(Form->Lines().empty());
    EXPECT_EQ(ShownText(), LinesText());
    EXPECT_TRUE(ShownText().contains(ExampleName));
    EXPECT_TRUE(ShownText().contains(QStringLiteral("Schedule Summary")));
    EXPECT_TRUE(Form->RichEdit->isReadOnly());
    EXPECT_TRUE(Form->RichEdit->isEnabled());
    EXPECT_EQ(Form->RichEdit->textCursor().position(), 0);
    EXPECT_EQ(Form->RichEdit->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(QFontInfo(Form->RichEdit->font()).fixedPitch());
    EXPECT_EQ(Form->RichEdit->font().pixelSize(), 13);

    // The headings the core marks bold are bold in the view, and only they.
    const QTextDocument& document = *Form->RichEdit->document();
    ASSERT_EQ(document.blockCount(), static_cast<int>(Form->Lines().size()));
    int bold = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const ReportLine& line = Form->Lines()[block.blockNumber()];
        if (line.Text.empty())
            continue;
        const bool shownBold = block.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
        EXPECT_EQ(shownBold, line.Bold) << line.Text;
        bold += shownBold;
    }
    EXPECT_GE(bold, 8);

    for (const char* name : { "ActionSaveAs", "ActionPrintSetup", "ActionPrint" }) {
        auto* action = Form->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(Form->PopupMenu->actions().contains(action)) << name;
        EXPECT_TRUE(Form->ToolBar->actions().contains(action)) << name;
    }
}

// Rebuilt while visible whenever the main window refreshes its summaries; left alone while
// hidden; hidden when the schedule is reset, and rebuilt when shown again.
TEST_F(Overview, RefreshingTheSummariesRebuildsTheReportOnlyWhileItIsVisible)
{
    Form->show();
    Data.ScheduleName = "Autumn Cup";
    Window->RefreshSummaries();
    EXPECT_TRUE(ShownText().startsWith(QStringLiteral("\nAutumn Cup\n")));

    Form->hide();
    Data.ScheduleName = "Winter Cup";
    Window->RefreshSummaries();
    EXPECT_FALSE(ShownText().contains(QStringLiteral("Winter Cup")));
    Form->show();
    EXPECT_TRUE(ShownText().contains(QStringLiteral("Winter Cup")));

    Window->ResetSchedule();
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Overview, SavesTheReportAsRichTextWithBoldHeadingsOrAsPlainText)
{
    Form->show();
    const QString rtf = Files.filePath(QStringLiteral("overview.rtf"));
    const QString txt = Files.filePath(QStringLiteral("overview.txt"));
    Form->SaveToFile(rtf, false);
    Form->SaveToFile(txt, true);

    const QByteArray rich = FileBytes(rtf);
    EXPECT_TRUE(rich.startsWith("{\\rtf1")) << rich.left(40).toStdString();
    EXPECT_TRUE(rich.contains("\\b " + ExampleName.toUtf8() + "\\b0"));

    // Plain text: the same lines as the view, each ending with CR LF, no formatting.
    const QByteArray plain = FileBytes(txt);
    EXPECT_FALSE(plain.contains("\\b"));
    EXPECT_EQ(QString::fromUtf8(plain), LinesText().replace(QLatin1Char('\n'), "\r\n") + "\r\n");

    // A folder that is not there: an error the window reports, and no file.
    const QString missing = Files.filePath(QStringLiteral("gone/overview.txt"));
    EXPECT_THROW(Form->SaveToFile(missing, true), FileError);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The dialog proposes the schedule file's name in the export folder as rich text (the default
// extension added); the folder of the chosen file becomes the export folder.
TEST_F(Overview, TheSaveDialogStartsInTheExportFolderAndRemembersTheChosenOne)
{
    Form->show();
    QDir(Files.path()).mkdir(QStringLiteral("start"));
    QDir(Files.path()).mkdir(QStringLiteral("chosen"));
    TheSettingsStore->ExportDirectory = Files.filePath(QStringLiteral("start"));
    const QString target = Files.filePath(QStringLiteral("chosen/report.txt"));

    QString title, suffix, directory, proposed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        suffix = dialog->defaultSuffix();
        directory = dialog->directory().absolutePath();
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectNameFilter(QStringLiteral("Text (*.txt)"));
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();
    });
    Form->SaveAs();

    EXPECT_EQ(title, "Export");
    EXPECT_EQ(suffix, "rtf");
    EXPECT_EQ(directory, QFileInfo(Files.filePath(QStringLiteral("start"))).absoluteFilePath());
    EXPECT_EQ(proposed, "spring-league.rtf");
    EXPECT_EQ(TheSettingsStore->ExportDirectory, QFileInfo(target).absolutePath());
    EXPECT_FALSE(FileBytes(target).contains("\\rtf1"));
    EXPECT_TRUE(FileBytes(target).contains(ExampleName.toUtf8()));
}

// Twelve characters for each whole inch between a 2 cm left margin and the paper's right edge.
// Only a set-up that changes the page width lays the report out again.
TEST_F(Overview, APageSetUpThatChangesThePageWidthRebuildsTheReport)
{
    Form->show();
    EXPECT_EQ(Form->CharsPerLine(), 84);

    double before = Form->PageWidth();
    Data.ScheduleName = "Autumn Cup";
    Form->Printer().setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    Form->PageSetupDone(before);
    EXPECT_FALSE(ShownText().contains(QStringLiteral("Autumn Cup")));

    before = Form->PageWidth();
    Form->Printer().setPageOrientation(QPageLayout::Landscape);
    Form->PageSetupDone(before);
    EXPECT_TRUE(ShownText().contains(QStringLiteral("Autumn Cup")));
    EXPECT_EQ(Form->CharsPerLine(), 120);
}

TEST_F(Overview, PrintsToAPdfFileWithTheScheduleInItsText)
{
    Form->show();
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PrintToPdf(printer);
    EXPECT_EQ(printer.docName(), "Tallivoranda Overview");
    ASSERT_TRUE(FileBytes(pdf).startsWith("%PDF"));

    const QString text = PopplerOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    if (text.isNull())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text.contains(ExampleName)) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Time Summary")));

    // Every line of the report once, in order, across the page breaks (blanks aside, which
    // the PDF does not keep exactly).
    const auto words = [](const QStringList& lines) {
        QStringList kept;
        for (const QString& line : lines)
            if (!line.simplified().isEmpty())
                kept << line.simplified();
        return kept.join(QLatin1Char('\n')).toStdString();
    };
    QString layout
        = PopplerOutput(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, "-" });
    EXPECT_EQ(words(layout.remove(QLatin1Char('\f')).split(QLatin1Char('\n'))),
        words(LinesText().split(QLatin1Char('\n'))));
    const QString info = PopplerOutput(QStringLiteral("pdfinfo"), { pdf });
    EXPECT_TRUE(info.contains(QStringLiteral("Tallivoranda Overview"))) << info.toStdString();
}

// In German the window shows and prints the report in German; saved to a file it stays English,
// like every file the program writes.
TEST_F(Overview, PrintsInTheWindowsLanguageAndSavesInEnglish)
{
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    Form->show();
    EXPECT_TRUE(ShownText().contains(QStringLiteral("Uhrzeitenauswertung")));
    const QString saved = Files.filePath(QStringLiteral("overview.txt"));
    Form->SaveToFile(saved, true);
    EXPECT_TRUE(FileBytes(saved).contains("Time Summary"));
    EXPECT_FALSE(FileBytes(saved).contains("Uhrzeitenauswertung"));

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PrintToPdf(printer);
    const QString text = PopplerOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    if (text.isNull())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Uhrzeitenauswertung")))
        << text.left(300).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Time Summary")));
}
