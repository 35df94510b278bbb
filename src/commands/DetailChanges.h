#pragma once
#include "commands/Namespace.h"

namespace tallivoranda::engine {
struct EngineObjects;
}

namespace tallivoranda::base {
struct WorkPorts;
}

namespace tallivoranda::commands {

// What the main window does after a detail editor, the dates window or the options dialog
// closed, without the window: acts on the change flags of the engine's document (team locations
// looked up again, the time or location assignment run again while a schedule exists) and brings
// the game store and the schedule table up to date.
//
// datesChanged: the dates window reports that playing dates or times changed.
// Returns true when a schedule exists and the table was rewritten in place, false when the
// games were cleared and the table rebuilt (the bye team balanced first). The caller keeps the
// grid detached around the call and clears the change flags afterwards (ClearChangeFlags).
bool ApplyDetailChanges(EngineObjects& engine, bool datesChanged, const WorkPorts& ports);

} // namespace tallivoranda::commands
