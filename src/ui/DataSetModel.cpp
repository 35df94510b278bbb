/*
 * Presents a bound table as a flat Qt table model, driven entirely by the TDataLink callbacks
 * installed in the constructor. Column metadata lives in m_columns and is rebuilt only by Resync,
 * which also resets the model and refreshes the cached row count and current row. Row
 * notifications come in pairs: RowsChanging opens the matching Qt insert, remove, move or reset
 * and records it in m_change, and RowsChanged closes it. RowsChanged falls back to a full Resync
 * when the cached count disagrees with the table. Edits from views go through setData, which moves
 * the cursor to the row, enters edit mode and assigns the field.
 */
#include "ui/DataSetModel.h"

#include "ui/QtConvert.h"

#include <algorithm>
#include <utility>

namespace tallivoranda::ui {

namespace {

// LeftJustify and any value not listed here both fall through to left alignment.
Qt::Alignment AlignmentOf(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::RightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::Center:
        return Qt::AlignCenter;
    case TAlignment::LeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TDataSetModel::TDataSetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // The model does not observe the table itself; these four hooks are its only input from it.
    m_link.OnDataEvent = [this](TDataEvent event, TField* field) { DataEvent(event, field); };
    m_link.OnResync = [this] { Resync(); };
    m_link.OnRowsChanging = [this](const TRowChange& change) { RowsChanging(change); };
    m_link.OnRowsChanged = [this](const TRowChange& change) { RowsChanged(change); };
}

// Delegates first, so the link's callbacks exist before binding triggers the first Resync.
TDataSetModel::TDataSetModel(TMemDataSet& dataSet, QObject* parent)
    : TDataSetModel(parent)
{
    SetDataSet(&dataSet);
}

TDataSetModel::TDataSetModel(TDataSource& source, QObject* parent)
    : TDataSetModel(parent)
{
    SetDataSource(&source);
}

void TDataSetModel::SetDataSet(TMemDataSet* dataSet)
{
    m_link.SetDataSet(dataSet);
}

void TDataSetModel::SetDataSource(TDataSource* source)
{
    m_link.SetDataSource(source);
}

// ---- columns

void TDataSetModel::SetColumns(std::vector<TDBColumn> columns)
{
    // Every change to the columns goes through a full reset, so views never see m_columns change
    // without one.
    m_configured = std::move(columns);
    m_useConfigured = true;
    Resync();
}

void TDataSetModel::ClearColumns()
{
    m_configured.clear();
    m_useConfigured = false;
    Resync();
}

void TDataSetModel::RebuildColumns()
{
    Resync();
}

// Computes the columns without touching the model; Resync compares them and installs them. A
// configured column whose field the table lacks is dropped, so a column index may differ from that
// entry's position in m_configured.
std::vector<TDataSetModel::TColumn> TDataSetModel::BuildColumns() const
{
    std::vector<TColumn> columns;
    TMemDataSet* dataSet = DataSet();
    if (!dataSet)
        return columns;
    if (m_useConfigured) {
        for (const TDBColumn& column : m_configured) {
            if (TField* field = dataSet->FindField(column.FieldName))
                columns.push_back({ field, column.Title, column.Width });
        }
        return columns;
    }
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField& field = dataSet->Fields(i);
        if (field.Visible)
            columns.push_back({ &field, {}, 0 });
    }
    return columns;
}

TField* TDataSetModel::ColumnField(int column) const
{
    // Every column lookup goes through here, so an out-of-range column gives null and the callers
    // return empty results.
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return nullptr;
    return m_columns[column].Field;
}

int TDataSetModel::ColumnOfField(const TField* field) const
{
    // Linear search, first match: a field shown in two configured columns reports the first of
    // them.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].Field == field)
            return static_cast<int>(i);
    }
    return -1;
}

QString TDataSetModel::ColumnTitle(int column) const
{
    const TField* field = ColumnField(column);
    if (!field)
        return {};
    const std::string& title = m_columns[column].Title;
    return FromUtf8(title.empty() ? field->Label() : title);
}

int TDataSetModel::ColumnWidth(int column) const
{
    const TField* field = ColumnField(column);
    if (!field)
        return 0;
    // User widths are keyed by field name, so they survive resets and column rebuilds. Priority is
    // user width, then configured width, then characters times CharWidth; for example a display
    // width of 10 with CharWidth 8 gives 80 pixels.
    const auto user = m_userWidths.find(field->FieldName());
    if (user != m_userWidths.end())
        return user->second;
    if (m_columns[column].Width > 0)
        return m_columns[column].Width;
    return field->EffectiveDisplayWidth() * CharWidth();
}

bool TDataSetModel::ColumnHasDefaultWidth(int column) const
{
    const TField* field = ColumnField(column);
    // Default means the width is derived from the field: it is neither configured nor set by the
    // user.
    return field && m_columns[column].Width <= 0
        && m_userWidths.find(field->FieldName()) == m_userWidths.end();
}

bool TDataSetModel::ColumnWidthSetByUser(int column) const
{
    const TField* field = ColumnField(column);
    return field && m_userWidths.find(field->FieldName()) != m_userWidths.end();
}

void TDataSetModel::SetColumnWidth(int column, int pixels)
{
    // Stored without emitting any signal.
    if (const TField* field = ColumnField(column))
        m_userWidths[field->FieldName()] = pixels;
}

void TDataSetModel::SetConfiguredWidths(const std::vector<int>& pixels)
{
    if (!m_useConfigured)
        return;
    bool changed = false;
    // The widths pair with m_columns by position and are written back to every configured entry
    // with that field name, so the next rebuild keeps them. Widths beyond the column count are
    // ignored: {120, 80, 60} over 2 columns sets only the first two.
    for (std::size_t c = 0; c < pixels.size() && c < m_columns.size(); ++c) {
        TColumn& column = m_columns[c];
        for (TDBColumn& configured : m_configured) {
            if (configured.FieldName == column.Field->FieldName())
                configured.Width = pixels[c];
        }
        changed = changed || column.Width != pixels[c];
        column.Width = pixels[c];
    }
    if (changed)
        emit ColumnsChanged();
}

void TDataSetModel::SetReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // All cells are reported as changed, because whether any cell is editable depends on this
    // flag.
    if (!m_columns.empty() && m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

// ---- following the table

int TDataSetModel::CurrentRow() const
{
    if (!m_link.Active())
        return -1;
    // A RecNo past the cached row count gives -1 rather than a row the model does not have: RecNo
    // 4 with m_rowCount 3 gives 3, which is not below 3, so -1.
    const int row = DataSet()->RecNo() - 1;
    return row < m_rowCount ? row : -1;
}

void TDataSetModel::Resync()
{
    std::vector<TColumn> columns = BuildColumns();
    // Compared before the reset, so ColumnsChanged fires only when a field, title or width
    // actually differs.
    const bool columnsChanged = columns.size() != m_columns.size()
        || !std::equal(columns.begin(), columns.end(), m_columns.begin(),
            [](const TColumn& a, const TColumn& b) {
                return a.Field == b.Field && a.Title == b.Title && a.Width == b.Width;
            });
    beginResetModel();
    m_columns = std::move(columns);
    m_rowCount = m_link.Active() ? DataSet()->RowCount() : 0;
    endResetModel();
    // Read after the new row count is stored, so the cursor is checked against it.
    m_currentRow = CurrentRow();
    if (columnsChanged)
        emit ColumnsChanged();
    emit CurrentRowChanged(m_currentRow);
}

void TDataSetModel::UpdateIndicator(int row)
{
    // Rows out of range, -1 included, are ignored.
    if (row >= 0 && row < m_rowCount)
        emit headerDataChanged(Qt::Vertical, row, row);
}

void TDataSetModel::DataEvent(TDataEvent event, TField* field)
{
    // Other events are dropped during a change, because RowsChanged ends with either a row refresh
    // or a full Resync.
    if (ChangingRows()) {
        // Only the state changes in the middle of a row change; its end tells the views.
        if (event == TDataEvent::StateChange)
            m_stateChangedInChange = true;
        return;
    }
    switch (event) {
    case TDataEvent::FieldChange: {
        const int row = CurrentRow();
        const int column = ColumnOfField(field);
        if (row >= 0 && column >= 0)
            emit dataChanged(index(row, column), index(row, column));
        break;
    }
    case TDataEvent::RecordChange: {
        const int row = CurrentRow();
        if (row >= 0 && !m_columns.empty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        UpdateIndicator(row);
        break;
    }
    case TDataEvent::DataSetChange:
        Resync();
        break;
    case TDataEvent::DataSetScroll: {
        // The previous and new rows are both refreshed, so the indicator leaves one and appears on
        // the other.
        const int previous = m_currentRow;
        m_currentRow = CurrentRow();
        UpdateIndicator(previous);
        UpdateIndicator(m_currentRow);
        emit CurrentRowChanged(m_currentRow);
        break;
    }
    case TDataEvent::StateChange:
        // A state change that closed the table resets the model to zero rows.
        if (!m_link.Active())
            Resync();
        else
            UpdateIndicator(CurrentRow());
        emit StateChanged();
        break;
    }
}

void TDataSetModel::RowsChanging(const TRowChange& change)
{
    const int rows = m_rowCount;
    // Table rows are 1-based and model rows 0-based.
    const int from = change.Row - 1;
    const int to = change.ToRow - 1;
    m_stateChangedInChange = false;
    switch (change.Kind) {
    case TRowChange::Inserted:
        // An insert may land one past the end (from equal to rows), which appends a row.
        if (from >= 0 && from <= rows) {
            beginInsertRows({}, from, from);
            m_change = TPending::Insert;
            return;
        }
        break;
    case TRowChange::Removed:
        if (from >= 0 && from < rows) {
            beginRemoveRows({}, from, from);
            m_change = TPending::Remove;
            return;
        }
        break;
    // Example: a move from model row 1 to row 3 passes 4 to Qt, and a move from 3 to 1 passes 1.
    // If beginMoveRows refuses, the change falls through to a reset.
    case TRowChange::Moved:
        // Qt names the destination by the row it goes before, counted before the move.
        if (from >= 0 && from < rows && to >= 0 && to < rows && from != to
            && beginMoveRows({}, from, from, {}, to > from ? to + 1 : to)) {
            m_change = TPending::Move;
            return;
        }
        break;
    case TRowChange::Changed:
        // A changed row needs no structural change; the end of the change only refreshes that row.
        m_change = TPending::Unchanged;
        return;
    }
    // Rows the model does not have: start afresh from the table.
    beginResetModel();
    // RowsChanged finishes this reset by reading the table's row count.
    m_change = TPending::Reset;
}

void TDataSetModel::RowsChanged(const TRowChange& change)
{
    // Both are cleared first, so ChangingRows is already false when the signals below reach the
    // views.
    const TPending pending = std::exchange(m_change, TPending::None);
    const bool stateChanged = std::exchange(m_stateChangedInChange, false);
    switch (pending) {
    case TPending::Insert:
        // The cached count changes before endInsertRows, so rowCount gives the new count once the
        // views are told.
        ++m_rowCount;
        endInsertRows();
        break;
    case TPending::Remove:
        --m_rowCount;
        endRemoveRows();
        break;
    case TPending::Move:
        endMoveRows();
        break;
    case TPending::Reset:
        m_rowCount = m_link.Active() ? DataSet()->RowCount() : 0;
        endResetModel();
        break;
    case TPending::Unchanged:
    case TPending::None:
        break;
    }
    // None means the start never reached the model; a count that differs from the table's means
    // more than one row changed. Either case needs a full Resync: for example, an insert raises
    // the model from 5 to 6 rows while the table reports 7.
    if (pending == TPending::None || m_rowCount != (m_link.Active() ? DataSet()->RowCount() : 0)) {
        Resync();
        if (stateChanged)
            emit StateChanged();
        return;
    }
    // A posted record reads from its stored values now, lookups and derived fields included.
    const int row = change.Kind == TRowChange::Moved ? change.ToRow - 1 : change.Row - 1;
    if ((pending == TPending::Unchanged || pending == TPending::Move) && row >= 0
        && row < m_rowCount && !m_columns.empty())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    const int previous = m_currentRow;
    m_currentRow = CurrentRow();
    // The old row always loses its indicator; the new row is repainted only when it differs.
    UpdateIndicator(previous);
    if (m_currentRow != previous)
        UpdateIndicator(m_currentRow);
    emit CurrentRowChanged(m_currentRow);
    if (stateChanged)
        emit StateChanged();
}

// ---- lookups and writing

bool TDataSetModel::IsLookupColumn(int column) const
{
    const TField* field = ColumnField(column);
    return field && field->FieldKind() == TFieldKind::Lookup;
}

std::vector<std::pair<QString, TVariant>> TDataSetModel::LookupItems(int column) const
{
    std::vector<std::pair<QString, TVariant>> items;
    const TField* field = ColumnField(column);
    // An empty list for a column that is not a lookup, or whose lookup table is missing or closed.
    if (!field || field->FieldKind() != TFieldKind::Lookup || !field->LookupDataSet)
        return items;
    TMemDataSet& lookup = *field->LookupDataSet;
    if (!lookup.Active())
        return items;
    TField& key = lookup.FieldByName(field->LookupKeyFields);
    TField& result = lookup.FieldByName(field->LookupResultField);
    const bool inserting = lookup.State() == TDataSetState::Insert;
    for (int row = 1; row <= lookup.RowCount(); ++row) {
        if (inserting && row == lookup.RecNo())
            continue; // a record not yet posted cannot be looked up
        // Rows are 1-based; each item pairs the display text of the result field with the value of
        // the key field.
        items.emplace_back(FromUtf8(lookup.DisplayTextAt(row, result)), lookup.ValueAt(row, key));
    }
    return items;
}

TVariant TDataSetModel::LookupKey(int column) const
{
    const TField* field = ColumnField(column);
    // The key is read through the cursor, so it is only valid for the current row.
    if (!field || field->FieldKind() != TFieldKind::Lookup || CurrentRow() < 0)
        return {};
    return DataSet()->FieldByName(field->KeyFields).Value();
}

void TDataSetModel::MoveTo(const QModelIndex& index)
{
    // The cursor moves only when the row differs, since a change of RecNo finishes a pending edit;
    // edit mode is entered in every case.
    TMemDataSet& dataSet = *DataSet();
    if (dataSet.RecNo() != index.row() + 1)
        dataSet.SetRecNo(index.row() + 1);
    dataSet.Edit();
}

void TDataSetModel::WriteCell(const QModelIndex& index, const QString& text)
{
    TField* field = ColumnField(index.column());
    if (!field || !m_link.Active())
        return;
    if (field->FieldKind() == TFieldKind::Lookup) {
        TVariant key;
        for (const auto& [name, value] : LookupItems(index.column())) {
            // When several rows share a display text, the first match wins; a name with no match
            // leaves key empty, and that empty key is written.
            if (name == text) {
                key = value;
                break;
            }
        }
        WriteLookupKey(index, key);
        return;
    }
    MoveTo(index);
    field->SetAsString(text.toStdString());
}

void TDataSetModel::WriteLookupKey(const QModelIndex& index, const TVariant& key)
{
    TField* field = ColumnField(index.column());
    if (!field || !m_link.Active() || field->FieldKind() != TFieldKind::Lookup)
        return;
    MoveTo(index);
    DataSet()->FieldByName(field->KeyFields).SetValue(key);
}

// ---- the item model

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: child indexes have no rows or columns.
    return parent.isValid() ? 0 : m_rowCount;
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    TField* field = ColumnField(index.column());
    // Guards against stale indexes once a row change or reset has shrunk the model.
    if (!field || !m_link.Active() || index.row() < 0 || index.row() >= m_rowCount)
        return {};
    TMemDataSet& dataSet = *DataSet();
    switch (role) {
    case Qt::DisplayRole:
        // DisplayTextAt reads by row number, so it does not depend on the cursor.
        return FromUtf8(dataSet.DisplayTextAt(index.row() + 1, *field));
    case Qt::EditRole:
        // Editing happens on the cursor's row, where the field reads the edit buffer.
        if (index.row() == CurrentRow())
            return FromUtf8(field->Text());
        return FromUtf8(dataSet.DisplayTextAt(index.row() + 1, *field));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(field->Alignment));
    default:
        // Roles other than display, edit and alignment go to the optional callback, with the
        // 1-based record number.
        return CellDecoration ? CellDecoration(index.row() + 1, *field, role) : QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return ColumnTitle(section);
        return {};
    }
    // Only the current row has an indicator; every other row has an empty vertical header.
    if (role != Qt::DisplayRole || section != CurrentRow())
        return {};
    switch (DataSet()->State()) {
    case TDataSetState::Edit:
        return QStringLiteral("I");
    case TDataSetState::Insert:
        return QStringLiteral("*");
    default:
        return QString(QChar(0x25BA)); // a right-pointing pointer
    }
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    const TField* field = ColumnField(index.column());
    if (!field)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only model, a read-only field or an auto-increment field makes the cell selectable
    // but never editable.
    if (m_readOnly || field->ReadOnly || field->DataType() == ftAutoInc)
        return flags;
    if (field->FieldKind() == TFieldKind::Lookup) {
        // The key field is written; a lookup over several key fields cannot be chosen.
        if (!field->LookupDataSet || field->KeyFields.empty()
            || field->KeyFields.find(';') != std::string::npos)
            return flags;
    }
    return flags | Qt::ItemIsEditable;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The flags are checked again, so a direct call to setData follows the same rules as a view.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Gives false both for a refused value and for a failed write; an error message goes to the
    // table's error prompt.
    return RunShowingErrors(ErrorPromptOf(DataSet()), [&] { WriteCell(index, value.toString()); });
}

} // namespace tallivoranda::ui
