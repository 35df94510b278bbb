#pragma once

#include "cli/Console.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"

#include <string>

namespace tallivoranda::cli {

// What a freshly started program holds: the console's prompts and progress, the data module,
// the engine objects. One session runs one command.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the schedule as the program's Open does, the schedule table rebuilt.
    void Open(const std::string& path);

    // The console's ports: boxes and progress on the standard streams, no events to process,
    // no cursor to show, the system's clock.
    PortSet Ports() { return { m_prompt, Output, m_events, m_cursor, m_clock }; }
    ConsolePrompt& Prompt() { return m_prompt; }

    // The ports come before the document, which keeps them from its construction on.
    ConsoleProgress Output;

private:
    ConsolePrompt m_prompt;
    QuietPorts::Events m_events;
    QuietPorts::Cursor m_cursor;
    SystemClock m_clock;

public:
    ScheduleDocument Data { Ports() };
    EngineObjects Engine { Data };
};

// Runs body and maps every failure to exit status 1 with a message on standard error: the
// core's own messages as they are, any other exception as an internal error.
int RunGuarded(const std::function<int()>& body);

} // namespace tallivoranda::cli
