#pragma once

#include "document/RowList.h"
#include "ui/Namespace.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <vector>

namespace tallivoranda::base {
class Prompter;
}

namespace tallivoranda::ui {

// A table model over one list of the document (a RowList), relaying the list's changes to the
// views as exact row insertions, removals, moves and cell changes. A derived model says which
// list it shows and how its rows read and are written: it adds itself to the list's listeners
// (Attach) and turns the rows into cells.
//
// Besides the list's rows the model may show one new row that is not in the list yet: the row
// being typed. It is committed (CommitNewRow) into the list at its place when the user leaves it
// after typing, and dropped when it is left untouched; a refused commit keeps it.
class RowListModel : public QAbstractTableModel, protected document::RowListener {
    Q_OBJECT

public:
    explicit RowListModel(QObject* parent = nullptr);
    ~RowListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes through WriteCell, showing a refusal; false when refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The columns: titles, design widths in pixels, the most characters a cell holds (0: no
    // limit) and whether a cell is chosen from a drop-down list (ChoiceItems) rather than typed.
    struct Column {
        QString Title;
        int Width = 64;
        int MaxLength = 0;
        bool Choice = false;
    };
    const std::vector<Column>& Columns() const { return m_columns; }

    // The items a choice column offers, in order; what a chosen item writes is its text.
    virtual QStringList ChoiceItems(int column) const;
    // Whether a pasted line's trimmed text adds no row: none is skipped by default.
    virtual bool SkipsPastedText(const QString& text) const;
    // Where the errors of the list are shown; null shows none.
    base::Prompter* ErrorPrompt() const { return m_prompt; }
    void SetErrorPrompt(base::Prompter* prompt) { m_prompt = prompt; }

    // The new row: its row in the view (-1 when there is none) and whether a cell of it was
    // written.
    int NewRow() const { return m_newRow; }
    bool HasNewRow() const { return m_newRow >= 0; }
    bool NewRowTouched() const { return m_newRow >= 0 && m_newTouched; }
    // The row of the list a row of the view shows, -1 for the new row; and back.
    int ListRow(int viewRow) const;
    int ViewRow(int listRow) const;

    // Shows a new, empty row at the view's row (0 to rowCount()); an earlier new row is dropped
    // first when untouched, committed when typed into (and nothing is added when that is refused:
    // the refusal is thrown). Then CheckNewRow may refuse the new row.
    void AddNewRow(int viewRow);
    // Drops the new row, if any.
    void DropNewRow();
    // Commits a typed new row into the list, drops an untouched one. Throws the list's refusal,
    // the row then staying as it was.
    void CommitNewRow();
    // Writes a cell's text: into the new row (checked first by CheckNewCell), or into the list.
    // Throws the refusal; the cell keeps its earlier value.
    void WriteCell(const QModelIndex& index, const QString& text);
    // Removes a row: the new row is dropped, a row of the list removed from it.
    void RemoveViewRow(int viewRow);
    // The row a view stands on, which the row titles point at, with "I" while its cell holds
    // typed text; the new row's title is "*".
    void SetCursorRow(int viewRow, bool typing);

    // Appends a row of the list holding text in the given column, as if typed into a new row at
    // the end (the new row, if any, is committed or dropped first). Throws the refusal.
    void AppendText(int column, const QString& text);

signals:
    // After the new row appeared, went or was committed.
    void NewRowChanged();

protected:
    // Set by the derived model's constructor.
    void SetColumns(std::vector<Column> columns) { m_columns = std::move(columns); }

    // The list, through the derived model.
    virtual int ListCount() const = 0;
    virtual QString ListText(int listRow, int column) const = 0;
    // Writes a cell of a row of the list; throws a refusal.
    virtual void SetListText(int listRow, int column, const QString& text) = 0;
    // Checks a cell typed into the new row; throws a refusal. Accepts everything by default.
    virtual void CheckNewCell(int column, const QString& text);
    // Checks that a new row may be begun at all, before it shows; throws a refusal. Accepts
    // by default.
    virtual void CheckNewRow();
    // Inserts a row holding the cells' texts (one per column, an untyped cell empty) into the
    // list at listRow; throws a refusal.
    virtual void InsertListRow(int listRow, const std::vector<QString>& cells) = 0;
    virtual void RemoveListRow(int listRow) = 0;

    // The list's changes, relayed.
    void RowsChanging(const document::RowChange& change) override;
    void RowsChanged(const document::RowChange& change) override;

private:
    void EndNewRow();

    std::vector<Column> m_columns;
    base::Prompter* m_prompt = nullptr;
    int m_newRow = -1;
    bool m_newTouched = false;
    std::vector<QString> m_newCells;
    bool m_committing = false;
    bool m_absorbing = false; // the commit's insertion takes the new row's place
    bool m_resetting = false;
    QPersistentModelIndex m_cursor;
    bool m_typing = false;
};

// The model of one list of rows of type Row: it listens to the list while it lives.
template <class Row> class RowListModelOf : public RowListModel {
public:
    explicit RowListModelOf(document::RowList<Row>& list, QObject* parent = nullptr)
        : RowListModel(parent)
        , m_list(list)
    {
        m_list.AddListener(this);
    }
    ~RowListModelOf() override { m_list.RemoveListener(this); }

    document::RowList<Row>& List() const { return m_list; }

protected:
    int ListCount() const override { return m_list.Count(); }

private:
    document::RowList<Row>& m_list;
};

} // namespace tallivoranda::ui
