#pragma once

#include "ui/Namespace.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QToolButton;

namespace tallivoranda::ui {

class RowListModel;

// The message after a pasted list some of whose names were cut to the column's size:
// "1 name was shortened to 40 characters.", "3 names were shortened to 40 characters.".
std::string ShortenedNamesText(int count, int size);
class RowListView;

// The window of a detail editor over one list of the document: a top panel with the insert,
// delete, post and cancel buttons and the OK button, over a view that edits the list in place.
//
// Leaving the window never loses a row being typed: OK, a double click in the view and closing
// all write the typed cell and commit a new row first. When the list refuses it the window stays
// open on it.
class ListEditor : public QDialog {
    Q_OBJECT

public:
    explicit ListEditor(QWidget* parent = nullptr);
    // Stores the window's place under its settings name.
    ~ListEditor() override;

    QWidget* const pnlTop;
    QToolButton* const btnInsert;
    QToolButton* const btnDelete;
    QToolButton* const btnPost;
    QToolButton* const btnCancel;
    QPushButton* const btnOK;
    RowListView* const Grid;

    RowListModel* Model() const { return m_model; }

    // Writes the typed cell and commits a new row; false (the refusal shown) when refused.
    bool PostPending();

    // Appends one row per line of a pasted list, the first cell of a line (up to a tab), trimmed,
    // in the first column, as if typed into a new row at the end: what the Paste shortcut
    // (Ctrl+V, Shift+Insert) does in the view, or in a cell being typed when the clipboard holds
    // several lines. Blank lines add nothing, nor do those the model skips. The typed cell is
    // written first. A refused row stops there, its message shown; names cut to the column's size
    // are counted in a message after.
    void PasteLines(const QString& text);

    // Every column at least as wide as its design width and its widest text, and the last one
    // stretched over the room left beside the others.
    void FitColumns();

public slots:
    // Closes the window with the OK result once the pending row is committed.
    void AcceptChanges();
    // Every way of closing commits first and stays open when the row is refused.
    void done(int result) override;

protected:
    // The view over the model (owned by the caller), then the window's place restored from the
    // settings: its position only when positionOnly, its size staying the design size.
    void Bind(RowListModel& model, const QString& settingsName, bool positionOnly = false);
    // Whether a double click in the view closes the window (it does unless told otherwise).
    void SetCloseOnDoubleClick(bool close) { m_closeOnDoubleClick = close; }

    // Typing goes to the view from the start, not to the OK button.
    void showEvent(QShowEvent* event) override;
    // Before showing, the window widens (within its screen) until every column fits.
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateButtons();
    std::vector<int> ContentWidths() const;

    RowListModel* m_model = nullptr;
    QString m_settingsName;
    bool m_positionOnly = false;
    bool m_closeOnDoubleClick = true;
};

} // namespace tallivoranda::ui
