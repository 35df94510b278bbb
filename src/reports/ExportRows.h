#pragma once

#include "document/MemDataSet.h"
#include "reports/Namespace.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// What the exporters share: the columns, the walk over the schedule table's view and the
// writing of the lines.

// The schedule table's fields in export order, which puts the status last (unlike the grid).
// The status column is always the last entry.
constexpr int ExportColumnCount = 9;
std::array<TField*, ExportColumnCount> ExportColumns(ScheduleDocument& data);

// Suspends the table's attached views while rows are walked and makes the user's current row
// current again when the walk ends, also when it ends by an exception.
class RowWalkScope {
public:
    explicit RowWalkScope(TMemDataSet& table);
    ~RowWalkScope();
    RowWalkScope(const RowWalkScope&) = delete;
    RowWalkScope& operator=(const RowWalkScope&) = delete;

private:
    TMemDataSet& m_table;
    TBookmark m_bookmark = 0;
};

// Visits every row of the schedule table's current view (its order and filter) as the table's
// current record, with the attached views suspended; the user's current row is current again
// afterwards, also when visit throws.
void ForEachScheduleRow(ScheduleDocument& data, const std::function<void()>& visit);

// Every line followed by CR LF, the last one included.
void WriteExportLines(std::ostream& out, const std::vector<std::string>& lines);
// The same into a file, replacing it all or nothing (ReplaceFile); a file that cannot be
// created or written raises FileError naming it and leaves the old file as it was.
void WriteExportFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace tallivoranda::reports
