#pragma once

#include "base/Platform.h"
#include "reports/Overview.h"
#include "ui/Namespace.h"

#include <QWidget>

#include <memory>

namespace tallivoranda::document {
class ScheduleDocument;
}

class QAction;
class QMenu;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QToolBar;

namespace tallivoranda::engine {
class VenueAssigner;
class TimeAssigner;
} // namespace tallivoranda::engine

namespace tallivoranda::ui {

// The overview window: the whole schedule as one report (the core's BuildOverview) in a
// read-only fixed-pitch text view, with bold headings. It is rebuilt each time it is shown, by
// the main window while it is visible, and after a page set-up that changed the page width, since
// the summaries are laid out in as many columns as the printed line holds.
class OverviewWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int HelpContext = 47;
    static constexpr int DefaultWidth = 640;
    static constexpr int DefaultHeight = 520;

    // The summaries' counting objects are the main window's; they outlive this window.
    // A window of its own even with a parent; restores its place and size ("Overview").
    OverviewWindow(ScheduleDocument& document, VenueAssigner& locations, TimeAssigner& times,
        Prompter& prompt, QWidget* parent = nullptr);
    // Stores its place and size.
    ~OverviewWindow() override;

    // Rebuilds the report from the current schedule with the printer's characters per line.
    void Build();
    // Gives the tool bar and the pop-up menu the menu look chosen in the options (the settings
    // store's XPStyleMenus); done on every showing and by the main window after the options
    // changed.
    void SetStyles();
    // The report as last built, in English as it is saved.
    const ReportLines& Lines() const { return m_lines; }
    // The width the summaries are laid out to: twelve characters for each whole inch of the
    // printing rectangle on the printer's current page.
    int CharsPerLine() const;

    // The save dialog; confirmed, it remembers the export folder and calls SaveToFile.
    void SaveAs();
    // Writes the report as plain text or as rich text with bold headings, replacing the file
    // all or nothing; raises FileError when the file cannot be written.
    void SaveToFile(const QString& path, bool plainText) const;
    // The page set-up dialog; the report is rebuilt when the page width changed.
    void PrintSetup();
    // Rebuilds the report when the printer's page is no longer pageWidth wide (in points), as
    // PageWidth gave it before the set-up.
    void PageSetupDone(double pageWidth);
    double PageWidth() const;
    // The print dialog; confirmed, the report goes to the chosen printer or PDF file.
    void Print();
    // Prints the report to the printer as it is set up, titled "Tallivoranda Overview", inside
    // the margins of 2 cm left, top and bottom and none on the right.
    void PrintTo(QPrinter& printer) const;

    // The printer the report is laid out and printed for; the page set-up changes it.
    QPrinter& Printer() { return *m_printer; }

    QToolBar* const ToolBar;
    QTextEdit* const RichEdit;
    QMenu* const PopupMenu;
    QAction* ActionSaveAs = nullptr;
    QAction* ActionPrintSetup = nullptr;
    QAction* ActionPrint = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The report as a document in the given font, headings bold.
    std::unique_ptr<QTextDocument> MakeDocument(const QFont& font) const;

    ScheduleDocument& m_data;
    VenueAssigner& m_locations;
    TimeAssigner& m_times;
    std::unique_ptr<QPrinter> m_printer;
    ReportLines m_lines;
    ReportLines m_shownLines; // in the windows' language, shown and printed
    Prompter& m_prompt;
};

} // namespace tallivoranda::ui
