#pragma once

#include "base/Platform.h"
#include "presenters/DatesPresenter.h"
#include "ui/Namespace.h"

#include <QDialog>

#include <functional>

class QDateEdit;
class QKeyEvent;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class CalendarModel;
class PlayingDaysDialog;

// The dates window: the calendar periods, one row each with its from-date, to-date and game
// days, and beside them the playing dates they give. A date picker lies over the current date
// cell and a small button at the end of the current game-days cell opens the playing-days
// dialog; the grid itself is not typed into. A picked date or new game days put the current row
// into edit, posted when the row is left, on OK, on closing or by the post button (the
// presenter's rules). Every change posted to the calendar rebuilds the playing dates (the
// document's rules), and closing tells whether they changed.
//
// The window creates the edit period of the document's period list and frees it when it is
// destroyed.
class DatesDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 43;

    // The playing-days dialog is the program's; without one the window makes its own.
    // The prompt asks before a period is deleted and shows the errors of the calendar's edits.
    DatesDialog(ScheduleDocument& document, Prompter& prompt,
        PlayingDaysDialog* playingDays = nullptr, QWidget* parent = nullptr);
    // Stores the window's place.
    ~DatesDialog() override;

    // In place of a navigator: move, insert, delete, post, cancel.
    QToolButton* const btnFirst;
    QToolButton* const btnPrior;
    QToolButton* const btnNext;
    QToolButton* const btnLast;
    QToolButton* const btnInsert;
    QToolButton* const btnDelete;
    QToolButton* const btnPost;
    QToolButton* const btnCancel;
    QPushButton* const btnOK;
    QWidget* const pnlCalendar;
    // The calendar, read only: the picker and the button edit it.
    QTableView* const grdCalendar;
    QSplitter* const Splitter;
    // The playing dates, read only.
    QTableView* const grdDates;
    QDateEdit* const DateTimePicker;
    QToolButton* const BitBtn;

    PlayingDaysDialog* PlayingDays() const { return m_playingDays; }
    CalendarModel* Calendar() const { return m_calendar; }
    // The row the window stands on and edits.
    DatesPresenter& Editing() { return m_editing; }

    // Whether the playing dates or times changed while the window was open (set when it
    // closes); the main window reads it and clears it.
    bool CalendarChanged() const { return m_editing.CalendarChanged; }
    void ClearCalendarChanged() { m_editing.CalendarChanged = false; }

    // One new period dated the day after the last one, made the current row.
    void AddPeriod();
    // Opens the playing-days dialog for the current row.
    void EditPlayingDays();
    // The buttons' commands: posting and cancelling the current row's edit, deleting the
    // current row once the user agrees, moving to a row.
    void PostRow();
    void CancelRow();
    void DeleteRow();
    void MoveTo(int row);

public slots:
    // Every way of closing posts a pending row first and takes the calendar's checksum.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void PrepareToShow();
    void MayClose();
    // Places the picker or the button over the current cell (the window's cell drawing).
    void PlaceCellEditor();
    bool CalendarKeyPressed(QKeyEvent* event);
    void DatePickerLeft();
    // The view's current row follows the presenter's, and the row titles and buttons with it.
    void ShowCurrentRow();
    // Runs a step of the presenter, showing its refusal, then shows its current row.
    void Run(const std::function<void()>& step);
    void ViewRowChanged(int row);
    void UpdateButtons();
    void SizeGrids();
    // Wide enough for any date the picker shows.
    int PickerWidth() const;
    // The picker or one of its parts.
    bool InPicker(const QWidget* widget) const;

    ScheduleDocument& m_data;
    DatesPresenter m_editing;
    CalendarModel* m_calendar = nullptr;
    bool m_following = false;
    PlayingDaysDialog* m_playingDays;
    // The calendar row (its key) and column the picker was last placed over.
    int m_pickerID = -1;
    int m_pickerColumn = -1;
    bool m_placing = false;
    Prompter& m_prompt;
};

} // namespace tallivoranda::ui
