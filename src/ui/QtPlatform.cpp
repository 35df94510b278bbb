#include "ui/QtPlatform.h"

#include "help/HelpController.h"
#include "ui/CoreText.h"
#include "ui/QtConvert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

namespace tallivoranda::ui {

namespace {

QString WarningTitle()
{
    return QCoreApplication::translate("QtPrompt", "Warning");
}

// Returns the button the user pressed; closing the box presses the escape button. A help
// context above 0 adds a Help button that leaves the box open.
QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& title, const Text& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    QMessageBox::StandardButton escapeButton, int helpContext = 0,
    const std::function<void(int)>& helpHandler = {})
{
    QMessageBox box(icon, title, Translated(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    if (helpContext > 0) {
        QPushButton* help = box.addButton(QMessageBox::Help);
        // Every button of a message box closes it; Help is cut loose from the box so that the
        // question is still there when the help has been read.
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(help, &QAbstractButton::clicked, &box, [helpContext, &helpHandler] {
            if (helpHandler)
                helpHandler(helpContext);
        });
    }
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

} // namespace

std::function<void(int helpContext)> ContextHelpHandler(HelpController& help)
{
    return [&help](int helpContext) { help.HelpRequest(QStringLiteral("context"), helpContext); };
}

Answer QtPrompt::WarningYesNoCancel(const Text& text)
{
    switch (ShowBox(QMessageBox::Warning, WarningTitle(), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool QtPrompt::WarningOkCancel(const Text& text)
{
    return ShowBox(QMessageBox::Warning, WarningTitle(), text,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void QtPrompt::ErrorBox(const Text& text)
{
    ShowBox(QMessageBox::Critical, QCoreApplication::translate("QtPrompt", "Error"), text,
        QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompt::WarningOk(const Text& text, int helpContext)
{
    ShowBox(QMessageBox::Warning, WarningTitle(), text, QMessageBox::Ok, QMessageBox::Ok,
        QMessageBox::Ok, helpContext, HelpHandler);
}

bool QtPrompt::ConfirmOkCancel(const Text& text)
{
    return ShowBox(QMessageBox::Question, QCoreApplication::translate("QtPrompt", "Confirm"), text,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void QtBusyCursor::BeginBusy()
{
    if (m_depth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyCursor::EndBusy()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        QApplication::restoreOverrideCursor();
}

void QtPendingEvents::ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tallivoranda::ui
