#pragma once
#include "storage/Namespace.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::storage {

class DataFile;

// The calendar block of the schedule file, through the open file: the dates window's
// ToList and FromList.
void CalendarToList(DataFile& file, ScheduleDocument& data);
// Reads each period into the edit period and files it by appending and posting a calendar row, so
// that the calendar rules take it into the period list and rebuild the playing dates.
void CalendarFromList(DataFile& file, ScheduleDocument& data);

} // namespace tallivoranda::storage
