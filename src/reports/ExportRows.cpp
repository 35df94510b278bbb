#include "reports/ExportRows.h"

#include "base/Exceptions.h"
#include "base/ReplaceFile.h"
#include "document/ScheduleDocument.h"

#include <ostream>
#include <sstream>

namespace tallivoranda::reports {

RowWalkScope::RowWalkScope(TMemDataSet& table)
    : m_table(table)
{
    m_table.DisableControls();
    m_bookmark = m_table.GetBookmark();
}

RowWalkScope::~RowWalkScope()
{
    try {
        if (m_bookmark > 0 && m_table.BookmarkValid(m_bookmark))
            m_table.GotoBookmark(m_bookmark);
        m_table.FreeBookmark(m_bookmark);
    } catch (...) {
        // The walk's own error, if any, is the one to report.
    }
    m_table.EnableControls();
}

std::array<TField*, ExportColumnCount> ExportColumns(ScheduleDocument& data)
{
    return { data.SchedRoundNo, data.SchedGameNo, data.SchedDay, data.SchedDate, data.SchedTime,
        data.SchedLocation, data.SchedHomeTeam, data.SchedAwayTeam, data.SchedStatus };
}

void ForEachScheduleRow(ScheduleDocument& data, const std::function<void()>& visit)
{
    TMemDataSet& table = data.ScheduleData;
    RowWalkScope scope(table);
    table.First();
    const int count = table.RecordCount();
    for (int row = 0; row < count; ++row) {
        visit();
        table.Next();
    }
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
