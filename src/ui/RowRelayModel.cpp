/*
 * Relays each list change to Qt views as the matching begin and end calls of the item model,
 * opened in RowsChanging and closed in RowsChanged. m_resetting is set for the duration of a
 * reset.
 */
#include "ui/RowRelayModel.h"

namespace tallivoranda::ui {

void RowRelayModel::RowsChanging(const RowChange& change)
{
    switch (change.What) {
    case RowChange::Kind::Insert:
        // Count rows at First span First to First+Count-1, e.g. First 3 and Count 2 give rows 3 to
        // 4.
        beginInsertRows({}, change.First, change.First + change.Count - 1);
        break;
    case RowChange::Kind::Remove:
        beginRemoveRows({}, change.First, change.First + change.Count - 1);
        break;
    // E.g. row 2 moved to 5 is passed as destination 6; row 3 moved to 0 is passed as 0.
    case RowChange::Kind::Move:
        // Qt counts the destination before the move.
        beginMoveRows({}, change.First, change.First, {},
            change.To > change.First ? change.To + 1 : change.To);
        break;
    case RowChange::Kind::Update:
        break;
    case RowChange::Kind::Reset:
        beginResetModel();
        m_resetting = true;
        break;
    }
}

void RowRelayModel::RowsChanged(const RowChange& change)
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
        // An update redraws every column of row First only; the check keeps index() away from
        // column -1.
        if (columnCount() > 0)
            emit dataChanged(index(change.First, 0), index(change.First, columnCount() - 1));
        break;
    case RowChange::Kind::Reset:
        m_resetting = false;
        ResetEnding();
        endResetModel();
        break;
    }
    // Runs after every kind of change, updates included.
    ChangeRelayed();
}

} // namespace tallivoranda::ui
