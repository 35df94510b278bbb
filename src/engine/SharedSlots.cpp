#include "engine/SharedSlots.h"

#include "base/Exceptions.h"
#include "document/CreationSort.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tallivoranda::engine {

namespace {

struct TeamLocation {
    int Team; // team number: the position of the team's row, 0 when none holds its key
    int Location; // location key
};

// The team locations in their list's order, each team key read as its team number (a location
// not chosen read as 0). The teams table's order and current row do not change.
std::vector<TeamLocation> ReadTeamLocations(ScheduleDocument& data)
{
    // A key's team number is the first row that holds it, as the teams table's search finds it.
    const std::vector<int> keys = data.TeamKeys();
    std::unordered_map<int, int> numbers;
    for (int row = 1; row <= static_cast<int>(keys.size()); ++row)
        numbers.emplace(keys[row - 1], row);
    std::vector<TeamLocation> rows;
    rows.reserve(data.Preferences.Rows().size());
    for (const PreferenceRow& row : data.Preferences) {
        const auto found = numbers.find(row.TeamKey);
        rows.push_back(
            { found == numbers.end() ? 0 : found->second, std::max(row.LocationKey, 0) });
    }
    return rows;
}

} // namespace

PairingSlots FillSharedSlots(ScheduleDocument& data)
{
    GameStore& games = data.Games;
    const int n = games.TeamCount;
    const int h = games.GamesPerRound;
    if (n > MaxTeams)
        throw RangeError();
    // By location, equal locations in the order the table's own sort by location gives them.
    std::vector<TeamLocation> rows = ReadTeamLocations(data);
    CreationSort(rows, [](const TeamLocation& a, const TeamLocation& b) {
        return a.Location < b.Location ? -1 : (a.Location > b.Location ? 1 : 0);
    });

    PairingSlots slots;
    games.SharedPairCount = 0;
    std::vector<bool> placed(n + 1, false);
    int j = 1;
    int k = h + 1;
    int previousLocation = 0;
    int previousTeam = 0;
    for (const auto& [team, location] : rows) {
        // A row of a team already placed (or out of reach) takes no part: a team joins only its
        // first pair, so the slots never hold a team twice.
        if (team < 1 || team > n || placed[team])
            continue;
        if (previousLocation != 0 && previousLocation == location && previousTeam != team) {
            slots.Team[j++] = static_cast<uint8_t>(previousTeam);
            slots.Team[k++] = static_cast<uint8_t>(team);
            placed[previousTeam] = placed[team] = true;
            ++games.SharedPairCount;
            previousLocation = 0;
        } else {
            previousLocation = location;
        }
        previousTeam = team;
    }

    bool firstHalf = true;
    for (int t = 1; t <= n; ++t) {
        if (placed[t])
            continue;
        if (firstHalf)
            slots.Team[j++] = static_cast<uint8_t>(t);
        else
            slots.Team[k++] = static_cast<uint8_t>(t);
        firstHalf = !firstHalf;
    }
    return slots;
}

} // namespace tallivoranda::engine
