#pragma once

#include "reports/SummaryGrid.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {
class VenueAssigner;
class TimeAssigner;
} // namespace tallivoranda::engine

namespace tallivoranda::reports {

// The overview report: every detail of the current schedule as one text in a fixed-pitch font
// (the lists, the team locations, the calendar, the generation options and the three
// summaries), with bold headings. The window shows and prints it; it is saved as rich text or
// plain text.

struct ReportLine {
    std::string Text;
    bool Bold = false;
};
using ReportLines = std::vector<ReportLine>;

// The report box's font: "Courier New", 13 pixels high (10 points in rich text).
inline constexpr const char* OverviewFontName = "Courier New";
constexpr int OverviewFontHeight = 13;
// The document title when printing.
inline constexpr const char* OverviewPrintTitle = "Tallivoranda Overview";
// The save dialog: its title, its filter (rich text first) and the default extension of each
// filter entry (1-based, as the dialog numbers them).
inline constexpr const char* OverviewSaveTitle = "Export";
inline constexpr const char* OverviewSaveFilter = "Rich Text (*.rtf)|*.rtf|Text (*.txt)|*.txt|";
inline std::string OverviewDefaultExt(int filterIndex)
{
    return filterIndex == 2 ? "txt" : "rtf";
}

// Characters per line on an A4 or Letter page at any resolution, and without a printer.
constexpr int DefaultCharsPerLine = 84;

// The printing rectangle in printer pixels: margins of 2 cm left, top and bottom and none on
// the right, relative to the printable area, whose top-left corner lies offsetX, offsetY pixels
// inside the paper. pageWidth and pageHeight are the paper's size in the same pixels.
struct PageRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
PageRect OverviewPageRect(
    int pageWidth, int pageHeight, int dpiX, int dpiY, int offsetX, int offsetY);
// Twelve characters for every whole inch of the rectangle's width; DefaultCharsPerLine for a
// printer without a resolution.
int OverviewCharsPerLine(const PageRect& rect, int dpiX);

// A summary grid as report lines. Headers longer than 10 characters are split at a blank
// among their first 11 characters (or cut to 10), the data columns are 11 characters wide and
// written in blocks of as many columns as fit the line (at least one), each block repeating
// the row labels and ending with an empty line. Cells are cut to 10 characters.
std::vector<std::string> GridToText(const SummaryGrid& grid, int charsPerLine);

// Builds the whole report from the schedule document, the game store and the two summaries'
// counting objects (the engine objects of the main window). Its headings, labels and titles
// are in the language of translator: English without one, as files and paper have it.
ReportLines BuildOverview(ScheduleDocument& data, VenueAssigner& locations, TimeAssigner& times,
    int charsPerLine = DefaultCharsPerLine, const Translator& translator = {});

// The report as a file. Every line ends with CR LF. Plain text keeps the UTF-8 of the names;
// rich text writes the headings bold in the report's font, with characters beyond ASCII as
// Unicode escapes so that any name survives.
void WriteOverviewText(std::ostream& out, const ReportLines& lines);
void WriteOverviewRtf(std::ostream& out, const ReportLines& lines);

} // namespace tallivoranda::reports
