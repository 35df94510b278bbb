// The [Blackouts] block: the dates a team cannot play or a location is closed.

#include "storage/DataFile.h"
#include "storage/ExtraBlocks.h"

#include <string>

namespace tallivoranda::storage {

bool HasBlackouts(const ScheduleDocument&)
{
    return false;
}

void WriteBlackoutBlock(DataFile& file, const ScheduleDocument&)
{
    file.WriteSection("Blackouts");
    file.WriteInteger(0);
}

void ReadBlackoutBlock(DataFile& file, ScheduleDocument&)
{
    file.ReadSection("Blackouts");
    const int count = file.ReadInteger();
    if (count != 0)
        throw InvalidScheduleError("Blackout dates are not read yet" + file.WhereLastLine());
}

} // namespace tallivoranda::storage
