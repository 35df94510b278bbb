#pragma once

#include "ui/RowListModel.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>

class QLineEdit;

namespace tallivoranda::ui {

// The table view of a detail editor over a RowListModel. Cells edit in place:
// - the first keystroke opens the cell's editor; the typed text is written to the list when the
//   cell or the row is left, on Enter, and when the window finishes the edit; a refused value
//   keeps the editor open on it;
// - Enter writes the cell and commits a new row, Escape drops the typed text (and a new row);
// - the down arrow on the last row adds a new row below it (not a second one while the new row
//   is untouched), Insert adds one at the current row, and typing into an empty view starts the
//   first; a new row left untouched goes, a typed one is committed into the list when it is left;
// - Ctrl+Delete asks "Delete record?" and deletes the current row.
// Refusals of the list are shown through the model's error prompt; the silent abort shows
// nothing.
class RowListView : public QTableView {
    Q_OBJECT

public:
    explicit RowListView(QWidget* parent = nullptr);

    void SetListModel(RowListModel* model);
    RowListModel* ListModel() const { return m_model; }

    // The open cell editor, or nullptr; and whether it holds text the list does not have yet.
    QLineEdit* Editor() const;
    // The open cell editor whatever its kind (a drop-down list in a choice column), or nullptr.
    QWidget* CellEditor() const { return m_editor; }
    bool EditorModified() const { return m_editor && m_dirty; }

    // The commands of the keys and of the editor's buttons.
    void InsertRow();
    void DeleteRow();
    // Writes the typed cell and commits the new row; false (the refusal shown) when refused.
    bool PostRow();
    void CancelRow();

    using QTableView::edit;

signals:
    // A double click anywhere in the view.
    void DblClick();
    // The typed cell or the new row came or went: what the Post and Cancel buttons follow.
    void EditingChanged();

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
    friend class RowListDelegate;

    // Called by the delegate.
    void EditorCreated(QWidget* editor, const QModelIndex& index);
    void EditorReleased(QWidget* editor);
    void EditorChanged(QWidget* editor);
    bool EditorIsModified(const QWidget* editor) const { return editor == m_editor && m_dirty; }

    // Writes the editor's typed text into the model; false (the refusal shown, the editor
    // focused) when refused.
    bool TryWriteEditor();
    void CloseEditorQuietly();
    int CurrentColumn() const;
    // Leaves the current row for the view's row target: the typed cell is written, a new row
    // committed or dropped. The row target has then (the rows below a dropped new row move up),
    // or -1 when the row may not be left.
    int LeaveRow(int target);
    QModelIndex MoveRows(CursorAction action, Qt::KeyboardModifiers modifiers);
    bool RunShowing(const std::function<void()>& operation);
    // The row titles follow the current row and whether its cell holds typed text.
    void MarkCursor();

    RowListModel* m_model = nullptr;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editorIndex;
    bool m_dirty = false;
    bool m_commitFailed = false;
    int m_column = 0;
};

} // namespace tallivoranda::ui
