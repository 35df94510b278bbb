#pragma once

#include "base/Text.h"
#include "reports/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::reports {

// A summary as its window shows it: a grid of texts whose row 0 holds the column headers and
// whose column 0 holds the row labels. The windows copy it into their text grids and the
// overview report writes it as text.
struct SummaryGrid {
    SummaryGrid() = default;
    // Every cell starts as the given text.
    SummaryGrid(int columns, int rows, const std::string& fill = {});

    int Columns() const { return static_cast<int>(ColWidths.size()); }
    int Rows() const { return static_cast<int>(Cells.size()); }

    // Cells[row][column], as a text grid addresses them the other way round.
    std::string& Cell(int column, int row) { return Cells.at(row).at(column); }
    const std::string& Cell(int column, int row) const { return Cells.at(row).at(column); }

    std::vector<std::vector<std::string>> Cells;
    // Column widths in characters; a window multiplies them by CharWidth (the width of "X" in
    // the main window's font). 0 leaves the column at the window's own width.
    std::vector<int> ColWidths;
};

// The grid as fixed-pitch text, one line per row, for the command-line tool: cells trimmed,
// labels left-aligned, every other column right-aligned in its width (at least one blank
// wider than its longest text), no blanks at the ends of lines.
std::vector<std::string> SummaryGridLines(const SummaryGrid& grid);

} // namespace tallivoranda::reports
