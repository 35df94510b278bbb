#pragma once

#include "base/Platform.h"
#include "cli/Namespace.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tallivoranda::cli {

// Wrong use of the command line: the message and the usage text go to standard error, exit 2.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whatever the tool writes to standard output or error from a schedule's text goes through
// TerminalText (base/Utf8.h): a name is never a command to the terminal.

// A message on standard error; the CR LF of the message boxes becomes a plain line break.
void ShowText(const std::string& text);

// Message boxes on a console: every text goes to standard error; questions take their
// default answer (OK), as nobody is there to press Cancel.
class ConsolePrompt final : public Prompter {
public:
    // When set, questions are answered Cancel instead, their texts kept here and not shown.
    std::vector<std::string>* Declined = nullptr;

    bool WarningOkCancel(const Text& shown) override;
    void ErrorBox(const Text& shown) override;
    void WarningOk(const Text& shown, int helpContext) override;
};

// The progress window on standard output: one line per line of the window, a line printed
// once nothing more can be appended to it.
class ConsoleProgress final : public ProgressSink {
public:
    ~ConsoleProgress() override { Flush(); }
    void AddMessage(const Text& shown) override;
    void AppendMessage(const Text& shown) override;
    void AddWarning(const Text& shown) override;
    void ClearMessages() override { Flush(); }
    void Flush();

private:
    bool m_pending = false;
    std::string m_line;
};

// The parsed command line of one command: positional arguments and options with their
// values in the order given.
struct Arguments {
    std::vector<std::string> Positional;
    std::vector<std::pair<std::string, std::string>> Options;

    bool Has(const std::string& name) const;
    // The last value given for the option; fallback when absent.
    std::string Value(const std::string& name, const std::string& fallback = {}) const;
};

// Splits args; valueOptions take the next argument (or "=value") as their value, flagOptions
// none. Anything else starting with "-" is a usage error.
Arguments ParseArguments(const std::vector<std::string>& args,
    const std::vector<std::string>& valueOptions, const std::vector<std::string>& flagOptions);

// A whole decimal number for an option (as TryStrToInt reads it), else a usage error.
int IntegerOption(const std::string& name, const std::string& text);

} // namespace tallivoranda::cli
