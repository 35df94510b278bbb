#pragma once

#include "base/Text.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/TimeRow.h"
#include "presenters/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::presenters {

// The rules of the playing-days dialog, without the window: the grid of game counts of one
// period, one column per day of the week and one row per playing time, with the "Any Time" row
// first. The grid is texts as the user types them; column 0 holds the row titles and row 0 the
// day names, so cell (c, r) for c = 1..7 and r >= 1 stands for the count of day c at time index
// r - 1 (an empty cell is "not set").
//
// The presenter works on a copy of the period: the period itself changes only in Store, so a
// cancelled dialog leaves it as it was, the typed counts and a Reset included.
class PlayingDaysPresenter {
public:
    static constexpr int ColCount = 8;
    static constexpr const char* AnyTimeTitle = MarkText("PlayingDaysPresenter", "Any Time");

    // The playing times come from the times list, in its order, and show in the document's time
    // format; the day names and the "Any Time" title in the language of translator.
    PlayingDaysPresenter(const CalendarPeriod& period, const RowList<TimeRow>& times,
        const DisplayFormats& formats, Translator translator = {});

    // A period without times takes those of the times table; then the grid is filled from the
    // period, or reset when the table has no times. Raises ConversionError when a time of the table
    // does not read as a time, and RangeError when the table holds more times than a period can.
    void Show();
    // The times again from the times table, every count of a time row cleared; the "Any Time" row
    // keeps the counts it shows. Raises as Show, leaving the grid as it was.
    void Reset();

    int RowCount() const { return static_cast<int>(m_cells.size()); }
    // "" outside the grid.
    const std::string& Cells(int col, int row) const;
    // Only count cells (c >= 1, r >= 1) take text; the titles stay as they are.
    void SetCell(int col, int row, const std::string& text);

    // Throws ConversionError unless the text is blank or a whole number of 0 or more.
    static void CheckCount(const std::string& text);
    // CheckCount of every count cell; the first bad cell's message.
    void CheckCells() const;

    // Writes the grid into the copy (the days with a count above 0 become the game days, an
    // empty cell -1) and the copy into the period. Raises as CheckCount, leaving the period as
    // it was.
    void Store(CalendarPeriod& period);

    // The working copy: the period as the grid will store it once its counts are written.
    const CalendarPeriod& Period() const { return m_work; }

private:
    // Times 1..TimeCount from the times table.
    void TakeTimes();
    void FillGrid();

    CalendarPeriod m_work;
    const RowList<TimeRow>& m_times;
    const DisplayFormats& m_formats;
    Translator m_translator;
    std::vector<std::vector<std::string>> m_cells; // [row][col]
};

} // namespace tallivoranda::presenters
