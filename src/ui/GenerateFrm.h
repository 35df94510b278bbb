#pragma once

#include <QDialog>
#include <QPalette>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TGenerateDialogLogic;

// The generate dialog: the number of rounds, byes, the location and time methods and the days
// between games. Every rule lives in TGenerateDialogLogic; the window mirrors the logic's state
// into its controls and hands each user event to it.
class TfrmGenerate : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 101;

    explicit TfrmGenerate(QWidget* parent = nullptr);

    // Loads the logic from the document's settings (the logic's FormShow, which may warn about
    // hand-modified games) and shows its state. The window forwards its events to this logic,
    // which must outlive the showing, until the next call.
    void FormShow(TGenerateDialogLogic& logic);
    // FormShow, then modal. True for OK, the logic having written its settings back
    // (btnOKClick); Cancel, Escape and the close button leave the settings as they were.
    // The window lets go of the logic when it closes. This is the dialog callback of
    // GenerateSchedule.
    bool Execute(TGenerateDialogLogic& logic);

    QLabel* const lblRounds;
    QSpinBox* const spnRounds; // the edit with its up-down, 0..99
    QCheckBox* const chkAutoRounds;
    QLabel* const lblSkipByes;
    QCheckBox* const chkSkipByes;
    QLabel* const lblLocations;
    QComboBox* const cbxLocationType; // index = TLocationType
    QLabel* const lblTimes;
    QComboBox* const cbxTimeType; // index = TTimeType
    QLabel* const lblDaysBetweenGames;
    QLabel* const Label1;
    QSpinBox* const spnDaysBetweenGames; // 0..6
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

protected:
    // Centred on the screen, not over the main window.
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void RefreshControls();
    void spnRoundsExit();
    void spnDaysBetweenGamesExit();
    void btnOKClick();

    TGenerateDialogLogic* m_logic = nullptr;
    QPalette m_roundsPalette; // spnRounds' own colours, for when it is no longer greyed
};
