#pragma once

#include "ui/DataSetModel.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

namespace tallivoranda::ui {

class TDBGridDelegate;

// A data-aware grid over one in-memory table. The table's cursor is the grid's current row and
// every move goes through the table, so its events run and a pending edit is finished (posted
// when modified, else cancelled) whenever the row is left. Cells edit in place through the
// table's own cycle:
// - the first keystroke that changes a cell puts the table into edit mode; the typed text is
//   written to the field when the cell is left, on Enter or when the table finishes the edit
//   (its Post, a navigator button, a window's OK); a value the field refuses keeps the editor
//   open;
// - Enter posts, Escape cancels; the down arrow on the last row appends a record (not a second
//   one while the new row is untouched) and Insert inserts one; leaving an untouched new row
//   drops it; Ctrl+Delete asks "Delete record?" and deletes;
// - lookup columns choose from a drop-down list of the lookup table's names.
// Typing into an empty grid appends its first record. Errors of the table are shown through
// the prompt's error box; the silent abort shows nothing.
class TDBGrid : public QTableView {
    Q_OBJECT

public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    void SetDataSource(TDataSource* source);
    void SetDataSet(TMemDataSet* dataSet);
    TMemDataSet* DataSet() const { return m_model->DataSet(); }
    TDataSetModel* Model() const { return m_model; }

    // Columns, titles and widths; without them every visible field is a column.
    void SetColumns(std::vector<TDBColumn> columns);

    // A read-only grid only browses: no editor, no insertion or deletion from the keyboard.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return m_model->ReadOnly(); }
    // The current cell's editor is shown at once, without a keystroke.
    void SetAlwaysShowEditor(bool always);
    bool AlwaysShowEditor() const { return m_alwaysShowEditor; }
    // Whether Ctrl+Delete asks before deleting (on by default).
    void SetConfirmDelete(bool confirm) { m_confirmDelete = confirm; }

    using QTableView::edit;

    // The keyboard commands, for code.
    void InsertRecord();
    void DeleteRecord();

    // The open cell editor (a QLineEdit, or a QComboBox in a lookup column), or nullptr.
    QWidget* Editor() const { return m_editor.data(); }
    // True while the editor holds text the field does not have yet.
    bool EditorModified() const { return m_editor && m_dirty; }

signals:
    // A double click anywhere in the grid.
    void DblClick();
    // A click on the title of a column.
    void TitleClick(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class TDBGridDelegate;

    // Called by the delegate.
    void EditorCreated(QWidget* editor, const QModelIndex& index, std::vector<TVariant> keys);
    void EditorReleased(QWidget* editor);
    void EditorChanged(QWidget* editor);
    void EditorEnter();
    void EditorEscape();
    bool EditorIsModified(const QWidget* editor) const { return editor == m_editor && m_dirty; }
    const std::vector<TVariant>& LookupKeys() const { return m_lookupKeys; }

    // Writes the editor's pending text into the field; throws what the field throws.
    void WriteEditor();
    // The same, showing a refusal; false when refused (the editor then keeps the focus).
    bool TryWriteEditor();
    void CloseEditorQuietly();
    bool CanInsert() const;
    bool Editing() const;
    int CurrentColumn() const;
    QModelIndex Navigate(const std::function<void(TMemDataSet&)>& move, int column);
    QModelIndex MoveRows(CursorAction action, Qt::KeyboardModifiers modifiers);

    void ShowTableCursor(int row);
    void FollowView();
    void TableStateChanged();
    void SourceSwitched(bool enabled);
    void ApplyColumnWidths();
    void UpdateEditTriggers();

    TDataSetModel* m_model;
    TDBGridDelegate* m_delegate;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editorIndex;
    std::vector<TVariant> m_lookupKeys;
    bool m_dirty = false;
    bool m_commitFailed = false;
    bool m_alwaysShowEditor = false;
    bool m_confirmDelete = true;
    bool m_applyingWidths = false;
    bool m_followPending = false;
    bool m_focusOnAttach = false;
    int m_column = 0;
};

} // namespace tallivoranda::ui
