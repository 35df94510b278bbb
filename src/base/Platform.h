#pragma once

#include "base/DateTime.h"
#include "base/Text.h"

#include <string>

namespace tallivoranda::base {

// The small interfaces through which the core reaches the user. The GUI implements them with
// Qt, the command-line tool with standard streams, and tests with scripted fakes. Each has a
// quiet headless implementation (QuietPorts); nothing is installed program-wide: each owner
// hands its ports (PortSet) to what it runs.

// The answer of a box with Yes, No and Cancel.
enum class Answer { Yes, No, Cancel };

// Message boxes. Each is given the text to show, which an implementation for the windows
// translates; the others show its English.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A warning box with Yes, No and Cancel; closing the box counts as Cancel. Prompts without
    // a box of that kind ask OK/Cancel, OK counting as Yes so that no change is dropped.
    virtual Answer WarningYesNoCancel(const Text& text)
    {
        return WarningOkCancel(text) ? Answer::Yes : Answer::Cancel;
    }
    // A warning box with OK and Cancel; true for OK. Closing the box counts as Cancel.
    virtual bool WarningOkCancel(const Text& text) = 0;
    // An error box with an OK button.
    virtual void ErrorBox(const Text& text) = 0;
    // A warning box with an OK button, and a Help button for a help context above 0.
    virtual void WarningOk(const Text& text, int helpContext) = 0;
    // A confirmation box (question) with OK and Cancel; true for OK. Prompts without a box of
    // that kind show the OK/Cancel warning.
    virtual bool ConfirmOkCancel(const Text& text) { return WarningOkCancel(text); }
};

// The progress lines of a long operation ("Assigning times..." then " completed."). A window
// shows them translated; the trace file and the command-line tool keep their English.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void AddMessage(const Text& text) = 0;
    virtual void AppendMessage(const Text& text) = 0;
    virtual void AddWarning(const Text& text) = 0;
    virtual void ClearMessages() = 0;
};

// Lets the toolkit process pending window messages during long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPendingEvents() = 0;
};

// The hourglass cursor around long operations.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// The current date and time.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime Now() = 0;
    // Coordinated universal time, for time stamps that other programs read (the iCalendar
    // export's DTSTAMP). A clock that knows no time zone reads the same as Now.
    virtual DateTime UtcNow() { return Now(); }
};

// Wall-clock time as a date-time value: local, or coordinated universal time.
class SystemClock final : public ClockSource {
public:
    DateTime Now() override;
    DateTime UtcNow() override;
};

// The ports of long work that never asks the user anything: what the engine is given.
struct WorkPorts {
    ProgressSink& Progress;
    EventPump& PendingEvents;
    BusyIndicator& BusyCursor;
};

// The ports one owner (the main window, a command-line session, a test) hands to what it runs.
// A value of references: the owner keeps the implementations alive for as long as anything it
// handed them to.
struct PortSet {
    Prompter& Prompt;
    ProgressSink& Progress;
    EventPump& PendingEvents;
    BusyIndicator& BusyCursor;
    ClockSource& Clock;

    operator WorkPorts() const { return { Progress, PendingEvents, BusyCursor }; }
    // The same ports with another progress: a window's trace, a generation's copy of its lines.
    PortSet WithProgress(ProgressSink& progress) const
    {
        return { Prompt, progress, PendingEvents, BusyCursor, Clock };
    }
};

// The headless ports: prompts answer OK and ignore errors, progress, events and the cursor do
// nothing, the clock reads the system time. Whoever runs the core without a user owns one.
class QuietPorts {
public:
    QuietPorts() = default;
    QuietPorts(const QuietPorts&) = delete;
    QuietPorts& operator=(const QuietPorts&) = delete;

    PortSet Ports() { return { m_prompt, m_progress, m_events, m_cursor, m_clock }; }

    class Prompt final : public Prompter {
    public:
        bool WarningOkCancel(const Text&) override { return true; }
        void ErrorBox(const Text&) override { }
        void WarningOk(const Text&, int) override { }
    };
    class Progress final : public ProgressSink {
    public:
        void AddMessage(const Text&) override { }
        void AppendMessage(const Text&) override { }
        void AddWarning(const Text&) override { }
        void ClearMessages() override { }
    };
    class Events final : public EventPump {
    public:
        void ProcessPendingEvents() override { }
    };
    class Cursor final : public BusyIndicator {
    public:
        void BeginBusy() override { }
        void EndBusy() override { }
    };

private:
    Prompt m_prompt;
    Progress m_progress;
    Events m_events;
    Cursor m_cursor;
    SystemClock m_clock;
};

// Shows the busy cursor for the lifetime of the object.
class BusyScope {
public:
    explicit BusyScope(BusyIndicator& cursor)
        : m_cursor(cursor)
    {
        m_cursor.BeginBusy();
    }
    ~BusyScope() { m_cursor.EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyIndicator& m_cursor;
};

} // namespace tallivoranda::base
