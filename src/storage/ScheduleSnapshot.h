#pragma once

#include "storage/Namespace.h"

#include <memory>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::storage {

// The current schedule copied whole, so that work which fails half-way (a file found damaged
// while it is being read) puts it back exactly as it was: the data module's tables with their
// orders, filters and cursors, the periods, the playing-date slots and the period being edited,
// the game store with its counts and generation settings, the schedule's name, the time display
// format, and what a file does not hold (Modified, the change flags, ScheduleExists, the data
// sources' switches, the autoinc keys).
class ScheduleSnapshot {
public:
    explicit ScheduleSnapshot(ScheduleDocument& data);
    ~ScheduleSnapshot();
    ScheduleSnapshot(const ScheduleSnapshot&) = delete;
    ScheduleSnapshot& operator=(const ScheduleSnapshot&) = delete;

    // Makes the current schedule what it was when the snapshot was taken, as often as called.
    // Views attached to the tables are told once per table.
    void Restore();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tallivoranda::storage
