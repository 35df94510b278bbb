#pragma once

#include "reports/Namespace.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// Writes the games the schedule grid shows (its order and filter, its visible columns) as a
// simple HTML page with one table, titled with the schedule name and declared UTF-8. Deleted games
// are left out; the status column only marks cancelled games. Values are shown as the grid shows
// them, with
// "&", "<", ">" and '"' written as entities.
class HtmlExport {
public:
    explicit HtmlExport(ScheduleDocument& data);

    void ExportHTML(const std::string& path);
    // The lines, each ended by CR LF.
    void Write(std::ostream& out);

private:
    std::vector<std::string> BuildLines();
    ScheduleDocument& m_data;
};

} // namespace tallivoranda::reports
