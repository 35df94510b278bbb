#pragma once

class ScheduleDocument;

// The document's lists in the schedule file, through the open DataFile: the three detail lists
// (the blocks Teams, Table for the locations, and Times) and the team locations, whose rows
// name a team and a location by their positions in the lists.
void SaveLists(ScheduleDocument& data);
void LoadLists(ScheduleDocument& data);
void SavePreferences(ScheduleDocument& data);
void LoadPreferences(ScheduleDocument& data);
