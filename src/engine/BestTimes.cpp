#include "engine/BestTimes.h"

#include "engine/ChainSearch.h"
#include "engine/TimeAssigner.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace tallivoranda::engine {

namespace {

constexpr int TeamNumbers = 256; // a stored team number is 8-bit
// Each sweep gains or stops; the cap only bounds the time of a long slow descent.
constexpr int MaxSweeps = 50;
// No sweep starts once the rounds placed have offered this many (game, place) pairs in all,
// which keeps the pass to a few seconds on a calendar of very many playing times a day; the
// largest league with a few playing times needs a fraction of it.
constexpr int64_t WorkBudget = 10'000'000;

struct Place {
    DateTime Date = 0;
    DateTime Time = 0;
    bool operator==(const Place&) const = default;
};

// The time pass's rule, with first in the earlier round; the same expressions, so the same
// doubles compare.
bool PlacesClash(const Place& first, const Place& next, int days)
{
    const DateTime moment = first.Date + first.Time;
    if (moment == 0)
        return false;
    if (first.Time != 0 && moment == next.Date + next.Time)
        return true;
    return days > 0 && std::abs(first.Date - next.Date) < days;
}

// What the pass compares, in this order; smaller is better.
struct Score {
    int Clashes = 0; // with the games on a date one of their teams cannot play
    int64_t Spread = 0; // sum of the squared counts of every team and time column
    int Moved = 0;
    bool operator<(const Score& other) const
    {
        return std::tie(Clashes, Spread, Moved)
            < std::tie(other.Clashes, other.Spread, other.Moved);
    }
};

// One round's assignment as a flow network: game nodes with supply 1, place nodes taking
// their capacity, an arc from every game to every place. Rounds of the same shape share one.
struct FlowNetwork {
    using Graph = lemon::SmartDigraph;
    using Solver = lemon::NetworkSimplex<Graph, int, int64_t>;

    FlowNetwork(int games, int places)
    {
        for (int k = 0; k < games + places; ++k)
            Nodes.push_back(Network.addNode());
        for (int k = 0; k < games; ++k)
            for (int j = 0; j < places; ++j)
                Arcs.push_back(Network.addArc(Nodes[k], Nodes[games + j]));
        Flow = std::make_unique<Solver>(Network);
    }

    Graph Network;
    std::vector<Graph::Node> Nodes; // the games, then the places
    std::vector<Graph::Arc> Arcs; // game-major
    Graph::ArcMap<int64_t> Cost { Network };
    Graph::NodeMap<int> Supply { Network };
    std::unique_ptr<Solver> Flow;
};

// A compact copy of the rounds: each game position's place and teams, whether the pass may
// move it, and for every team's side the game it meets in the next round (FindTeamGame: the
// first game of that round in which the team plays). Pairings never move, so those links are
// found once; the clashes between each pair of rounds and the counts per team and time column
// are kept up to date as rounds are placed again.
class Arrangement {
public:
    Arrangement(const GameStore& store, const std::vector<DateTime>& times, TeamsOut teamsOut)
        : m_rounds(store.RoundCount)
        , m_games(store.GamesPerRound)
        , m_days(store.GenerateSettings.DaysBetweenGames)
        , m_times(times)
        , m_columns(static_cast<int>(times.size()) + 1)
        , m_places(Cells())
        , m_assignable(Cells(), false)
        , m_home(Cells(), 0)
        , m_away(Cells(), 0)
        , m_next(Cells() * 2, 0)
        , m_distinct(m_rounds + 1)
        , m_capacity(m_rounds + 1)
        , m_between(m_rounds + 1, 0)
        , m_teamsOut(std::move(teamsOut))
        , m_outsIn(m_rounds + 1, 0)
        , m_counts(static_cast<std::size_t>(TeamNumbers) * m_columns, 0)
    {
        std::array<bool, TeamNumbers> bye {};
        for (int team = 0; team < TeamNumbers; ++team)
            bye[team] = store.TeamName(team) == ByeTeamName;
        const bool skipByes = store.GenerateSettings.SkipByes;
        for (int r = 1; r <= m_rounds; ++r) {
            for (int g = 1; g <= m_games; ++g) {
                const Game& game = store(r, g);
                const std::size_t cell = Cell(r, g);
                m_places[cell] = { game.Date, game.Time };
                m_home[cell] = game.HomeTeam;
                m_away[cell] = game.AwayTeam;
                m_assignable[cell] = game.Status == GameStatus::Auto
                    && !(skipByes && (bye[game.HomeTeam] || bye[game.AwayTeam]));
                if (!m_assignable[cell])
                    continue;
                const auto known
                    = std::find(m_distinct[r].begin(), m_distinct[r].end(), m_places[cell]);
                if (known == m_distinct[r].end()) {
                    m_distinct[r].push_back(m_places[cell]);
                    m_capacity[r].push_back(1);
                } else {
                    ++m_capacity[r][known - m_distinct[r].begin()];
                }
            }
        }
        LinkRounds();
        m_given = m_places;
        Recount();
    }

    const std::vector<Place>& Places() const { return m_places; }
    bool Assignable(int round, int game) const { return m_assignable[Cell(round, game)]; }
    const Place& At(int round, int game) const { return m_places[Cell(round, game)]; }
    int Clashes() const { return m_clashes; }
    int Outs() const { return m_outs; }
    int Conflicts() const { return m_clashes + m_outs; }

    void Restore(const std::vector<Place>& places)
    {
        m_places = places;
        Recount();
    }

    Score Measure() const
    {
        Score score;
        score.Clashes = Conflicts();
        for (const int count : m_counts)
            score.Spread += static_cast<int64_t>(count) * count;
        for (std::size_t cell = 0; cell < m_places.size(); ++cell)
            score.Moved += m_assignable[cell] && !(m_places[cell] == m_given[cell]);
        return score;
    }

    int Forced() const;
    int ForcedOuts() const;
    bool PlaceExactly();

    // Places each round against the round before only, from the first on.
    void PlaceForward(int forced)
    {
        for (int r = 1; r <= m_rounds && Conflicts() > forced; ++r)
            PlaceRound(r, false);
    }

    // Places each round against both neighbours until a sweep gains nothing or the work is
    // spent; after each sweep hands the arrangement to keep. A round whose neighbours have not
    // changed since it was placed stays as it is.
    template <typename Keep> void Sweep(int forced, Keep keep)
    {
        Score last = Measure();
        std::vector<bool> settled(m_rounds + 2, false);
        for (int sweep = 0; sweep < MaxSweeps && m_work < WorkBudget; ++sweep) {
            for (int r = 1; r <= m_rounds && Conflicts() > forced; ++r) {
                if (settled[r])
                    continue;
                settled[r] = true;
                if (PlaceRound(r, true))
                    settled[r - 1] = settled[r + 1] = false;
            }
            const Score score = Measure();
            keep(score);
            if (!(score < last) || Conflicts() <= forced)
                return;
            last = score;
        }
    }

private:
    std::size_t Cells() const { return static_cast<std::size_t>(m_rounds + 2) * (m_games + 1); }
    std::size_t Cell(int round, int game) const
    {
        return static_cast<std::size_t>(round) * (m_games + 1) + game;
    }
    int& Count(int team, int column)
    {
        return m_counts[static_cast<std::size_t>(team) * m_columns + column];
    }

    void LinkRounds();
    void Recount();
    bool Out(std::size_t cell, const Place& place) const
    {
        return m_teamsOut && place.Date > 0 && m_teamsOut(m_home[cell], m_away[cell], place.Date);
    }
    int RoundOuts(int round) const;
    void CountGame(int round, int game, int amount);
    int RoundClashes(int round) const;
    int Clash(int round, int game, const Place& place, bool withNext) const;
    bool PlaceRound(int round, bool withNext);

    int m_rounds;
    int m_games;
    int m_days;
    const std::vector<DateTime>& m_times;
    int m_columns; // 0 (no playing time), 1..T, T + 1 (no time)
    // By Cell: rounds 0 and RoundCount + 1 stay empty, so neighbours need no bounds tests.
    std::vector<Place> m_places;
    std::vector<Place> m_given;
    std::vector<bool> m_assignable;
    std::vector<uint8_t> m_home;
    std::vector<uint8_t> m_away;
    std::vector<int> m_next; // 2 * Cell + side: the side's game in the next round, 0 for none
    std::vector<std::size_t> m_previousStart; // by Cell, into m_previous
    std::vector<int> m_previous; // the games of the round before whose sides meet this game
    std::vector<std::vector<Place>> m_distinct; // by round: the places of assignable games
    std::vector<std::vector<int>> m_capacity; // how many games hold each of them
    std::vector<int> m_between; // by round r: the clashes between r and r + 1
    int m_clashes = 0;
    TeamsOut m_teamsOut; // empty: no team has a date it cannot play
    std::vector<int> m_outsIn; // by round: its games on a date one of their teams cannot play
    int m_outs = 0;
    std::vector<int> m_counts; // team * m_columns + column
    std::map<std::pair<int, int>, std::unique_ptr<FlowNetwork>> m_networks;
    int64_t m_work = 0; // (game, place) pairs offered so far
};

void Arrangement::LinkRounds()
{
    std::vector<std::vector<int>> previous(Cells());
    for (int r = 1; r < m_rounds; ++r) {
        std::array<int, TeamNumbers> first {};
        for (int g = m_games; g >= 1; --g)
            first[m_home[Cell(r + 1, g)]] = first[m_away[Cell(r + 1, g)]] = g;
        for (int g = 1; g <= m_games; ++g) {
            const std::size_t cell = Cell(r, g);
            m_next[2 * cell] = first[m_home[cell]];
            m_next[2 * cell + 1] = first[m_away[cell]];
            for (int side = 0; side < 2; ++side)
                if (const int next = m_next[2 * cell + side]; next != 0)
                    previous[Cell(r + 1, next)].push_back(g);
        }
    }
    m_previousStart.assign(Cells() + 1, 0);
    for (std::size_t cell = 0; cell < Cells(); ++cell) {
        m_previousStart[cell] = m_previous.size();
        m_previous.insert(m_previous.end(), previous[cell].begin(), previous[cell].end());
    }
    m_previousStart[Cells()] = m_previous.size();
}

void Arrangement::Recount()
{
    std::fill(m_counts.begin(), m_counts.end(), 0);
    for (int r = 1; r <= m_rounds; ++r)
        for (int g = 1; g <= m_games; ++g)
            CountGame(r, g, +1);
    m_clashes = 0;
    for (int r = 1; r < m_rounds; ++r) {
        m_between[r] = RoundClashes(r);
        m_clashes += m_between[r];
    }
    m_outs = 0;
    for (int r = 1; r <= m_rounds; ++r) {
        m_outsIn[r] = RoundOuts(r);
        m_outs += m_outsIn[r];
    }
}

int Arrangement::RoundOuts(int round) const
{
    int outs = 0;
    if (m_teamsOut)
        for (int g = 1; g <= m_games; ++g)
            outs += Out(Cell(round, g), At(round, g));
    return outs;
}

// The time pass counts a game with a date in the column of its time, if it has one.
void Arrangement::CountGame(int round, int game, int amount)
{
    const std::size_t cell = Cell(round, game);
    if (m_places[cell].Date <= 0)
        return;
    if (const int column = TimeIndexIn(m_times, m_places[cell].Time); column != 0) {
        Count(m_home[cell], column) += amount;
        Count(m_away[cell], column) += amount;
    }
}

int Arrangement::RoundClashes(int round) const
{
    int clashes = 0;
    for (int g = 1; g <= m_games; ++g) {
        const std::size_t cell = Cell(round, g);
        for (int side = 0; side < 2; ++side)
            if (const int next = m_next[2 * cell + side]; next != 0)
                clashes += PlacesClash(m_places[cell], At(round + 1, next), m_days);
    }
    return clashes;
}

// The clashes the game would take part in at the place, against the round before and, when
// asked, the round after.
int Arrangement::Clash(int round, int game, const Place& place, bool withNext) const
{
    const std::size_t cell = Cell(round, game);
    int clashes = 0;
    for (int side = 0; side < 2 && withNext; ++side)
        if (const int next = m_next[2 * cell + side]; next != 0)
            clashes += PlacesClash(place, At(round + 1, next), m_days);
    for (std::size_t k = m_previousStart[cell]; k < m_previousStart[cell + 1]; ++k)
        clashes += PlacesClash(At(round - 1, m_previous[k]), place, m_days);
    return clashes;
}

// The round's best assignment with the other rounds held: one clash outweighs any spread, one
// step of spread outweighs every move. The spread term is what the game adds to the sum of
// squares over the counts of all other games, exact while each team plays once a round.
bool Arrangement::PlaceRound(int round, bool withNext)
{
    const std::vector<Place>& places = m_distinct[round];
    const int placeCount = static_cast<int>(places.size());
    std::vector<int> games;
    for (int g = 1; g <= m_games; ++g)
        if (Assignable(round, g))
            games.push_back(g);
    const int gameCount = static_cast<int>(games.size());
    if (gameCount < 2 || placeCount < 2)
        return false;
    m_work += static_cast<int64_t>(gameCount) * placeCount;

    for (const int g : games)
        CountGame(round, g, -1);
    std::vector<int> columns(placeCount);
    for (int j = 0; j < placeCount; ++j)
        columns[j] = places[j].Date > 0 ? TimeIndexIn(m_times, places[j].Time) : 0;
    std::vector<int> clashes(static_cast<std::size_t>(gameCount) * placeCount);
    std::vector<int64_t> spread(clashes.size());
    int64_t spreadBound = 0;
    for (int k = 0; k < gameCount; ++k) {
        const std::size_t cell = Cell(round, games[k]);
        int64_t largest = 0;
        for (int j = 0; j < placeCount; ++j) {
            const std::size_t arc = static_cast<std::size_t>(k) * placeCount + j;
            clashes[arc] = Clash(round, games[k], places[j], withNext) + Out(cell, places[j]);
            if (const int column = columns[j]; column != 0) {
                const int home = Count(m_home[cell], column);
                const int away = Count(m_away[cell], column) + (m_home[cell] == m_away[cell]);
                spread[arc] = 2 * home + 1 + 2 * away + 1;
            }
            largest = std::max(largest, spread[arc]);
        }
        spreadBound += largest;
    }

    auto& network = m_networks[{ gameCount, placeCount }];
    if (!network)
        network = std::make_unique<FlowNetwork>(gameCount, placeCount);
    const int64_t medium = gameCount + 1;
    const int64_t big = medium * (spreadBound + 1);
    for (int k = 0; k < gameCount; ++k) {
        const Place& given = m_given[Cell(round, games[k])];
        network->Supply[network->Nodes[k]] = 1;
        for (int j = 0; j < placeCount; ++j) {
            const std::size_t arc = static_cast<std::size_t>(k) * placeCount + j;
            network->Cost[network->Arcs[arc]]
                = big * clashes[arc] + medium * spread[arc] + (places[j] == given ? 0 : 1);
        }
    }
    for (int j = 0; j < placeCount; ++j)
        network->Supply[network->Nodes[gameCount + j]] = -m_capacity[round][j];
    bool changed = false;
    if (network->Flow->supplyMap(network->Supply).costMap(network->Cost).run()
        == FlowNetwork::Solver::OPTIMAL) {
        for (int k = 0; k < gameCount; ++k)
            for (int j = 0; j < placeCount; ++j)
                if (network->Flow->flow(network->Arcs[static_cast<std::size_t>(k) * placeCount + j])
                    > 0)
                    if (Place& place = m_places[Cell(round, games[k])]; !(place == places[j])) {
                        place = places[j];
                        changed = true;
                    }
    }
    for (const int g : games)
        CountGame(round, g, +1);
    for (const int r : { round - 1, round }) {
        if (r < 1 || r >= m_rounds)
            continue;
        m_clashes -= m_between[r];
        m_between[r] = RoundClashes(r);
        m_clashes += m_between[r];
    }
    m_outs += RoundOuts(round) - m_outsIn[round];
    m_outsIn[round] = RoundOuts(round);
    return changed;
}

int Arrangement::Forced() const
{
    // Whether every place of one list clashes with every place of the other.
    const auto always = [this](const Place* first, std::size_t firstCount, const Place* next,
                            std::size_t nextCount) {
        for (std::size_t a = 0; a < firstCount; ++a)
            for (std::size_t b = 0; b < nextCount; ++b)
                if (!PlacesClash(first[a], next[b], m_days))
                    return false;
        return true;
    };
    int forced = 0;
    for (int r = 1; r < m_rounds; ++r) {
        const std::vector<Place>& these = m_distinct[r];
        const std::vector<Place>& those = m_distinct[r + 1];
        const bool bothFree = always(these.data(), these.size(), those.data(), those.size());
        for (int g = 1; g <= m_games; ++g) {
            const std::size_t cell = Cell(r, g);
            for (int side = 0; side < 2; ++side) {
                const int next = m_next[2 * cell + side];
                if (next == 0)
                    continue;
                const bool free = Assignable(r, g);
                const bool nextFree = Assignable(r + 1, next);
                if (free && nextFree)
                    forced += bothFree;
                else
                    forced += always(free ? these.data() : &m_places[cell], free ? these.size() : 1,
                        nextFree ? those.data() : &m_places[Cell(r + 1, next)],
                        nextFree ? those.size() : 1);
            }
        }
    }
    return forced;
}

// The games whose teams cannot play on any place the pass may give them.
int Arrangement::ForcedOuts() const
{
    int forced = 0;
    if (!m_teamsOut)
        return forced;
    for (int r = 1; r <= m_rounds; ++r)
        for (int g = 1; g <= m_games; ++g) {
            const std::size_t cell = Cell(r, g);
            if (!Assignable(r, g))
                forced += Out(cell, m_places[cell]);
            else
                forced += std::all_of(m_distinct[r].begin(), m_distinct[r].end(),
                    [&](const Place& place) { return Out(cell, place); });
        }
    return forced;
}

// Every arrangement of every round at once, when the rounds are small enough: a clash is
// between neighbouring rounds only, so the rounds make a chain, and its cheapest choice gives
// the fewest clashes and blackout games of all, then the fewest games moved. Returns false and
// changes nothing when some round has too many arrangements or the chain too many pairs.
bool Arrangement::PlaceExactly()
{
    constexpr std::size_t MaxArrangements = 720; // every order of six places
    constexpr int64_t MaxPairs = 1'000'000;
    // The orders of a round's places, n! over the product of each place's count factorial,
    // built up one game at a time: the count after k games is a whole number at every step.
    for (int r = 1; r <= m_rounds; ++r) {
        int64_t orders = 1;
        int placed = 0;
        for (const int capacity : m_capacity[r])
            for (int k = 1; k <= capacity; ++k) {
                orders = orders * ++placed / k;
                if (orders > static_cast<int64_t>(MaxArrangements))
                    return false;
            }
    }
    // By round, each arrangement's place of every game (index game - 1).
    std::vector<std::vector<std::vector<Place>>> arrangements(m_rounds);
    for (int r = 1; r <= m_rounds; ++r) {
        std::vector<int> order; // the assignable games' places, as indexes into m_distinct[r]
        for (std::size_t j = 0; j < m_capacity[r].size(); ++j)
            order.insert(order.end(), m_capacity[r][j], static_cast<int>(j));
        auto& options = arrangements[r - 1];
        do {
            if (options.size() == MaxArrangements)
                return false;
            std::vector<Place>& places = options.emplace_back();
            for (int g = 1, k = 0; g <= m_games; ++g)
                places.push_back(Assignable(r, g) ? m_distinct[r][order[k++]] : At(r, g));
        } while (std::next_permutation(order.begin(), order.end()));
    }
    int64_t pairs = 0;
    for (int r = 1; r < m_rounds; ++r)
        pairs += static_cast<int64_t>(arrangements[r - 1].size()) * arrangements[r].size();
    if (pairs > MaxPairs)
        return false;

    const int64_t conflict = static_cast<int64_t>(m_rounds) * m_games + 1; // outweighs all moves
    std::vector<int> counts;
    for (const auto& options : arrangements)
        counts.push_back(static_cast<int>(options.size()));
    const auto own = [&](int link, int option) {
        int64_t cost = 0;
        for (int g = 1; g <= m_games; ++g) {
            const std::size_t cell = Cell(link + 1, g);
            const Place& place = arrangements[link][option][g - 1];
            if (Assignable(link + 1, g))
                cost += conflict * Out(cell, place) + !(place == m_given[cell]);
        }
        return cost;
    };
    const auto between = [&](int link, int option, int next) {
        int64_t clashes = 0;
        for (int g = 1; g <= m_games; ++g)
            for (int side = 0; side < 2; ++side)
                if (const int n = m_next[2 * Cell(link + 1, g) + side]; n != 0)
                    clashes += PlacesClash(arrangements[link][option][g - 1],
                        arrangements[link + 1][next][n - 1], m_days);
        return conflict * clashes;
    };
    const std::vector<int> chosen = CheapestChain(counts, own, between);
    for (int r = 1; r <= m_rounds; ++r)
        for (int g = 1; g <= m_games; ++g)
            m_places[Cell(r, g)] = arrangements[r - 1][chosen[r - 1]][g - 1];
    Recount();
    return true;
}

} // namespace

BestTimesResult ArrangeBestTimes(
    GameStore& games, const std::vector<DateTime>& times, const TeamsOut& teamsOut)
{
    Arrangement arrangement(games, times, teamsOut);
    BestTimesResult result;
    result.ForcedClashes = arrangement.Forced();
    result.ForcedBlackouts = arrangement.ForcedOuts();
    result.InputClashes = result.Clashes = arrangement.Clashes();
    result.InputBlackouts = result.Blackouts = arrangement.Outs();
    const int forced = result.ForcedClashes + result.ForcedBlackouts;

    Score best = arrangement.Measure();
    std::vector<Place> bestPlaces = arrangement.Places();
    const auto keep = [&](const Score& score) {
        if (score < best) {
            best = score;
            bestPlaces = arrangement.Places();
        }
    };
    if (arrangement.Conflicts() > forced) {
        // The rounds placed afresh one after another, then swept to a standstill; the
        // arrangement given is the first to beat. Sweeping from the arrangement given as well
        // never found fewer clashes on the leagues measured and doubled the time.
        arrangement.PlaceForward(forced);
        keep(arrangement.Measure());
        arrangement.Sweep(forced, keep);
        // A small league still above the bound is tried in every arrangement: the bound may
        // not be reachable, but the sweeps may also have stopped short of it.
        if (best.Clashes > forced && arrangement.PlaceExactly())
            keep(arrangement.Measure());
        arrangement.Restore(bestPlaces);
    }
    // Then the spread over the times is evened out from the best arrangement: each round placed
    // against both neighbours never adds a clash, so the clashes stay where they are.
    arrangement.Sweep(-1, keep);

    arrangement.Restore(bestPlaces);
    for (int r = 1; r <= games.RoundCount; ++r) {
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            if (!arrangement.Assignable(r, g))
                continue;
            games(r, g).Date = arrangement.At(r, g).Date;
            games(r, g).Time = arrangement.At(r, g).Time;
        }
    }
    result.Clashes = arrangement.Clashes();
    result.Blackouts = arrangement.Outs();
    return result;
}

int ForcedTimeClashes(const GameStore& games)
{
    const std::vector<DateTime> noTimes { 0 };
    return Arrangement(games, noTimes, {}).Forced();
}

} // namespace tallivoranda::engine
