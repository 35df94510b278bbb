#pragma once

#include "reports/Namespace.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// Writes the games the schedule grid shows (its order and filter, its visible columns) as
// comma- or tab-separated text. The separator stands between fields only, never at the end of
// a line, so the header has exactly as many fields as every data line. A field holding the
// separator, a double quote or a line break is quoted with its quotes doubled, so that other
// programs read it back whole; every other field stands bare.
class TextExport {
public:
    explicit TextExport(ScheduleDocument& data);

    // Spreadsheet programs read a cell that starts with "=", "+", "-" or "@" as a formula; with
    // the guard on, such a cell is written with a leading apostrophe so that it stays text.
    // Off by default: the files stay exactly as they have always been.
    bool GuardFormulas = false;

    void ExportCSV(const std::string& path);
    void ExportTSV(const std::string& path);
    // The lines, each ended by CR LF.
    void Write(std::ostream& out, char separator);

private:
    std::vector<std::string> BuildLines(char separator);
    ScheduleDocument& m_data;
};

} // namespace tallivoranda::reports
