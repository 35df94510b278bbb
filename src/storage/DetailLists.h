#pragma once

class ScheduleDocument;
class TDataFile;

// The document's lists in the schedule file, through the open file: the three detail lists
// (the blocks Teams, Table for the locations, and Times) and the team locations, whose rows
// name a team and a location by their positions in the lists.
void SaveLists(TDataFile& file, ScheduleDocument& data);
void LoadLists(TDataFile& file, ScheduleDocument& data);
void SavePreferences(TDataFile& file, ScheduleDocument& data);
void LoadPreferences(TDataFile& file, ScheduleDocument& data);
