#pragma once

#include "commands/Namespace.h"

#include <memory>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::commands {

// The schedule as it stood at one moment, for undo and redo to put back: everything a file
// holds and what goes with it (the games' marks, the change flags, the grid's rows with the
// history of their orders). What belongs to the program rather than to the schedule stays as
// the user left it when a state is put back: the display formats, the midnight setting, the
// columns' titles and widths, and the grid's order, direction, filter and current game.
class DocumentState {
public:
    explicit DocumentState(const ScheduleDocument& data);
    ~DocumentState();
    DocumentState(const DocumentState&) = delete;
    DocumentState& operator=(const DocumentState&) = delete;

    // Makes the document the schedule it was. Modified is the state's; the caller, who knows
    // which state was saved, sets it.
    void Restore(ScheduleDocument& data) const;

    const ScheduleDocument& Document() const { return *m_copy; }

private:
    std::unique_ptr<ScheduleDocument> m_copy;
};

} // namespace tallivoranda::commands
