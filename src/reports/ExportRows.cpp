/*
 * Holds the helpers the exports share: the fixed column order, a walk over the schedule view's
 * rows in its own order, and line writing with CR LF endings. WriteExportFile builds the whole
 * text in memory and hands it to ReplaceFile in one call.
 */
#include "reports/ExportRows.h"

#include "base/Exceptions.h"
#include "base/ReplaceFile.h"
#include "document/ScheduleDocument.h"

#include <ostream>
#include <sstream>

namespace tallivoranda::reports {

std::array<ScheduleField, ExportColumnCount> ExportColumns()
{
    using enum ScheduleField;
    // Status must stay last: HtmlExport loops over every column but the last and writes the status
    // cell itself.
    return { RoundNo, GameNo, Day, Date, Time, Location, HomeTeam, AwayTeam, Status };
}

void ForEachScheduleRow(
    const ScheduleDocument& data, const std::function<void(const ScheduleRow&)>& visit)
{
    const ScheduleView& rows = data.Schedule;
    for (int row = 0; row < rows.Count(); ++row)
        visit(rows[row]);
}

void WriteExportLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << "\r\n";
}

void WriteExportFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::ostringstream text;
    WriteExportLines(text, lines);
    ReplaceFile(path, text.str());
}

} // namespace tallivoranda::reports
