#pragma once

#include "ui/Namespace.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tallivoranda::presenters {
class ModifyPresenter;
}

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The dialog in which the user changes one game by hand: date (or none), time of day, location,
// teams and status. Every rule lives in ModifyPresenter; the window mirrors the logic's state
// into its controls and hands each user event to it. The caller sets the caption.
class ModifyDialog : public QDialog {
    Q_OBJECT

public:
    // Restores its place ("Modify"); a fixed-size dialog, so only the position.
    explicit ModifyDialog(ScheduleDocument& document, QWidget* parent = nullptr);
    // Stores its place.
    ~ModifyDialog() override;

    // Shows the logic's lists and values (loaded by its LoadCombos and GetValues). The window
    // forwards its events to this logic, which must outlive the showing, until the next call.
    void Load(ModifyPresenter& logic);
    // Load, then modal; true for OK. The window lets go of the logic when it closes.
    bool Execute(ModifyPresenter& logic);

    QLabel* const lblDate;
    QDateEdit* const DateTimePicker;
    QCheckBox* const chkDate;
    QLabel* const lblTime;
    QComboBox* const cboTime; // editable: any time may be typed
    QLabel* const lblLocation;
    // The locations and the teams by name, each item's data its key; no item is chosen when the
    // game's key names none.
    QComboBox* const cboLocation;
    QLabel* const lblHomeTeam;
    QComboBox* const cboHomeTeam;
    QLabel* const lblAwayTeam;
    QComboBox* const cboAwayTeam;
    QLabel* const lblStatus;
    QComboBox* const cboStatus; // index = GameStatus
    QCheckBox* const chkLocked; // kept where it is when the schedule is generated again
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

    // OK closes only when the time box reads as a time (or is blank); Cancel always closes.
    void done(int result) override;

protected:
    // The focus goes to the date box each time the dialog is shown.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    // The date box and the picker as the logic has them.
    void RefreshDate();
    void DatePickerEntered();

    ScheduleDocument& m_document;
    ModifyPresenter* m_logic = nullptr;
};

} // namespace tallivoranda::ui
