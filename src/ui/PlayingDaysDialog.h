#pragma once

#include "base/Platform.h"
#include "ui/Namespace.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tallivoranda::document {
class CalendarPeriod;
class ScheduleDocument;
} // namespace tallivoranda::document

namespace tallivoranda::presenters {
class PlayingDaysPresenter;
}

namespace tallivoranda::ui {

// The playing-days dialog: how many games can be played on each day of the week at each
// playing time of one period, the "Any Time" row first. Its rules live in PlayingDaysPresenter;
// the window shows the logic's grid, lets the user type the counts and hands them back.
//
// A count cell holding anything but a whole number of 0 or more cannot be left, and OK does not
// close on it. Only OK stores: Cancel, Escape and the close button leave the period as it was,
// the typed counts and a Reset included.
class PlayingDaysDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 432;

    PlayingDaysDialog(ScheduleDocument& document, Prompter& prompt, QWidget* parent = nullptr);
    // Stores the window's place.
    ~PlayingDaysDialog() override;

    QLabel* const lblNumberOfGames;
    // Row r, column c of the table are the logic's row r + 1 and column c + 1: the day names
    // are the column titles, "Any Time" and the times the row titles.
    QTableWidget* const grdGameCount;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;
    QPushButton* const btnReset;

    // Shows the period's counts, taking the times list's times into a period without times.
    // False, the error shown, when a time of the list does not read as a time. The window
    // stores into the period on OK, so the period must outlive the showing.
    bool PrepareToShow(CalendarPeriod& period);
    // PrepareToShow, then modal. True when OK stored the counts into the period.
    bool Execute(CalendarPeriod& period);

    // Resets the times and their counts, keeping the "Any Time" row.
    void ResetCounts();

public slots:
    // OK checks the counts and stores them; a bad count keeps the dialog open on its cell.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class CountGrid;
    class CountDelegate;

    void BuildWindow();
    void FillGrid();
    // The typed texts (the open editor's included) into the logic.
    void GridToLogic();
    QString CellText(int row, int column) const;
    // The current cell is blank or a count; otherwise the error is shown and false returned.
    bool CheckCurrentCount();
    void EditCurrentCell();

    CountGrid* m_grid;
    CountDelegate* m_delegate;
    std::unique_ptr<PlayingDaysPresenter> m_logic;
    CalendarPeriod* m_period = nullptr;
    ScheduleDocument& m_data;
    Prompter& m_prompt;
};

} // namespace tallivoranda::ui
