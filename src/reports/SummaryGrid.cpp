/*
 * Turns a SummaryGrid into fixed-pitch text lines: column widths first, then one padded line per
 * row.
 */
#include "reports/SummaryGrid.h"

#include "base/TextUtils.h"
#include "reports/ReportText.h"

#include <algorithm>

namespace tallivoranda::reports {

SummaryGrid::SummaryGrid(int columns, int rows, const std::string& fill)
    : Cells(std::max(rows, 0), std::vector<std::string>(std::max(columns, 0), fill))
    , ColWidths(std::max(columns, 0), 0)
{
}

std::vector<std::string> SummaryGridLines(const SummaryGrid& grid)
{
    // Example: ColWidths 8 and a longest trimmed cell "1234" give 8; a label column of width 0
    // whose longest name has 11 characters gives 12.
    std::vector<int> widths(grid.Columns(), 0);
    for (int c = 0; c < grid.Columns(); ++c) {
        widths[c] = grid.ColWidths[c];
        for (int r = 0; r < grid.Rows(); ++r)
            widths[c] = std::max(widths[c], TextLength(Trim(grid.Cell(c, r))) + 1);
    }
    std::vector<std::string> lines;
    for (int r = 0; r < grid.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.Columns(); ++c) {
            const std::string cell = Trim(grid.Cell(c, r));
            line += c == 0 ? PadRight(cell, widths[c]) : PadLeft(cell, widths[c]);
        }
        // A row of blanks only becomes empty: find_last_not_of returns npos, and npos + 1 wraps to
        // 0.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

} // namespace tallivoranda::reports
