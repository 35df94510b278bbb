#pragma once

#include "cli/Console.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"

#include <string>

// What a freshly started program holds: the data module, the engine objects, the console's
// prompts and progress. One session runs one command.
class TSession {
public:
    TSession();
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Opens the schedule as the program's Open does, the schedule table rebuilt.
    void Open(const std::string& path);

    ScheduleDocument Data;
    TEngineObjects Engine { Data };
    TConsoleProgress Output;

private:
    TConsolePrompt m_prompt;
    ScheduleDocument* m_previousDocument;
};

// Runs body and maps every failure to exit status 1 with a message on standard error: the
// core's own messages as they are, any other exception as an internal error.
int RunGuarded(const std::function<int()>& body);
