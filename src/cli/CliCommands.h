#pragma once

#include "cli/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::cli {

// The commands of tallivoranda-cli. Each takes the arguments after the command's name and
// returns the exit status: 0 done, 1 a bad or unreadable file (the message on standard error);
// wrong usage throws UsageError.
int RunGenerate(const std::vector<std::string>& args);
int RunSave(const std::vector<std::string>& args);
int RunInfo(const std::vector<std::string>& args);
// Lock or unlock one game, by round and game number.
int RunLock(const std::vector<std::string>& args);
int RunUnlock(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args);
int RunOverview(const std::vector<std::string>& args);
int RunSummary(const std::vector<std::string>& args);
// Prints to PDF through the program's page code; a build without Qt refuses it (status 1).
int RunPrint(const std::vector<std::string>& args);

// The usage text of a command, or of the tool when command is empty or unknown.
std::string UsageText(const std::string& command);

} // namespace tallivoranda::cli
