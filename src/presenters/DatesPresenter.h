#pragma once

#include "base/DateTime.h"
#include "presenters/Namespace.h"

#include <cstdint>

namespace tallivoranda::document {
class ScheduleDocument;
class CalendarPeriod;
} // namespace tallivoranda::document

namespace tallivoranda::presenters {

// What the dates window does to the calendar table and its periods, without the window. Edits of
// an existing period go through the edit period: a copy of the row's period is changed and copied
// back, while the row itself is put into edit and posted later (moving to another row, OK,
// closing), and that post rebuilds the playing dates. The edit period must exist; the steps on a
// row do nothing on an empty calendar.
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

    // Adds one period dated NextPeriodDate, with no games yet, and moves to it: a row being
    // edited is posted first, and an untouched new row (the navigator's own insert) is dropped
    // when the new one begins, so one command adds one period.
    void AddPeriod();

    // The date the picker offers for a date cell: its value, or the day after NextPeriodDate
    // for an empty cell.
    DateTime PickerDate(bool fromDate) const;
    // The picker's date into the row (put into edit) and into the row's period.
    void SetPeriodDate(bool fromDate, DateTime date);

    // Before the playing-days dialog: the edit period becomes a copy of the row's period with the
    // row's dates (a row without a period leaves its grid as it is).
    void BeginGameDays();
    // After it: OK puts the row into edit with the game days of the edit period;
    // either way the edit period is copied back into the row's period.
    void EndGameDays(bool accepted);

    // The period being edited, outside the list; the dates window creates it.
    CalendarPeriod& EditPeriod() const;

    // The slot list's checksum, 0 without a list.
    int32_t SlotCheckSum() const;

private:
    ScheduleDocument& m_data;
    int32_t m_checkSum = 0;
};

} // namespace tallivoranda::presenters
