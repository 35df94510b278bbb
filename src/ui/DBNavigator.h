#pragma once

#include "ui/DataLink.h"

#include <QToolButton>
#include <QWidget>

#include <array>

namespace tallivoranda::ui {

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost, nbCancel };

// A bar of flat buttons that move through a table and drive its edit cycle: first, prior,
// next, last, insert, delete, post and cancel. The buttons are enabled as the table allows:
// moving while there is a row to move to, delete while there is a row, post and cancel only
// while a record is being edited or inserted. Delete asks "Delete record?" first, as the grid's
// Ctrl+Delete does.
// Errors of the table are shown through the prompt's error box; the silent abort shows nothing.
class TDBNavigator : public QWidget {
    Q_OBJECT

public:
    explicit TDBNavigator(QWidget* parent = nullptr);

    void SetDataSource(TDataSource* source);
    void SetDataSet(TMemDataSet* dataSet);
    TMemDataSet* DataSet() const { return m_link.DataSet(); }

    // The buttons are named "btnFirst", "btnPrior", ... "btnCancel".
    QToolButton* Button(TNavigateBtn button) const { return m_buttons[button]; }
    // Does what a click on the button does (when it is enabled).
    void BtnClick(TNavigateBtn button);
    // Whether Delete asks before deleting (on by default).
    void SetConfirmDelete(bool confirm) { m_confirmDelete = confirm; }

signals:
    // After the button's operation ran.
    void Click(TNavigateBtn button);

private:
    void UpdateButtons();

    TDataLink m_link;
    std::array<QToolButton*, nbCancel + 1> m_buttons {};
    bool m_confirmDelete = true;
};

} // namespace tallivoranda::ui
