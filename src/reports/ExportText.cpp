/*
 * Turns the document's schedule view into delimited text lines and hands them to the shared export
 * writers. BuildLines makes one header line from the visible columns' trimmed labels, then one
 * line for each row that ForEachScheduleRow visits. Every cell passes through the optional formula
 * guard and then through Quoted. ExportCSV, ExportTSV and Write differ only in the separator and
 * in where the lines go.
 */
#include "reports/ExportText.h"

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "reports/ExportRows.h"

#include <string_view>

namespace tallivoranda::reports {

namespace {

// Quotes only when the text holds the separator, a double quote, CR or LF: with a comma separator,
// a"b,c becomes "a""b,c", and any other text comes back unchanged.
std::string Quoted(const std::string& text, char separator)
{
    if (text.find_first_of(std::string { separator, '"', '\r', '\n' }) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Only the first character counts, so "-5" is caught; an empty text never is.
bool LooksLikeFormula(const std::string& text)
{
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

// Separators only between the fields, so that the header has as many fields as every row and
// a reader that names the columns by the header finds no nameless one at the end.
std::string Joined(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += fields[i];
    }
    return line;
}

} // namespace

TextExport::TextExport(ScheduleDocument& data)
    : m_data(data)
{
}

void TextExport::ExportCSV(const std::string& path)
{
    WriteExportFile(path, BuildLines(','));
}

void TextExport::ExportTSV(const std::string& path)
{
    WriteExportFile(path, BuildLines('\t'));
}

void TextExport::Write(std::ostream& out, char separator)
{
    WriteExportLines(out, BuildLines(separator));
}

std::vector<std::string> TextExport::BuildLines(char separator)
{
    const auto columns = ExportColumns();
    const auto visible
        = [this](ScheduleField field) { return m_data.ScheduleColumnOf(field).Visible; };
    const bool status = visible(columns.back());
    std::vector<std::string> lines;
    // The apostrophe is added before quoting, so it ends up inside the quotes when a cell needs
    // them. The text arrives already trimmed, so leading blanks cannot hide a formula from the
    // check.
    const auto cell = [&](const std::string& text) {
        return Quoted(GuardFormulas && LooksLikeFormula(text) ? "'" + text : text, separator);
    };

    std::vector<std::string> header;
    for (const ScheduleField field : columns)
        if (visible(field))
            header.push_back(cell(Trim(m_data.ScheduleLabel(field))));
    lines.push_back(Joined(header, separator));

    ForEachScheduleRow(m_data, [&](const ScheduleRow& row) {
        std::vector<std::string> line;
        // Stops one short of the last column, the status, which is written separately below from
        // the game store rather than from the row's text.
        for (int i = 0; i < ExportColumnCount - 1; ++i)
            if (visible(columns[i]))
                line.push_back(cell(Trim(m_data.ScheduleExportText(row, columns[i]))));
        // The status by its full name, from the game the row shows.
        if (status) {
            const int round = row.RoundNo;
            const int game = row.GameNo;
            line.push_back(
                cell(StatusNames[static_cast<std::size_t>(m_data.Games.GetStatus(round, game))]));
        }
        lines.push_back(Joined(line, separator));
    });
    return lines;
}

} // namespace tallivoranda::reports
