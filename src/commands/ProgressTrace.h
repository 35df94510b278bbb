#pragma once

#include "base/Platform.h"
#include "commands/Tracer.h"

namespace tallivoranda::commands {

// Progress that also goes to the trace file: each call is passed on to the inner progress
// (the window, or nothing) and every message becomes a line of the trace, in English whatever
// language the window shows. Either may be null.
class ProgressTee final : public ProgressSink {
public:
    ProgressTee(ProgressSink* inner, TraceFile* trace)
        : m_inner(inner)
        , m_trace(trace)
    {
    }

    void AddMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        if (m_inner)
            m_inner->AddMessage(shown);
        if (m_trace)
            m_trace->WriteLine(text);
    }

    // The window extends its last line; the trace gets the text as a line of its own.
    void AppendMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        if (m_inner)
            m_inner->AppendMessage(shown);
        if (m_trace)
            m_trace->WriteLine(text);
    }

    void AddWarning(const Text& shown) override
    {
        const std::string text = shown.English();
        if (m_inner)
            m_inner->AddWarning(shown);
        if (m_trace)
            m_trace->WriteLine("*** " + text + " ***");
    }

    // Only the window is emptied; the trace keeps every message of the run.
    void ClearMessages() override
    {
        if (m_inner)
            m_inner->ClearMessages();
    }

private:
    ProgressSink* m_inner;
    TraceFile* m_trace;
};

} // namespace tallivoranda::commands
