// The rules of the Locations list and of the team locations.
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::document {

namespace {

// These names tell WarnScheduleLoss which list the warning is about.
constexpr const char* LocationsListName = "LocationsData";
constexpr const char* PreferencesListName = "PreferencesData";

// A location's name holds one line of at most LocationNameSize characters.
std::string LocationText(std::string text)
{
    // Control characters are blanked first, then the text is cut to LocationNameSize characters,
    // counted in UTF-8 characters rather than bytes.
    BlankControlCharacters(text);
    if (Utf8Length(text) > static_cast<std::size_t>(LocationNameSize))
        text = Utf8Left(text, LocationNameSize);
    return text;
}

} // namespace

int ScheduleDocument::InsertLocation(int row, std::string name)
{
    // Keys come from a counter, not from the row count, so a key freed by a delete is never handed
    // out again. The counter moves only after the insert has run.
    const int key = m_lastLocationKey + 1;
    Locations.Insert(row, LocationRow { key, LocationText(std::move(name)) });
    m_lastLocationKey = key;
    MarkModified();
    LocationsChanged = true;
    return key;
}

void ScheduleDocument::SetLocationName(int row, std::string name)
{
    LocationRow changed = Locations[row];
    changed.Name = LocationText(std::move(name));
    // When the cleaned name equals the stored row, nothing changes and the document is not marked
    // modified. This happens, for example, when the text differs only beyond LocationNameSize.
    if (changed == Locations[row])
        return;
    Locations.Update(row, changed);
    MarkModified();
    LocationsChanged = true;
}

void ScheduleDocument::DeleteLocation(int row)
{
    if (row < 0 || row >= Locations.Count())
        return;
    // The warning is given before anything is removed or dropped.
    WarnScheduleLoss(LocationsListName);
    const int key = Locations[row].Key;
    Locations.Remove(row);
    // Blackouts that name the deleted key go with it, so none is left pointing at a location that
    // is gone.
    DropBlackoutsOf(BlackoutSubject::Location, key);
    MarkModified();
    LocationsChanged = true;
}

std::string ScheduleDocument::LocationNameOfKey(int key) const
{
    // A key of zero or less, or one not in the list, gives empty text.
    if (key <= 0)
        return {};
    for (const LocationRow& row : Locations)
        if (row.Key == key)
            return row.Name;
    return {};
}

int ScheduleDocument::LocationKeyAt(int n) const
{
    // n is 1-based: n = 1 gives the first row's key, and any n outside 1..Count gives -1.
    return n >= 1 && n <= Locations.Count() ? Locations[n - 1].Key : -1;
}

int ScheduleDocument::LocationPositionOfKey(int key) const
{
    const auto& rows = Locations.Rows();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [key](const LocationRow& row) { return row.Key == key; });
    // Positions are 1-based, and 0 means the key was not found.
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

std::vector<int> ScheduleDocument::LocationKeys() const
{
    std::vector<int> keys;
    keys.reserve(Locations.Rows().size());
    for (const LocationRow& row : Locations)
        keys.push_back(row.Key);
    return keys;
}

std::vector<std::string> ScheduleDocument::LocationNames() const
{
    std::vector<std::string> names;
    names.reserve(Locations.Rows().size());
    for (const LocationRow& row : Locations)
        names.push_back(row.Name);
    return names;
}

// Only gives the preferences list's schedule-loss warning. Nothing is changed.
void ScheduleDocument::CheckPreferenceInsert()
{
    WarnScheduleLoss(PreferencesListName);
}

void ScheduleDocument::InsertPreference(int row, PreferenceRow value)
{
    // row may equal Count, which appends at the end. Any row outside 0..Count is ignored with no
    // warning.
    if (row < 0 || row > Preferences.Count())
        return;
    WarnScheduleLoss(PreferencesListName);
    Preferences.Insert(row, value);
    MarkModified();
    PreferencesChanged = true;
}

void ScheduleDocument::SetPreference(int row, PreferenceRow value)
{
    // An unchanged value returns before the warning, so it is never asked about.
    if (Preferences[row] == value)
        return;
    WarnScheduleLoss(PreferencesListName);
    Preferences.Update(row, value);
    MarkModified();
    PreferencesChanged = true;
}

void ScheduleDocument::DeletePreference(int row)
{
    if (row < 0 || row >= Preferences.Count())
        return;
    WarnScheduleLoss(PreferencesListName);
    Preferences.Remove(row);
    MarkModified();
    PreferencesChanged = true;
}

void ScheduleDocument::RefreshPreferences()
{
    // Each row is looked at again as an edit: a row whose team is gone is deleted, the others
    // lose a location that no longer has a name, and every row asks before it deletes the games.
    int row = 0;
    // The index moves on only when a row is kept. DeletePreference moves the next row into the
    // same index, and continue tests it next. With rows [gone, B], row 0 is deleted, B becomes row
    // 0 and is checked.
    while (row < Preferences.Count()) {
        PreferenceRow value = Preferences[row];
        if (TeamPositionOfKey(value.TeamKey) == 0) {
            DeletePreference(row);
            continue;
        }
        // Every kept row is written back and marks the document modified, even when nothing in it
        // changed.
        WarnScheduleLoss(PreferencesListName);
        if (LocationNameOfKey(value.LocationKey).empty())
            value.LocationKey = 0;
        Preferences.Update(row, value);
        MarkModified();
        PreferencesChanged = true;
        ++row;
    }
}

int ScheduleDocument::PreferredLocation(int teamID) const
{
    // The first row for the team wins. -1 means the team has no row, which is not the same as a
    // LocationKey of 0 (a location that was cleared).
    for (const PreferenceRow& row : Preferences)
        if (row.TeamKey == teamID)
            return row.LocationKey;
    return -1;
}

} // namespace tallivoranda::document
