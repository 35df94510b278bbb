/*
 * Supplies TDBGrid's cell editors and hands their changes and keys back to the grid. createEditor
 * makes a QComboBox for a lookup column, its names from the model and the matching keys given to
 * the grid, or a QLineEdit otherwise, and registers either through EditorCreated; user edits reach
 * the grid through EditorChanged. setEditorData fills the editor unless the grid reports it
 * modified, setModelData writes nothing, and destroyEditor tells the grid before the widget goes.
 * The event filter stops focus loss from ending the edit and passes Enter, Escape, Ctrl+Delete and
 * row keys to the grid.
 */
#include "ui/DBGridDelegate.h"

#include "ui/CharacterLimit.h"
#include "ui/DBGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tallivoranda::ui {

TDBGridDelegate::TDBGridDelegate(TDBGrid& grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
{
}

QWidget* TDBGridDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    TDataSetModel& model = *m_grid.Model();
    TField* field = model.ColumnField(index.column());
    // A column without a field gets no editor, so its cells cannot be edited.
    if (!field)
        return nullptr;
    if (model.IsLookupColumn(index.column())) {
        auto* combo = new QComboBox(parent);
        combo->setFrame(false);
        std::vector<TVariant> keys;
        // Names and keys are added in the same order, so combo item i stands for keys[i];
        // setEditorData reads the keys back through LookupKeys.
        for (auto& [name, key] : model.LookupItems(index.column())) {
            combo->addItem(name);
            keys.push_back(std::move(key));
        }
        // activated fires only on a user's choice, not on setCurrentIndex, so filling the editor
        // never marks it changed; textEdited below behaves the same towards setText.
        connect(
            combo, &QComboBox::activated, &m_grid, [this, combo] { m_grid.EditorChanged(combo); });
        m_grid.EditorCreated(combo, index, std::move(keys));
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // Only string fields with a positive size are limited; a size of 0 leaves the length
    // unchecked.
    if (field->DataType() == ftString && field->Size() > 0)
        edit->setValidator(new CharacterLimit(field->Size(), edit));
    connect(edit, &QLineEdit::textEdited, &m_grid, [this, edit] { m_grid.EditorChanged(edit); });
    m_grid.EditorCreated(edit, index, {});
    return edit;
}

void TDBGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // What the user typed wins over a repaint of the row underneath.
    if (m_grid.EditorIsModified(editor))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const TVariant key = m_grid.Model()->LookupKey(index.column());
        const std::vector<TVariant>& keys = m_grid.LookupKeys();
        int found = -1;
        // A null key skips the search, so found stays -1 and index -1 shows an empty box, as it
        // does for a key no item has.
        for (std::size_t i = 0; i < keys.size() && !VarIsNull(key); ++i) {
            if (keys[i] == key) {
                found = static_cast<int>(i);
                break;
            }
        }
        combo->setCurrentIndex(found);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        // Selecting all lets the first keystroke replace the field's text.
        edit->selectAll();
    }
}

void TDBGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The grid writes its editor itself, so that a refused value keeps the editor open.
}

void TDBGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The grid is told before the base class deletes the widget, so EditorReleased still sees a
    // live editor.
    m_grid.EditorReleased(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool TDBGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor || editor != m_grid.Editor())
        return QStyledItemDelegate::eventFilter(object, event);
    auto* combo = qobject_cast<QComboBox*>(editor);
    switch (event->type()) {
    // Returning false here skips the base filter, which on focus loss would commit and close the
    // editor.
    case QEvent::FocusOut:
        // The editor stays; its text is written when the row is left or the edit finished.
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Asked only here: the list's popup is made the first time it is asked for.
        if (combo && combo->view()->isVisible())
            break;
        switch (key->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
            m_grid.EditorEnter();
            return true;
        case Qt::Key_Escape:
            m_grid.EditorEscape();
            return true;
        case Qt::Key_Delete:
            // Plain Delete is left to the editor to delete characters.
            if (key->modifiers() & Qt::ControlModifier) {
                m_grid.DeleteRecord();
                return true;
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Alt with an arrow stays with the combo to open its list; line edits keep their
            // arrows through the base filter.
            if (combo && !(key->modifiers() & Qt::AltModifier)) {
                // A closed list moves between rows like the rest of the grid.
                QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
                m_grid.keyPressEvent(&forwarded);
                return true;
            }
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tallivoranda::ui
