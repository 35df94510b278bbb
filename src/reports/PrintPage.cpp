/*
 * Lays out and draws the schedule table on printer or preview pages. PrintMetrics holds one
 * canvas's measured fonts, margins and drawing position. SchedulePages cuts the view's rows into
 * pages of N rows and draws a page through those metrics. Before any page is drawn, PagePrinter
 * runs Setup, Layout, FitColumns, the rows check and Paginate in that order. PrintSheets repeats
 * this for each team under a TeamFilterScope that restores the filter afterwards.
 */
#include "reports/PrintPage.h"

#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/ScheduleDocument.h"
#include "document/ScheduleFilter.h"
#include "reports/ExportRows.h"

#include <algorithm>
#include <array>

namespace tallivoranda::reports {

namespace {

// The printed columns in their order; a column whose field is hidden is left out.
constexpr std::array<ScheduleField, 8> PrintColumns = { ScheduleField::RoundNo,
    ScheduleField::GameNo, ScheduleField::Day, ScheduleField::Date, ScheduleField::Time,
    ScheduleField::Location, ScheduleField::HomeTeam, ScheduleField::AwayTeam };

// A row's Status text: "D" marks a deleted game, which prints no line; "C" a cancelled one,
// whose line ends with the cancelled mark.
bool IsDeleted(const std::string& status)
{
    // The letter may stand anywhere in the status text.
    return status.find('D') != std::string::npos;
}

bool IsCancelled(const std::string& status)
{
    return status.find('C') != std::string::npos;
}

int Scaled(int value, double z)
{
    // Truncates toward zero, so a zoom below 1 can bring a small value down to 0.
    return static_cast<int>(value * z);
}

} // namespace

// The canvas pointer is kept for FitColumns and the drawing. The font left set is the 10-point
// measuring font, so drawing code sets its own first.
void PrintMetrics::Setup(PrintCanvas& canvas, const FontChoice& font)
{
    Canvas = &canvas;
    BaseFont = font;
    BaseSize = font.Size;
    canvas.SetFont(TitleFont());
    Ht = canvas.TextHeight("N");
    canvas.SetFont(BoldFont());
    U = canvas.TextWidth("N");
    canvas.SetFont(BodyFont());
    H = canvas.TextHeight("N");
    FontChoice small = BaseFont;
    small.Size = 10;
    canvas.SetFont(small);
    Hs = canvas.TextHeight("N");
    Ws = canvas.TextWidth("N");
}

// Rows per page: with H = 50 and 3000 pixels between Bt and Bb, N is 60. A zero line height gives
// 0, which CheckRowsPerPage refuses.
void PrintMetrics::Layout(int pageWidth, int pageHeight)
{
    T = 3 * Hs;
    L = 8 * Ws;
    Rt = pageWidth - U;
    Bt = T + 4 * Ht;
    Bb = pageHeight - 4 * Hs;
    N = H > 0 ? (Bb - Bt) / H : 0;
}

void PrintMetrics::Zoom(double z)
{
    for (int* value : { &BaseSize, &H, &Ht, &Hs, &T, &L, &Rt, &Bt, &Bb })
        *value = Scaled(*value, z);
    // Adding one keeps both units above zero after any zoom and makes each zoomed column unit a
    // pixel wider.
    U = Scaled(U, z) + 1;
    Ws = Scaled(Ws, z) + 1;
}

FontChoice PrintMetrics::TitleFont() const
{
    FontChoice font = BoldFont();
    // The cast truncates: 10 points give 14, 11 give 15.
    font.Size = static_cast<int>(BaseSize * 1.4);
    return font;
}

FontChoice PrintMetrics::BoldFont() const
{
    FontChoice font = BodyFont();
    font.Bold = true;
    return font;
}

FontChoice PrintMetrics::BodyFont() const
{
    FontChoice font = BaseFont;
    font.Size = BaseSize;
    return font;
}

void PrintMetrics::FitColumns(int units, const std::string& rowEnd, int pageWidth, int pageHeight)
{
    const auto rowWidth = [&] {
        if (rowEnd.empty())
            return units * U;
        Canvas->SetFont(BodyFont());
        return units * U + Canvas->TextWidth(rowEnd);
    };
    // Each pass measures again through Setup, so U and the width of rowEnd shrink with the font.
    // The loop stops at MinFitFontSize even if the row is still too wide.
    while (rowWidth() > Rt - L && BaseSize > MinFitFontSize) {
        FontChoice smaller = BaseFont;
        smaller.Size = BaseSize - 1;
        Setup(*Canvas, smaller);
        Layout(pageWidth, pageHeight);
    }
}

void PrintMetrics::NewLine()
{
    Y += H;
    X = L;
}

void PrintMetrics::Write(const std::string& text, int columns)
{
    Canvas->TextOut(X, Y, text);
    // The position advances by column units, not by the width of the text.
    X += columns * U;
}

void PrintMetrics::WriteCentred(const std::string& text)
{
    // Centred between the margins on the current line; X is left where it was.
    Canvas->TextOut(L + (Rt - L - Canvas->TextWidth(text)) / 2, Y, text);
}

void PrintMetrics::Rule()
{
    Canvas->Line(L, Y, Rt, Y);
}

TeamFilterScope::TeamFilterScope(ScheduleFilter& filter)
    : m_filter(filter)
{
    m_filter.Save();
}

TeamFilterScope::~TeamFilterScope()
{
    // A destructor that throws while another exception unwinds ends the program, so every
    // exception from Restore is swallowed.
    try {
        m_filter.Restore();
    } catch (...) {
        // The printing's own error, if any, is the one to report.
    }
}

void CheckRowsPerPage(const PrintMetrics& utils)
{
    if (utils.N < 2)
        throw Error(Text::Translatable("PrintPage", PageTooSmallMessage));
}

SchedulePages::SchedulePages(ScheduleDocument& data, PrintMetrics& utils)
    : m_data(data)
    , m_utils(utils)
{
}

void SchedulePages::Paginate()
{
    m_pages.clear();
    // At least one row per page, so the loop always advances. With 130 records and N = 60, pages
    // start at 0, 60 and 120; an empty table gives no pages.
    const int rows = std::max(m_utils.N, 1);
    for (int row = 0; row < m_data.Schedule.Count(); row += rows)
        m_pages.push_back(row);
}

int SchedulePages::ColumnUnits() const
{
    int units = 0;
    // Widths 3, 3 and 10 give 4 + 4 + 11 = 19 units.
    for (const ScheduleField field : PrintColumns)
        if (const ScheduleColumn& column = m_data.ScheduleColumnOf(field); column.Visible)
            units += column.DisplayWidth + 1;
    return units;
}

std::string SchedulePages::RowEndText() const
{
    bool cancelled = false;
    // Looks at every row of the view, not only one page's, so all pages are fitted to the same
    // font.
    ForEachScheduleRow(m_data, [&](const ScheduleRow& row) {
        const std::string& status = row.Status;
        if (IsCancelled(status) && !IsDeleted(status))
            cancelled = true;
    });
    return cancelled ? CancelledMark() : std::string();
}

std::string SchedulePages::Shown(const char* context, const std::string& source) const
{
    // Without a translator the English source is printed.
    return Language ? Language(context, source.c_str()) : source;
}

// What follows a cancelled game's row: the status's name as the Modify dialog shows it.
std::string SchedulePages::CancelledMark() const
{
    // Appended piece by piece: GCC 12's optimiser misreads "*" + a returned string as an
    // overlapping copy.
    std::string mark = "*";
    mark += Shown("GameStatus", StatusNames[2]);
    mark += '*';
    return mark;
}

void SchedulePages::PrintPage(int page)
{
    if (m_pages.empty())
        return;
    page = std::clamp(page, 1, PageCount());
    const ScheduleView& table = m_data.Schedule;
    const int first = m_pages[static_cast<std::size_t>(page - 1)];

    PrintMetrics& u = m_utils;
    PrintCanvas& canvas = *u.Canvas;
    const auto column = [this](ScheduleField field) -> const ScheduleColumn& {
        return m_data.ScheduleColumnOf(field);
    };

    // Header.
    u.X = u.L;
    u.Y = u.T;
    canvas.SetFont(u.TitleFont());
    // The team text goes at the left margin of the title line, with the schedule name centred on
    // the same line.
    if (table.Filtered() && Filter)
        canvas.TextOut(u.X, u.Y, Filter->CurrentFilter.TeamText);
    u.WriteCentred(m_data.ScheduleName);
    canvas.SetFont(u.BoldFont());
    u.NewLine();
    u.NewLine();
    u.Rule();
    u.NewLine();
    for (const ScheduleField field : PrintColumns)
        if (column(field).Visible)
            u.Write(
                Shown("ScheduleGrid", m_data.ScheduleLabel(field)), column(field).DisplayWidth + 1);
    u.NewLine();
    canvas.SetFont(u.BodyFont());

    // Rows: a deleted game keeps its place in the count but prints no line.
    for (int row = first; row < first + u.N && row < table.Count(); ++row) {
        // Every record in the page's slice of N, deleted ones included, uses up a slot, so a page
        // holding deleted games prints fewer lines.
        const std::string& status = table[row].Status;
        if (IsDeleted(status))
            continue;
        for (const ScheduleField field : PrintColumns) {
            if (!column(field).Visible)
                continue;
            std::string text = m_data.ScheduleDisplayText(table[row], field);
            // Only day names are translated; the other cells print as they are.
            if (field == ScheduleField::Day)
                text = Shown("ScheduleGrid", text);
            u.Write(text, column(field).DisplayWidth + 1);
        }
        if (IsCancelled(status)) {
            // The columns leave room for the mark on paper; in the preview the zoomed column
            // unit is a pixel wider, so the mark is kept from running off the page there.
            const std::string mark = CancelledMark();
            u.X = std::max(u.L, std::min(u.X, u.Rt - canvas.TextWidth(mark)));
            u.Write(mark, 0);
        }
        u.NewLine();
    }

    // Footer.
    u.Y = u.Bb;
    // The footer rule stands at Bb, however many lines the page printed.
    u.Rule();
    if (PageNumbers) {
        // Half a small line below the rule; the date is right-aligned against Rt.
        u.Y = u.Bb + u.Hs / 2;
        const Text number = translate("PrintPage", "Page %1 of %2").Arg(page).Arg(PageCount());
        canvas.TextOut(u.L, u.Y, number.Translated(Language));
        const std::string date = DateToText(PrintDate, m_data.Formats);
        canvas.TextOut(u.Rt - canvas.TextWidth(date), u.Y, date);
    }
}

PagePrinter::PagePrinter(PrintMetrics& utils, SchedulePages& page)
    : m_utils(utils)
    , m_page(page)
{
}

void PagePrinter::PrintPages(
    PrintDocument& document, int firstPage, int lastPage, const FontChoice& font)
{
    m_utils.Setup(document.Canvas(), font);
    m_utils.Layout(document.PageWidth(), document.PageHeight());
    m_utils.FitColumns(
        m_page.ColumnUnits(), m_page.RowEndText(), document.PageWidth(), document.PageHeight());
    CheckRowsPerPage(m_utils);
    m_page.Paginate();
    // With 3 pages, the range 5..9 prints page 3 alone. With no pages, last is 0 or less and
    // nothing prints.
    const int last = std::min(lastPage, m_page.PageCount());
    for (int page = std::max(1, std::min(firstPage, last)); page <= last; ++page) {
        m_page.PrintPage(page);
        // Page breaks fall only between pages, never after the last one.
        if (page < last)
            document.NewPage();
    }
}

void PagePrinter::PrintSheets(PrintDocument& document, ScheduleFilter& filter,
    const std::vector<std::string>& teams, int firstPage, int lastPage, const FontChoice& font)
{
    // Set for the whole schedule too, so a filtered table still heads its pages with the team
    // text.
    m_page.Filter = &filter;
    // Without teams the filter is left untouched and no scope is created.
    if (teams.empty()) {
        PrintPages(document, firstPage, lastPage, font);
        return;
    }
    TeamFilterScope scope(filter);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (i > 0)
            document.NewPage();
        filter.FilterOnTeam(teams[i]);
        // Each sheet is measured and paginated again, since the filtered view holds different
        // rows.
        PrintPages(document, firstPage, lastPage, font);
    }
}

} // namespace tallivoranda::reports
