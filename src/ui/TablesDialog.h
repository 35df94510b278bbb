#pragma once

#include "document/MemDataSet.h"
#include "ui/Namespace.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace tallivoranda::document {
struct TDataSource;
}

namespace tallivoranda::ui {

class TDBGrid;
class TDBNavigator;

// A detail editor over a generic table: a top panel with the navigator bar and the OK button
// over a grid that edits the table in place. Its lookups turn keys and positions of the edited
// table into names.
//
// Leaving the window never loses a row being typed: OK, a double click in the grid and closing
// all post a pending edit or new row of ds first. When the table refuses the row (a warning
// answered Cancel, a refused value) the window stays open on it.
class TablesDialog : public QDialog {
    Q_OBJECT

public:
    explicit TablesDialog(QWidget* parent = nullptr);
    // Stores the window's place under its settings name.
    ~TablesDialog() override;

    QWidget* const pnlTop;
    TDBNavigator* const Navigator;
    QPushButton* const btnOK;
    TDBGrid* const TablesGrid;

    // The edited table; an empty table of the window's own until a derived editor sets it.
    TMemDataSet* ds;

    const std::string& ValueFieldName() const { return m_valueField; }
    const std::string& KeyFieldName() const { return m_keyField; }
    const QString& SettingsName() const { return m_settingsName; }

    // Lookups over ds by key and by 1-based position; NameAt, KeyAt and PositionOfKey move its
    // cursor, NameOfKey does not.
    int Count() const;
    std::string NameOfKey(int key) const;
    std::string NameAt(int n);
    int KeyAt(int n);
    int PositionOfKey(int key);
    // An empty item, then one item per row in the table's order.
    void FillCombo(QComboBox& combo);

    // Posts a pending edit or new row of ds; false (the refusal shown) when the table refused.
    bool PostPending();

    // Appends one row of ds per line of a pasted list (AppendLines): what the Paste shortcut
    // (Ctrl+V, Shift+Insert) does in the grid, or in a cell being typed when the clipboard
    // holds several lines. A refused row stops there, its message shown.
    void PasteLines(const QString& text);

    // Every column at least as wide as its design width and its widest text, and the last one
    // stretched over the room left beside the others.
    void FitColumns();

public slots:
    // Closes the window with the OK result once the pending row is posted.
    virtual void AcceptChanges();
    // Every way of closing posts first and stays open when the row is refused.
    void done(int result) override;

protected:
    // Typing goes to the grid from the start, not to the OK button.
    void showEvent(QShowEvent* event) override;
    // Before showing, the window widens (within its screen) until every column fits.
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The navigator and the grid over the source, ds its table, then the window's place
    // restored from the settings.
    void Bind(TDataSource& source, std::string valueField, std::string keyField,
        const QString& settingsName);
    // Only the navigator and the grid over the source; ds stays as it is.
    void BindControls(TDataSource& source);
    // The place restored now and stored at destruction; a window that keeps only its position
    // restores and stores no size.
    void RestorePlace(const QString& settingsName, bool positionOnly);
    // When false, a double click in the grid does nothing.
    void SetCloseOnDoubleClick(bool close) { m_closeOnDoubleClick = close; }

    // Posts a pending edit or new row of a table; false (the refusal shown) when refused.
    static bool PostPendingOf(TMemDataSet& table);

private:
    void GridDoubleClicked();
    // The columns' widths as FitColumns gives them, without the stretch of the last one.
    std::vector<int> ContentWidths();

    TMemDataSet m_ownTable;
    std::string m_valueField;
    std::string m_keyField;
    QString m_settingsName;
    bool m_positionOnly = false;
    bool m_closeOnDoubleClick = true;
    std::vector<int> m_designWidths; // the columns' widths as the editor set them, in pixels
};

} // namespace tallivoranda::ui
