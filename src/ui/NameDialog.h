#pragma once

#include "ui/Namespace.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tallivoranda::ui {

// The dialog in which the user names the schedule. The edit holds the name as typed; the main
// window trims it.
class NameDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 41;

    // Restores its place ("Name"); a fixed-size dialog, so only the position.
    explicit NameDialog(QWidget* parent = nullptr);
    // Stores its place.
    ~NameDialog() override;

    QLineEdit* const edtName;
    QPushButton* const btnOK;

protected:
    // The edit gets the focus, its text selected, each time the dialog is shown.
    void showEvent(QShowEvent* event) override;
};

} // namespace tallivoranda::ui
