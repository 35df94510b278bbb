#pragma once

#include "document/MemDataSet.h"
#include "document/ScheduleDocument.h"
#include "ui/DataLink.h"

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tallivoranda::ui {

// One column of a data-aware grid: a field of the table, with a title and a width of its own.
struct TDBColumn {
    std::string FieldName;
    std::string Title; // empty: the field's label
    int Width = 0; // pixels; 0: the field's display width in characters times CharWidth()
};

// A Qt table model over the view of one in-memory table: one row per row of the view (the new
// record included while inserting), one column per visible field or per configured column.
// It follows the table's notifications one to one: a field change is the dataChanged of that
// cell, a record change that of the row; the rows of the edit cycle change exactly (a new
// record's row is inserted, a deleted or cancelled row removed, a posted record moved to its
// place in the order or changed where it is); a whole-table change (open, close, order,
// filter, emptied, the end of DisableControls, a detached source attached again) is one model
// reset. The table's cursor is the current row; CurrentRowChanged tells the views where it is
// after every move, row change or reset. The vertical header shows the row indicator of the
// current row: a pointer while browsing, "I" while editing, "*" while inserting.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TDataSetModel(QObject* parent = nullptr);
    explicit TDataSetModel(TMemDataSet& dataSet, QObject* parent = nullptr);
    explicit TDataSetModel(TDataSource& source, QObject* parent = nullptr);

    void SetDataSet(TMemDataSet* dataSet);
    void SetDataSource(TDataSource* source);
    TMemDataSet* DataSet() const { return m_link.DataSet(); }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    TDataLink& Link() { return m_link; }

    // Without configured columns every visible field is a column, in field order, taken again
    // at every reset. Configured columns are shown as given (fields named that the table lacks
    // are left out).
    void SetColumns(std::vector<TDBColumn> columns);
    void ClearColumns();
    // Takes the columns again after field labels, visibility or widths changed (one reset).
    void RebuildColumns();
    TField* ColumnField(int column) const;
    int ColumnOfField(const TField* field) const; // -1 when the field is not shown
    QString ColumnTitle(int column) const;
    // Pixels: a width set with SetColumnWidth (the user resized the column), else the
    // configured width, else display width times CharWidth.
    int ColumnWidth(int column) const;
    bool ColumnHasDefaultWidth(int column) const;
    // A width the user gave the column (the view's column resized by hand).
    bool ColumnWidthSetByUser(int column) const;
    void SetColumnWidth(int column, int pixels);
    // New widths of the configured columns, in column order, without touching the rows; what
    // the user set stays.
    void SetConfiguredWidths(const std::vector<int>& pixels);

    // Editing through the model and its views; a read-only model has no editable cell.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return m_readOnly; }

    // The row of the table's cursor (RecNo - 1), -1 when there is none.
    int CurrentRow() const;
    // True between the start and the end of a row change: the rows are being inserted, removed
    // or moved, and the table's cursor is not to be moved by a view meanwhile.
    bool ChangingRows() const { return m_change != TPending::None; }

    // A lookup column shows a name looked up in another table by this table's key field.
    bool IsLookupColumn(int column) const;
    // The names and keys of a lookup column's lookup table, in its view order.
    std::vector<std::pair<QString, TVariant>> LookupItems(int column) const;
    // The key value the current row holds for a lookup column.
    TVariant LookupKey(int column) const;

    // Writing a cell of a row: the table's cursor goes to the row (finishing a pending edit),
    // the table enters edit mode and the field is assigned; for a lookup column the key field
    // gets the key of the chosen name. What the table or the field's validation throws passes
    // on, the field then keeps its value.
    void WriteCell(const QModelIndex& index, const QString& text);
    void WriteLookupKey(const QModelIndex& index, const TVariant& key);

    // What a cell shows beyond the table's text (a tool tip, a colour), asked for every role
    // but the display, edit and alignment roles with the row's record number in the view and
    // the column's field; an empty value for nothing.
    std::function<QVariant(int recNo, const TField& field, int role)> CellDecoration;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes through WriteCell; a refused value is reported through the prompt and gives false.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The table's cursor is on this row (-1: none), after a move or a reset.
    void CurrentRowChanged(int row);
    // The table's state changed (browse, edit, insert, closed).
    void StateChanged();
    // The set of columns or their widths changed; views size their columns again.
    void ColumnsChanged();

private:
    struct TColumn {
        TField* Field = nullptr;
        std::string Title;
        int Width = 0;
    };

    // What a row change started: the Qt change to finish at its end.
    enum class TPending { None, Unchanged, Insert, Remove, Move, Reset };

    void DataEvent(TDataEvent event, TField* field);
    void RowsChanging(const TRowChange& change);
    void RowsChanged(const TRowChange& change);
    void Resync();
    std::vector<TColumn> BuildColumns() const;
    void MoveTo(const QModelIndex& index);
    void UpdateIndicator(int row);

    TDataLink m_link;
    std::vector<TDBColumn> m_configured;
    bool m_useConfigured = false;
    std::vector<TColumn> m_columns;
    std::map<std::string, int> m_userWidths; // by field name
    int m_rowCount = 0;
    int m_currentRow = -1;
    bool m_readOnly = false;
    TPending m_change = TPending::None;
    bool m_stateChangedInChange = false;
};

} // namespace tallivoranda::ui
