#pragma once

#include "storage/Namespace.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::storage {

class DataFile;

// The blocks a version 9 file carries after its games, in this order: the locked games, then
// the blackout dates. Each is written whole, its count first, whenever the file is version 9
// (ScheduleFileVersionFor): a schedule with either writes both, the other perhaps empty.

// Whether the schedule holds anything that needs the block, and so the newest version.
bool HasLockedGames(const ScheduleDocument& data);
bool HasBlackouts(const ScheduleDocument& data);

void WriteLockBlock(DataFile& file, const ScheduleDocument& data);
void ReadLockBlock(DataFile& file, ScheduleDocument& data);
void WriteBlackoutBlock(DataFile& file, const ScheduleDocument& data);
void ReadBlackoutBlock(DataFile& file, ScheduleDocument& data);

} // namespace tallivoranda::storage
