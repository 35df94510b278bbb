#pragma once

#include "ui/Namespace.h"

#include <QApplication>

namespace tallivoranda::ui {

// The program's application object. Every exception that reaches the event loop ends the
// operation that raised it and is shown in a standard error box; the program goes on running.
// The silent abort shows nothing.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of a failed operation in an error box over the active window.
    static void ShowException(const QString& message);
};

} // namespace tallivoranda::ui
