#include "ui/QtPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns the button the user pressed; closing the box presses the escape button.
QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const char* title,
    const std::string& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(
        icon, QString::fromLatin1(title), FromUtf8(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    // The busy cursor of a running operation must not hide that an answer is wanted.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : escapeButton;
}

TQtPrompt qtPrompt;
TQtBusyCursor qtBusyCursor;
TQtPendingEvents qtPendingEvents;

} // namespace

bool TQtPrompt::WarningOkCancel(const std::string& text)
{
    return ShowBox(QMessageBox::Warning, "Warning", text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void TQtPrompt::ErrorBox(const std::string& text)
{
    ShowBox(
        QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtPrompt::WarningOk(const std::string& text, int)
{
    ShowBox(
        QMessageBox::Warning, "Warning", text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool TQtPrompt::ConfirmOkCancel(const std::string& text)
{
    return ShowBox(QMessageBox::Question, "Confirm", text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void TQtBusyCursor::BeginBusy()
{
    if (m_depth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TQtBusyCursor::EndBusy()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        QApplication::restoreOverrideCursor();
}

void TQtPendingEvents::ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void InstallQtPlatform()
{
    SetPrompt(&qtPrompt);
    SetBusyCursor(&qtBusyCursor);
    SetPendingEvents(&qtPendingEvents);
}

void UninstallQtPlatform()
{
    SetPrompt(nullptr);
    SetBusyCursor(nullptr);
    SetPendingEvents(nullptr);
}
