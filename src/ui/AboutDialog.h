#pragma once

#include <QDialog>
#include <QString>

#include "base/Version.h"
#include "ui/Namespace.h"

class QLabel;
class QPushButton;

namespace tallivoranda::ui {

inline constexpr const char* ProductName = "Tallivoranda";
// major.minor.release of the build (the project's version in CMake).
inline constexpr const char* VersionText = Version::Text;
// The maker's web site: the about box links to it and the Help menu opens it.
inline constexpr const char* MakerWebAddress = "https://vostrel.example/tallivoranda";

// "Version " + the version text, as the about box and the trace file's header show it.
QString VersionLine();

// The about box: the product, its version, what it does and where its maker is found.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* const lblProductName;
    QLabel* const lblVersion;
    QLabel* const lblDescription;
    QLabel* const lblWebAddress; // opens the address in the system's browser
    QPushButton* const btnOK;
};

} // namespace tallivoranda::ui
