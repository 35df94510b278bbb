// The data module's blocks of the schedule file: the three detail lists and the team
// locations. They run inside a save or load, through the open DataFile.

#include "document/DMTable.h"
#include "engine/GameStore.h"
#include "engine/TextUtils.h"
#include "engine/Values.h"
#include "storage/DataFile.h"

void TTallivorandaData::SaveList(TMemDataSet& table, const std::string& fieldName)
{
    TField& field = table.FieldByName(fieldName);
    const int count = table.RecordCount();
    DataFile->WriteInteger(count);
    for (int row = 1; row <= count; ++row) {
        const TVariant value = table.ValueAt(row, field);
        const auto* text = std::get_if<std::string>(&value);
        DataFile->WriteString(text && !text->empty() ? *text : std::string(" "));
    }
}

void TTallivorandaData::SaveLists()
{
    DataFile->WriteSection("Teams");
    SaveList(TeamsData, "TeamValue");
    DataFile->WriteSection("Table");
    SaveList(LocationsData, "LocationValue");
    DataFile->WriteSection("Times");
    SaveList(TimesData, "TimeValue");
}

namespace {

// A count of lines to follow that is below zero.
void CheckCount(int count)
{
    if (count < 0)
        throw EInvalidSchedule("Error in schedule file.\r\nThe count " + std::to_string(count)
            + " is negative" + DataFile->WhereLastLine() + ".");
}

// A position in a list read before: 0 (none) to the list's length.
void CheckPosition(const char* what, int position, int count)
{
    if (position < 0 || position > count)
        throw EInvalidSchedule("Error in schedule file.\r\n" + std::string(what) + " "
            + std::to_string(position) + " is not 0 to " + std::to_string(count)
            + DataFile->WhereLastLine() + ".");
}

} // namespace

void TTallivorandaData::LoadList(TMemDataSet& table, const std::string& fieldName)
{
    const int count = DataFile->ReadInteger();
    CheckCount(count);
    // Team numbers are 8-bit: a longer list could never be scheduled.
    if (&table == &TeamsData && count > MaxTeams)
        throw EInvalidSchedule("The schedule file lists " + std::to_string(count)
            + " teams; a schedule holds at most " + std::to_string(MaxTeams) + " teams"
            + DataFile->WhereLastLine() + ".");
    TField& field = table.FieldByName(fieldName);
    for (int i = 0; i < count; ++i) {
        const std::string line = DataFile->ReadString();
        table.Append();
        field.SetAsString(line);
        table.Post();
    }
}

void TTallivorandaData::LoadLists()
{
    DataFile->ReadSection("Teams");
    LoadList(TeamsData, "TeamValue");
    DataFile->ReadSection("Table");
    LoadList(LocationsData, "LocationValue");
    DataFile->ReadSection("Times");
    LoadList(TimesData, "TimeValue");
}

std::string TTallivorandaData::PreferenceText()
{
    const int team = TeamsLookup.PositionOfKey(TeamIDPref->AsInteger());
    const int location = LocationsLookup.PositionOfKey(LocationIDPref->AsInteger());
    return std::to_string(team) + FieldSeparator + std::to_string(location) + FieldSeparator + "0";
}

void TTallivorandaData::SavePreferences()
{
    DataFile->WriteInteger(PreferencesData.RecordCount());
    const TBookmark mark = PreferencesData.GetBookmark();
    PreferencesData.DisableControls();
    PreferencesData.First();
    while (!PreferencesData.Eof()) {
        DataFile->WriteString(PreferenceText());
        PreferencesData.Next();
    }
    if (mark > 0 && PreferencesData.BookmarkValid(mark))
        PreferencesData.GotoBookmark(mark);
    PreferencesData.EnableControls();
}

void TTallivorandaData::AddPreference(const std::string& text)
{
    TStringRecord record { text };
    const int team = DataFile->DecodeInteger(NextField(record));
    if (team == 0)
        return;
    const int location = DataFile->DecodeInteger(NextField(record));
    // The numbers are positions in the lists read just before; the writer gives 0 for a team
    // or location that is not in them.
    CheckPosition("Team number", team, TeamsData.RecordCount());
    CheckPosition("Location number", location, LocationsData.RecordCount());
    // The looked-up names follow from the keys: the lists were loaded just before, so key n is
    // the n-th row.
    PreferencesData.Append();
    TeamIDPref->SetAsInteger(team);
    LocationIDPref->SetAsInteger(location);
    PreferencesData.Post();
}

void TTallivorandaData::LoadPreferences()
{
    DataFile->SetBlock("team locations");
    const int count = DataFile->ReadInteger();
    CheckCount(count);
    for (int i = 0; i < count; ++i)
        AddPreference(DataFile->ReadString());
}
