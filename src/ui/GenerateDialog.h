#pragma once

#include "engine/Generate.h"
#include "ui/Namespace.h"

#include <QDialog>
#include <QPalette>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tallivoranda::presenters {
class GeneratePresenter;
}

namespace tallivoranda::ui {

// The generate dialog: the number of rounds, byes, the location and time methods, the round
// order and the days between games. Every rule lives in GeneratePresenter; the window mirrors the
// presenter's state into its controls and hands each user event to it.
class GenerateDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 101;

    explicit GenerateDialog(QWidget* parent = nullptr);

    // Loads the presenter from the document (its Show, which may warn about hand-modified
    // games) and shows its state. The window forwards its events to this presenter, which must
    // outlive the showing, until the next call.
    void PrepareToShow(GeneratePresenter& presenter);
    // PrepareToShow, then modal. OK gives the request to generate; Cancel, Escape and the close
    // button give none. The window lets go of the presenter when it closes.
    std::optional<GenerateRequest> Execute(GeneratePresenter& presenter);

    QLabel* const lblRounds;
    QSpinBox* const spnRounds; // the edit with its up-down, 0..99
    QCheckBox* const chkAutoRounds;
    QLabel* const lblSkipByes;
    QCheckBox* const chkSkipByes;
    QLabel* const lblLocations;
    QComboBox* const cbxLocationType; // index = LocationAssignment
    QLabel* const lblTimes;
    QComboBox* const cbxTimeType; // index = TimeAssignment
    QLabel* const lblRoundOrder;
    QComboBox* const cbxRoundOrder; // index = RoundOrder
    QLabel* const lblDaysBetweenGames;
    QLabel* const Label1;
    QSpinBox* const spnDaysBetweenGames; // 0..6
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

protected:
    // Centred on the screen, not over the main window.
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
    void RefreshControls();
    void RoundsEdited();
    void DaysBetweenGamesEdited();
    void AcceptChanges();

    GeneratePresenter* m_presenter = nullptr;
    QPalette m_roundsPalette; // spnRounds' own colours, for when it is no longer greyed
};

} // namespace tallivoranda::ui
