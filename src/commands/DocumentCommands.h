#pragma once

#include "base/Text.h"
#include "commands/Namespace.h"
#include "engine/Generate.h"

#include <functional>
#include <optional>
#include <string>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {
class TimeAssigner;
}

namespace tallivoranda::commands {

// The program's schedule commands without the window. The main window and the command-line
// tool both run them, so that the tool writes the file the program would write. What only a
// window has (recent files, caption, report windows) stays with the window.

// Opens a schedule as the program's Open does: LoadSchedule, then Modified and the change flags
// cleared, and the schedule counted as existing when it holds rounds of games. The schedule
// table is not rebuilt (RebuildScheduleTable).
void OpenScheduleDocument(ScheduleDocument& data, const std::string& path,
    const std::function<void()>& resetWindows = {});

// Saves the schedule as the program's Save does: the file written, then Modified cleared.
void SaveScheduleDocument(ScheduleDocument& data, const std::string& path);

// Why the document cannot be generated as it stands, asked before the dialog shows; empty
// when nothing stands in the way.
Text GenerateRefusalText(ScheduleDocument& data);
// The same in English.
std::string GenerateRefusal(ScheduleDocument& data);

// Generates as the program's Generate does once its dialog is answered: the generation driver
// with the engine objects (and their document), then the schedule table rebuilt from the store and
// the clashes and double bookings counted. Without a request (the dialog cancelled) nothing is
// generated, but the table is rebuilt all the same. A refusal or a failed pass is reported in the
// result, the grid keeping the games the store holds.
GenerateResult GenerateScheduleDocument(EngineObjects& engine,
    const std::optional<GenerateRequest>& request, const std::function<void()>& showProgress,
    const WorkPorts& ports);

// Whether the schedule table keeps its order by round, date and time: the first Fair time pass
// of a session makes it, and the table keeps it from then on.
bool ScheduleHasRoundOrder(ScheduleDocument& data);
// Makes that order unless the table keeps it; overNoRows empties the table first, so that the
// rows written next are placed into it one by one (equal keys in the order they come) rather
// than sorted afresh.
void AddScheduleRoundOrder(ScheduleDocument& data, bool overNoRows);

// Marks every game's clash flags and double bookings and refills the schedule table from the
// store under the busy cursor: what the grid shows after generating or opening a schedule.
void RebuildScheduleTable(ScheduleDocument& data, TimeAssigner& times, BusyIndicator& cursor);

// Rewrites every row of the schedule table from the store in place, in round and game order,
// with the clash flags and double bookings marked first; the table must hold the games as
// GamesToTable left them.
void RefreshScheduleTable(ScheduleDocument& data, TimeAssigner& times, BusyIndicator& cursor);

} // namespace tallivoranda::commands
