/*
 * Adds checks on top of ParseArguments and reads an option as a whole number within a range; both
 * turn every mistake into a UsageError.
 */
#include "cli/Options.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <cstdint>

namespace tallivoranda::cli {

Arguments ParseCommandLine(const std::vector<std::string>& args,
    const std::vector<std::string>& valueOptions, const std::vector<std::string>& flagOptions,
    const std::vector<std::string>& repeatable)
{
    const auto isIn = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    const Arguments arguments = ParseArguments(args, valueOptions, flagOptions);
    std::vector<std::string> seen;
    for (const auto& [name, value] : arguments.Options) {
        if (isIn(seen, name) && !isIn(repeatable, name))
            throw UsageError("option " + name + " is given more than once");
        seen.push_back(name);
        if (!isIn(valueOptions, name))
            continue;
        // A value of only spaces counts as missing, as does a value that is itself one of this
        // command's option names.
        if (Trim(value).empty() || isIn(valueOptions, value) || isIn(flagOptions, value))
            throw UsageError("option " + name + " needs a value");
    }
    return arguments;
}

int RangedOption(
    const std::string& name, const std::string& text, int min, int max, const std::string& unit)
{
    // The text is read into 64 bits so the range test happens before narrowing; once the value
    // lies from min to max, the cast keeps it unchanged. With min 1, "--duration 0" gets the range
    // message.
    int64_t value = 0;
    if (!TryStrToInt(text, value))
        throw UsageError("option " + name + " needs a whole number, not '" + text + "'");
    if (value < min || value > max)
        throw UsageError(name + " needs " + std::to_string(min) + " to " + std::to_string(max) + " "
            + unit + ", not '" + text + "'");
    return static_cast<int>(value);
}

} // namespace tallivoranda::cli
