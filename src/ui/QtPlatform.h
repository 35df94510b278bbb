#pragma once

#include "base/Platform.h"
#include "ui/Namespace.h"

#include <functional>

namespace tallivoranda::help {
class HelpController;
}

namespace tallivoranda::ui {

// The core's prompts, busy cursor and pending-event processing, done with Qt.

// Message boxes over the active window: "Warning" with Yes, No and Cancel (Yes the default),
// "Warning" with OK and Cancel (OK the default), "Error" with OK, "Warning" with OK and, for a
// help context, Help, and "Confirm" (a question) with OK and Cancel. Escape and closing a box
// count as Cancel where there is one. Help leaves the box open and calls HelpHandler. The texts
// are shown in the user's language.
class QtPrompt final : public Prompter {
public:
    // Shows the help topic of a context number; nothing is shown while it is empty.
    std::function<void(int helpContext)> HelpHandler;

    Answer WarningYesNoCancel(const Text& text) override;
    bool WarningOkCancel(const Text& text) override;
    void ErrorBox(const Text& text) override;
    void WarningOk(const Text& text, int helpContext) override;
    bool ConfirmOkCancel(const Text& text) override;
};

// The hourglass as the application's override cursor; nested uses show it until the last
// ends, and an end without a begin does nothing.
class QtBusyCursor final : public BusyIndicator {
public:
    void BeginBusy() override;
    void EndBusy() override;
    int Depth() const { return m_depth; }

private:
    int m_depth = 0;
};

// Lets windows repaint during long work. Input from the user waits until the work is done, so
// that no command starts while the engine is half-way through another.
class QtPendingEvents final : public EventPump {
public:
    void ProcessPendingEvents() override;
};

// The handler of the Help buttons that shows the topic of a context number in the context help,
// which must outlive the handler.
std::function<void(int helpContext)> ContextHelpHandler(HelpController& help);

// The program's ports: the Qt prompt, busy cursor and event processing, the system's clock, and
// no progress until the main window puts its progress window in (MainWindow::Ports). The
// program's main owns the one set, made after the application object and the context help, and
// hands it to the document and the main window. The prompt's Help buttons show the topics in
// the context help, which outlives the ports.
class QtPorts {
public:
    explicit QtPorts(HelpController& help) { m_prompt.HelpHandler = ContextHelpHandler(help); }
    QtPorts(const QtPorts&) = delete;
    QtPorts& operator=(const QtPorts&) = delete;

    PortSet Ports() { return { m_prompt, m_progress, m_events, m_cursor, m_clock }; }

private:
    QtPrompt m_prompt;
    QuietPorts::Progress m_progress;
    QtPendingEvents m_events;
    QtBusyCursor m_cursor;
    SystemClock m_clock;
};

} // namespace tallivoranda::ui
