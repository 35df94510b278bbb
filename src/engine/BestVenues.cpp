#include "engine/BestVenues.h"

#include "document/GameStore.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tallivoranda::engine {

namespace {

using ByeTeams = std::array<bool, 256>;
using Cost = long long;

// The flow's sums of costs stay below this, far from the artificial cost of half the type's
// range that the network simplex starts from.
constexpr Cost CostCeiling = Cost(1) << 56;

ByeTeams FindByeTeams(const GameStore& games)
{
    ByeTeams byeTeam {};
    for (int team = 0; team < static_cast<int>(byeTeam.size()); ++team)
        byeTeam[team] = games.TeamName(team) == ByeTeamName;
    return byeTeam;
}

bool IsBye(const ByeTeams& byeTeam, const Game& game)
{
    return byeTeam[game.HomeTeam] || byeTeam[game.AwayTeam];
}

// A game that can be double-booked: one the check looks at, with a date, a time and a location.
bool IsBooking(const Game& game)
{
    return game.Date != 0 && game.Time > 0 && game.Location > 0;
}

using Moment = std::pair<DateTime, DateTime>; // date, time of day
using Booking = std::tuple<DateTime, DateTime, int32_t>; // date, time of day, location key

// Games beyond the first at each booking.
int CountBeyondFirst(std::vector<Booking>& bookings)
{
    std::sort(bookings.begin(), bookings.end());
    int count = 0;
    for (std::size_t k = 1; k < bookings.size(); ++k)
        if (bookings[k] == bookings[k - 1])
            ++count;
    return count;
}

// One team x location count per cell, the bye team's row never read.
class Spread {
public:
    explicit Spread(int locations)
        : m_locations(locations)
        , m_cells(static_cast<std::size_t>(256) * locations, 0)
    {
    }
    int& Cell(int team, int location)
    {
        return m_cells[static_cast<std::size_t>(team) * m_locations + location];
    }
    // The growth of the sum of squares when the game's two teams play there once more.
    Cost Growth(const Game& game, int location)
    {
        return 2 * (Cell(game.HomeTeam, location) + Cell(game.AwayTeam, location)) + 2;
    }
    void Add(const Game& game, int location)
    {
        ++Cell(game.HomeTeam, location);
        ++Cell(game.AwayTeam, location);
    }

private:
    int m_locations;
    std::vector<int> m_cells;
};

// Places the games of one date and time, or of one round's games without either (timed false:
// any number of them may share a location). occupied[l] counts the games that keep location l
// there. A game's cost at a location is, from the weightiest part down: Double for each game
// already there, Crowd times that number (so that double bookings spread rather than pile
// up), Away when its home team has another team location, and the growth of the spread.
class MomentAssignment {
public:
    MomentAssignment(std::vector<Game*> placed, bool timed, const std::vector<int>& occupied,
        const std::vector<int>& preferred, Spread& spread)
        : m_games(std::move(placed))
        , m_timed(timed)
        , m_occupied(occupied)
        , m_preferred(preferred)
        , m_spread(spread)
    {
    }

    // The location index of each game, in the order given.
    std::vector<int> Solve()
    {
        const int count = static_cast<int>(m_games.size());
        const int locations = static_cast<int>(m_occupied.size());
        ChooseWeights(count, locations);

        lemon::SmartDigraph graph;
        // A location takes one game per level, each level dearer than the one before; without a
        // date and time one level takes them all.
        const int levels = m_timed ? (count + locations - 1) / locations + 1 : 1;
        graph.reserveNode(count + locations + 2);
        graph.reserveArc(count + count * locations + locations * levels);
        lemon::SmartDigraph::ArcMap<int> capacity(graph);
        lemon::SmartDigraph::ArcMap<Cost> cost(graph);
        const auto source = graph.addNode();
        const auto sink = graph.addNode();
        std::vector<lemon::SmartDigraph::Node> locationNode;
        for (int l = 0; l < locations; ++l) {
            locationNode.push_back(graph.addNode());
            for (int level = 0; level < levels; ++level) {
                const auto arc = graph.addArc(locationNode[l], sink);
                const Cost already = m_occupied[l] + level;
                capacity[arc] = m_timed ? 1 : count;
                cost[arc] = m_timed ? (already > 0 ? m_double : 0) + already * m_crowd : 0;
            }
        }
        std::vector<lemon::SmartDigraph::Arc> choice;
        choice.reserve(static_cast<std::size_t>(count) * locations);
        for (int g = 0; g < count; ++g) {
            const auto node = graph.addNode();
            const auto in = graph.addArc(source, node);
            capacity[in] = 1;
            cost[in] = 0;
            for (int l = 0; l < locations; ++l) {
                const auto arc = graph.addArc(node, locationNode[l]);
                capacity[arc] = 1;
                cost[arc] = GameCost(*m_games[g], l);
                choice.push_back(arc);
            }
        }

        lemon::NetworkSimplex<lemon::SmartDigraph, int, Cost> simplex(graph);
        simplex.upperMap(capacity).costMap(cost).stSupply(source, sink, count);
        simplex.run();
        std::vector<int> chosen(count, 0);
        for (int g = 0; g < count; ++g)
            for (int l = 0; l < locations; ++l)
                if (simplex.flow(choice[static_cast<std::size_t>(g) * locations + l]) > 0)
                    chosen[g] = l;
        return chosen;
    }

private:
    Cost GameCost(const Game& game, int location) const
    {
        const int preferred = m_preferred[game.HomeTeam];
        const Cost away = preferred >= 0 && preferred != location ? m_away : 0;
        return away + (m_withSpread ? m_spread.Growth(game, location) : 0);
    }

    // Each weight exceeds the most that all the lighter parts together can add over the
    // moment's games. Should the weights not fit (thousands of games at one moment), the spread
    // and then the crowding give way: the double bookings and team locations come first.
    void ChooseWeights(int count, int locations)
    {
        const Cost games = count;
        const Cost most = games + *std::max_element(m_occupied.begin(), m_occupied.end()) + 1;
        Cost growth = 0;
        for (const Game* game : m_games)
            for (int l = 0; l < locations; ++l)
                growth = std::max(growth, m_spread.Growth(*game, l));
        const Cost limit = CostCeiling / (games * most + 1);
        const std::pair<bool, bool> parts[] = { { true, true }, { true, false }, { false, false } };
        for (const auto& [withCrowd, withSpread] : parts) {
            m_withSpread = withSpread;
            const Cost spread = withSpread ? games * growth : 0;
            m_away = spread + 1;
            const Cost lighter = games * m_away + spread;
            m_crowd = withCrowd ? lighter + 1 : 0;
            if (m_crowd > limit / (games * most + 1))
                continue;
            m_double = m_crowd * games * most + lighter + 1;
            if (m_double <= limit)
                return;
        }
    }

    std::vector<Game*> m_games;
    bool m_timed;
    const std::vector<int>& m_occupied;
    const std::vector<int>& m_preferred;
    Spread& m_spread;
    bool m_withSpread = true;
    Cost m_away = 0;
    Cost m_crowd = 0;
    Cost m_double = 0;
};

// The games needing a location: those with a date and a time of day by moment, the others by
// round, each group in schedule order and the groups in the order of their first games.
struct Groups {
    std::vector<std::vector<Game*>> Members;
    std::vector<bool> Timed;
    std::vector<Moment> Moments;
};

} // namespace

int CountBestDoubleBookings(const GameStore& games)
{
    const ByeTeams byeTeam = FindByeTeams(games);
    const bool skipByes = games.GenerateSettings.SkipByes;
    std::vector<Booking> bookings;
    for (int round = 1; round <= games.RoundCount; ++round) {
        for (int game = 1; game <= games.GamesPerRound; ++game) {
            const Game& g = games(round, game);
            if (!(skipByes && IsBye(byeTeam, g)) && IsBooking(g))
                bookings.emplace_back(g.Date, g.Time, g.Location);
        }
    }
    return CountBeyondFirst(bookings);
}

BestVenuesResult AssignBestVenues(GameStore& games, const std::vector<int>& locationKeys,
    const std::function<int(int team)>& preferredKey)
{
    const ByeTeams byeTeam = FindByeTeams(games);
    const bool skipByes = games.GenerateSettings.SkipByes;
    // A key twice in the list is still one place.
    std::vector<int> keys;
    std::unordered_map<int, int> indexOfKey;
    for (const int key : locationKeys)
        if (indexOfKey.emplace(key, static_cast<int>(keys.size())).second)
            keys.push_back(key);
    const int locations = static_cast<int>(keys.size());

    // The games that keep their locations: their bookings, and their share of the spread.
    Spread spread(std::max(locations, 1));
    std::vector<Booking> kept;
    Groups groups;
    using GroupKey = std::tuple<int, DateTime, DateTime>;
    std::map<GroupKey, int> groupOf;
    for (int round = 1; round <= games.RoundCount; ++round) {
        for (int game = 1; game <= games.GamesPerRound; ++game) {
            Game& g = games(round, game);
            const bool bye = IsBye(byeTeam, g);
            if (g.Status == GameStatus::Auto && bye) {
                g.Location = 0;
                continue;
            }
            if (g.Status != GameStatus::Auto) {
                if (!(skipByes && bye) && IsBooking(g))
                    kept.emplace_back(g.Date, g.Time, g.Location);
                if (const auto found = indexOfKey.find(g.Location);
                    !bye && found != indexOfKey.end())
                    spread.Add(g, found->second);
                continue;
            }
            if (locations == 0) {
                g.Location = -1;
                continue;
            }
            const bool timed = g.Date != 0 && g.Time > 0;
            // A moment's group, or (without a date or a time) the round's own.
            const auto [entry, added] = groupOf.try_emplace(
                timed ? GroupKey { 0, g.Date, g.Time } : GroupKey { round, 0, 0 },
                static_cast<int>(groups.Members.size()));
            if (added) {
                groups.Members.emplace_back();
                groups.Timed.push_back(timed);
                groups.Moments.emplace_back(g.Date, g.Time);
            }
            groups.Members[entry->second].push_back(&g);
        }
    }

    BestVenuesResult result;
    result.FewestPossible = CountBeyondFirst(kept);

    // The location index of each team's team location, -1 when it has none among them.
    std::vector<int> preferred(256, -1);
    std::array<bool, 256> known {};
    for (const auto& members : groups.Members) {
        for (const Game* g : members) {
            if (known[g->HomeTeam])
                continue;
            known[g->HomeTeam] = true;
            const bool asks = preferredKey && g->HomeTeam >= 1;
            const auto found = indexOfKey.find(asks ? preferredKey(g->HomeTeam) : 0);
            preferred[g->HomeTeam] = found == indexOfKey.end() ? -1 : found->second;
        }
    }

    // kept is sorted: each moment's occupied locations lie together.
    std::vector<int> occupied(static_cast<std::size_t>(locations), 0);
    for (std::size_t k = 0; k < groups.Members.size(); ++k) {
        std::fill(occupied.begin(), occupied.end(), 0);
        if (groups.Timed[k]) {
            const auto [date, time] = groups.Moments[k];
            auto at = std::lower_bound(kept.begin(), kept.end(), Booking { date, time, INT32_MIN });
            for (; at != kept.end() && std::get<0>(*at) == date && std::get<1>(*at) == time; ++at)
                if (const auto found = indexOfKey.find(std::get<2>(*at)); found != indexOfKey.end())
                    ++occupied[found->second];
            const int free = static_cast<int>(std::count(occupied.begin(), occupied.end(), 0));
            result.FewestPossible += std::max(0, static_cast<int>(groups.Members[k].size()) - free);
        }
        MomentAssignment assignment(
            groups.Members[k], groups.Timed[k], occupied, preferred, spread);
        const std::vector<int> chosen = assignment.Solve();
        for (std::size_t g = 0; g < chosen.size(); ++g) {
            Game& game = *groups.Members[k][g];
            game.Location = keys[chosen[g]];
            spread.Add(game, chosen[g]);
        }
    }

    result.DoubleBookings = CountBestDoubleBookings(games);
    return result;
}

} // namespace tallivoranda::engine
