#pragma once

#include "ui/Namespace.h"

#include <QStyledItemDelegate>

namespace tallivoranda::ui {

class TDBGrid;

// The cell editors of TDBGrid: a line edit limited to the field's size in characters, or a
// drop-down list of names in a lookup column. It tells the grid of every change the user makes,
// keeps the editor open when the focus leaves it (its text is written when the row is left or the
// table finishes the edit), and hands Enter, Escape, Ctrl+Delete and, in a closed list, the row
// movement keys to the grid.
class TDBGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TDBGridDelegate(TDBGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TDBGrid& m_grid;
};

} // namespace tallivoranda::ui
