#pragma once

#include "base/DateTime.h"
#include "base/Text.h"
#include "reports/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleFilter;
class ScheduleDocument;
} // namespace tallivoranda::document

namespace tallivoranda::reports {

// A font as the printing asks for it; the size is in points.
struct FontChoice {
    std::string Family = "Times New Roman";
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const FontChoice&) const = default;
};

// The font sizes the print window offers, in points.
inline constexpr int MinPrintFontSize = 8;
inline constexpr int MaxPrintFontSize = 28;
// The smallest size a font is narrowed to so that the columns fit across the page.
inline constexpr int MinFitFontSize = 4;

// Where the printed pages are drawn: a printer page or the preview's page image. Lengths are
// pixels of the device; a text is placed by the top left of its line.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    virtual void SetFont(const FontChoice& font) = 0;
    // Advance width and line height of the text in the current font.
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

// An open printer document: the page size in device pixels and the canvas of the page being
// drawn.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;
    virtual PrintCanvas& Canvas() = 0;
    virtual void NewPage() = 0;
};

// Font metrics, margins and the drawing position on one canvas. Every value is in the
// canvas's pixels, the base size excepted (points).
class PrintMetrics {
public:
    PrintCanvas* Canvas = nullptr;
    FontChoice BaseFont; // typeface and style; its size is BaseSize
    int BaseSize = 10;
    int H = 0; // line height: "N" in the body font
    int U = 0; // column unit: width of "N" in the bold font
    int Ht = 0; // "N" high in the title font
    int Hs = 0, Ws = 0; // "N" high and wide in the base style at 10 points
    int T = 0, L = 0, Rt = 0; // top, left and right margins
    int Bt = 0, Bb = 0; // the band that holds the rows; the footer rule stands at Bb
    int N = 0; // rows per page
    int X = 0, Y = 0;

    // Takes the base size and style from font and measures the four fonts on the canvas.
    void Setup(PrintCanvas& canvas, const FontChoice& font);
    // Margins and rows per page for a page of the given size.
    void Layout(int pageWidth, int pageHeight);
    // Scales everything but N, so every zoom shows the same rows on a page.
    void Zoom(double z);

    FontChoice TitleFont() const;
    FontChoice BoldFont() const;
    FontChoice BodyFont() const;

    // After Setup and Layout: while columns of the given number of units, followed by rowEnd in
    // the body font, are wider than the margins allow, takes the font a point smaller (down to
    // MinFitFontSize) and measures and lays out again, so that the last column and the text
    // after it stay on the paper. A page that holds them keeps the chosen font.
    void FitColumns(int units, const std::string& rowEnd, int pageWidth, int pageHeight);
    void NewLine();
    // Puts the text at the drawing position and moves right by columns column units.
    void Write(const std::string& text, int columns);
    void WriteCentred(const std::string& text);
    void Rule();
};

// Thrown when the chosen font and page leave room for fewer than two rows on a page.
inline constexpr const char* PageTooSmallMessage = MarkText("PrintPage",
    "The page is too small for the schedule: fewer than two rows fit on it in the chosen font. "
    "Choose a smaller font or a larger page.");

// The pages of the schedule table in its current order and filter: one bookmark per page, the
// page's first record. Every record counts, also the deleted games that print no line.
class SchedulePages {
public:
    SchedulePages(ScheduleDocument& data, PrintMetrics& utils);

    // The filter whose team heads every page while the table is filtered; may stay null.
    const ScheduleFilter* Filter = nullptr;
    // Adds "Page p of n" and the print date under the footer rule (off: the pages carry neither).
    bool PageNumbers = false;
    DateTime PrintDate = 0;
    // The language of the program's own texts on the pages (column titles, day names, the
    // cancelled mark, the page numbers); none prints them in English. Names and what the user
    // typed print as they are.
    Translator Language;

    void Paginate();
    // The width of the printed columns in column units: each visible column's display width + 1.
    int ColumnUnits() const;
    // The widest text that follows the columns on a row: the cancelled mark when a game of the
    // view is cancelled (and not deleted), otherwise empty.
    std::string RowEndText() const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // Draws the page (clamped to the pages there are) with the metrics of the print utilities;
    // with no pages it draws nothing.
    void PrintPage(int page);

private:
    std::string Shown(const char* context, const std::string& source) const;
    std::string CancelledMark() const;

    ScheduleDocument& m_data;
    PrintMetrics& m_utils;
    std::vector<int> m_pages; // the first row of each page
};

// Prints a range of pages on an open printer document.
class PagePrinter {
public:
    PagePrinter(PrintMetrics& utils, SchedulePages& page);

    // The range is 1-based and inclusive; pages past the last page are lowered to it, so a
    // range beyond the end prints the last page. Raises Error (PageTooSmallMessage) before
    // drawing anything when fewer than two rows fit on a page.
    void PrintPages(PrintDocument& document, int firstPage, int lastPage, const FontChoice& font);
    // The whole schedule when teams is empty; otherwise one sheet per team, each on a new page
    // and each paged from 1, so that the range applies to every sheet. A sheet is the table
    // filtered on the team together with the filter's other criteria; the filter is saved
    // before and restored after, also when printing fails.
    void PrintSheets(PrintDocument& document, ScheduleFilter& filter,
        const std::vector<std::string>& teams, int firstPage, int lastPage, const FontChoice& font);

private:
    PrintMetrics& m_utils;
    SchedulePages& m_page;
};

// Saves the filter state on construction and restores it on destruction: the team filter of
// team sheets and of their preview never outlives the command.
class TeamFilterScope {
public:
    explicit TeamFilterScope(ScheduleFilter& filter);
    ~TeamFilterScope();
    TeamFilterScope(const TeamFilterScope&) = delete;
    TeamFilterScope& operator=(const TeamFilterScope&) = delete;

private:
    ScheduleFilter& m_filter;
};

// Refuses a layout that holds fewer than two rows per page.
void CheckRowsPerPage(const PrintMetrics& utils);

} // namespace tallivoranda::reports
