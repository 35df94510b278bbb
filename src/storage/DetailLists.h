#pragma once

class TTallivorandaData;

// The document's lists in the schedule file, through the open DataFile: the three detail lists
// (the blocks Teams, Table for the locations, and Times) and the team locations, whose rows
// name a team and a location by their positions in the lists.
void SaveLists(TTallivorandaData& data);
void LoadLists(TTallivorandaData& data);
void SavePreferences(TTallivorandaData& data);
void LoadPreferences(TTallivorandaData& data);
