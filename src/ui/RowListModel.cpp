/*
 * A table model that shows a list read through ListCount and ListText, plus at most one not yet
 * committed new row at view row m_newRow; ListRow and ViewRow translate between view and list rows
 * around it. Edits to the new row are held in m_newCells until CommitNewRow hands them to
 * InsertListRow. Every change to the list must be bracketed by RowsChanging and RowsChanged, which
 * turn it into Qt's begin and end notifications and swallow the commit's own insertion so that the
 * view's rows stay put. The vertical header marks the new row with "*" and the cursor row with a
 * pointer or "I".
 */
#include "ui/RowListModel.h"

#include "ui/ShowErrors.h"

#include <algorithm>

namespace tallivoranda::ui {

using document::RowChange;

RowListModel::RowListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

RowListModel::~RowListModel() = default;

int RowListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // For example, a list of 5 rows with a new row shows 6.
    return ListCount() + (m_newRow >= 0 ? 1 : 0);
}

int RowListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

// With the new row at 2: view row 1 is list row 1, view row 2 is the new row (-1) and view row 4
// is list row 3.
int RowListModel::ListRow(int viewRow) const
{
    if (m_newRow < 0 || viewRow < m_newRow)
        return viewRow;
    return viewRow == m_newRow ? -1 : viewRow - 1;
}

// The inverse of ListRow for list rows: with the new row at 2, list row 3 is view row 4 and list
// row 1 is view row 1.
int RowListModel::ViewRow(int listRow) const
{
    return m_newRow >= 0 && listRow >= m_newRow ? listRow + 1 : listRow;
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int row = ListRow(index.row());
    if (row < 0)
        return m_newCells.at(static_cast<std::size_t>(index.column()));
    return ListText(row, index.column());
}

// The default skips no pasted text.
bool RowListModel::SkipsPastedText(const QString&) const
{
    return false;
}

QStringList RowListModel::ChoiceItems(int) const
{
    return {};
}

QVariant RowListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < columnCount())
        return m_columns[static_cast<std::size_t>(section)].Title;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        // "*" takes precedence, so the cursor marker is not shown on the new row.
        if (section == m_newRow)
            return QStringLiteral("*");
        if (m_cursor.isValid() && section == m_cursor.row())
            return m_typing ? QStringLiteral("I")
                            : QString(QChar(0x25BA)); // a right-pointing pointer
        return QString();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool RowListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // The write runs through RunShowingErrors with the model's prompt, and its result is what the
    // view receives.
    return RunShowingErrors(m_prompt, [&] { WriteCell(index, value.toString()); });
}

// Runs before a new row's cell is stored; if it throws, the cell and m_newTouched are left
// unchanged.
void RowListModel::CheckNewCell(int, const QString&) { }

void RowListModel::CheckNewRow() { }

// A persistent index follows the cursor row through insertions, removals and moves. A row outside
// 0 to rowCount()-1 clears the cursor.
void RowListModel::SetCursorRow(int viewRow, bool typing)
{
    const int before = m_cursor.isValid() ? m_cursor.row() : -1;
    const bool wasTyping = m_typing;
    m_cursor = viewRow >= 0 && viewRow < rowCount() ? QPersistentModelIndex(index(viewRow, 0))
                                                    : QPersistentModelIndex();
    m_typing = typing;
    const int after = m_cursor.isValid() ? m_cursor.row() : -1;
    if (before == after && wasTyping == typing)
        return;
    // The header is repainted only at the old and new cursor rows, and only when the row or the
    // typing state has changed.
    for (const int row : { before, after })
        if (row >= 0)
            emit headerDataChanged(Qt::Vertical, row, row);
}

void RowListModel::AddNewRow(int viewRow)
{
    if (m_newRow >= 0) {
        // The rows below an earlier new row move up by one when it goes.
        const int before = m_newRow;
        const bool touched = m_newTouched;
        CommitNewRow();
        if (!touched && viewRow > before)
            --viewRow;
    }
    // Runs before any row is inserted, so a throw here leaves the view unchanged.
    CheckNewRow();
    // Any request beyond the last row puts the new row at the end.
    viewRow = std::clamp(viewRow, 0, rowCount());
    beginInsertRows({}, viewRow, viewRow);
    m_newRow = viewRow;
    m_newTouched = false;
    m_newCells.assign(m_columns.size(), QString());
    endInsertRows();
    emit NewRowChanged();
}

void RowListModel::DropNewRow()
{
    if (m_newRow < 0)
        return;
    beginRemoveRows({}, m_newRow, m_newRow);
    // The state is cleared between beginRemoveRows and endRemoveRows, so rowCount already excludes
    // the row when the view asks at the end.
    EndNewRow();
    endRemoveRows();
    emit NewRowChanged();
}

void RowListModel::EndNewRow()
{
    m_newRow = -1;
    m_newTouched = false;
    m_newCells.clear();
}

void RowListModel::CommitNewRow()
{
    if (m_newRow < 0)
        return;
    // A new row that was never written to is removed instead of inserted, so empty rows never
    // reach the list.
    if (!m_newTouched) {
        DropNewRow();
        return;
    }
    const int listRow = m_newRow;
    // A copy, because the list's change notifications call EndNewRow, which clears m_newCells
    // while InsertListRow is still running.
    const std::vector<QString> cells = m_newCells;
    // Tells RowsChanging that a single-row insertion at m_newRow is this commit.
    m_committing = true;
    try {
        InsertListRow(listRow, cells);
    } catch (...) {
        // Both flags are reset so that later list changes are handled normally; the new row and
        // its cells stay for another try.
        m_committing = false;
        m_absorbing = false;
        throw;
    }
    m_committing = false;
    // A list that put the row elsewhere (or nowhere) leaves the new row to go by itself.
    DropNewRow();
}

void RowListModel::WriteCell(const QModelIndex& index, const QString& text)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return;
    const int row = ListRow(index.row());
    if (row >= 0) {
        // Cells of existing rows go straight to the list.
        SetListText(row, index.column(), text);
        return;
    }
    CheckNewCell(index.column(), text);
    m_newCells.at(static_cast<std::size_t>(index.column())) = text;
    // Only a written cell marks the row, so CommitNewRow then inserts it.
    m_newTouched = true;
    emit dataChanged(index, index);
}

void RowListModel::RemoveViewRow(int viewRow)
{
    const int row = ListRow(viewRow);
    // The new row exists only in the model, so removing it touches nothing in the list. A row at
    // ListCount() or beyond is ignored.
    if (row < 0)
        DropNewRow();
    else if (row < ListCount())
        RemoveListRow(row);
}

void RowListModel::AppendText(int column, const QString& text)
{
    // The pending new row is committed first so that it is in the list before the appended row,
    // which has only the one column filled.
    CommitNewRow();
    std::vector<QString> cells(m_columns.size());
    cells.at(static_cast<std::size_t>(column)) = text;
    InsertListRow(ListCount(), cells);
}

void RowListModel::RowsChanging(const RowChange& change)
{
    // Committing a new row at view row 3 makes the list insert at list row 3; that insertion is
    // absorbed here and no beginInsertRows is issued.
    if (m_committing && change.What == RowChange::Kind::Insert && change.Count == 1
        && change.First == m_newRow) {
        // The committed row takes the new row's place: the view's rows stay as they are.
        m_absorbing = true;
        return;
    }
    // Any change other than an insertion drops the new row first, so the row numbers the list
    // reports are also the view's.
    if (m_newRow >= 0 && change.What != RowChange::Kind::Insert)
        DropNewRow();
    switch (change.What) {
    case RowChange::Kind::Insert: {
        // A row inserted at the new row's place goes above it.
        const int first
            = m_newRow >= 0 && change.First > m_newRow ? change.First + 1 : change.First;
        beginInsertRows({}, first, first + change.Count - 1);
        break;
    }
    case RowChange::Kind::Remove:
        beginRemoveRows({}, change.First, change.First + change.Count - 1);
        break;
    case RowChange::Kind::Move:
        // Qt's destination is the row before which the moved row lands, so moving down needs To +
        // 1: moving row 1 to 3 gives 4.
        beginMoveRows({}, change.First, change.First, {},
            change.First < change.To ? change.To + 1 : change.To);
        break;
    case RowChange::Kind::Update:
        break;
    case RowChange::Kind::Reset:
        // Remembered so that endResetModel is called only after a matching beginResetModel.
        m_resetting = true;
        beginResetModel();
        break;
    }
}

void RowListModel::RowsChanged(const RowChange& change)
{
    // The committed row now stands where the new row was, so the row count is unchanged. Its cells
    // and header are refreshed instead, which also removes the "*".
    if (m_absorbing) {
        m_absorbing = false;
        const int row = m_newRow;
        EndNewRow();
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
        emit NewRowChanged();
        return;
    }
    switch (change.What) {
    case RowChange::Kind::Insert:
        // An insertion at or above the new row pushes it down: a new row at 2 and 3 rows inserted
        // at 2 leave it at 5. This is updated before endInsertRows so rowCount is right when the
        // view asks.
        if (m_newRow >= 0 && change.First <= m_newRow)
            m_newRow += change.Count;
        endInsertRows();
        break;
    case RowChange::Kind::Remove:
        endRemoveRows();
        break;
    case RowChange::Kind::Move:
        endMoveRows();
        break;
    case RowChange::Kind::Update: {
        // The list reports list rows, so the row is mapped to the view before it is repainted.
        const int row = ViewRow(change.First);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        break;
    }
    case RowChange::Kind::Reset:
        if (m_resetting) {
            m_resetting = false;
            endResetModel();
        }
        break;
    }
}

} // namespace tallivoranda::ui
