/*
 * A QTableView bound to an in-memory data set through a TDataSetModel, where the data set's record
 * cursor and its edit and insert states drive the view. Keys and clicks that change the row go
 * through Navigate: it writes any pending editor text, moves the data set, and the model reports
 * the new row back to ShowTableCursor. Editor text is written on commit, on leaving the cell and
 * through the link's OnUpdateRecord; a refused write keeps the editor open. m_editor,
 * m_editorIndex, m_dirty and m_commitFailed are the state shared by the delegate's callbacks and
 * the view's overrides.
 */
#include "ui/DBGrid.h"

#include "base/Platform.h"
#include "ui/DBGridDelegate.h"
#include "ui/QtConvert.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tallivoranda::ui {

namespace {

constexpr const char* DeleteRecordQuestion = "Delete record?";

// Double clicks are not among these triggers: a double click only emits DblClick.
const QAbstractItemView::EditTriggers EditingTriggers = QAbstractItemView::AnyKeyPressed
    | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked;

} // namespace

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new TDataSetModel(this))
    , m_delegate(new TDBGridDelegate(*this))
{
    // The delegate is built with a reference to this grid, so it is created here, after the grid
    // itself.
    setItemDelegate(m_delegate);
    setModel(m_model);
    // One cell is selected at a time; the data set's cursor decides the row.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    UpdateEditTriggers();

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* indicator = verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font height plus 6 pixels tall, and the indicator column is at least two M's
    // wide.
    indicator->setDefaultSectionSize(fontMetrics().height() + 6);
    indicator->setDefaultAlignment(Qt::AlignCenter);
    indicator->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    indicator->setHighlightSections(false);

    connect(m_model, &TDataSetModel::CurrentRowChanged, this, &TDBGrid::ShowTableCursor);
    connect(m_model, &TDataSetModel::StateChanged, this, &TDBGrid::TableStateChanged);
    connect(m_model, &TDataSetModel::ColumnsChanged, this, &TDBGrid::ApplyColumnWidths);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The editor goes with the rows; the focus must not go to the next window control.
        QWidget* focus = QApplication::focusWidget();
        if (m_editor && (focus == m_editor || m_editor->isAncestorOf(focus)))
            setFocus(Qt::OtherFocusReason);
    });
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) {
            // The same for an editor on a row that goes.
            QWidget* focus = QApplication::focusWidget();
            if (m_editor && m_editorIndex.row() >= first && m_editorIndex.row() <= last
                && (focus == m_editor || m_editor->isAncestorOf(focus)))
                setFocus(Qt::OtherFocusReason);
        });
    // After a reset no editor of the old rows remains in use, so the editor pointer and its flags
    // are cleared.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_editor = nullptr;
        m_dirty = false;
        m_commitFailed = false;
    });
    connect(titles, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Widths the grid sets itself are not written back as if the user had dragged them.
        if (!m_applyingWidths)
            m_model->SetColumnWidth(column, size);
    });
    connect(titles, &QHeaderView::sectionClicked, this, &TDBGrid::TitleClick);

    // The link's OnUpdateRecord writes pending editor text into the record; the destructor clears
    // it, so the link never calls into a grid being destroyed.
    m_model->Link().OnUpdateRecord = [this] { WriteEditor(); };
    connect(&m_model->Link(), &TDataLink::SourceSwitched, this, &TDBGrid::SourceSwitched);
}

TDBGrid::~TDBGrid()
{
    m_model->Link().OnUpdateRecord = nullptr;
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    m_model->SetDataSource(source);
}

void TDBGrid::SetDataSet(TMemDataSet* dataSet)
{
    m_model->SetDataSet(dataSet);
}

void TDBGrid::SetColumns(std::vector<TDBColumn> columns)
{
    m_model->SetColumns(std::move(columns));
}

void TDBGrid::SetReadOnly(bool readOnly)
{
    // An open editor is dropped unwritten before the mode changes.
    CloseEditorQuietly();
    m_model->SetReadOnly(readOnly);
    UpdateEditTriggers();
}

void TDBGrid::SetAlwaysShowEditor(bool always)
{
    m_alwaysShowEditor = always;
    UpdateEditTriggers();
    // Turning the editor on for a visible grid with a current cell opens it at once.
    if (always && currentIndex().isValid() && isVisible())
        edit(currentIndex());
}

void TDBGrid::UpdateEditTriggers()
{
    // CurrentChanged is added only for the always-shown editor, so moving to another cell opens
    // its editor.
    if (ReadOnly())
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (m_alwaysShowEditor)
        setEditTriggers(EditingTriggers | QAbstractItemView::CurrentChanged);
    else
        setEditTriggers(EditingTriggers);
}

// ---- state

bool TDBGrid::Editing() const
{
    const TMemDataSet* dataSet = DataSet();
    if (!dataSet)
        return false;
    const TDataSetState state = dataSet->State();
    // Only Edit and Insert count as editing; a grid with no data set is never editing.
    return state == TDataSetState::Edit || state == TDataSetState::Insert;
}

bool TDBGrid::CanInsert() const
{
    return m_model->Link().Active() && !ReadOnly();
}

int TDBGrid::CurrentColumn() const
{
    const QModelIndex current = currentIndex();
    // With no current cell the last remembered column is used; a hidden or out-of-range column
    // falls back to 0.
    const int column = current.isValid() ? current.column() : m_column;
    if (column < m_model->columnCount() && !isColumnHidden(column))
        return column;
    return 0;
}

// ---- the editor

void TDBGrid::EditorCreated(QWidget* editor, const QModelIndex& index, std::vector<TVariant> keys)
{
    // The lookup keys are in the combo's item order, and WriteEditor maps the chosen item to one
    // of them.
    m_editor = editor;
    m_editorIndex = index;
    m_lookupKeys = std::move(keys);
    m_dirty = false;
    m_commitFailed = false;
}

void TDBGrid::EditorReleased(QWidget* editor)
{
    // A release of an editor that has already been replaced changes nothing.
    if (editor != m_editor)
        return;
    m_editor = nullptr;
    m_dirty = false;
    m_commitFailed = false;
}

void TDBGrid::EditorChanged(QWidget* editor)
{
    if (editor != m_editor || !m_editorIndex.isValid())
        return;
    m_dirty = true;
    if (Editing())
        return;
    // The first change the user makes puts the table into edit mode.
    const int row = m_editorIndex.row();
    const bool ok = RunShowingErrors(ErrorPromptOf(DataSet()), [this, row] {
        TMemDataSet& dataSet = *DataSet();
        // RecNo counts from 1 and view rows from 0, so view row 2 is record 3.
        if (dataSet.RecNo() != row + 1)
            dataSet.SetRecNo(row + 1);
        dataSet.Edit();
    });
    // If Edit is refused, the editor is loaded again from the model, so it no longer shows text
    // that could not be kept.
    if (!ok && m_editor) {
        m_dirty = false;
        m_delegate->setEditorData(m_editor, m_editorIndex);
    }
}

void TDBGrid::WriteEditor()
{
    if (!m_editor || !m_dirty || !m_editorIndex.isValid())
        return;
    const QModelIndex index = m_editorIndex;
    // A QPointer, because writing can reset the model and so delete the editor.
    QPointer<QWidget> editor = m_editor;
    // m_dirty is cleared before the write so a call made during the write finds nothing to write;
    // if the write throws, it is set again and the text stays pending.
    m_dirty = false;
    try {
        if (auto* combo = qobject_cast<QComboBox*>(editor.data())) {
            const int item = combo->currentIndex();
            // An item outside the keys, such as -1 for no choice, writes an empty variant.
            const bool chosen = item >= 0 && item < static_cast<int>(m_lookupKeys.size());
            m_model->WriteLookupKey(index, chosen ? m_lookupKeys[item] : TVariant {});
        } else if (auto* line = qobject_cast<QLineEdit*>(editor.data())) {
            m_model->WriteCell(index, line->text());
        }
    } catch (...) {
        if (editor && editor == m_editor)
            m_dirty = true;
        throw;
    }
}

bool TDBGrid::TryWriteEditor()
{
    // A refused write has been shown as an error; focus then returns to the editor so the user can
    // correct it.
    if (RunShowingErrors(ErrorPromptOf(DataSet()), [this] { WriteEditor(); }))
        return true;
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
    return false;
}

void TDBGrid::CloseEditorQuietly()
{
    if (!m_editor)
        return;
    QWidget* editor = m_editor;
    m_dirty = false;
    m_commitFailed = false;
    // The base closeEditor is called, not the override, so a failed-commit flag cannot keep the
    // editor open; NoHint asks for no move to another cell.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TDBGrid::EditorEnter()
{
    // A refused write stops Enter before the editor closes or the record is posted.
    if (!TryWriteEditor())
        return;
    CloseEditorQuietly();
    if (Editing())
        RunShowingErrors(ErrorPromptOf(DataSet()), [this] { DataSet()->Post(); });
}

void TDBGrid::EditorEscape()
{
    // Escape closes without writing and cancels the whole record edit, not just the cell.
    CloseEditorQuietly();
    if (Editing())
        RunShowingErrors(ErrorPromptOf(DataSet()), [this] { DataSet()->Cancel(); });
}

void TDBGrid::commitData(QWidget* editor)
{
    // Editors the grid does not track are committed the usual way.
    if (editor != m_editor) {
        QTableView::commitData(editor);
        return;
    }
    if (!TryWriteEditor())
        m_commitFailed = true;
}

void TDBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_editor && m_commitFailed) {
        // The value was refused: the editor stays where it is.
        m_commitFailed = false;
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

bool TDBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only an edit started by a typed key gets this handling; other triggers, an already open
    // editor, or a grid that is read-only or unlinked go the base way.
    if (trigger != AnyKeyPressed || !(editTriggers() & AnyKeyPressed) || m_editor
        || state() == EditingState || !CanInsert())
        return QTableView::edit(index, trigger, event);
    QModelIndex target = index;
    if (!target.isValid() && m_model->rowCount() == 0) {
        // Typing into an empty grid starts its first record.
        if (!RunShowingErrors(ErrorPromptOf(DataSet()), [this] { DataSet()->Append(); }))
            return true;
        // After Append the model's current row is the new record, and the editor opens there in
        // the remembered column.
        target = m_model->index(m_model->CurrentRow(), CurrentColumn());
        setCurrentIndex(target);
    }
    if (!target.isValid() || !(m_model->flags(target) & Qt::ItemIsEditable))
        return QTableView::edit(target, trigger, event);
    // The keystroke changes the cell: the table enters edit mode before the editor opens.
    const int row = target.row();
    if (!RunShowingErrors(ErrorPromptOf(DataSet()), [this, row] {
            TMemDataSet& dataSet = *DataSet();
            if (dataSet.RecNo() != row + 1)
                dataSet.SetRecNo(row + 1);
            dataSet.Edit();
        }))
        return true;
    // The editor opens on the cursor's row as the model reports it after Edit, not on the original
    // index.
    return QTableView::edit(m_model->index(m_model->CurrentRow(), target.column()), trigger, event);
}

// ---- moving between rows

QModelIndex TDBGrid::Navigate(const std::function<void(TMemDataSet&)>& move, int column)
{
    if (!TryWriteEditor())
        return currentIndex();
    CloseEditorQuietly();
    // A refused move leaves the cursor where it was, and the index of that row is what the view
    // moves to.
    RunShowingErrors(ErrorPromptOf(DataSet()), [this, &move] { move(*DataSet()); });
    const int row = m_model->CurrentRow();
    return row >= 0 ? m_model->index(row, column) : QModelIndex();
}

QModelIndex TDBGrid::MoveRows(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    TMemDataSet& dataSet = *DataSet();
    const int column = CurrentColumn();
    const int row = m_model->CurrentRow();
    const int last = m_model->rowCount() - 1;
    // Pending text first, so that an untouched new row is told from one typed into.
    if (!TryWriteEditor())
        return currentIndex();
    // untouchedInsert means a row was inserted but nothing was typed; appended means that row lies
    // past the last stored record, for example RecNo 5 with RecordCount 4.
    const bool untouchedInsert = dataSet.State() == TDataSetState::Insert && !dataSet.Modified();
    const bool appended = untouchedInsert && dataSet.RecNo() > dataSet.RecordCount();
    switch (action) {
    case MoveDown:
        if (untouchedInsert) {
            // Dropping the new row brings the row below it up into its place.
            if (appended)
                return currentIndex();
            return Navigate([](TMemDataSet& ds) { ds.Cancel(); }, column);
        }
        // Down from the last row appends a record when inserting is allowed, and otherwise stays.
        if (row >= last) {
            if (!CanInsert())
                return currentIndex();
            return Navigate([](TMemDataSet& ds) { ds.Append(); }, column);
        }
        return Navigate([](TMemDataSet& ds) { ds.Next(); }, column);
    case MoveUp:
        // Up from an untouched appended row cancels it instead of keeping a blank row behind.
        if (appended)
            return Navigate([](TMemDataSet& ds) { ds.Cancel(); }, column);
        return Navigate([](TMemDataSet& ds) { ds.Prior(); }, column);
    case MoveHome:
        return Navigate([](TMemDataSet& ds) { ds.First(); }, column);
    case MoveEnd:
        return Navigate([](TMemDataSet& ds) { ds.Last(); }, column);
    default: {
        // Page up and down: the base view works out the target row and the data set moves by the
        // difference, so going from row 3 to row 13 is MoveBy(10).
        const QModelIndex target = QTableView::moveCursor(action, modifiers);
        if (!target.isValid() || target.row() == row)
            return target;
        const int distance = target.row() - row;
        return Navigate([distance](TMemDataSet& ds) { ds.MoveBy(distance); }, target.column());
    }
    }
}

QModelIndex TDBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!m_model->Link().Active())
        return QTableView::moveCursor(action, modifiers);
    // Home and End without Ctrl stay within the row, so they are not row moves.
    const bool rowAction = action == MoveUp || action == MoveDown || action == MovePageUp
        || action == MovePageDown
        || ((action == MoveHome || action == MoveEnd) && (modifiers & Qt::ControlModifier));
    if (rowAction)
        return MoveRows(action, modifiers);
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    if (target.isValid() && current.isValid() && target.row() != current.row()) {
        // Tab past the end of a row goes on to the next row through the table.
        const int distance = target.row() - current.row();
        return Navigate([distance](TMemDataSet& ds) { ds.MoveBy(distance); }, target.column());
    }
    // A move within the row writes the editor's text first; a refusal keeps the current cell.
    if (m_editor && target != m_editorIndex && !TryWriteEditor())
        return current;
    return target;
}

void TDBGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    TMemDataSet* dataSet = DataSet();
    if (!index.isValid() || !m_model->Link().Active()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A click on another cell writes the pending text first; a refusal swallows the click.
    if (m_editor && index != m_editorIndex && !TryWriteEditor()) {
        event->accept();
        return;
    }
    const int row = m_model->CurrentRow();
    if (index.row() != row) {
        CloseEditorQuietly();
        // With an untouched new row at record 3, a click on view row 5 (record 6) targets record
        // 5, because leaving the new row removes it.
        int target = index.row() + 1;
        // An untouched new row goes when it is left: the rows below it move up by one.
        if (dataSet->State() == TDataSetState::Insert && !dataSet->Modified()
            && target > dataSet->RecNo())
            --target;
        if (!RunShowingErrors(
                ErrorPromptOf(DataSet()), [dataSet, target] { dataSet->SetRecNo(target); })) {
            event->accept();
            return;
        }
        // If the row under the pointer is not where the cursor ended, the grid shows the cursor's
        // row and drops the click.
        if (m_model->CurrentRow() != indexAt(event->position().toPoint()).row()) {
            ShowTableCursor(m_model->CurrentRow());
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // DblClick is emitted after the base handling, whether or not an editor opened.
    emit DblClick();
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The column is remembered for CurrentColumn while no cell is current.
    if (current.isValid())
        m_column = current.column();
    // While rows are inserted, removed or moved, the view shifts its current row by itself; the
    // model tells where the table's cursor is once the change is over.
    if (!current.isValid() || current.row() == m_model->CurrentRow() || !m_model->Link().Active()
        || m_model->ChangingRows())
        return;
    // The view moved by itself (a search, code): the table follows, at once when that only
    // scrolls, after this change when it finishes an edit and so rebuilds the rows.
    if (!Editing()) {
        FollowView();
    } else if (!m_followPending) {
        m_followPending = true;
        // One deferred follow at a time: while one is pending, further changes do not queue
        // another.
        QTimer::singleShot(0, this, [this] {
            m_followPending = false;
            FollowView();
        });
    }
}

void TDBGrid::FollowView()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !m_model->Link().Active() || current.row() == m_model->CurrentRow())
        return;
    // If the write is refused, the table keeps its cursor, and ShowTableCursor moves the view back
    // to it.
    if (TryWriteEditor()) {
        if (m_editor && m_editorIndex.row() != current.row())
            CloseEditorQuietly();
        const int target = current.row() + 1;
        RunShowingErrors(ErrorPromptOf(DataSet()), [this, target] { DataSet()->SetRecNo(target); });
    }
    ShowTableCursor(m_model->CurrentRow());
}

void TDBGrid::ShowTableCursor(int row)
{
    if (row < 0)
        return;
    const QModelIndex target = m_model->index(row, CurrentColumn());
    // When the view is already on the target nothing is set, which also stops currentChanged from
    // calling back in a loop.
    if (target == currentIndex())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    // In row-selection mode the whole row is selected along with the current cell.
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(target, flags);
}

void TDBGrid::SourceSwitched(bool enabled)
{
    // A detached grid shows rows the table no longer has: it takes no input until it is
    // attached again, and then has the focus again if it had it.
    if (!enabled) {
        m_focusOnAttach = hasFocus() || (m_editor && m_editor->hasFocus());
        setEnabled(false);
        return;
    }
    setEnabled(true);
    QWidget* focus = QApplication::focusWidget();
    // Focus comes back only if the grid had it when detached and no widget outside this window
    // holds focus now.
    if (std::exchange(m_focusOnAttach, false) && (!focus || window()->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
}

void TDBGrid::TableStateChanged()
{
    // A pending edit finished elsewhere (a navigator's post or cancel) ends the cell's editing
    // too, and a cancel takes the typed text with it; an editor shown at all times stays.
    if (!Editing() && m_editor && (m_dirty || !m_alwaysShowEditor))
        CloseEditorQuietly();
}

// ---- keyboard commands

void TDBGrid::keyPressEvent(QKeyEvent* event)
{
    if (!m_model->Link().Active()) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The keypad modifier is ignored, so keypad Enter and Insert act like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (modifiers == Qt::NoModifier && CanInsert()) {
            InsertRecord();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        // Ctrl+Delete deletes the record; a plain Delete goes to the base view.
        if (modifiers == Qt::ControlModifier && !ReadOnly()) {
            DeleteRecord();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter first finishes an open editor, then posts a pending edit, and only then opens the
        // current cell.
        if (!ReadOnly()) {
            if (m_editor)
                EditorEnter();
            else if (Editing())
                RunShowingErrors(ErrorPromptOf(DataSet()), [this] { DataSet()->Post(); });
            else if (currentIndex().isValid())
                edit(currentIndex(), EditKeyPressed, event);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (m_editor || Editing()) {
            EditorEscape();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void TDBGrid::InsertRecord()
{
    // Insert writes pending text, closes the editor and inserts at the cursor; a refused write
    // stops it.
    if (!CanInsert() || !TryWriteEditor())
        return;
    CloseEditorQuietly();
    RunShowingErrors(ErrorPromptOf(DataSet()), [this] { DataSet()->Insert(); });
}

void TDBGrid::DeleteRecord()
{
    TMemDataSet* dataSet = DataSet();
    // With no rows there is nothing to delete.
    if (!m_model->Link().Active() || ReadOnly() || dataSet->RowCount() == 0)
        return;
    Prompter* prompt = ErrorPromptOf(dataSet);
    // With no prompter, or with confirmation turned off, the record is deleted without asking.
    if (m_confirmDelete && prompt && !prompt->ConfirmOkCancel(DeleteRecordQuestion))
        return;
    CloseEditorQuietly();
    RunShowingErrors(ErrorPromptOf(DataSet()), [dataSet] { dataSet->Delete(); });
}

// ---- columns

void TDBGrid::ApplyColumnWidths()
{
    // Set while widths are applied, so sectionResized does not store them back as user changes.
    m_applyingWidths = true;
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int width = m_model->ColumnWidth(column);
        if (m_model->ColumnHasDefaultWidth(column)) {
            // A derived width still shows the whole title.
            const int title
                = titleMetrics.horizontalAdvance(m_model->ColumnTitle(column)) + 2 * CharWidth();
            width = std::max(width, title);
        }
        setColumnWidth(column, width);
    }
    m_applyingWidths = false;
}

} // namespace tallivoranda::ui
