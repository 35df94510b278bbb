/*
 * Checks printing from a main window that has a copy of the example open. The fixture opens that
 * copy in a temporary folder, so the example file itself is never the one the window holds. The
 * tests first check how the print dialog chooses between the whole schedule and team sheets. They
 * then replace its modal steps with the window's AskPrintWindow and AskPrint hooks, which send
 * output to a PDF that PdfPages splits into pages. The preview's paging, zoom and redraw are
 * driven from a timer inside its modal loop. Tests that need poppler's pdftotext skip when it is
 * not installed.
 */
#include "document/GameStore.h"
#include "print/QtPrint.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"
#include "ui/PreviewDialog.h"
#include "ui/PrintDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::print;
using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

// The pages of a PDF file as pdftotext reads them; empty when poppler is not installed.
QStringList PdfPages(const QString& path)
{
    // An empty result means pdftotext is not installed, and callers skip on an empty list.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, { QStringLiteral("-layout"), path, QStringLiteral("-") });
    process.waitForFinished(30000);
    // pdftotext ends each page with a form feed, so splitting leaves an empty last piece, which is
    // then dropped.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

// The print window and the preview of a main window that has the example open.
class Printing : public DocumentFixture {
protected:
    Printing()
    {
        Data.Games.Clear();
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        const QString copy = Files.filePath(QStringLiteral("league.tvd"));
        QFile::copy(Example, copy);
        Window->OpenSchedule(copy);
        Window->UpdateActions();
    }
    ~Printing() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    // An ASSERT inside this void helper returns only from the helper; the test carries on after a
    // failed lookup.
    void Trigger(const char* name)
    {
        auto* action = Window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // Chooses team sheets for the named teams in the print window.
    static void ChooseTeams(PrintDialog& window, const QStringList& teams)
    {
        window.rbTeamSheets->setChecked(true);
        window.lstTeams->item(0)->setSelected(false);
        for (const QString& team : teams) {
            const auto found = window.lstTeams->findItems(team, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << team.toStdString();
            found.front()->setSelected(true);
        }
    }

    TemporarySettings Settings;
    QTemporaryDir Files;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
};

TEST_F(Printing, ThePrintWindowChoosesTheScheduleOrTeamSheets)
{
    PrintDialog& window = *Window->printDialog;
    EXPECT_EQ(window.windowTitle(), "Print");
    // The print font defaults to 10-point Times New Roman before any showing.
    EXPECT_EQ(window.PrintFont.Family, "Times New Roman");
    EXPECT_EQ(window.PrintFont.Size, 10);
    window.show();
    EXPECT_TRUE(window.rbSchedule->isChecked());
    ASSERT_EQ(window.lstTeams->count(), 1);
    EXPECT_EQ(window.lstTeams->item(0)->text(), "All Teams");
    EXPECT_FALSE(window.lstTeams->isEnabled());

    window.rbTeamSheets->setChecked(true);
    const int teams = Data.Teams.Count();
    ASSERT_EQ(window.lstTeams->count(), teams + 1);
    EXPECT_TRUE(window.lstTeams->isEnabled());
    EXPECT_TRUE(window.lstTeams->item(0)->isSelected());
    // With All Teams selected, done() fills Teams with every team.
    window.done(QDialog::Accepted);
    EXPECT_EQ(static_cast<int>(window.Teams.size()), teams) << "All Teams: every team";

    // Chosen teams in list order; none chosen is the whole schedule; Schedule empties the list.
    window.show();
    window.rbTeamSheets->setChecked(true);
    const QString second = window.lstTeams->item(2)->text();
    const QString first = window.lstTeams->item(1)->text();
    // Picked second then first, yet Teams comes back in list order; done() fills it even on
    // Rejected.
    ChooseTeams(window, { second, first });
    window.done(QDialog::Rejected);
    EXPECT_EQ(
        window.Teams, (std::vector<std::string> { first.toStdString(), second.toStdString() }));
    window.show();
    window.rbTeamSheets->setChecked(true);
    // Team sheets with nothing selected give an empty list, meaning the whole schedule.
    window.lstTeams->item(0)->setSelected(false);
    window.done(QDialog::Accepted);
    EXPECT_TRUE(window.Teams.empty());
    window.show();
    window.rbSchedule->setChecked(true);
    window.done(QDialog::Accepted);
    EXPECT_TRUE(window.Teams.empty());

    // The font dialog opens on the face the font prints in, so OK without a change keeps it.
    const QString face = QFontInfo(ToQFont(window.PrintFont)).family();
    QString shown;
    // A zero-delay shot runs once the font dialog's modal loop is spinning, and accepting it
    // returns control to the click.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentFont().family();
        dialog->accept();
    });
    window.btnFont->click();
    EXPECT_EQ(shown, face);
    EXPECT_EQ(QFontInfo(ToQFont(window.PrintFont)).family(), face);
    EXPECT_EQ(window.PrintFont.Size, 10);
}

// Picking a team unticks "All Teams", and "All Teams" unticks the picked teams.
TEST_F(Printing, AllTeamsAndPickedTeamsExcludeEachOther)
{
    PrintDialog& window = *Window->printDialog;
    window.show();
    // Waits until the window is exposed, so visualItemRect gives real positions for the mouse
    // clicks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.rbTeamSheets->setChecked(true);
    QListWidget& list = *window.lstTeams;
    ASSERT_GE(list.count(), 3);
    // Real mouse clicks are used, so the list's own selection handling runs rather than
    // setSelected.
    const auto click = [&](int row) {
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    };
    const auto selected = [&] {
        QList<int> rows;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->isSelected())
                rows << row;
        return rows;
    };
    EXPECT_EQ(selected(), QList<int>({ 0 }));
    // Picking teams 2 and 1 unticks All Teams and keeps both picks.
    click(2);
    click(1);
    EXPECT_EQ(selected(), QList<int>({ 1, 2 }));
    window.done(QDialog::Accepted);
    EXPECT_EQ(window.Teams,
        (std::vector<std::string> {
            list.item(1)->text().toStdString(), list.item(2)->text().toStdString() }));

    window.show();
    window.rbTeamSheets->setChecked(true);
    // Clicking All Teams after a pick leaves only row 0 selected.
    click(2);
    click(0);
    EXPECT_EQ(selected(), QList<int>({ 0 }));
    window.done(QDialog::Rejected);
}

TEST_F(Printing, TeamSheetsPrintThroughThePrintDialogAndTheFilterComesBack)
{
    const QString pdf = Files.filePath(QStringLiteral("sheets.pdf"));
    const int games = Data.Schedule.Count();
    // Stands in for the print window and accepts it with three teams chosen.
    Window->AskPrintWindow = [](PrintDialog& window) {
        ChooseTeams(window, { "Kingsmere", "Castle Hill", "Linden Vale" });
        return true;
    };
    bool asked = false;
    // Stands in for the system print dialog; it checks the page range set-up and sends output to a
    // PDF file instead of a printer.
    Window->AskPrint = [&](QPrintDialog& dialog) {
        asked = true;
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(dialog.minPage(), 1);
        EXPECT_EQ(dialog.fromPage(), 1);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    };
    Trigger("ActionPrint");
    ASSERT_TRUE(asked);
    // The team filter applied for printing is removed again afterwards, and every game is back.
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), games);
    ASSERT_TRUE(QFile::exists(pdf));

    const QStringList pages = PdfPages(pdf);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // One sheet per team, in the order of the window's list, each with its team at the top.
    const std::vector<std::string>& teams = Window->printDialog->Teams;
    ASSERT_EQ(teams.size(), 3u);
    // One page per team, three in all, in the order of Teams.
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pages[i].trimmed().startsWith(QString::fromStdString(teams[i])))
            << pages[i].toStdString();
}

TEST_F(Printing, ThePreviewPagesAndZooms)
{
    Window->AskPrintWindow = [](PrintDialog& window) {
        window.rbSchedule->setChecked(true);
        return true;
    };
    // Landscape holds the columns at the chosen size, so the example takes several pages.
    Window->printDialog->Printer().setPageOrientation(QPageLayout::Landscape);
    PreviewDialog& preview = *Window->previewDialog;
    bool ran = false;
    // Runs once the preview's modal loop is spinning, and must close the preview itself or Trigger
    // never returns.
    QTimer::singleShot(0, &preview, [&] {
        ran = true;
        EXPECT_EQ(preview.windowTitle(), "Print Preview");
        EXPECT_EQ(preview.ActionPrint->text(), "&Print...");
        EXPECT_EQ(preview.ActionClose->text(), "&Close");
        EXPECT_EQ(preview.cbxZoom->count(), 8);
        EXPECT_EQ(preview.cbxZoom->currentText(), "100%");
        EXPECT_EQ(preview.cbxZoom->itemText(PreviewDialog::ZoomWholePage), "Whole Page");
        // With fewer than two pages the navigation checks mean nothing, so the test closes the
        // preview and stops there.
        if (preview.PageCount() < 2) {
            ADD_FAILURE() << "the example fills " << preview.PageCount() << " page(s)";
            preview.close();
            return;
        }
        const int last = preview.PageCount();
        EXPECT_EQ(preview.CurrentPage(), 1);
        EXPECT_FALSE(preview.imgPage->pixmap().isNull());

        // Navigation; Previous on the first page and Next on the last do nothing.
        preview.ActionPrevious->trigger();
        EXPECT_EQ(preview.CurrentPage(), 1);
        preview.ActionNext->trigger();
        EXPECT_EQ(preview.CurrentPage(), 2);
        preview.ActionLast->trigger();
        EXPECT_EQ(preview.CurrentPage(), last);
        preview.ActionNext->trigger();
        EXPECT_EQ(preview.CurrentPage(), last);
        preview.ActionFirst->trigger();
        EXPECT_EQ(preview.CurrentPage(), 1);

        // Zoom keeps the page; 50% halves the image; the shadows stand beside it.
        preview.ActionNext->trigger();
        const QSize full = preview.PageImage().size();
        // setCurrentIndex does not emit activated, so the signal the preview listens to is emitted
        // by hand; index 4 is 50%.
        preview.cbxZoom->setCurrentIndex(4);
        emit preview.cbxZoom->activated(4);
        EXPECT_EQ(preview.CurrentPage(), 2);
        EXPECT_NEAR(preview.PageImage().width(), full.width() / 2, 1);
        EXPECT_FALSE(preview.Fit());
        // The shadows sit one pixel past the image's right and bottom edges.
        EXPECT_EQ(preview.shpRight->geometry().left(), preview.imgPage->geometry().right() + 1);
        EXPECT_EQ(preview.shpBottom->geometry().top(), preview.imgPage->geometry().bottom() + 1);
        EXPECT_EQ(preview.shpRight->width(), 4);

        const QWidget* client = preview.ScrollBox->viewport();
        preview.cbxZoom->setCurrentIndex(PreviewDialog::ZoomPageWidth);
        emit preview.cbxZoom->activated(PreviewDialog::ZoomPageWidth);
        EXPECT_TRUE(preview.Fit());
        // Page Width sizes the image to the viewport's width less a fixed margin, so it changes
        // with the window.
        EXPECT_EQ(preview.PageImage().width(), client->width() - 36);
        // The whole landscape page fits the window's width, with the margin beside it.
        preview.cbxZoom->setCurrentIndex(PreviewDialog::ZoomWholePage);
        emit preview.cbxZoom->activated(PreviewDialog::ZoomWholePage);
        EXPECT_LE(preview.PageImage().height(), client->height() - 16);
        EXPECT_EQ(preview.PageImage().width(), client->width() - 16);
        EXPECT_LE(preview.ScrollBox->widget()->width(), client->width());

        // A resize in a fit mode redraws once, after the timer.
        preview.resize(preview.width() - 100, preview.height());
        // A resize in a fit mode only starts PageTimer; the image is redrawn once the timer fires.
        EXPECT_TRUE(preview.PageTimer->isActive());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.PageTimer->isActive(); }));
        EXPECT_EQ(preview.PageImage().width(), client->width() - 16);
        preview.ActionClose->trigger();
    });
    Trigger("ActionPrintPreview");
    EXPECT_TRUE(ran);
    // Checked after Trigger returns, when the closed preview has released its page image.
    EXPECT_TRUE(preview.PageImage().isNull()) << "the image is freed on closing";
}

// Two teams are chosen, but the preview shows one page for the first team only. While it is open
// the schedule is filtered to fewer games, and afterwards it is restored in full.
TEST_F(Printing, ThePreviewOfTeamSheetsShowsTheFirstTeamOnly)
{
    const int games = Data.Schedule.Count();
    Window->AskPrintWindow = [](PrintDialog& window) {
        ChooseTeams(window, { "Kingsmere", "Castle Hill" });
        return true;
    };
    int filteredGames = -1;
    QTimer::singleShot(0, Window->previewDialog, [&] {
        filteredGames = Data.Schedule.Count();
        EXPECT_EQ(Window->previewDialog->PageCount(), 1);
        Window->previewDialog->close();
    });
    Trigger("ActionPrintPreview");
    EXPECT_GT(filteredGames, 0);
    EXPECT_LT(filteredGames, games);
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), games);
}
