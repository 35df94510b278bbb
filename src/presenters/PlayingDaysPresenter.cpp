/*
 * Keeps a grid of typed game counts for one calendar period, sitting between a working copy of the
 * period and the times list. Show or Reset read the list's times into the copy through TakeTimes,
 * and FillGrid then turns the copy into texts: row 0 holds the day names, row 1 "Any Time" (time
 * index 0), and the rows after it the times. SetCell edits count cells only. Store checks every
 * cell with CheckCount, writes the counts into the copy and only then assigns the copy to the
 * caller's period. Until Show or Reset has run the grid is empty, so Cells returns NoText and
 * Store writes no counts.
 */
#include "presenters/PlayingDaysPresenter.h"

#include "base/DateFormat.h"
#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::presenters {

namespace {

// The reference Cells hands out for a cell outside the grid; it is static, so the reference stays
// valid after the call.
const std::string NoText;

// The column titles: DayNames, marked for translation (DayNames itself also spells the playing
// days of a schedule file, which stay English).
constexpr const char* ShownDayNames[8] = { "", MarkText("PlayingDaysPresenter", "Sun"),
    MarkText("PlayingDaysPresenter", "Mon"), MarkText("PlayingDaysPresenter", "Tue"),
    MarkText("PlayingDaysPresenter", "Wed"), MarkText("PlayingDaysPresenter", "Thu"),
    MarkText("PlayingDaysPresenter", "Fri"), MarkText("PlayingDaysPresenter", "Sat") };

// The count a cell stands for: -1 for an empty cell. The text has passed CheckCount.
int32_t CountOf(const std::string& text)
{
    // A blank cell reads as -1, the period's "not set", and never reaches StrToIntOrZero. Example:
    // "" gives -1 and "4" gives 4.
    return Trim(text).empty() ? -1 : StrToIntOrZero(text);
}

} // namespace

// Only the period is copied. The times list and the formats are held by reference, so both must
// outlive the presenter.
PlayingDaysPresenter::PlayingDaysPresenter(const CalendarPeriod& period,
    const RowList<TimeRow>& times, const DisplayFormats& formats, Translator translator)
    : m_work(period)
    , m_times(times)
    , m_formats(formats)
    , m_translator(std::move(translator))
{
}

void PlayingDaysPresenter::Show()
{
    // A period that already has times keeps them even when the list differs. Only a period with
    // TimeCount 0 takes the list's times.
    const bool tableHasTimes = m_times.Count() > 0;
    if (m_work.TimeCount == 0 && tableHasTimes)
        TakeTimes();
    // With an empty list, Reset clears the copy's times and TakeTimes sets TimeCount to 0, so the
    // grid is just the titles row and the Any Time row.
    if (tableHasTimes)
        FillGrid();
    else
        Reset();
}

void PlayingDaysPresenter::Reset()
{
    CalendarPeriod reset = m_work;
    // Time index 0, the Any Time row, is left alone; only indexes 1..MaxTimes lose their time and
    // their counts.
    for (int i = 1; i <= CalendarPeriod::MaxTimes; ++i) {
        reset.Times(i) = 0;
        for (int day = 1; day <= 7; ++day)
            reset.GameCounts(day, i) = -1;
    }
    reset.TimeCount = 0;
    // Only a complete reset replaces the copy: a bad time leaves the grid as it was.
    std::swap(m_work, reset);
    try {
        // TakeTimes throws before it changes m_work, so restoring the previous copy is enough to
        // undo the reset.
        TakeTimes();
    } catch (...) {
        std::swap(m_work, reset);
        throw;
    }
    // The "Any Time" row keeps what it shows, typed counts included.
    const std::vector<std::string> anyTime
        = RowCount() > 1 ? m_cells[1] : std::vector<std::string>();
    // FillGrid rebuilds m_cells from the copy, and the Any Time texts saved before it are then
    // written back over row 1. On a first Show there is no earlier grid, so the vector is empty
    // and row 1 shows the copy's own index-0 counts.
    FillGrid();
    for (int day = 1; day < static_cast<int>(anyTime.size()); ++day)
        m_cells[1][day] = anyTime[day];
}

// Every time is parsed into a local list before the copy changes, so any exception leaves m_work
// as it was.
void PlayingDaysPresenter::TakeTimes()
{
    const int count = m_times.Count();
    // A list longer than MaxTimes raises before a single row is read.
    if (count > CalendarPeriod::MaxTimes)
        throw RangeError(translate("PlayingDaysPresenter",
            "The playing days hold at most %1 times: the times list has %2.")
                             .Arg(CalendarPeriod::MaxTimes)
                             .Arg(count));
    std::vector<DateTime> parsed;
    for (int row = 1; row <= count; ++row) {
        const std::string& timeText = m_times[row - 1].Text;
        if (Trim(timeText).empty())
            throw ConversionError(translate("PlayingDaysPresenter",
                "Time %1 of the times list is blank: enter a time there or delete it.")
                                      .Arg(row));
        DateTime time = 0;
        if (!TryStrToTime(timeText, time))
            throw ConversionError(
                translate("PlayingDaysPresenter", "'%1' is not a valid time").Arg(timeText));
        // Kept from an older file: at midnight the row would merge with "Any Time".
        if (time == 0)
            throw ConversionError(translate("PlayingDaysPresenter",
                "Time %1 of the times list is midnight (0:00), which a schedule cannot tell "
                "from no time: change it there, for example to 23:59 or 0:01.")
                                      .Arg(row));
        parsed.push_back(time);
    }
    // TimeCount is set first; only times 1..count are written here.
    m_work.SetTimeCount(count);
    for (int i = 1; i <= count; ++i)
        m_work.Times(i) = parsed[i - 1];
}

void PlayingDaysPresenter::FillGrid()
{
    // There are TimeCount + 2 rows: titles, Any Time, then one row per time. For example, 3 times
    // give 5 rows of 8 cells, with column 0 holding the row titles.
    m_cells.assign(m_work.TimeCount + 2, std::vector<std::string>(ColCount));
    for (int day = 1; day <= 7; ++day)
        m_cells[0][day] = Text::Translatable("PlayingDaysPresenter", ShownDayNames[day])
                              .Translated(m_translator);
    const std::string anyTime
        = Text::Translatable("PlayingDaysPresenter", AnyTimeTitle).Translated(m_translator);
    for (int row = 1; row < RowCount(); ++row) {
        // Grid row r stands for time index r - 1: row 1 is index 0, which has a title but no time,
        // and row 2 shows Times(1).
        const int timeIndex = row - 1;
        m_cells[row][0] = timeIndex == 0 ? anyTime : TimeToText(m_work.Times(timeIndex), m_formats);
        for (int day = 1; day <= 7; ++day) {
            const int32_t count = m_work.GameCounts(day, timeIndex);
            // -1 shows as an empty cell, which CountOf reads back as -1, so an untouched cell
            // stores unchanged.
            m_cells[row][day] = count == -1 ? std::string() : std::to_string(count);
        }
    }
}

const std::string& PlayingDaysPresenter::Cells(int col, int row) const
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount)
        return NoText;
    return m_cells[row][col];
}

void PlayingDaysPresenter::SetCell(int col, int row, const std::string& text)
{
    // Row 0, column 0 and anything outside the grid are ignored.
    if (row >= 1 && row < RowCount() && col >= 1 && col < ColCount)
        m_cells[row][col] = text;
}

void PlayingDaysPresenter::CheckCount(const std::string& text)
{
    // StrToIntOrZero raises the conversion error for anything but a whole number.
    if (StrToIntOrZero(text) < 0)
        throw ConversionError(translate(
            "PlayingDaysPresenter", "'%1' is not a valid number of games: enter 0 or more")
                                  .Arg(text));
}

void PlayingDaysPresenter::CheckCells() const
{
    for (int row = 1; row < RowCount(); ++row)
        for (int day = 1; day <= 7; ++day)
            CheckCount(m_cells[row][day]);
}

void PlayingDaysPresenter::Store(CalendarPeriod& period)
{
    // Every cell is checked before any count is written, so a bad cell raises with both m_work and
    // the period unchanged.
    CheckCells();
    Days days;
    for (int row = 1; row < RowCount(); ++row) {
        for (int day = 1; day <= 7; ++day) {
            const int32_t count = CountOf(m_cells[row][day]);
            // Row r writes time index r - 1, the inverse of FillGrid.
            m_work.GameCounts(day, row - 1) = count;
            if (count > 0)
                days.Include(day);
        }
    }
    // GameDays is rebuilt from scratch: a day stays a game day only if some row gives it a count
    // above 0.
    m_work.GameDays = days;
    // The caller's period changes only here.
    period.Assign(m_work);
}

} // namespace tallivoranda::presenters
