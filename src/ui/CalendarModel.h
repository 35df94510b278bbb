#pragma once

#include "document/CalendarRow.h"
#include "ui/RowRelayModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}
namespace tallivoranda::presenters {
class DatesPresenter;
}

namespace tallivoranda::ui {

// The calendar of a document as a read-only table of three columns, "From Date", "To Date" and
// "Game Days", the dates in the document's date format. The row being edited in the dates
// window shows its edit. The row titles point at the presenter's current row, with "I" while
// it is edited. It follows the list's changes one to one.
class CalendarModel : public RowRelayModel {
    Q_OBJECT

public:
    enum Column { FromDateColumn = 0, ToDateColumn = 1, GameDaysColumn = 2, ColumnCount = 3 };

    // Tells the views of the presenter's edits, through its EditChanged, while it lives.
    CalendarModel(const ScheduleDocument& document, presenters::DatesPresenter& editing,
        QObject* parent = nullptr);
    ~CalendarModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row titles are to be read again: the current row moved.
    void CurrentRowChanged();

private:
    void RowShown(int row);

    const ScheduleDocument& m_document;
    presenters::DatesPresenter& m_editing;
    const RowList<CalendarRow>& m_calendar;
};

} // namespace tallivoranda::ui
