#include "engine/FewestBreaks.h"

#include "document/GameStore.h"
#include "engine/StreakOptimiser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

namespace tallivoranda::engine {

// The search looks at K >= 2 whole cycles, and only when they alternate as the pairing makes
// them: every even cycle mirrors the first (each team's side in round a + C the other side of
// its side in round a), every odd one repeats it. Applying one order to every cycle, a team
// with b breaks in the first cycle has b in each, and a break at each of the K - 1 turns
// exactly when its first and last games of a cycle are on different sides, that is when its
// games in a cycle less one, less b, is odd. So the team adds K b + (K - 1) [(G - 1 - b) odd]
// in all, never less than with the breaks it has so far: a bound that grows with every break
// placed. When every team plays every round and meets every other once, at most two teams can
// end a cycle without a break (of three such teams two would start on the same side and so
// alternate alike, never meeting), and each other team still without one has at least
// 2K - 1 to add. With K = 1 the same reasoning bounds a single round robin.
//
// The order is searched depth first, position by position, the rounds adding the least to the
// bound first and, among them, those that follow the seed order (the one the store arrives
// in, then its reversal, each rotated every way). A run of three within a half ends a branch at
// once; the turn between the halves is judged on the whole order. Node caps keep the time
// bounded; the search stops as soon as it reaches the bound.

namespace {

constexpr int TeamIndexes = 256;
constexpr int Words = TeamIndexes / 64;

using Bits = std::array<uint64_t, Words>;

enum Side : uint8_t { NoSide = 0, Home = 1, Away = 2 };

struct Event {
    uint8_t Team;
    uint8_t Side;
    bool Bye; // the team's game against the bye team
};

// The counted games of every stored round as the sides their real teams play on, in game order.
struct Rounds {
    int Cycle = 0;
    int Stored = 0;
    int Played = 0; // RoundCount
    std::vector<std::vector<Event>> Events; // by round 1..Stored
};

Rounds ReadRounds(const GameStore& games)
{
    std::array<bool, TeamIndexes> byeTeam {};
    for (int team = 0; team < TeamIndexes; ++team)
        byeTeam[team] = games.TeamName(team) == ByeTeamName;
    Rounds rounds;
    rounds.Cycle = games.TeamCount - 1;
    rounds.Stored = std::max(games.StoredRounds(), 0);
    rounds.Played = std::min(games.RoundCount, rounds.Stored);
    rounds.Events.resize(rounds.Stored + 1);
    for (int a = 1; a <= rounds.Stored; ++a) {
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(a, g);
            const int h = game.HomeTeam;
            const int w = game.AwayTeam;
            if (!games.IsCounted(a, g) || h == 0 || w == 0)
                continue;
            const bool bye = byeTeam[h] || byeTeam[w];
            if (!byeTeam[h])
                rounds.Events[a].push_back({ static_cast<uint8_t>(h), Home, bye });
            if (!byeTeam[w])
                rounds.Events[a].push_back({ static_cast<uint8_t>(w), Away, bye });
        }
    }
    return rounds;
}

struct Tally {
    int Breaks = 0;
    int Three = 0;
    int ThreeWithByes = 0;
};

// Fewer runs of three first, then fewer breaks, then fewer runs of three counting byes.
bool Better(const Tally& a, const Tally& b)
{
    return std::tie(a.Three, a.Breaks, a.ThreeWithByes)
        < std::tie(b.Three, b.Breaks, b.ThreeWithByes);
}

// Follows each team's runs through the games it is given.
class Runs {
public:
    // True when the game breaks the team's run of sides.
    bool Step(int team, int side)
    {
        const bool same = m_last[team] == side;
        m_run[team] = same ? m_run[team] + 1 : 1;
        m_last[team] = static_cast<uint8_t>(side);
        if (m_run[team] == 3)
            ++Threes;
        return same;
    }
    int Threes = 0;

private:
    std::array<uint8_t, TeamIndexes> m_last {};
    std::array<int, TeamIndexes> m_run {};
};

// The tally of rounds 1..played once order (1-based) is applied inside every cycle.
Tally Count(const Rounds& rounds, const std::vector<int>& order, int played)
{
    Runs runs;
    Runs withByes;
    Tally tally;
    const int cycle = rounds.Cycle;
    for (int i = 1; i <= played; ++i) {
        const int a = order[(i - 1) % cycle + 1] + cycle * ((i - 1) / cycle);
        for (const Event& e : rounds.Events[a]) {
            withByes.Step(e.Team, e.Side);
            if (!e.Bye && runs.Step(e.Team, e.Side))
                ++tally.Breaks;
        }
    }
    tally.Three = runs.Threes;
    tally.ThreeWithByes = withByes.Threes;
    return tally;
}

std::vector<int> Identity(int cycle)
{
    std::vector<int> order(cycle + 1);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void SetBit(Bits& bits, int team)
{
    bits[team / 64] |= uint64_t(1) << (team % 64);
}

// The sides of the first cycle's rounds as team sets, and what the bound needs to know.
struct Halves {
    int Cycles = 0; // K: cycles 1..K alternate as described, no team twice in a round; 0 if not
    bool RoundRobin = false; // every team plays every round of a cycle and meets every other once
    std::vector<Bits> HomeTeams; // by round 1..C, byes left out
    std::vector<Bits> AwayTeams;
    std::array<int, TeamIndexes> Games {}; // each team's games in a cycle, byes left out
    std::vector<int> Teams; // the teams that play
};

// The sides of round a's games, byes left out; false when a team plays twice in it.
bool ReadSides(const Rounds& rounds, int a, std::array<uint8_t, TeamIndexes>& side)
{
    side.fill(NoSide);
    for (const Event& e : rounds.Events[a]) {
        if (e.Bye)
            continue;
        if (side[e.Team] != NoSide)
            return false;
        side[e.Team] = e.Side;
    }
    return true;
}

// Whether every real team 1..TeamCount plays every round of the first cycle, none against the
// bye team, and every two teams meet exactly once in it.
bool IsRoundRobin(const GameStore& games, const Rounds& rounds)
{
    const int teams = games.TeamCount;
    std::vector<bool> met(static_cast<std::size_t>(teams + 1) * (teams + 1), false);
    for (int a = 1; a <= rounds.Cycle; ++a) {
        if (static_cast<int>(rounds.Events[a].size()) != teams)
            return false;
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(a, g);
            const int h = game.HomeTeam;
            const int w = game.AwayTeam;
            if (!games.IsCounted(a, g) || h < 1 || w < 1 || h > teams || w > teams || h == w)
                return false;
            const std::size_t pair
                = static_cast<std::size_t>(std::min(h, w)) * (teams + 1) + std::max(h, w);
            if (met[pair])
                return false;
            met[pair] = true;
        }
    }
    return rounds.Cycle == teams - 1 && teams % 2 == 0;
}

// The first cycle's sides when cycles 1..cycles alternate.
Halves ReadHalves(const GameStore& games, const Rounds& rounds, int cycles)
{
    Halves halves;
    const int cycle = rounds.Cycle;
    if (cycles < 1 || rounds.Stored < cycles * cycle)
        return halves;
    halves.HomeTeams.resize(cycle + 1);
    halves.AwayTeams.resize(cycle + 1);
    std::array<uint8_t, TeamIndexes> first {};
    std::array<uint8_t, TeamIndexes> later {};
    for (int a = 1; a <= cycle; ++a) {
        if (!ReadSides(rounds, a, first))
            return halves;
        for (int j = 2; j <= cycles; ++j) {
            if (!ReadSides(rounds, a + (j - 1) * cycle, later))
                return halves;
            for (int t = 1; t < TeamIndexes; ++t) {
                const uint8_t mirrored = first[t] == NoSide ? NoSide
                    : first[t] == Home                      ? Away
                                                            : Home;
                if (later[t] != (j % 2 == 0 ? mirrored : first[t]))
                    return halves;
            }
        }
        for (int t = 1; t < TeamIndexes; ++t) {
            if (first[t] == NoSide)
                continue;
            ++halves.Games[t];
            SetBit(first[t] == Home ? halves.HomeTeams[a] : halves.AwayTeams[a], t);
        }
    }
    for (int t = 1; t < TeamIndexes; ++t)
        if (halves.Games[t] > 0)
            halves.Teams.push_back(t);
    halves.Cycles = cycles;
    halves.RoundRobin = IsRoundRobin(games, rounds);
    return halves;
}

class BreakSearch {
public:
    BreakSearch(const Rounds& rounds, const Halves& halves)
        : m_rounds(rounds)
        , m_halves(halves)
        , m_cycle(rounds.Cycle)
        , m_cycles(halves.Cycles)
    {
        for (const int t : halves.Teams) {
            m_bound += (m_cycles - 1) * Parity(t, 0);
            SetBit(m_zero, t);
        }
        m_zeros = static_cast<int>(halves.Teams.size());
        m_bound += ZeroBonus(m_zeros);
        RootBound = m_bound;
    }

    // The least number of breaks over the K cycles that any order can have.
    int RootBound = 0;

    // Searches from the seed order; an order better than the best so far becomes the best.
    void Run(const std::vector<int>& seed)
    {
        Offer(seed);
        if (Done())
            return;
        m_seedPosition.assign(m_cycle + 1, 0);
        for (int k = 1; k <= m_cycle; ++k)
            m_seedPosition[seed[k]] = k;
        m_order.assign(m_cycle + 1, 0);
        m_used.assign(m_cycle + 1, false);
        // Each seed may place 4 C^2 rounds, all of them together ten times that.
        const int64_t square = int64_t(m_cycle) * m_cycle;
        if (m_totalNodes >= 40 * square)
            return;
        m_nodes = 0;
        m_nodeCap = std::min(4 * square, 40 * square - m_totalNodes);
        Visit(1);
        m_totalNodes += m_nodes;
    }

    bool HasBest() const { return !m_best.empty(); }
    const std::vector<int>& Best() const { return m_best; }

private:
    struct Candidate {
        int Adds;
        int Rank;
        int Round;
    };

    // [(G - 1 - b) odd]: the team's break at each turn between cycles with b breaks in a cycle.
    int Parity(int team, int breaks) const { return (m_halves.Games[team] - 1 - breaks) & 1; }
    // What a team adds for its next break after b.
    int Step(int team, int breaks) const
    {
        return m_cycles + (m_cycles - 1) * (Parity(team, breaks + 1) - Parity(team, breaks));
    }
    int ZeroBonus(int zeros) const
    {
        return m_halves.RoundRobin ? (2 * m_cycles - 1) * std::max(0, zeros - 2) : 0;
    }

    // The K cycles' tally of a whole order; kept when it has no run of three and is better.
    void Offer(const std::vector<int>& order)
    {
        const Tally tally = Count(m_rounds, order, m_cycles * m_cycle);
        if (tally.Three == 0 && (m_best.empty() || Better(tally, m_bestTally))) {
            m_best = order;
            m_bestTally = tally;
        }
    }

public:
    bool Done() const
    {
        return !m_best.empty() && m_bestTally.Breaks <= RootBound && m_bestTally.ThreeWithByes == 0;
    }

private:
    // No order within this bound can be better than the best.
    bool Hopeless(int bound) const
    {
        if (m_best.empty())
            return false;
        return bound > m_bestTally.Breaks
            || (bound == m_bestTally.Breaks && m_bestTally.ThreeWithByes == 0);
    }

    Bits Breaking(int a) const
    {
        Bits breaking;
        for (int w = 0; w < Words; ++w)
            breaking[w] = (m_halves.HomeTeams[a][w] & m_lastHome[w])
                | (m_halves.AwayTeams[a][w] & m_lastAway[w]);
        return breaking;
    }

    // What playing round a next adds to the bound, or -1 when it makes a run of three.
    int Adds(int a) const
    {
        const Bits breaking = Breaking(a);
        int adds = 0;
        int leaving = 0;
        for (int w = 0; w < Words; ++w) {
            if (breaking[w] & m_runOfTwo[w])
                return -1;
            leaving += std::popcount(breaking[w] & m_zero[w]);
            for (uint64_t bits = breaking[w]; bits != 0; bits &= bits - 1) {
                const int t = w * 64 + std::countr_zero(bits);
                adds += Step(t, m_breaks[t]);
            }
        }
        return adds + ZeroBonus(m_zeros - leaving) - ZeroBonus(m_zeros);
    }

    void Visit(int depth)
    {
        if (depth > m_cycle) {
            Offer(m_order);
            return;
        }
        std::vector<Candidate> candidates;
        const int previous = depth > 1 ? m_seedPosition[m_order[depth - 1]] : 0;
        for (int a = 1; a <= m_cycle; ++a) {
            if (m_used[a])
                continue;
            const int adds = Adds(a);
            if (adds >= 0 && !Hopeless(m_bound + adds))
                candidates.push_back(
                    { adds, (m_seedPosition[a] - previous - 1 + m_cycle) % m_cycle, a });
        }
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
            return std::tie(x.Adds, x.Rank) < std::tie(y.Adds, y.Rank);
        });
        for (const Candidate& c : candidates) {
            if (Done() || m_nodes >= m_nodeCap || Hopeless(m_bound + c.Adds))
                return;
            ++m_nodes;
            Place(depth, c.Round, c.Adds);
        }
    }

    // Plays round a at the position, searches on, and takes it back.
    void Place(int depth, int a, int adds)
    {
        const Bits lastHome = m_lastHome, lastAway = m_lastAway, runOfTwo = m_runOfTwo;
        const Bits zero = m_zero;
        const int zeros = m_zeros;
        const Bits breaking = Breaking(a);
        for (int w = 0; w < Words; ++w) {
            const uint64_t plays = m_halves.HomeTeams[a][w] | m_halves.AwayTeams[a][w];
            m_runOfTwo[w] = (m_runOfTwo[w] & ~plays) | breaking[w];
            m_lastHome[w] = (m_lastHome[w] & ~plays) | m_halves.HomeTeams[a][w];
            m_lastAway[w] = (m_lastAway[w] & ~plays) | m_halves.AwayTeams[a][w];
            m_zeros -= std::popcount(breaking[w] & m_zero[w]);
            m_zero[w] &= ~breaking[w];
            for (uint64_t bits = breaking[w]; bits != 0; bits &= bits - 1)
                ++m_breaks[w * 64 + std::countr_zero(bits)];
        }
        m_bound += adds;
        m_order[depth] = a;
        m_used[a] = true;
        Visit(depth + 1);
        m_used[a] = false;
        m_order[depth] = 0;
        m_bound -= adds;
        for (int w = 0; w < Words; ++w)
            for (uint64_t bits = breaking[w]; bits != 0; bits &= bits - 1)
                --m_breaks[w * 64 + std::countr_zero(bits)];
        m_lastHome = lastHome;
        m_lastAway = lastAway;
        m_runOfTwo = runOfTwo;
        m_zero = zero;
        m_zeros = zeros;
    }

    const Rounds& m_rounds;
    const Halves& m_halves;
    int m_cycle;
    int m_cycles;

    std::vector<int> m_best;
    Tally m_bestTally;

    std::vector<int> m_seedPosition;
    std::vector<int> m_order;
    std::vector<bool> m_used;
    int64_t m_nodes = 0;
    int64_t m_nodeCap = 0;
    int64_t m_totalNodes = 0;
    // The state after the positions placed so far, in the first cycle.
    Bits m_lastHome {}; // teams whose last game was at home
    Bits m_lastAway {};
    Bits m_runOfTwo {}; // teams whose last two games were on one side
    Bits m_zero {}; // teams without a break
    int m_zeros = 0;
    std::array<int, TeamIndexes> m_breaks {};
    int m_bound = 0;
};

// What can be proven of the fewest breaks: the search's bound when the schedule is whole
// cycles that alternate (a single round robin of an even number of teams, for one, needs a
// break for every team but two); nothing for part of a cycle.
int FewestPossible(const GameStore& games, const Rounds& rounds)
{
    if (rounds.Cycle < 1 || rounds.Played % rounds.Cycle != 0)
        return -1;
    const Halves halves = ReadHalves(games, rounds, rounds.Played / rounds.Cycle);
    return halves.Cycles > 0 ? BreakSearch(rounds, halves).RootBound : -1;
}

BreaksResult Result(const Tally& tally, int fewest)
{
    BreaksResult result;
    result.Breaks = tally.Breaks;
    result.FewestPossible = fewest;
    result.ThreeInARow = tally.Three;
    result.ThreeInARowWithByes = tally.ThreeWithByes;
    return result;
}

} // namespace

BreaksResult CountBreaks(const GameStore& games)
{
    if (games.TeamCount < 2)
        return Result({}, -1);
    const Rounds rounds = ReadRounds(games);
    return Result(
        Count(rounds, Identity(rounds.Cycle), rounds.Played), FewestPossible(games, rounds));
}

BreaksResult OrderForFewestBreaks(GameStore& games)
{
    if (games.TeamCount < 2)
        return Result({}, -1);
    const Rounds rounds = ReadRounds(games);
    const int fewest = FewestPossible(games, rounds);
    const std::vector<int> identity = Identity(rounds.Cycle);
    Tally best = Count(rounds, identity, rounds.Played);
    if (rounds.Stored <= rounds.Cycle)
        return Result(best, fewest);
    // The whole cycles played, at least two; with part of a cycle more the search's order is
    // judged on all the rounds played before it is taken.
    const Halves halves = ReadHalves(games, rounds, std::max(2, rounds.Played / rounds.Cycle));
    if (halves.Cycles == 0)
        return Result(best, fewest);

    BreakSearch search(rounds, halves);
    std::vector<int> reversed = identity;
    std::reverse(reversed.begin() + 1, reversed.end());
    for (const std::vector<int>& order : { identity, reversed }) {
        for (int shift = 0; shift < rounds.Cycle && !search.Done(); ++shift) {
            std::vector<int> seed = order;
            std::rotate(seed.begin() + 1, seed.begin() + 1 + shift, seed.end());
            search.Run(seed);
        }
    }
    if (search.HasBest()) {
        const Tally found = Count(rounds, search.Best(), rounds.Played);
        if (Better(found, best)) {
            best = found;
            ApplyCycleOrder(games, search.Best(), rounds.Stored);
        }
    }
    return Result(best, fewest);
}

} // namespace tallivoranda::engine
