#pragma once

#include "base/DateTime.h"

#include <string>

// The small interfaces through which the core reaches the user. The GUI implements them with
// Qt, the command-line tool with standard streams, and tests with scripted fakes. Each has a
// quiet headless implementation (TQuietPorts); nothing is installed program-wide: each owner
// hands its ports (TPorts) to what it runs.

// The answer of a box with Yes, No and Cancel.
enum class Answer { Yes, No, Cancel };

// Message boxes with fixed texts.
class IPrompt {
public:
    virtual ~IPrompt() = default;
    // A warning box with Yes, No and Cancel; closing the box counts as Cancel. Prompts without
    // a box of that kind ask OK/Cancel, OK counting as Yes so that no change is dropped.
    virtual Answer WarningYesNoCancel(const std::string& text)
    {
        return WarningOkCancel(text) ? Answer::Yes : Answer::Cancel;
    }
    // A warning box with OK and Cancel; true for OK. Closing the box counts as Cancel.
    virtual bool WarningOkCancel(const std::string& text) = 0;
    // An error box with an OK button.
    virtual void ErrorBox(const std::string& text) = 0;
    // A warning box with an OK button, and a Help button for a help context above 0.
    virtual void WarningOk(const std::string& text, int helpContext) = 0;
    // A confirmation box (question) with OK and Cancel; true for OK. Prompts without a box of
    // that kind show the OK/Cancel warning.
    virtual bool ConfirmOkCancel(const std::string& text) { return WarningOkCancel(text); }
};

// The progress lines of a long operation ("Assigning times..." then " completed.").
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void AddMessage(const std::string& text) = 0;
    virtual void AppendMessage(const std::string& text) = 0;
    virtual void AddWarning(const std::string& text) = 0;
    virtual void ClearMessages() = 0;
};

// Lets the toolkit process pending window messages during long work.
class IPendingEvents {
public:
    virtual ~IPendingEvents() = default;
    virtual void ProcessPendingEvents() = 0;
};

// The hourglass cursor around long operations.
class IBusyCursor {
public:
    virtual ~IBusyCursor() = default;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// The current date and time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual TDateTime Now() = 0;
    // Coordinated universal time, for time stamps that other programs read (the iCalendar
    // export's DTSTAMP). A clock that knows no time zone reads the same as Now.
    virtual TDateTime UtcNow() { return Now(); }
};

// Wall-clock time as a date-time value: local, or coordinated universal time.
class TSystemClock final : public IClock {
public:
    TDateTime Now() override;
    TDateTime UtcNow() override;
};

// The ports of long work that never asks the user anything: what the engine is given.
struct TWorkPorts {
    IProgress& Progress;
    IPendingEvents& PendingEvents;
    IBusyCursor& BusyCursor;
};

// The ports one owner (the main window, a command-line session, a test) hands to what it runs.
// A value of references: the owner keeps the implementations alive for as long as anything it
// handed them to.
struct TPorts {
    IPrompt& Prompt;
    IProgress& Progress;
    IPendingEvents& PendingEvents;
    IBusyCursor& BusyCursor;
    IClock& Clock;

    operator TWorkPorts() const { return { Progress, PendingEvents, BusyCursor }; }
    // The same ports with another progress: a window's trace, a generation's copy of its lines.
    TPorts WithProgress(IProgress& progress) const
    {
        return { Prompt, progress, PendingEvents, BusyCursor, Clock };
    }
};

// The headless ports: prompts answer OK and ignore errors, progress, events and the cursor do
// nothing, the clock reads the system time. Whoever runs the core without a user owns one.
class TQuietPorts {
public:
    TQuietPorts() = default;
    TQuietPorts(const TQuietPorts&) = delete;
    TQuietPorts& operator=(const TQuietPorts&) = delete;

    TPorts Ports() { return { m_prompt, m_progress, m_events, m_cursor, m_clock }; }

    class TPrompt final : public IPrompt {
    public:
        bool WarningOkCancel(const std::string&) override { return true; }
        void ErrorBox(const std::string&) override { }
        void WarningOk(const std::string&, int) override { }
    };
    class TProgress final : public IProgress {
    public:
        void AddMessage(const std::string&) override { }
        void AppendMessage(const std::string&) override { }
        void AddWarning(const std::string&) override { }
        void ClearMessages() override { }
    };
    class TEvents final : public IPendingEvents {
    public:
        void ProcessPendingEvents() override { }
    };
    class TCursor final : public IBusyCursor {
    public:
        void BeginBusy() override { }
        void EndBusy() override { }
    };

private:
    TPrompt m_prompt;
    TProgress m_progress;
    TEvents m_events;
    TCursor m_cursor;
    TSystemClock m_clock;
};

// Shows the busy cursor for the lifetime of the object.
class TBusyScope {
public:
    explicit TBusyScope(IBusyCursor& cursor)
        : m_cursor(cursor)
    {
        m_cursor.BeginBusy();
    }
    ~TBusyScope() { m_cursor.EndBusy(); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    IBusyCursor& m_cursor;
};
