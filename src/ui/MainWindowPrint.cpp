// The main window's printing: the print window, the system print dialog and the preview.

#include "ui/MainWindow.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/ScheduleDocument.h"
#include "print/QtPrint.h"
#include "ui/FilterWindow.h"
#include "ui/PreviewDialog.h"
#include "ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include <climits>
#include <optional>

namespace tallivoranda::ui {

namespace {

// The pages print from the schedule table with the grid detached from it; the grid's row comes
// back afterwards, also when printing fails.
class ScheduleDisabled {
public:
    explicit ScheduleDisabled(ScheduleDocument& data)
        : m_data(data)
    {
        m_data.ScheduleDisable();
    }
    ~ScheduleDisabled() { m_data.ScheduleEnable(); }
    ScheduleDisabled(const ScheduleDisabled&) = delete;
    ScheduleDisabled& operator=(const ScheduleDisabled&) = delete;

private:
    ScheduleDocument& m_data;
};

// The highest page number the print dialog offers; a range with no upper end is all pages.
constexpr int MaxDialogPage = 9999;

// Shows the print window; true for OK. Its team list is rebuilt whichever button closed it.
bool RunPrintWindow(PrintDialog& window, const std::function<bool(PrintDialog&)>& ask)
{
    if (!ask)
        return window.exec() == QDialog::Accepted;
    window.show();
    const bool ok = ask(window);
    window.done(ok ? QDialog::Accepted : QDialog::Rejected);
    return ok;
}

} // namespace

void MainWindow::PrintSchedule()
{
    if (printDialog && RunPrintWindow(*printDialog, AskPrintWindow))
        DoPrint();
}

void MainWindow::DoPrint()
{
    if (!printDialog || !filterWindow)
        return;
    QPrinter& printer = printDialog->Printer();
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, MaxDialogPage);
    dialog.setFromTo(1, 1);
    printer.setPrintRange(QPrinter::AllPages);
    const bool ok = AskPrint ? AskPrint(dialog) : dialog.exec() == QDialog::Accepted;
    if (!ok)
        return;
    int first = 1;
    int last = INT_MAX;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage() > 0 ? printer.toPage() : INT_MAX;
    }

    ScheduleDisabled disabled(m_data);
    StoreColumnWidths();
    BusyScope busy(m_ports.BusyCursor);
    ScheduleFilter& filter = filterWindow->Filter();
    SchedulePages& page = printDialog->Page;
    page.Filter = &filter;
    page.PageNumbers = printDialog->PageNumbers();
    page.PrintDate = m_ports.Clock.Now();
    const std::string& name = m_data.ScheduleName;
    printer.setDocName(name.empty() ? tr("Schedule") : QString::fromStdString(name));
    printer.setCreator(QStringLiteral("Tallivoranda"));
    QtPrintDocument document(printer);
    try {
        printDialog->Printing.PrintSheets(
            document, filter, printDialog->Teams, first, last, printDialog->PrintFont);
    } catch (...) {
        // Nothing half-printed goes to the printer or stays in a file.
        printer.abort();
        throw;
    }
    if (!document.End())
        throw FileError(tr("The schedule could not be printed.").toStdString());
}

void MainWindow::PreviewPrint()
{
    if (!printDialog || !previewDialog || !filterWindow
        || !RunPrintWindow(*printDialog, AskPrintWindow))
        return;
    ScheduleDisabled disabled(m_data);
    StoreColumnWidths();
    ScheduleFilter& filter = filterWindow->Filter();
    printDialog->Page.Filter = &filter;
    // Only the first chosen team is previewed.
    std::optional<TeamFilterScope> teamFilter;
    if (!printDialog->Teams.empty()) {
        teamFilter.emplace(filter);
        filter.FilterOnTeam(printDialog->Teams.front());
    }
    previewDialog->OnPrint = [this] { DoPrint(); };
    previewDialog->exec();
}

} // namespace tallivoranda::ui
