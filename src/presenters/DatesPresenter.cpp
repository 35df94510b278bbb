#include "presenters/DatesPresenter.h"

#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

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
    if (SlotCheckSum() != m_checkSum)
        CalendarChanged = true;
}

void DatesPresenter::AddPeriod()
{
    TMemDataSet& calendar = m_data.CalendarData;
    if (calendar.State() == TDataSetState::Edit
        || (calendar.State() == TDataSetState::Insert && calendar.Modified()))
        calendar.Post();
    // The new row takes EditPeriod as its period when it is posted. Whatever an earlier edit
    // left there would give it games its row does not show and dates other than the row's, so
    // it starts cleared with the row's dates.
    EditPeriod().Clear();
    EditPeriod().FromDate = m_data.NextPeriodDate;
    EditPeriod().ToDate = m_data.NextPeriodDate;
    calendar.Insert();
    calendar.Post();
    calendar.Last();
}

DateTime DatesPresenter::PickerDate(bool fromDate) const
{
    const DateTime value
        = (fromDate ? m_data.CalendarFromDate : m_data.CalendarToDate)->AsDateTime();
    return value != 0 ? value : m_data.NextPeriodDate + 1;
}

void DatesPresenter::SetPeriodDate(bool fromDate, DateTime date)
{
    if (m_data.CalendarData.RowCount() == 0)
        return;
    CalendarPeriod* p = m_data.CurrentPeriod();
    if (p)
        EditPeriod().Assign(*p);
    m_data.CalendarData.Edit();
    (fromDate ? EditPeriod().FromDate : EditPeriod().ToDate) = date;
    (fromDate ? m_data.CalendarFromDate : m_data.CalendarToDate)->SetAsDateTime(date);
    if (p)
        p->Assign(EditPeriod());
}

void DatesPresenter::BeginGameDays()
{
    if (CalendarPeriod* p = m_data.CurrentPeriod()) {
        EditPeriod().Assign(*p);
        EditPeriod().FromDate = m_data.CalendarFromDate->AsDateTime();
        EditPeriod().ToDate = m_data.CalendarToDate->AsDateTime();
    }
}

void DatesPresenter::EndGameDays(bool accepted)
{
    if (m_data.CalendarData.RowCount() == 0)
        return;
    CalendarPeriod* p = m_data.CurrentPeriod();
    if (accepted) {
        m_data.CalendarData.Edit();
        m_data.CalendarGameDays->SetAsString(DaysToCodes(EditPeriod().GameDays));
    }
    if (p)
        p->Assign(EditPeriod());
}

} // namespace tallivoranda::presenters
