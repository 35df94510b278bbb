#include "reports/ExportText.h"

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/DMTable.h"
#include "document/GameStore.h"
#include "reports/ExportRows.h"

namespace {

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

} // namespace

TExportText::TExportText(TTallivorandaData& data)
    : m_data(data)
{
}

void TExportText::ExportCSV(const std::string& path)
{
    WriteExportFile(path, BuildLines(','));
}

void TExportText::ExportTSV(const std::string& path)
{
    WriteExportFile(path, BuildLines('\t'));
}

void TExportText::Write(std::ostream& out, char separator)
{
    WriteExportLines(out, BuildLines(separator));
}

std::vector<std::string> TExportText::BuildLines(char separator)
{
    const auto columns = ExportColumns(m_data);
    TField& status = *columns.back();
    std::vector<std::string> lines;

    std::string header;
    for (TField* field : columns)
        if (field->Visible)
            header += Quoted(Trim(field->Label()), separator) + separator;
    lines.push_back(header);

    ForEachScheduleRow(m_data, [&] {
        std::string line;
        for (int i = 0; i < ExportColumnCount - 1; ++i)
            if (columns[i]->Visible)
                line += Quoted(Trim(m_data.FieldValueText(*columns[i])), separator) + separator;
        // The status by its full name, from the game the row shows.
        if (status.Visible) {
            const int round = m_data.SchedRoundNo->AsInteger();
            const int game = m_data.SchedGameNo->AsInteger();
            line += Quoted(StatusNames[GetStatus(round, game)], separator);
        }
        lines.push_back(line);
    });
    return lines;
}
