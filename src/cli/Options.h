#pragma once

#include "cli/Console.h"

#include <string>
#include <vector>

namespace tallivoranda::cli {

// The command line of one command, read strictly: every mistake is a usage error (exit 2 with
// the usage text), never an option quietly ignored, narrowed or overridden.

// ParseArguments, and then: no option given twice unless named in repeatable (a later value
// would silently win); no empty value; and no value that is one of the command's own option
// names, which means its value was left out ("-o --team Red").
Arguments ParseCommandLine(const std::vector<std::string>& args,
    const std::vector<std::string>& valueOptions, const std::vector<std::string>& flagOptions,
    const std::vector<std::string>& repeatable = {});

// A whole number from min to max for an option; unit names what is counted in the message
// ("--rounds needs 0 to 99 rounds, not '-1'").
int RangedOption(
    const std::string& name, const std::string& text, int min, int max, const std::string& unit);

} // namespace tallivoranda::cli
