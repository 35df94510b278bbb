#pragma once

#include "document/ScheduleView.h"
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

// What the exporters share: the columns, the walk over the schedule's view and the writing of
// the lines.

// The schedule's fields in export order, which puts the status last (unlike the grid).
// The status column is always the last entry.
constexpr int ExportColumnCount = 9;
std::array<ScheduleField, ExportColumnCount> ExportColumns();

// Visits every row of the schedule's current view (its order and filter); the grid's current
// row stays where it is.
void ForEachScheduleRow(
    const ScheduleDocument& data, const std::function<void(const ScheduleRow&)>& visit);

// Every line followed by CR LF, the last one included.
void WriteExportLines(std::ostream& out, const std::vector<std::string>& lines);
// The same into a file, replacing it all or nothing (ReplaceFile); a file that cannot be
// created or written raises FileError naming it and leaves the old file as it was.
void WriteExportFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace tallivoranda::reports
