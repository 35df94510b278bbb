/*
 * Shows the document's calendar list through a read-only Qt table model. Each row is taken from
 * the dates presenter, so a row being edited shows its pending values. The model listens to the
 * calendar list as a row listener and holds the presenter's EditChanged callback while it lives.
 * Each edit then refreshes that row's cells and all the row titles.
 */
#include "ui/CalendarModel.h"

#include "document/ScheduleDocument.h"
#include "presenters/DatesPresenter.h"

namespace tallivoranda::ui {

CalendarModel::CalendarModel(
    const ScheduleDocument& document, presenters::DatesPresenter& editing, QObject* parent)
    : RowRelayModel(parent)
    , m_document(document)
    , m_editing(editing)
    , m_calendar(document.Calendar)
{
    m_calendar.AddListener(this);
    // EditChanged holds one callback, so a second model would replace this one; the destructor
    // clears it.
    m_editing.EditChanged = [this](int row) { RowShown(row); };
}

CalendarModel::~CalendarModel()
{
    m_editing.EditChanged = nullptr;
    m_calendar.RemoveListener(this);
}

int CalendarModel::rowCount(const QModelIndex& parent) const
{
    // While the relay reports Resetting the model shows no rows, so views do not read rows in the
    // middle of a reset.
    return parent.isValid() || Resetting() ? 0 : m_calendar.Count();
}

int CalendarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CalendarModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    // ShownRow is used instead of the list, so the row being edited shows its edit.
    const CalendarRow row = m_editing.ShownRow(index.row());
    switch (index.column()) {
    case FromDateColumn:
        return QString::fromStdString(m_document.CalendarDateText(row.FromDate));
    case ToDateColumn:
        return QString::fromStdString(m_document.CalendarDateText(row.ToDate));
    default:
        return QString::fromStdString(row.GameDays);
    }
}

QVariant CalendarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        // Only the presenter's current row gets a title; every other row, and any out-of-range
        // section, gets an empty one.
        if (section < 0 || section >= m_calendar.Count() || section != m_editing.CurrentRow())
            return QString();
        return section == m_editing.EditedRow()
            ? QStringLiteral("I")
            : QString(QChar(0x25BA)); // a right-pointing pointer
    }
    switch (section) {
    case FromDateColumn:
        return tr("From Date");
    case ToDateColumn:
        return tr("To Date");
    case GameDaysColumn:
        return tr("Game Days");
    default:
        return {};
    }
}

void CalendarModel::CurrentRowChanged()
{
    // All titles are refreshed, because the row that lost the pointer is not known here.
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void CalendarModel::RowShown(int row)
{
    // A row outside the list gets no cell refresh, but the titles are still refreshed.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    CurrentRowChanged();
}

} // namespace tallivoranda::ui
