/*
 * Wraps every event dispatch in a try block, so a throwing handler ends only its own event and the
 * loop keeps running.
 */
#include "ui/Application.h"

#include "base/Exceptions.h"

#include <QMessageBox>

#include <exception>

namespace tallivoranda::ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(tr("Unknown error"));
    }
    // A caught exception makes the event count as unhandled; OperationCancelled is dropped without
    // any box.
    return false;
}

void Application::ShowException(const QString& message)
{
    QMessageBox::critical(activeWindow(), applicationName(), message);
}

} // namespace tallivoranda::ui
