#pragma once

#include "base/DateTime.h"
#include "document/CalendarRow.h"
#include "presenters/Namespace.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tallivoranda::document {
class ScheduleDocument;
class CalendarPeriod;
} // namespace tallivoranda::document

namespace tallivoranda::presenters {

// What the dates window does to the calendar and its periods, without the window. It stands on
// one row of the calendar, the current row, and edits one row at a time: a picked date or new
// game days put the current row into edit, a copy of the row that the window shows in its
// place, and the edit is posted later (moving to another row, OK, closing, the post button) or
// dropped (the cancel button). That post rebuilds the playing dates. Edits of the row's period
// go through the edit period: a copy of the row's period is changed and copied back at once.
// The edit period must exist; the steps on a row do nothing on an empty calendar.
class DatesPresenter {
public:
    explicit DatesPresenter(ScheduleDocument& data);

    // At showing: clears the calendar-changed flag and remembers the slot list's checksum.
    void Show();
    // At closing, once a pending row is posted: the calendar counts as changed when the slots'
    // checksum differs from the one remembered at showing.
    void Close();
    // Whether the playing dates or times changed while the window was open; the main window
    // reads it after closing and clears it.
    bool CalendarChanged = false;

    // The current row, -1 on an empty calendar; it follows its period when a post moves it,
    // and is the first row when its period is gone.
    int CurrentRow() const;
    // Makes a row current: an edit of another row is posted first. A refused post is thrown,
    // the edit and the current row staying.
    void SetCurrentRow(int row);

    // The row being edited, -1 when none, and its values as they stand.
    bool Editing() const { return m_edit.has_value(); }
    int EditedRow() const;
    // A row of the calendar as the window shows it: the edit's values for the row being edited.
    CalendarRow ShownRow(int row) const;
    // Posts the edit, if any; a refusal is thrown, the edit staying.
    void Post();
    // Drops the edit, if any: the row and its period keep what they were.
    void Cancel();
    // Deletes the current row with its period, dropping its edit.
    void Delete();

    // Adds one period dated NextPeriodDate, with no games yet, and makes it current: a row being
    // edited is posted first (a refusal is thrown and nothing is added).
    void AddPeriod();

    // The date the picker offers for a date cell of the current row: its value, or the day
    // after NextPeriodDate for an empty cell.
    DateTime PickerDate(bool fromDate) const;
    // The picker's date into the current row (put into edit) and into the row's period.
    void SetPeriodDate(bool fromDate, DateTime date);

    // Before the playing-days dialog: the edit period becomes a copy of the current row's
    // period with the row's dates (a row without a period leaves its grid as it is).
    void BeginGameDays();
    // After it: OK puts the row into edit with the game days of the edit period;
    // either way the edit period is copied back into the row's period.
    void EndGameDays(bool accepted);

    // The period being edited, outside the list; the dates window creates it.
    CalendarPeriod& EditPeriod() const;

    // The slot list's checksum, 0 without a list.
    int32_t SlotCheckSum() const;

    // Told when a row begins or ends an edit or its edited values change, with the row of the
    // calendar (-1 when the edit's row is gone).
    std::function<void(int row)> EditChanged;

private:
    // Puts the current row into edit, if it is not already.
    CalendarRow& BeginEdit();
    void Tell(int row) const;

    ScheduleDocument& m_data;
    int32_t m_checkSum = 0;
    int32_t m_currentID = 0;
    std::optional<CalendarRow> m_edit;
};

} // namespace tallivoranda::presenters
