// The [Locks] block: the games kept where they are when the schedule is generated again.

#include "storage/DataFile.h"
#include "storage/ExtraBlocks.h"

#include <string>

namespace tallivoranda::storage {

bool HasLockedGames(const ScheduleDocument&)
{
    return false;
}

void WriteLockBlock(DataFile& file, const ScheduleDocument&)
{
    file.WriteSection("Locks");
    file.WriteInteger(0);
}

void ReadLockBlock(DataFile& file, ScheduleDocument&)
{
    file.ReadSection("Locks");
    const int count = file.ReadInteger();
    if (count != 0)
        throw InvalidScheduleError("Locked games are not read yet" + file.WhereLastLine());
}

} // namespace tallivoranda::storage
