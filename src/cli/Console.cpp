#include "cli/Console.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace tallivoranda::cli {

void ShowText(const std::string& text)
{
    std::string plain = text;
    // Each erase shifts the rest of the text left, so the next search starts at the same index. CR
    // LF becomes LF, and a lone CR disappears.
    for (std::size_t at = plain.find('\r'); at != std::string::npos; at = plain.find('\r', at))
        plain.erase(at, 1);
    std::cerr << TerminalText(plain) << '\n';
}

bool ConsolePrompt::WarningOkCancel(const Text& shown)
{
    const std::string text = shown.English();
    if (Declined) {
        Declined->push_back(text);
        return false;
    }
    ShowText(text);
    return true;
}

void ConsolePrompt::ErrorBox(const Text& shown)
{
    const std::string text = shown.English();
    ShowText(text);
}

void ConsolePrompt::WarningOk(const Text& shown, int)
{
    const std::string text = shown.English();
    ShowText(text);
}

void ConsoleProgress::AddMessage(const Text& shown)
{
    const std::string text = shown.English();
    // The line in progress is printed first, because a new message starts a new line.
    Flush();
    m_line = text;
    m_pending = true;
}

void ConsoleProgress::AppendMessage(const Text& shown)
{
    const std::string text = shown.English();
    m_line += text;
    m_pending = true;
}

void ConsoleProgress::AddWarning(const Text& shown)
{
    const std::string text = shown.English();
    // The window puts a warning on a line of its own after the current text.
    Flush();
    m_line = "Warning - " + text;
    m_pending = true;
}

void ConsoleProgress::Flush()
{
    if (m_pending)
        std::cout << TerminalText(m_line) << '\n' << std::flush;
    m_pending = false;
    m_line.clear();
}

bool Arguments::Has(const std::string& name) const
{
    return std::any_of(Options.begin(), Options.end(),
        [&name](const auto& option) { return option.first == name; });
}

// Scans from the end, so with "-o a.tvd -o b.tvd" the value is b.tvd.
std::string Arguments::Value(const std::string& name, const std::string& fallback) const
{
    for (auto it = Options.rbegin(); it != Options.rend(); ++it)
        if (it->first == name)
            return it->second;
    return fallback;
}

Arguments ParseArguments(const std::vector<std::string>& args,
    const std::vector<std::string>& valueOptions, const std::vector<std::string>& flagOptions)
{
    const auto isIn = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    Arguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is positional. After "--", every argument is positional, even one that starts
        // with "-".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            result.Positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        bool hasValue = false;
        // Only "--" options split at '='; "-o=x" keeps the whole text as its name and ends as an
        // unknown option.
        if (const std::size_t eq = arg.find('=');
            eq != std::string::npos && arg.rfind("--", 0) == 0) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        if (isIn(valueOptions, name)) {
            if (!hasValue) {
                if (i + 1 >= args.size())
                    throw UsageError("option " + name + " needs a value");
                // The next argument is taken whatever it is, so "-o --team" gives -o the value
                // "--team"; ParseCommandLine refuses that.
                value = args[++i];
            }
            result.Options.emplace_back(name, value);
        } else if (isIn(flagOptions, name) && !hasValue) {
            result.Options.emplace_back(name, std::string());
        } else {
            // Also reached by a flag given "=value", as in "--auto=yes".
            throw UsageError("unknown option " + arg);
        }
    }
    return result;
}

int IntegerOption(const std::string& name, const std::string& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw UsageError("option " + name + " needs a whole number, not '" + text + "'");
    return value;
}

} // namespace tallivoranda::cli
