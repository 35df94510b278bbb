#include "ui/PlayingDatesModel.h"

#include "base/DateFormat.h"
#include "base/TextUtils.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::ui {

PlayingDatesModel::PlayingDatesModel(const ScheduleDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_dates(document.PlayingDates)
{
    m_dates.AddListener(this);
}

PlayingDatesModel::~PlayingDatesModel()
{
    m_dates.RemoveListener(this);
}

int PlayingDatesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_dates.Count();
}

int PlayingDatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlayingDatesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const DateTime date = m_dates[index.row()].Date;
    if (index.column() == DayColumn)
        return QString::fromStdString(DayName(date));
    return QString::fromStdString(FormatDateTime(m_document.Formats.Date, date));
}

QVariant PlayingDatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == DayColumn ? QStringLiteral(" ") : QStringLiteral("Game Dates");
}

void PlayingDatesModel::RowsChanging(const RowChange& change)
{
    switch (change.What) {
    case RowChange::Kind::Insert:
        beginInsertRows({}, change.First, change.First + change.Count - 1);
        break;
    case RowChange::Kind::Remove:
        beginRemoveRows({}, change.First, change.First + change.Count - 1);
        break;
    case RowChange::Kind::Move:
        beginMoveRows({}, change.First, change.First, {},
            change.To > change.First ? change.To + 1 : change.To);
        break;
    case RowChange::Kind::Update:
        break;
    case RowChange::Kind::Reset:
        beginResetModel();
        break;
    }
}

void PlayingDatesModel::RowsChanged(const RowChange& change)
{
    switch (change.What) {
    case RowChange::Kind::Insert:
        endInsertRows();
        break;
    case RowChange::Kind::Remove:
        endRemoveRows();
        break;
    case RowChange::Kind::Move:
        endMoveRows();
        break;
    case RowChange::Kind::Update:
        emit dataChanged(index(change.First, 0), index(change.First, ColumnCount - 1));
        break;
    case RowChange::Kind::Reset:
        endResetModel();
        break;
    }
}

} // namespace tallivoranda::ui
