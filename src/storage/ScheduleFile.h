#pragma once

#include "storage/Namespace.h"

#include <functional>
#include <string>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::storage {

class DataFile;

// Saving and opening whole schedules: the order of the blocks in the file, the identification
// block with the generation settings, and the games of the store. The program and the
// command-line tool come here through the shared commands (commands/DocumentCommands.h).

// The newest file version, written only for a schedule that holds locked games or blackout
// dates: after the games come the [Locks] and [Blackouts] blocks. A schedule whose settings use a
// best method or the fewest-breaks order, and nothing newer, is written as version 8 (its
// identification block then ends with the round order, as version 9's does); any other schedule
// is written as version 7, which older programs read. Files from version 5 on are read.
constexpr int ScheduleFileVersion = 9;
constexpr int BestScheduleFileVersion = 8;
constexpr int BasicScheduleFileVersion = 7;

// The version a save writes for the schedule.
int ScheduleFileVersionFor(const ScheduleDocument& data);
constexpr int OldestScheduleFileVersion = 5;

// Writes the current schedule to the path and clears Modified.
void SaveSchedule(ScheduleDocument& data, const std::string& path);

// Reads a schedule from the path in place of the current one: ResetScheduleDocument, then the
// blocks in order. All or nothing: a failure at any line puts the current schedule back exactly
// as it was (its tables, views, flags and settings: a copy of the document assigned back) and
// passes the error on. resetWindows (the program hides its report windows there) runs only after a
// successful read. Control characters in the file are read as blanks; a warning then names the
// first line. What follows a successful open (clearing Modified, rebuilding the grid) is the
// caller's.
void LoadSchedule(ScheduleDocument& data, const std::string& path,
    const std::function<void()>& resetWindows = {});

// The blocks written and read by the main window and the game store.
void WriteIdentification(DataFile& file, ScheduleDocument& data);
// Returns the file's version.
int ReadIdentification(DataFile& file, ScheduleDocument& data);
void SaveGames(DataFile& file, ScheduleDocument& data);
void LoadGames(DataFile& file, ScheduleDocument& data);

// One game line of the schedule block: home, away, day number, time, location position, status.
// locationPosition maps the game's location key to its position in the Locations table.
std::string GameToText(
    ScheduleDocument& data, int round, int game, const std::function<int(int)>& locationPosition);
void TextToGame(
    DataFile& file, ScheduleDocument& data, int round, int game, const std::string& text);

} // namespace tallivoranda::storage
