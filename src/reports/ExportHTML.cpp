#include "reports/ExportHTML.h"

#include "base/TextUtils.h"
#include "document/ScheduleDocument.h"
#include "reports/ExportRows.h"

namespace tallivoranda::reports {

namespace {

std::string Escaped(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Empty cells get a non-breaking space so that the table draws their borders; the page has
// always written it without the semicolon.
std::string Cell(const std::string& text)
{
    return Trim(text).empty() ? "<td>&nbsp" : "<td>" + Escaped(text);
}

} // namespace

HtmlExport::HtmlExport(ScheduleDocument& data)
    : m_data(data)
{
}

void HtmlExport::ExportHTML(const std::string& path)
{
    WriteExportFile(path, BuildLines());
}

void HtmlExport::Write(std::ostream& out)
{
    WriteExportLines(out, BuildLines());
}

std::vector<std::string> HtmlExport::BuildLines()
{
    const auto columns = ExportColumns();
    const auto visible
        = [this](ScheduleField field) { return m_data.ScheduleColumnOf(field).Visible; };
    const std::string name = Escaped(Trim(m_data.ScheduleName));
    // The names are UTF-8; without the declaration a browser guesses the encoding from the
    // machine it runs on. It comes before the first name, well inside the bytes a browser
    // reads to find it.
    std::vector<std::string> lines = { "<html>", "<body bgcolor=white>", "<head>",
        "<meta charset=\"utf-8\">", "<title>" + name + "</title>", "</head>", "<h1>", "<hr>",
        "<center>" + name + "</center>", "<hr>", "</h1>", "<table border>" };

    std::string header = "<tr>";
    for (const ScheduleField field : columns)
        if (visible(field))
            header += "<th><b>" + Escaped(m_data.ScheduleLabel(field));
    lines.push_back(header + "</tr>");

    ForEachScheduleRow(m_data, [&](const ScheduleRow& row) {
        // The status mark: an optional clash "!" followed by the status letter.
        const std::string& mark = row.Status;
        if (mark.find('D') != std::string::npos)
            return;
        std::string line = "<tr>";
        for (int i = 0; i < ExportColumnCount - 1; ++i)
            if (visible(columns[i]))
                line += Cell(m_data.ScheduleDisplayText(row, columns[i]));
        if (visible(ScheduleField::Status))
            line += mark.find('C') != std::string::npos ? "<td>*Cancelled*" : "<td>&nbsp";
        lines.push_back(line + "</tr>");
    });

    for (const char* tail : { "</table>", "<br>", "<hr>", "</body>", "</html>" })
        lines.emplace_back(tail);
    return lines;
}

} // namespace tallivoranda::reports
