#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"
#include "document/RowList.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace tallivoranda::document {

// Whom a blackout row keeps from the schedule: a team that cannot play, or a location that is
// closed.
enum class BlackoutSubject { Team, Location };

// A blackout: the key of a team of the teams list or of a location of the locations list, and
// the days it covers, both included (whole days, From <= To).
struct BlackoutRow {
    BlackoutSubject Subject = BlackoutSubject::Team;
    int Key = 0;
    DateTime From = 0;
    DateTime To = 0;
    bool operator==(const BlackoutRow&) const = default;
};

// The blackout rows arranged for quick questions: per team key and per location key, the
// day ranges in order with overlapping ones merged, searched by halving. Built once from the
// rows; the engine asks it for every slot it weighs.
class BlackoutDays {
public:
    BlackoutDays() = default;
    explicit BlackoutDays(const std::vector<BlackoutRow>& rows);

    bool Empty() const { return m_teams.empty() && m_locations.empty(); }
    // Whether the team (the location) of this key is blacked out on the day of date; a date of
    // 0 (no date) never is.
    bool TeamOut(int teamKey, DateTime date) const { return Covers(m_teams, teamKey, date); }
    bool LocationClosed(int locationKey, DateTime date) const
    {
        return Covers(m_locations, locationKey, date);
    }

private:
    using Ranges = std::vector<std::pair<int, int>>;
    static bool Covers(const std::unordered_map<int, Ranges>& map, int key, DateTime date);

    std::unordered_map<int, Ranges> m_teams;
    std::unordered_map<int, Ranges> m_locations;
};

} // namespace tallivoranda::document
