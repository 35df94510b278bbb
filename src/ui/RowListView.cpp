/*
 * Provides an in-place editing table view over a RowListModel, with a delegate that builds each
 * cell's editor and reports its creation, changes and release to the view. The view tracks at most
 * one open editor (m_editor, m_editorIndex) and whether it holds typed text (m_dirty). It writes
 * that text itself through TryWriteEditor, which calls the model's WriteCell inside RunShowing, so
 * a refusal is shown and the editor stays open. Every way of changing rows (arrow keys, Tab, mouse
 * clicks) passes through LeaveRow, which writes the cell and then commits or drops the model's new
 * row before the cursor moves.
 */
#include "ui/RowListView.h"

#include "base/Platform.h"
#include "ui/CharacterLimit.h"
#include "ui/GridHeaders.h"
#include "ui/ShowErrors.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace tallivoranda::ui {

namespace {

// DoubleClicked is not among these triggers, so a double click opens no editor and only raises
// DblClick; SelectedClicked opens one on a second click into the current cell.
const QAbstractItemView::EditTriggers EditingTriggers = QAbstractItemView::AnyKeyPressed
    | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked;

} // namespace

// The cell editor: a line edit limited to the column's size in characters, or a drop-down list of
// the column's choices in a choice column. It tells the view of every change the user makes, stays
// open when the focus leaves it (its text is written when the row is left or the edit finished) and
// hands Enter, Escape and Ctrl+Delete to the view.
class RowListDelegate final : public QStyledItemDelegate {
public:
    explicit RowListDelegate(RowListView& view)
        : QStyledItemDelegate(&view)
        , m_view(view)
    {
    }

    // Returns no editor at all while the view has no model; a column beyond Columns() gets a plain
    // line edit.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        RowListModel* model = m_view.ListModel();
        if (!model)
            return nullptr;
        const auto& columns = model->Columns();
        const auto column = static_cast<std::size_t>(index.column());
        if (column < columns.size() && columns[column].Choice) {
            auto* box = new QComboBox(parent);
            box->setFrame(false);
            box->addItems(model->ChoiceItems(index.column()));
            // Programmatic index changes are silenced in setEditorData, so only the user's picks
            // reach EditorChanged and mark the editor dirty.
            connect(box, &QComboBox::currentIndexChanged, &m_view,
                [this, box] { m_view.EditorChanged(box); });
            // Registering the editor also clears m_dirty and m_commitFailed, so a new editor never
            // inherits the previous one's state.
            m_view.EditorCreated(box, index);
            return box;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // A MaxLength of 0 adds no validator, leaving the length unlimited.
        if (column < columns.size() && columns[column].MaxLength > 0)
            edit->setValidator(new CharacterLimit(columns[column].MaxLength, edit));
        // textEdited fires only on user input, not on setText in setEditorData, so loading a value
        // never counts as typing.
        connect(
            edit, &QLineEdit::textEdited, &m_view, [this, edit] { m_view.EditorChanged(edit); });
        m_view.EditorCreated(edit, index);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // What the user typed wins over a repaint of the row underneath.
        if (m_view.EditorIsModified(editor))
            return;
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(index.data(Qt::EditRole).toString());
            // Selecting all lets the user's typing replace the whole old value instead of adding
            // to it.
            edit->selectAll();
        } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QSignalBlocker quiet(box);
            // findText gives -1 for a value not among the items, which leaves no item chosen.
            box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
        }
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override
    {
        // The view writes its editor itself, so that a refused value keeps the editor open.
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The view forgets the editor, updates the row titles and emits EditingChanged before the
        // base class deletes the widget.
        m_view.EditorReleased(editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!editor || editor != m_view.m_editor)
            return QStyledItemDelegate::eventFilter(object, event);
        // Returning false without passing the event on skips the base filter's commit-and-close on
        // focus loss, so the editor stays open.
        if (event->type() == QEvent::FocusOut)
            return false;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            // Consumed here so the base filter neither commits nor closes; PostRow does both in
            // its own order.
            case Qt::Key_Enter:
            case Qt::Key_Return:
                m_view.PostRow();
                return true;
            case Qt::Key_Escape:
                m_view.CancelRow();
                return true;
            case Qt::Key_Delete:
                if (key->modifiers() & Qt::ControlModifier) {
                    m_view.DeleteRow();
                    return true;
                }
                // A plain Delete is left to the editor for deleting text.
                break;
            default:
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    RowListView& m_view;
};

RowListView::RowListView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new RowListDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves between cells; moveCursor makes a Tab past the last cell leave the row like any
    // other row change.
    setTabKeyNavigation(true);
    setEditTriggers(EditingTriggers);

    StyleGridHeaders(*this);
}

void RowListView::SetListModel(RowListModel* model)
{
    // Drops every connection from the old model to this view so that its signals stop arriving.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    if (!model)
        return;
    const auto& columns = model->Columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        setColumnWidth(static_cast<int>(c), columns[c].Width);
    connect(model, &RowListModel::NewRowChanged, this, &RowListView::EditingChanged);
    // Without this, destroying the focused editor would move the focus to the next control of the
    // window. m_dirty is cleared because the cell it belonged to is gone.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The editor goes with the rows; the focus must not go to the next window control.
        QWidget* focus = QApplication::focusWidget();
        if (m_editor && (focus == m_editor || m_editor->isAncestorOf(focus)))
            setFocus(Qt::OtherFocusReason);
        m_dirty = false;
    });
    // Only a removal covering the editor's own row moves the focus back to the view.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) {
            QWidget* focus = QApplication::focusWidget();
            if (m_editor && m_editorIndex.row() >= first && m_editorIndex.row() <= last
                && (focus == m_editor || m_editor->isAncestorOf(focus)))
                setFocus(Qt::OtherFocusReason);
        });
}

QLineEdit* RowListView::Editor() const
{
    // A choice column's combo box gives nullptr here.
    return qobject_cast<QLineEdit*>(m_editor.data());
}

bool RowListView::RunShowing(const std::function<void()>& operation)
{
    // Without a model no prompt is passed; every caller takes the result as whether the operation
    // succeeded.
    return RunShowingErrors(m_model ? m_model->ErrorPrompt() : nullptr, operation);
}

int RowListView::CurrentColumn() const
{
    const QModelIndex current = currentIndex();
    // Without a current index the last valid column is used; an out-of-range or hidden column
    // falls back to 0, e.g. a remembered column 3 in a two-column model gives 0.
    const int column = current.isValid() ? current.column() : m_column;
    if (m_model && column < m_model->columnCount() && !isColumnHidden(column))
        return column;
    return 0;
}

// ---- the editor

void RowListView::MarkCursor()
{
    // An invalid current index passes row -1.
    if (m_model)
        m_model->SetCursorRow(currentIndex().row(), EditorModified());
}

void RowListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_column = current.column();
    MarkCursor();
}

void RowListView::EditorCreated(QWidget* editor, const QModelIndex& index)
{
    m_editor = editor;
    m_editorIndex = index;
    m_dirty = false;
    m_commitFailed = false;
}

void RowListView::EditorReleased(QWidget* editor)
{
    // Releases of other or already forgotten editors are ignored.
    if (editor != m_editor)
        return;
    m_editor = nullptr;
    m_dirty = false;
    m_commitFailed = false;
    MarkCursor();
    emit EditingChanged();
}

void RowListView::EditorChanged(QWidget* editor)
{
    if (editor != m_editor)
        return;
    const bool was = m_dirty;
    m_dirty = true;
    // Only the first change of an editor updates the titles and emits EditingChanged, so further
    // keystrokes emit nothing.
    if (!was) {
        MarkCursor();
        emit EditingChanged();
    }
}

bool RowListView::TryWriteEditor()
{
    // Nothing to write counts as success.
    if (!m_editor || !m_dirty || !m_editorIndex.isValid() || !m_model)
        return true;
    QString text;
    if (const auto* line = qobject_cast<QLineEdit*>(m_editor.data()))
        text = line->text();
    else if (const auto* box = qobject_cast<QComboBox*>(m_editor.data()))
        text = box->currentText();
    else
        return true;
    // Index and editor are copied because the write, or the message box showing its refusal, may
    // change rows or destroy the editor; the QPointer then reads null.
    const QModelIndex index = m_editorIndex;
    QPointer<QWidget> editor = m_editor;
    // Cleared before the write so the editor does not count as modified while the model reports
    // the change; on refusal it is set again.
    m_dirty = false;
    if (RunShowing([&] { m_model->WriteCell(index, text); })) {
        MarkCursor();
        return true;
    }
    // The editor is restored only if it is still the one that was written.
    if (editor && editor == m_editor) {
        m_dirty = true;
        editor->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void RowListView::CloseEditorQuietly()
{
    if (!m_editor)
        return;
    // Dirty and failed flags are cleared first, so nothing is written and the closeEditor override
    // does not keep the editor open; the base class is called directly.
    QWidget* editor = m_editor;
    m_dirty = false;
    m_commitFailed = false;
    // The editor may hold the window's focus without having it: after a refusal's message box
    // the window is active again only later. The keys go on to the view either way.
    const QWidget* focus = window()->focusWidget();
    const bool editorFocused = focus && (focus == editor || editor->isAncestorOf(focus));
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (editorFocused)
        setFocus(Qt::OtherFocusReason);
}

// Reached when Qt ends an edit itself; a refusal is remembered for the closeEditor call that
// follows.
void RowListView::commitData(QWidget* editor)
{
    if (editor != m_editor) {
        QTableView::commitData(editor);
        return;
    }
    if (!TryWriteEditor())
        m_commitFailed = true;
}

void RowListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_editor && m_commitFailed) {
        // The value was refused: the editor stays where it is.
        m_commitFailed = false;
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

bool RowListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The only case handled here is a key typed into an empty view with no current cell;
    // everything else goes to the base class.
    if (!m_model || trigger != AnyKeyPressed || m_editor || state() == EditingState
        || index.isValid() || m_model->rowCount() > 0)
        return QTableView::edit(index, trigger, event);
    // Typing into an empty view starts its first row.
    if (!RunShowing([this] { m_model->AddNewRow(0); }))
        return true;
    // E.g. typing "a" into an empty view adds new row 0 and opens its editor in CurrentColumn()
    // with that key event.
    const QModelIndex target = m_model->index(0, CurrentColumn());
    setCurrentIndex(target);
    return QTableView::edit(target, trigger, event);
}

// ---- commands

bool RowListView::PostRow()
{
    // The cell is written first so that the committed row holds the typed text.
    if (!TryWriteEditor())
        return false;
    CloseEditorQuietly();
    if (!m_model || !m_model->HasNewRow())
        return true;
    // Taken before the commit because NewRow() reads -1 afterwards.
    const int row = m_model->NewRow();
    const int column = CurrentColumn();
    if (!RunShowing([this] { m_model->CommitNewRow(); }))
        return false;
    // An untouched new row is dropped rather than committed, e.g. an empty new row 5 of 6 leaves 5
    // rows and the cursor is not set.
    if (row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, column));
    return true;
}

void RowListView::CancelRow()
{
    // Closing without writing discards the typed text.
    CloseEditorQuietly();
    if (m_model)
        m_model->DropNewRow();
}

void RowListView::InsertRow()
{
    if (!m_model || !TryWriteEditor())
        return;
    CloseEditorQuietly();
    const QModelIndex current = currentIndex();
    const int column = CurrentColumn();
    int row = current.isValid() ? current.row() : 0;
    if (!RunShowing([this, &row] {
            m_model->AddNewRow(row);
            // Read back because adding may first drop or commit an earlier new row, which can
            // shift where the new one lands.
            row = m_model->NewRow();
        }))
        return;
    setCurrentIndex(m_model->index(row, column));
}

void RowListView::DeleteRow()
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    Prompter* prompt = m_model->ErrorPrompt();
    // Without a prompt the row is deleted without asking.
    if (prompt && !prompt->ConfirmOkCancel(tr("Delete record?").toStdString()))
        return;
    CloseEditorQuietly();
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = CurrentColumn();
    // A refused removal is only shown; the cursor is still placed below.
    RunShowing([this, row] { m_model->RemoveViewRow(row); });
    const int rows = m_model->rowCount();
    // Clamped to the last row, e.g. deleting row 4 of 5 puts the cursor on row 3.
    if (rows > 0)
        setCurrentIndex(m_model->index(std::min(row, rows - 1), column));
}

// ---- moving between rows

int RowListView::LeaveRow(int target)
{
    if (!TryWriteEditor())
        return -1;
    const QModelIndex current = currentIndex();
    // Staying on the same row, or having no current row, commits nothing.
    if (!m_model || !current.isValid() || current.row() == target)
        return target;
    CloseEditorQuietly();
    if (!m_model->HasNewRow() || m_model->NewRow() != current.row())
        return target;
    const int newRow = m_model->NewRow();
    // Read before the commit, which ends the new row.
    const bool touched = m_model->NewRowTouched();
    if (!RunShowing([this] { m_model->CommitNewRow(); }))
        return -1;
    // The rows below a dropped new row move up into its place.
    if (!touched && target > newRow)
        --target;
    // E.g. an untouched new row 2 left for row 5 is dropped, and the target becomes row 4.
    return target;
}

QModelIndex RowListView::MoveRows(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int column = CurrentColumn();
    const int row = current.isValid() ? current.row() : -1;
    // -1 when the model has no rows.
    const int last = m_model->rowCount() - 1;
    // Typed text first, so that an untouched new row is told from one typed into.
    if (!TryWriteEditor())
        return current;
    const bool onNewRow = m_model->HasNewRow() && m_model->NewRow() == row;
    const bool untouchedNew = onNewRow && !m_model->NewRowTouched();
    int target = row;
    switch (action) {
    case MoveDown:
        if (untouchedNew) {
            // At the end it stays, the only new row; elsewhere the row below comes up into its
            // place.
            if (row == last)
                return current;
            CloseEditorQuietly();
            m_model->DropNewRow();
            // The same view row now shows the row that was below the dropped one.
            return m_model->index(row, column);
        }
        // Also reached on a typed new row at the end: AddNewRow commits it before adding the next.
        if (row >= last) {
            CloseEditorQuietly();
            int added = -1;
            if (!RunShowing([this, &added] {
                    m_model->AddNewRow(m_model->rowCount());
                    added = m_model->NewRow();
                }))
                return currentIndex();
            return m_model->index(added, column);
        }
        target = row + 1;
        break;
    case MoveUp:
        // Up on row 0 stays on row 0, returned unchanged below.
        target = std::max(row - 1, 0);
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = last;
        break;
    default: {
        // Page Up and Page Down take only their target row from the base class; the column stays
        // CurrentColumn().
        const QModelIndex moved = QTableView::moveCursor(action, modifiers);
        if (!moved.isValid())
            return moved;
        target = moved.row();
        break;
    }
    }
    if (target == row)
        return current;
    target = LeaveRow(target);
    if (target < 0)
        return currentIndex();
    return m_model->index(target, column);
}

QModelIndex RowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!m_model)
        return QTableView::moveCursor(action, modifiers);
    // Home and End without Ctrl stay within the row and go to the base class.
    const bool rowAction = action == MoveUp || action == MoveDown || action == MovePageUp
        || action == MovePageDown
        || ((action == MoveHome || action == MoveEnd) && (modifiers & Qt::ControlModifier));
    if (rowAction)
        return MoveRows(action, modifiers);
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    if (target.isValid() && current.isValid() && target.row() != current.row()) {
        // Tab past the end of a row goes on to the next row.
        const int row = LeaveRow(target.row());
        return row < 0 ? currentIndex() : m_model->index(row, target.column());
    }
    // Within the row, moving to another cell writes the editor first; a refusal keeps the cursor
    // where it is.
    if (m_editor && target != m_editorIndex && !TryWriteEditor())
        return current;
    return target;
}

void RowListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const QModelIndex current = currentIndex();
    if (!m_model || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A click elsewhere first writes the open editor; a refusal swallows the click.
    if (m_editor && index != m_editorIndex && !TryWriteEditor()) {
        event->accept();
        return;
    }
    if (current.isValid() && index.row() != current.row()) {
        const int target = LeaveRow(index.row());
        if (target < 0) {
            event->accept();
            return;
        }
        // E.g. clicking row 6 while an untouched new row 3 is left drops it; the clicked record is
        // now row 5, so the cursor is set there directly instead of letting the base class select
        // row 6.
        if (target != index.row()) {
            setCurrentIndex(m_model->index(target, index.column()));
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void RowListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Emitted after the base handling, for every double click.
    emit DblClick();
}

void RowListView::keyPressEvent(QKeyEvent* event)
{
    if (!m_model) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The keypad flag is removed so keypad Enter, Insert and Delete act like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (modifiers == Qt::NoModifier) {
            InsertRow();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (modifiers == Qt::ControlModifier) {
            DeleteRow();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // With nothing pending, Enter opens the current cell's editor instead.
        if (m_editor || m_model->HasNewRow())
            PostRow();
        else if (currentIndex().isValid())
            edit(currentIndex(), EditKeyPressed, event);
        // Enter is always consumed, so it never reaches the base class.
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_editor || m_model->HasNewRow()) {
            CancelRow();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tallivoranda::ui
