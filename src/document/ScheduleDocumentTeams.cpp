// The rules of the teams list.
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::document {

namespace {

// The name tells WarnScheduleLoss which list the warning is about.
constexpr const char* TeamsListName = "TeamsData";

// Team numbers are 8-bit: the real teams may never exceed the store.
constexpr int MaxTeamRows = 254;

// A team's name holds one line of at most TeamNameSize characters.
std::string TeamText(std::string text)
{
    // Control characters are blanked, then the text is cut to TeamNameSize UTF-8 characters.
    BlankControlCharacters(text);
    if (Utf8Length(text) > static_cast<std::size_t>(TeamNameSize))
        text = Utf8Left(text, TeamNameSize);
    return text;
}

} // namespace

void ScheduleDocument::CheckTeamRoom()
{
    // A bye team present now goes again when the count becomes even, so it does not count here.
    const int realTeams = Teams.Count() - (HasByeTeam() ? 1 : 0);
    // Example: 254 real teams plus a bye make 255 rows, and 255 - 1 = 254 is refused. Without a
    // bye, 253 rows still leave room for one more.
    if (realTeams >= MaxTeamRows) {
        m_ports.Prompt.ErrorBox(Text::Translatable("ScheduleDocument", TeamsFullMessage));
        Abort();
    }
}

void ScheduleDocument::CheckTeamInsert()
{
    // The room check comes first, so a full list is refused before the schedule-loss warning is
    // given.
    CheckTeamRoom();
    WarnScheduleLoss(TeamsListName);
}

int ScheduleDocument::InsertTeam(int row, std::string name)
{
    CheckTeamInsert();
    // Keys come from a counter that never goes back, so a deleted team's key is not reused.
    const int key = m_lastTeamKey + 1;
    Teams.Insert(row, TeamRow { key, TeamText(std::move(name)) });
    m_lastTeamKey = key;
    TeamsModified();
    return key;
}

void ScheduleDocument::SetTeamName(int row, std::string name)
{
    TeamRow changed = Teams[row];
    changed.Name = TeamText(std::move(name));
    if (changed == Teams[row])
        return;
    // A rename keeps the games: they hold the team's number, not its name.
    Teams.Update(row, changed);
    MarkModified();
    TeamsChanged = true;
}

void ScheduleDocument::DeleteTeam(int row)
{
    if (row < 0 || row >= Teams.Count())
        return;
    WarnScheduleLoss(TeamsListName);
    const int key = Teams[row].Key;
    Teams.Remove(row);
    // Blackouts that name the deleted team's key are dropped with it.
    DropBlackoutsOf(BlackoutSubject::Team, key);
    TeamsModified();
}

void ScheduleDocument::TeamsModified()
{
    MarkModified();
    TeamsChanged = true;
    // Insert and delete also clear ScheduleExists. A rename only sets TeamsChanged and leaves the
    // schedule standing.
    ScheduleExists = false;
}

std::string ScheduleDocument::TeamNameOfKey(int key) const
{
    if (key <= 0)
        return {};
    for (const TeamRow& row : Teams)
        if (row.Key == key)
            return row.Name;
    return {};
}

std::string ScheduleDocument::TeamNameAt(int n) const
{
    // n is 1-based. Any n outside 1..Count gives empty text.
    return n >= 1 && n <= Teams.Count() ? Teams[n - 1].Name : std::string();
}

int ScheduleDocument::TeamKeyAt(int n) const
{
    return n >= 1 && n <= Teams.Count() ? Teams[n - 1].Key : -1;
}

int ScheduleDocument::TeamPositionOfKey(int key) const
{
    const auto& rows = Teams.Rows();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [key](const TeamRow& row) { return row.Key == key; });
    // Positions are 1-based, and 0 means the key was not found. RefreshPreferences relies on this
    // 0.
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

std::vector<int> ScheduleDocument::TeamKeys() const
{
    std::vector<int> keys;
    keys.reserve(Teams.Rows().size());
    for (const TeamRow& row : Teams)
        keys.push_back(row.Key);
    return keys;
}

std::vector<std::string> ScheduleDocument::TeamNames() const
{
    std::vector<std::string> names;
    names.reserve(Teams.Rows().size());
    for (const TeamRow& row : Teams)
        names.push_back(row.Name);
    return names;
}

void ScheduleDocument::BalanceByeTeam()
{
    // An even count is left alone. An odd count removes the bye if there is one and adds one if
    // not, so the count ends up even: 5 teams without a bye become 6, and 7 with a bye become 6.
    if (Teams.Count() % 2 == 0)
        return;
    const auto& rows = Teams.Rows();
    const auto bye = std::find_if(
        rows.begin(), rows.end(), [](const TeamRow& row) { return row.Name == ByeTeamName; });
    if (bye != rows.end())
        DeleteTeam(static_cast<int>(bye - rows.begin()));
    else
        AppendTeam(ByeTeamName);
}

bool ScheduleDocument::HasByeTeam() const
{
    return std::any_of(
        Teams.begin(), Teams.end(), [](const TeamRow& row) { return row.Name == ByeTeamName; });
}

} // namespace tallivoranda::document
