#pragma once

#include "base/Platform.h"
#include "support/TestClock.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

using namespace tallivoranda::base;

// Records the progress lines as the progress window shows them: a message is a new line, an
// appended text extends the last line, a warning is a new line "Warning - " + text.
class ProgressRecorder final : public ProgressSink {
public:
    void AddMessage(const tallivoranda::base::Text& shown) override
    {
        const std::string text = Record(shown);
        m_lines.push_back(text);
    }

    void AppendMessage(const tallivoranda::base::Text& shown) override
    {
        const std::string text = Record(shown);
        if (m_lines.empty())
            m_lines.push_back(text);
        else
            m_lines.back() += text;
    }

    void AddWarning(const tallivoranda::base::Text& shown) override
    {
        const std::string text = Record(shown);
        m_lines.push_back("Warning - " + text);
        m_warnings.push_back(text);
    }

    void ClearMessages() override
    {
        m_lines.clear();
        ++m_clears;
    }

    // The visible lines.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The visible lines, each ended by "\n".
    std::string Text() const
    {
        std::string text;
        for (const std::string& line : m_lines)
            text += line + "\n";
        return text;
    }
    // Every warning text since creation, clears notwithstanding, without the prefix.
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    int Clears() const { return m_clears; }
    // Every text handed in since creation (messages, appended texts, warnings) as given, with
    // its context and arguments.
    const std::vector<tallivoranda::base::Text>& Shown() const { return m_shown; }

private:
    std::string Record(const tallivoranda::base::Text& shown)
    {
        m_shown.push_back(shown);
        return shown.English();
    }

    std::vector<tallivoranda::base::Text> m_shown;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_warnings;
    int m_clears = 0;
};

// Answers OK/Cancel warnings from a script, then with a default answer, and records every
// text shown.
class ScriptedPrompt final : public Prompter {
public:
    explicit ScriptedPrompt(bool defaultAnswer = true)
        : m_default(defaultAnswer)
    {
    }

    // Queue the answers of the next warnings, in order; true is OK.
    void Script(std::initializer_list<bool> answers)
    {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    void SetDefaultAnswer(bool answer) { m_default = answer; }

    bool WarningOkCancel(const Text& shown) override
    {
        const std::string text = Record(shown);
        m_warnings.push_back(text);
        if (m_answers.empty())
            return m_default;
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    // Queue the answers of the next Yes/No/Cancel boxes; unscripted boxes answer Cancel.
    void ScriptYesNoCancel(std::initializer_list<Answer> answers)
    {
        m_yesNoCancel.insert(m_yesNoCancel.end(), answers.begin(), answers.end());
    }

    Answer WarningYesNoCancel(const Text& shown) override
    {
        const std::string text = Record(shown);
        m_questions.push_back(text);
        if (m_yesNoCancel.empty())
            return Answer::Cancel;
        const Answer answer = m_yesNoCancel.front();
        m_yesNoCancel.pop_front();
        return answer;
    }

    void ErrorBox(const Text& shown) override
    {
        const std::string text = Record(shown);
        m_errors.push_back(text);
    }
    void WarningOk(const Text& shown, int helpContext) override
    {
        const std::string text = Record(shown);
        m_notices.push_back(text);
        m_helpContexts.push_back(helpContext);
    }

    // The texts of the OK/Cancel warnings, in the order shown.
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    // The texts of the Yes/No/Cancel boxes, in the order shown.
    const std::vector<std::string>& Questions() const { return m_questions; }
    // The texts of the OK-only warnings and their help contexts.
    const std::vector<std::string>& Notices() const { return m_notices; }
    const std::vector<int>& HelpContexts() const { return m_helpContexts; }
    // Scripted answers not yet used.
    std::size_t Unanswered() const { return m_answers.size(); }
    // Every text shown since creation, of every kind of box, as given.
    const std::vector<Text>& Shown() const { return m_shown; }

private:
    std::string Record(const Text& shown)
    {
        m_shown.push_back(shown);
        return shown.English();
    }

    std::vector<Text> m_shown;
    std::deque<bool> m_answers;
    std::deque<Answer> m_yesNoCancel;
    std::vector<std::string> m_questions;
    bool m_default;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_notices;
    std::vector<int> m_helpContexts;
};

// A recorder and a scripted prompt, with quiet events and cursor and the fixed clock: the ports
// a test hands to what it runs.
//   FakeUser user; user.Prompts.Script({ false }); Run(user.Ports()); EXPECT_EQ(user.Recorder...
struct FakeUser {
    explicit FakeUser(bool defaultAnswer = true)
        : Prompts(defaultAnswer)
    {
    }
    FakeUser(const FakeUser&) = delete;
    FakeUser& operator=(const FakeUser&) = delete;

    PortSet Ports() { return { Prompts, Recorder, Events, Cursor, Clock }; }

    ProgressRecorder Recorder;
    ScriptedPrompt Prompts;
    QuietPorts::Events Events;
    QuietPorts::Cursor Cursor;
    TestClock Clock;
};
