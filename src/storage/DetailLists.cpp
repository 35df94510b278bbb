#include "storage/DetailLists.h"

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "storage/DataFile.h"

namespace tallivoranda::storage {

namespace {

// A count of lines to follow that is below zero.
void CheckCount(const DataFile& file, int count)
{
    if (count < 0)
        throw InvalidScheduleError(
            translate("ScheduleFile", "Error in schedule file.\r\nThe count %1 is negative%2.")
                .Arg(count)
                .Arg(file.WhereLastLine()));
}

// A position in a list read before: 0 (none) to the list's length.
void CheckPosition(const DataFile& file, Text what, int position, int count)
{
    if (position < 0 || position > count)
        throw InvalidScheduleError(
            translate("ScheduleFile", "Error in schedule file.\r\n%1 %2 is not 0 to %3%4.")
                .Arg(std::move(what))
                .Arg(position)
                .Arg(count)
                .Arg(file.WhereLastLine()));
}

std::string PreferenceText(ScheduleDocument& data, const PreferenceRow& row)
{
    const int team = data.TeamPositionOfKey(row.TeamKey);
    const int location = data.LocationPositionOfKey(row.LocationKey);
    return std::to_string(team) + FieldSeparator + std::to_string(location) + FieldSeparator + "0";
}

void AddPreference(DataFile& file, ScheduleDocument& data, const std::string& text)
{
    StringRecord record { text };
    const int team = file.DecodeInteger(NextField(record));
    if (team == 0)
        return;
    const int location = file.DecodeInteger(NextField(record));
    // The numbers are positions in the lists read just before; the writer gives 0 for a team
    // or location that is not in them.
    CheckPosition(file, translate("ScheduleFile", "Team number"), team, data.Teams.Count());
    CheckPosition(
        file, translate("ScheduleFile", "Location number"), location, data.Locations.Count());
    // The lists were loaded just before, so key n is the n-th row.
    data.AppendPreference(PreferenceRow { team, location });
}

} // namespace

void SaveLists(DataFile& file, ScheduleDocument& data)
{
    file.WriteSection("Teams");
    file.WriteInteger(data.Teams.Count());
    for (const TeamRow& row : data.Teams)
        file.WriteString(row.Name.empty() ? std::string(" ") : row.Name);
    file.WriteSection("Table");
    file.WriteInteger(data.Locations.Count());
    for (const LocationRow& row : data.Locations)
        file.WriteString(row.Name.empty() ? std::string(" ") : row.Name);
    file.WriteSection("Times");
    file.WriteInteger(data.Times.Count());
    for (const TimeRow& row : data.Times)
        file.WriteString(row.Text.empty() ? std::string(" ") : row.Text);
}

void LoadLists(DataFile& file, ScheduleDocument& data)
{
    file.ReadSection("Teams");
    const int teams = file.ReadInteger();
    CheckCount(file, teams);
    // Team numbers are 8-bit: a longer list could never be scheduled.
    if (teams > MaxTeams)
        throw InvalidScheduleError(translate("ScheduleFile",
            "The schedule file lists %1 teams; a schedule holds at most %2 teams%3.")
                                       .Arg(teams)
                                       .Arg(MaxTeams)
                                       .Arg(file.WhereLastLine()));
    for (int i = 0; i < teams; ++i)
        data.AppendTeam(file.ReadString());
    file.ReadSection("Table");
    const int locations = file.ReadInteger();
    CheckCount(file, locations);
    for (int i = 0; i < locations; ++i)
        data.AppendLocation(file.ReadString());
    file.ReadSection("Times");
    // Older builds took midnight as a playing time; opening keeps it rather than failing.
    data.AcceptMidnightTimes = true;
    try {
        const int count = file.ReadInteger();
        CheckCount(file, count);
        for (int i = 0; i < count; ++i)
            data.AppendTime(file.ReadString());
    } catch (...) {
        data.AcceptMidnightTimes = false;
        throw;
    }
    data.AcceptMidnightTimes = false;
}

void SavePreferences(DataFile& file, ScheduleDocument& data)
{
    file.WriteInteger(data.Preferences.Count());
    for (const PreferenceRow& row : data.Preferences)
        file.WriteString(PreferenceText(data, row));
}

void LoadPreferences(DataFile& file, ScheduleDocument& data)
{
    file.SetBlock("team locations");
    const int count = file.ReadInteger();
    CheckCount(file, count);
    for (int i = 0; i < count; ++i)
        AddPreference(file, data, file.ReadString());
}

} // namespace tallivoranda::storage
