#pragma once
#include "storage/Namespace.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::storage {

class DataFile;

// The document's lists in the schedule file, through the open file: the three detail lists
// (the blocks Teams, Table for the locations, and Times) and the team locations, whose rows
// name a team and a location by their positions in the lists.
void SaveLists(DataFile& file, ScheduleDocument& data);
void LoadLists(DataFile& file, ScheduleDocument& data);
void SavePreferences(DataFile& file, ScheduleDocument& data);
void LoadPreferences(DataFile& file, ScheduleDocument& data);

} // namespace tallivoranda::storage
