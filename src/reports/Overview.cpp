/*
 * Assembles the overview report as lines flagged bold or plain and writes it out as plain text or
 * RTF. BuildOverview appends headings and the document's lists through a shared buffer that flush
 * empties into the report. It then renders the three summary grids with GridToText, which splits
 * wide grids into blocks of columns. The page helpers turn a printer's size and resolution into a
 * rectangle and a characters-per-line count that BuildOverview takes as its width. WriteRtfText
 * escapes each line so that the RTF writer can emit any UTF-8 text.
 */
#include "reports/Overview.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/CalendarText.h"
#include "document/ScheduleDocument.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/ReportText.h"
#include "reports/ScheduleSummaryGrid.h"
#include "reports/TimeSummaryGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace tallivoranda::reports {

namespace {

constexpr int ColumnChars = 11; // a data column: a blank and at most 10 characters
constexpr int HeaderChars = 10;

// Rounds to the nearest pixel: 2 cm at 300 dpi is 236.2, so 236.
int CmToPixels(double cm, int dpi)
{
    return static_cast<int>(std::lround(cm / 2.54 * dpi));
}

struct HeaderLines {
    std::vector<std::string> First;
    std::vector<std::string> Second;
};

// Every column gets an entry, column 0 included; Second stays empty where a header fits on one
// line. "Closed location" (15 characters) splits into "Closed" and "location"; "Championship
// Field" has its first blank after 12 characters, so it is cut to "Championsh".
HeaderLines SplitHeaders(const SummaryGrid& grid)
{
    const int columns = grid.Columns();
    HeaderLines headers { std::vector<std::string>(columns), std::vector<std::string>(columns) };
    for (int c = 0; c < columns; ++c) {
        const std::string& header = grid.Cell(c, 0);
        // A header that fits stands as it is, untrimmed, whatever the others do.
        if (TextLength(header) <= HeaderChars) {
            headers.First[c] = header;
            continue;
        }
        const std::string text = Trim(header);
        const std::size_t blank = text.find(' ');
        // Split when the first blank is among the first 11 characters.
        if (blank != std::string::npos && TextLength(text.substr(0, blank)) < HeaderChars + 1) {
            headers.First[c] = text.substr(0, blank);
            headers.Second[c] = Utf8Left(text.substr(blank + 1), HeaderChars);
        } else {
            headers.First[c] = Utf8Left(text, HeaderChars);
        }
    }
    return headers;
}

void Heading(ReportLines& report, const std::string& text)
{
    report.push_back({});
    report.push_back({ text, true });
}

void AddLines(ReportLines& report, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        report.push_back({ line, false });
}

// A backslash or brace gets a backslash in front and a tab becomes \tab. Any other control
// character is dropped, and every remaining byte below 0x80 stands as it is.
void WriteRtfText(std::ostream& out, const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            if (byte == '\\' || byte == '{' || byte == '}')
                out << '\\' << static_cast<char>(byte);
            else if (byte == '\t')
                out << "\\tab ";
            else if (byte >= 0x20)
                out << static_cast<char>(byte);
            continue;
        }
        // One UTF-8 sequence; a broken one stands for the replacement character.
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A continuation byte met as a lead byte counts as length 1, becomes the replacement
        // character and advances one byte. A sequence cut off by the end of the text, or one
        // failing IsValidUtf8, is treated the same way.
        uint32_t code = 0xFFFD;
        if (length > 1 && i + length <= text.size()
            && IsValidUtf8(std::string_view(text).substr(i, length))) {
            // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
            // 0x07 for four.
            code = byte & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += length;
        } else {
            ++i;
        }
        const auto escape = [&out](uint32_t unit) {
            out << "\\u" << static_cast<int16_t>(static_cast<uint16_t>(unit)) << '?';
        };
        // Characters beyond 0xFFFF go as a UTF-16 surrogate pair. U+1F600 minus 0x10000 is 0xF600,
        // which gives 0xD83D and 0xDE00, written as -10179 and -8704.
        if (code > 0xFFFF) {
            code -= 0x10000;
            escape(0xD800 + (code >> 10));
            escape(0xDC00 + (code & 0x3FF));
        } else {
            escape(code);
        }
    }
}

} // namespace

PageRect OverviewPageRect(
    int pageWidth, int pageHeight, int dpiX, int dpiY, int offsetX, int offsetY)
{
    PageRect rect;
    // Subtracting the offsets moves the margins from paper coordinates into those of the printable
    // area.
    rect.Left = CmToPixels(2, dpiX) - offsetX;
    rect.Top = CmToPixels(2, dpiY) - offsetY;
    rect.Right = pageWidth - CmToPixels(0, dpiX) - offsetX;
    rect.Bottom = pageHeight - CmToPixels(2, dpiY) - offsetY;
    return rect;
}

int OverviewCharsPerLine(const PageRect& rect, int dpiX)
{
    if (dpiX <= 0)
        return DefaultCharsPerLine;
    // Dividing by dpiX first keeps whole inches only: 7.5 inches give 7 × 12 = 84 characters.
    return (rect.Right - rect.Left) / dpiX * 12;
}

std::vector<std::string> GridToText(const SummaryGrid& grid, int charsPerLine)
{
    std::vector<std::string> lines;
    const int columns = grid.Columns();
    const int rows = grid.Rows();
    if (columns < 1 || rows < 1)
        return lines;

    int labelWidth = 0;
    for (int r = 0; r < rows; ++r)
        labelWidth = std::max(labelWidth, TextLength(grid.Cell(0, r)));
    const HeaderLines headers = SplitHeaders(grid);

    // As many 11-character columns as fit after the label column: 84 characters with labels 16
    // wide give (84 - 16 + 1) / 11 = 6 columns per block.
    const int perBlock = std::max((charsPerLine - labelWidth + 1) / ColumnChars, 1);
    // Columns 1 to columns - 1 hold data: 13 columns with 6 per block give 11 / 6 + 1 = 2 blocks,
    // covering columns 1–6 and 7–12.
    const int blocks = (columns - 2) / perBlock + 1;
    const std::string indent(labelWidth + 1, ' ');
    for (int b = 0; b < blocks; ++b) {
        const int first = 1 + b * perBlock;
        const int last = std::min(first + perBlock - 1, columns - 1);

        std::string line = indent;
        // The second header line is written only when some column of the block split its header.
        bool secondLine = false;
        for (int j = first; j <= last; ++j) {
            line += PadLeft(headers.First[j], ColumnChars);
            secondLine = secondLine || !headers.Second[j].empty();
        }
        lines.push_back(line);
        if (secondLine) {
            line = indent;
            for (int j = first; j <= last; ++j)
                line += PadLeft(headers.Second[j], ColumnChars);
            lines.push_back(line);
        }
        for (int r = 1; r < rows; ++r) {
            line = PadRight(grid.Cell(0, r), labelWidth + 1);
            for (int j = first; j <= last; ++j)
                line += PadLeft(Utf8Left(grid.Cell(j, r), HeaderChars), ColumnChars);
            lines.push_back(line);
        }
        lines.emplace_back();
    }
    return lines;
}

ReportLines BuildOverview(ScheduleDocument& data, VenueAssigner& locations, TimeAssigner& times,
    int charsPerLine, const Translator& translator)
{
    const auto inLanguage = [&translator](const Text& text) { return text.Translated(translator); };
    ReportLines report;
    std::vector<std::string> lines;
    // Moves the collected lines into the report; emptyLine adds a blank line after the section.
    const auto flush = [&](bool emptyLine) {
        AddLines(report, lines);
        lines.clear();
        if (emptyLine)
            report.push_back({});
    };

    Heading(report, data.ScheduleName);

    int teamWidth = 5;
    int locationWidth = 9;
    int timeWidth = 0;
    Heading(report, inLanguage(translate("Overview", "Teams")));
    data.NumberedList(data.TeamNames(), teamWidth, lines);
    flush(true);
    Heading(report, inLanguage(translate("Overview", "Locations")));
    data.NumberedList(data.LocationNames(), locationWidth, lines);
    flush(true);
    // Two column titles over the team locations' two columns; the teams' column is at least
    // one blank wider than its title.
    const std::string teamTitle = inLanguage(translate("Overview", "Team"));
    teamWidth = std::max(teamWidth, TextLength(teamTitle) - 1);
    Heading(
        report, PadRight(teamTitle, teamWidth + 2) + inLanguage(translate("Overview", "Location")));
    data.PreferenceList(lines, teamWidth);
    flush(true);
    Heading(report, inLanguage(translate("Overview", "Times")));
    data.NumberedList(data.TimeTexts(), timeWidth, lines,
        [&data](const std::string& text) { return TimeListLabel(data, text); });
    flush(true);
    Heading(report, inLanguage(translate("Overview", "Dates / Times")));
    CalendarToText(data, lines, translator);
    flush(false);
    Heading(report, inLanguage(translate("Overview", "Options")));
    data.OptionList(lines, translator);
    // The two conflict counts appear in the options section only when there are blackouts.
    if (!data.Blackouts.Empty()) {
        const BlackoutConflicts conflicts = data.CountBlackoutConflicts();
        lines.push_back(
            inLanguage(translate("Overview", "Blackout conflicts: %1").Arg(conflicts.TeamGames)));
        lines.push_back(inLanguage(
            translate("Overview", "Closed location conflicts: %1").Arg(conflicts.ClosedGames)));
    }
    flush(true);

    // The grids are not flushed, since GridToText already ends each block with an empty line.
    Heading(report, inLanguage(translate("Overview", "Schedule Summary")));
    AddLines(report, GridToText(ScheduleSummaryGrid(data, translator), charsPerLine));
    Heading(report, inLanguage(translate("Overview", "Location Summary")));
    AddLines(report, GridToText(LocationSummaryGrid(data, locations, translator), charsPerLine));
    Heading(report, inLanguage(translate("Overview", "Time Summary")));
    AddLines(report, GridToText(TimeSummaryGrid(data, times, translator), charsPerLine));
    return report;
}

void WriteOverviewText(std::ostream& out, const ReportLines& lines)
{
    // The bold flag is dropped here; only the text and CR LF are written.
    for (const ReportLine& line : lines)
        out << line.Text << "\r\n";
}

void WriteOverviewRtf(std::ostream& out, const ReportLines& lines)
{
    out << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 "
        << OverviewFontName << ";}}\r\n";
    // 13 pixels at 96 pixels per inch is 9.75 points, which the box shows as 10 points.
    out << "\\viewkind4\\uc1\\pard\\f0\\fs20\r\n";
    // Each paragraph ends with its line break, which also ends the control word before it.
    for (const ReportLine& line : lines) {
        if (line.Bold) {
            out << "\\b ";
            WriteRtfText(out, line.Text);
            out << "\\b0";
        } else {
            WriteRtfText(out, line.Text);
        }
        out << "\\par\r\n";
    }
    out << "}\r\n";
}

} // namespace tallivoranda::reports
