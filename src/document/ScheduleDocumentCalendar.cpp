// The calendar's rules.

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::document {

namespace {

// Where a row belongs among the others, which stand in the calendar's order.
int PlaceOf(const RowList<CalendarRow>& calendar, const CalendarRow& row)
{
    const auto& rows = calendar.Rows();
    return static_cast<int>(
        std::upper_bound(rows.begin(), rows.end(), row, CalendarBefore) - rows.begin());
}

std::string GameDaysText(std::string codes)
{
    BlankControlCharacters(codes);
    if (Utf8Length(codes) > static_cast<std::size_t>(CalendarGameDaysSize))
        codes = Utf8Left(codes, CalendarGameDaysSize);
    return codes;
}

} // namespace

void ScheduleDocument::CheckCalendarRoom()
{
    // Every calendar row must have a period: a row the period list cannot take is refused
    // before anything changes.
    if (m_periods->Count() >= PeriodList::MaxPeriods) {
        m_ports.Prompt.ErrorBox(Text::Translatable("ScheduleDocument", CalendarFullMessage));
        Abort();
    }
}

int ScheduleDocument::AddCalendarRow(DateTime fromDate, DateTime toDate, std::string gameDays)
{
    // A new row is not checked for its dates: the dates window adds its periods one day long,
    // and the file reader appends a stored period as it is, so that the file opens.
    CheckCalendarRoom();
    const int32_t id = m_lastCalendarID + 1;
    const CalendarRow row { id, fromDate, toDate, GameDaysText(std::move(gameDays)) };
    m_periods->AddEditPeriod(id);
    m_lastCalendarID = id;
    Calendar.Insert(PlaceOf(Calendar, row), row);
    CalendarChanged();
    return CalendarRowOfID(id);
}

int ScheduleDocument::AppendEditPeriod()
{
    const CalendarPeriod* period = m_periods->EditPeriod();
    if (!period)
        return AddCalendarRow(0, 0, {});
    return AddCalendarRow(period->FromDate, period->ToDate, DaysToCodes(period->GameDays));
}

int ScheduleDocument::PostCalendarRow(int row, CalendarRow edited)
{
    const int32_t id = Calendar[row].ID;
    edited.ID = id;
    // The grid shows a date with its year fixed, and a row being edited keeps what it shows.
    if (edited.FromDate != 0)
        edited.FromDate = FixYear(edited.FromDate);
    if (edited.ToDate != 0)
        edited.ToDate = FixYear(edited.ToDate);
    edited.GameDays = GameDaysText(std::move(edited.GameDays));
    // A period that ends before it starts has no playing date at all, which nothing would say.
    const DateTime from = edited.FromDate;
    const DateTime to = edited.ToDate;
    if (from != 0 && to != 0 && DateOf(to) < DateOf(from)) {
        m_ports.Prompt.ErrorBox(PeriodBackwardsText(from, to, Formats));
        Abort();
    }
    Calendar.Update(row, edited);
    std::vector<CalendarRow> others = Calendar.Rows();
    others.erase(others.begin() + row);
    const int place = static_cast<int>(
        std::upper_bound(others.begin(), others.end(), edited, CalendarBefore) - others.begin());
    Calendar.Move(row, place);
    CalendarChanged();
    return CalendarRowOfID(id);
}

void ScheduleDocument::CancelCalendarRow(int row)
{
    // The picked dates reach the period before the row is posted; a cancelled row takes them
    // back, or the period would keep dates that its row no longer shows.
    if (CalendarPeriod* p = PeriodOfRow(row)) {
        p->FromDate = Calendar[row].FromDate;
        p->ToDate = Calendar[row].ToDate;
    }
}

void ScheduleDocument::DeleteCalendarRow(int row)
{
    const int index = m_periods->IndexOfID(Calendar[row].ID);
    if (index >= 0)
        m_periods->Delete(index);
    Calendar.Remove(row);
    CalendarChanged();
}

void ScheduleDocument::CalendarChanged()
{
    if (!m_buildDatesPaused)
        BuildDates();
    MarkModified();
    UpdateNextPeriodDate();
}

int ScheduleDocument::CalendarRowOfID(int32_t id) const
{
    const auto& rows = Calendar.Rows();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [id](const CalendarRow& row) { return row.ID == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

CalendarPeriod* ScheduleDocument::PeriodOfRow(int row)
{
    if (row < 0 || row >= Calendar.Count())
        return nullptr;
    const int index = m_periods->IndexOfID(Calendar[row].ID);
    return index < 0 ? nullptr : m_periods->Items(index);
}

std::string ScheduleDocument::CalendarDateText(DateTime value) const
{
    if (value == 0)
        return {};
    return DateToText(FixYear(value), Formats);
}

} // namespace tallivoranda::document
