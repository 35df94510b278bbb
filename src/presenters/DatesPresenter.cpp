/*
 * Runs the dates window's steps on the document's calendar. The current row is held as a row ID,
 * not an index, so CurrentRow looks it up again each time and follows the row wherever a post or
 * delete moves it. The edit is an optional copy of one row. BeginEdit posts any edit of another
 * row before copying the current one, and Post and Cancel end the edit and report through Tell.
 * Period changes are made on the shared edit period, loaded from the row's period and assigned
 * back. Show and Close compare the slot list's checksum to decide CalendarChanged.
 */
#include "presenters/DatesPresenter.h"

#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::presenters {

DatesPresenter::DatesPresenter(ScheduleDocument& data)
    : m_data(data)
{
}

CalendarPeriod& DatesPresenter::EditPeriod() const
{
    return *m_data.Periods().EditPeriod();
}

int32_t DatesPresenter::SlotCheckSum() const
{
    const GameTimeList* slots = m_data.GameTimes();
    return slots ? slots->CheckSum() : 0;
}

void DatesPresenter::Show()
{
    CalendarChanged = false;
    m_checkSum = SlotCheckSum();
}

void DatesPresenter::Close()
{
    // Close only ever sets the flag; Show is the one place it is cleared.
    if (SlotCheckSum() != m_checkSum)
        CalendarChanged = true;
}

int DatesPresenter::CurrentRow() const
{
    if (m_data.Calendar.Empty())
        return -1;
    // When the ID matches no row (e.g. its row was deleted), the first row becomes current instead
    // of none.
    const int row = m_data.CalendarRowOfID(m_currentID);
    return row >= 0 ? row : 0;
}

void DatesPresenter::SetCurrentRow(int row)
{
    // An out-of-range row is ignored without posting anything.
    if (row < 0 || row >= m_data.Calendar.Count())
        return;
    // The row chosen stays current wherever the post puts it.
    const int32_t chosen = m_data.Calendar[row].ID;
    // If this post throws, m_currentID is not reached, so the current row stays where it was.
    if (m_edit && chosen != m_edit->ID)
        Post();
    m_currentID = chosen;
}

int DatesPresenter::EditedRow() const
{
    return m_edit ? m_data.CalendarRowOfID(m_edit->ID) : -1;
}

CalendarRow DatesPresenter::ShownRow(int row) const
{
    const CalendarRow& stored = m_data.Calendar[row];
    return m_edit && m_edit->ID == stored.ID ? *m_edit : stored;
}

void DatesPresenter::Tell(int row) const
{
    if (EditChanged)
        EditChanged(row);
}

CalendarRow& DatesPresenter::BeginEdit()
{
    const int row = CurrentRow();
    // Requires a non-empty calendar: CurrentRow is -1 on an empty one, and callers check Empty
    // first.
    if (!m_edit || m_edit->ID != m_data.Calendar[row].ID) {
        Post();
        // CurrentRow is read again because the post just made may have moved the current row to
        // another index.
        m_edit = m_data.Calendar[CurrentRow()];
        m_currentID = m_edit->ID;
    }
    return *m_edit;
}

void DatesPresenter::Post()
{
    if (!m_edit)
        return;
    // An edit whose row is gone is dropped silently, with no EditChanged call.
    const int row = EditedRow();
    if (row < 0) {
        m_edit.reset();
        return;
    }
    // The edit ends before the list changes, so that the views read the posted row.
    const CalendarRow edited = *m_edit;
    m_edit.reset();
    // On a refusal the edit is put back before rethrowing, so the user's values are not lost.
    try {
        m_data.PostCalendarRow(row, edited);
    } catch (...) {
        m_edit = edited;
        throw;
    }
    // The row is looked up again by ID because the post may have moved it.
    Tell(m_data.CalendarRowOfID(edited.ID));
}

void DatesPresenter::Cancel()
{
    if (!m_edit)
        return;
    const int row = EditedRow();
    m_edit.reset();
    if (row >= 0)
        m_data.CancelCalendarRow(row);
    Tell(row);
}

void DatesPresenter::Delete()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    if (m_edit && m_edit->ID == m_data.Calendar[row].ID)
        m_edit.reset();
    m_data.DeleteCalendarRow(row);
    // The row that took its place, or the last one.
    const int count = m_data.Calendar.Count();
    // Example: deleting row 1 of 3 makes the former row 2 current at index 1; deleting row 2 of 3
    // gives min(2, 1) = 1, the new last row; an emptied calendar leaves ID 0.
    m_currentID = count == 0 ? 0 : m_data.Calendar[std::min(row, count - 1)].ID;
}

void DatesPresenter::AddPeriod()
{
    // If this post throws, nothing after it runs, so no row is added.
    Post();
    // The new row takes EditPeriod as its period. Whatever an earlier edit left there would give
    // it games its row does not show and dates other than the row's, so it starts cleared with
    // the row's dates.
    EditPeriod().Clear();
    EditPeriod().FromDate = m_data.NextPeriodDate;
    EditPeriod().ToDate = m_data.NextPeriodDate;
    const int row = m_data.AddCalendarRow(m_data.NextPeriodDate, m_data.NextPeriodDate, {});
    m_currentID = m_data.Calendar[row].ID;
}

DateTime DatesPresenter::PickerDate(bool fromDate) const
{
    const int row = CurrentRow();
    if (row < 0)
        return m_data.NextPeriodDate + 1;
    const CalendarRow shown = ShownRow(row);
    const DateTime value = fromDate ? shown.FromDate : shown.ToDate;
    // A stored 0 marks an empty date cell.
    return value != 0 ? value : m_data.NextPeriodDate + 1;
}

void DatesPresenter::SetPeriodDate(bool fromDate, DateTime date)
{
    if (m_data.Calendar.Empty())
        return;
    // BeginEdit runs before PeriodOfRow because its post may move rows; the period is then found
    // at the current index.
    CalendarRow& edit = BeginEdit();
    CalendarPeriod* p = m_data.PeriodOfRow(CurrentRow());
    if (p)
        EditPeriod().Assign(*p);
    (fromDate ? EditPeriod().FromDate : EditPeriod().ToDate) = date;
    (fromDate ? edit.FromDate : edit.ToDate) = date;
    // Without a period the date still reaches the edit copy and the edit period.
    if (p)
        p->Assign(EditPeriod());
    Tell(CurrentRow());
}

void DatesPresenter::BeginGameDays()
{
    const int row = CurrentRow();
    if (CalendarPeriod* p = m_data.PeriodOfRow(row)) {
        const CalendarRow shown = ShownRow(row);
        EditPeriod().Assign(*p);
        // The dates come from the shown row, so a picked but unposted date is used.
        EditPeriod().FromDate = shown.FromDate;
        EditPeriod().ToDate = shown.ToDate;
    }
}

void DatesPresenter::EndGameDays(bool accepted)
{
    if (m_data.Calendar.Empty())
        return;
    if (accepted) {
        // BeginEdit may first post an edit of another row; the grid's days are converted to the
        // row's codes.
        BeginEdit().GameDays = DaysToCodes(EditPeriod().GameDays);
        Tell(CurrentRow());
    }
    if (CalendarPeriod* p = m_data.PeriodOfRow(CurrentRow()))
        p->Assign(EditPeriod());
}

} // namespace tallivoranda::presenters
