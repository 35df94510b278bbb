#include "engine/TimeAssigner.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "document/CreationSort.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"
#include "engine/BestTimes.h"
#include "engine/LockedGames.h"
#include "engine/ProgressTexts.h"
#include "engine/ProvenCounts.h"
#include "engine/TeamTotals.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace tallivoranda::engine {

// The pass never asks the store or the teams list more than it must: which team numbers are
// the bye team is read once per pass; the clash repair works on a compact copy of the rounds
// with each team's game per round indexed (and kept right through its exchanges), and looks
// only at the games whose date and time can clash with the neighbouring round at all; the Fair
// rebalancing measures a trial placement from the kept sums of its column instead of adding
// and removing the game. Every figure it compares is computed by the same expressions as the
// plain form, so the results are the same to the bit.

namespace {

constexpr int TeamNumbers = 256; // a stored team number is 8-bit

// Which team numbers name the bye team. The teams list does not change during a pass.
class ByeTeams {
public:
    explicit ByeTeams(const GameStore& store)
    {
        for (int team = 0; team < TeamNumbers; ++team)
            m_bye[team] = store.TeamName(team) == ByeTeamName;
    }

    bool IsBye(const Game& game) const { return m_bye[game.HomeTeam] || m_bye[game.AwayTeam]; }
    // IsAssignable without the name lookups.
    bool Assignable(const Game& game, bool skipByes) const
    {
        return game.Status == GameStatus::Auto && !(skipByes && IsBye(game));
    }

private:
    std::array<bool, TeamNumbers> m_bye {};
};

// The teams' blackout dates by team number. Without blackout dates it answers no at once, and
// every choice below is the one it was before blackout dates existed.
class TeamBlackouts {
public:
    explicit TeamBlackouts(const ScheduleDocument& data)
        : m_days(data.BlackoutLookup())
        , m_active(!data.Blackouts.Empty())
    {
        m_keys.fill(-1);
        for (int team = 1; team < TeamNumbers && team <= data.Teams.Count(); ++team)
            m_keys[team] = data.TeamKeyAt(team);
    }

    bool Active() const { return m_active; }
    // Whether one of the game's teams cannot play on the date.
    bool Out(int home, int away, DateTime date) const
    {
        return m_active
            && (m_days.TeamOut(m_keys[home], date) || m_days.TeamOut(m_keys[away], date));
    }

private:
    const BlackoutDays m_days;
    bool m_active;
    std::array<int, TeamNumbers> m_keys {};
};

// What the clash test reads, for rounds 1..rounds, in a compact copy of the store: each game
// position's date, moment and teams, and each team's first game in each round (0: none), as
// FindTeamGame gives it. Exchanges are written through to the store.
//
// Dates and times stay with their position while pairings move, so an exchange touches only
// the teams, and when every team plays at most one game of the round, which pairing
// guarantees, the team index follows it in constant time; other rounds are indexed again. For
// the same reason it is known once which positions can clash at all with the round before or
// after, whoever plays there: those whose date and time meet the rule with some position of
// that round. The repair and the count look only at those.
class ClashState {
public:
    // Without candidates, TowardsNext and TowardsPrevious stay empty.
    ClashState(GameStore& store, int rounds, int days, bool candidates)
        : m_store(store)
        , m_rounds(rounds)
        , m_games(store.GamesPerRound)
        , m_days(days)
        , m_slots(static_cast<std::size_t>(rounds) * (store.GamesPerRound + 1))
        , m_index(static_cast<std::size_t>(rounds) * TeamNumbers, 0)
        , m_irregular(rounds + 1, false)
        , m_towardsNext(rounds + 1)
        , m_towardsPrevious(rounds + 1)
        , m_candidates(candidates)
    {
        Reload();
    }

    // Reads dates, times and teams from the store again.
    void Reload()
    {
        for (int round = 1; round <= m_rounds; ++round) {
            const Game* games = &m_store(round, 1);
            Slot* slots = Slots(round);
            for (int g = 1; g <= m_games; ++g) {
                const Game& game = games[g - 1];
                slots[g].Date = game.Date;
                slots[g].Moment = game.Date + game.Time;
                slots[g].Timed = game.Time != 0;
                slots[g].Home = game.HomeTeam;
                slots[g].Away = game.AwayTeam;
            }
            Index(round);
        }
        for (int round = 1; round <= m_rounds && m_candidates; ++round) {
            Candidates(round, round + 1, m_towardsNext[round]);
            Candidates(round, round - 1, m_towardsPrevious[round]);
        }
    }

    int Find(int round, int team) const { return Teams(round)[team]; }
    int Home(int round, int game) const { return Slots(round)[game].Home; }
    int Away(int round, int game) const { return Slots(round)[game].Away; }

    // The games of the round, in game order, that can clash with the next or the previous
    // round.
    const std::vector<int>& TowardsNext(int round) const { return m_towardsNext[round]; }
    const std::vector<int>& TowardsPrevious(int round) const { return m_towardsPrevious[round]; }

    // Whether the game, in which team plays, clashes with the team's game in otherRound.
    bool Clashes(int round, int game, int team, int otherRound) const
    {
        const int other = Find(otherRound, team);
        return other != 0 && SlotsClash(Slots(round)[game], Slots(otherRound)[other]);
    }

    // Exchanges the teams and locations of two games of the round.
    void Exchange(int round, int game1, int game2)
    {
        Game& first = m_store(round, game1);
        Game& second = m_store(round, game2);
        std::swap(first.HomeTeam, second.HomeTeam);
        std::swap(first.AwayTeam, second.AwayTeam);
        std::swap(first.Location, second.Location);
        Slot& slot1 = Slots(round)[game1];
        Slot& slot2 = Slots(round)[game2];
        std::swap(slot1.Home, slot2.Home);
        std::swap(slot1.Away, slot2.Away);
        if (m_irregular[round]) {
            Index(round);
            return;
        }
        uint8_t* teams = Teams(round);
        teams[slot1.Home] = teams[slot1.Away] = static_cast<uint8_t>(game1);
        teams[slot2.Home] = teams[slot2.Away] = static_cast<uint8_t>(game2);
    }

private:
    struct Slot {
        DateTime Date = 0;
        DateTime Moment = 0; // Date + Time
        bool Timed = false;
        uint8_t Home = 0;
        uint8_t Away = 0;
    };

    bool SlotsClash(const Slot& slot, const Slot& other) const
    {
        if (slot.Moment == 0)
            return false;
        if (slot.Timed && slot.Moment == other.Moment)
            return true;
        return m_days > 0 && std::abs(slot.Date - other.Date) < m_days;
    }

    // The games of the round whose slot clashes with some slot of otherRound; none when that
    // round does not exist. The distinct slots of otherRound are few (its dates and times).
    void Candidates(int round, int otherRound, std::vector<int>& games) const
    {
        games.clear();
        if (otherRound < 1 || otherRound > m_rounds)
            return;
        std::vector<Slot> distinct;
        const Slot* others = Slots(otherRound);
        for (int g = 1; g <= m_games; ++g) {
            const auto same = [&](const Slot& s) {
                return s.Date == others[g].Date && s.Moment == others[g].Moment;
            };
            if (std::find_if(distinct.begin(), distinct.end(), same) == distinct.end())
                distinct.push_back(others[g]);
        }
        const Slot* slots = Slots(round);
        for (int g = 1; g <= m_games; ++g) {
            const auto clashes = [&](const Slot& other) { return SlotsClash(slots[g], other); };
            if (std::any_of(distinct.begin(), distinct.end(), clashes))
                games.push_back(g);
        }
    }

    Slot* Slots(int round) { return &m_slots[static_cast<std::size_t>(round - 1) * (m_games + 1)]; }
    const Slot* Slots(int round) const
    {
        return &m_slots[static_cast<std::size_t>(round - 1) * (m_games + 1)];
    }
    uint8_t* Teams(int round)
    {
        return &m_index[static_cast<std::size_t>(round - 1) * TeamNumbers];
    }
    const uint8_t* Teams(int round) const
    {
        return &m_index[static_cast<std::size_t>(round - 1) * TeamNumbers];
    }

    void Index(int round)
    {
        uint8_t* teams = Teams(round);
        std::fill(teams, teams + TeamNumbers, 0);
        bool irregular = false;
        const Slot* slots = Slots(round);
        for (int game = 1; game <= m_games; ++game) {
            for (const int team : { slots[game].Home, slots[game].Away }) {
                if (teams[team] == 0)
                    teams[team] = static_cast<uint8_t>(game);
                else if (teams[team] != game)
                    irregular = true;
            }
        }
        m_irregular[round] = irregular;
    }

    GameStore& m_store;
    int m_rounds;
    int m_games;
    int m_days;
    std::vector<Slot> m_slots; // (round - 1) * (games + 1) + game; game 0 is unused
    std::vector<uint8_t> m_index; // (round - 1) * TeamNumbers + team: the team's first game
    std::vector<bool> m_irregular; // by round: some team plays more than one game of it
    std::vector<std::vector<int>> m_towardsNext; // by round
    std::vector<std::vector<int>> m_towardsPrevious;
    bool m_candidates;
};

// The pass's own count table: the cells of one column lie together and every column keeps the
// sums from which its variance follows, as in TeamTotals, so that the variance a column would
// have with one more game costs three reads.
class PassTotals {
public:
    PassTotals(int rows, int columns)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(static_cast<std::size_t>(rows) * columns, 0)
        , m_sums(columns, 0)
        , m_squares(columns, 0)
    {
    }

    void Clear()
    {
        std::fill(m_cells.begin(), m_cells.end(), 0);
        std::fill(m_sums.begin(), m_sums.end(), 0);
        std::fill(m_squares.begin(), m_squares.end(), 0);
    }

    // The game's two teams and the all-teams row (the last row).
    void AddGame(const Game& game, int32_t amount, int column)
    {
        Add(game.HomeTeam, column, amount);
        Add(game.AwayTeam, column, amount);
        Add(m_rows, column, amount);
    }

    // As TeamTotals::Variance computes it.
    double Variance(int column) const { return Of(m_sums[column - 1], m_squares[column - 1]); }

    // The variance the column would have after AddGame(game, +1, column). Raises RangeError
    // where that AddGame would.
    double VarianceWith(int column, int home, int away) const
    {
        CheckRow(home);
        CheckRow(away);
        const int32_t* cells = &m_cells[static_cast<std::size_t>(column - 1) * m_rows];
        const int64_t x1 = cells[home - 1];
        const int64_t x2 = cells[away - 1] + (away == home);
        const int64_t x3 = cells[m_rows - 1] + (home == m_rows) + (away == m_rows);
        const int64_t squares = m_squares[column - 1] + (2 * x1 + 1) + (2 * x2 + 1) + (2 * x3 + 1);
        return Of(m_sums[column - 1] + 3, squares);
    }

private:
    void CheckRow(int row) const
    {
        if (row < 1 || row > m_rows)
            throw RangeError();
    }

    void Add(int row, int column, int32_t amount)
    {
        CheckRow(row);
        if (column < 1 || column > m_columns)
            throw RangeError();
        int32_t& cell = m_cells[static_cast<std::size_t>(column - 1) * m_rows + row - 1];
        const int64_t before = cell;
        const int64_t after = before + amount;
        cell = static_cast<int32_t>(after);
        m_sums[column - 1] += amount;
        m_squares[column - 1] += after * after - before * before;
    }

    double Of(int64_t sum, int64_t sumOfSquares) const
    {
        const double s = static_cast<double>(sum);
        return static_cast<double>(sumOfSquares) - s * s / static_cast<double>(m_rows);
    }

    int m_rows;
    int m_columns;
    std::vector<int32_t> m_cells; // (column - 1) * m_rows + row - 1
    std::vector<int64_t> m_sums;
    std::vector<int64_t> m_squares;
};

// One time pass over rounds 1..RoundCount, on the summary's times list and pool.
class TimePass {
public:
    TimePass(GameStore& store, const std::vector<DateTime>& times, std::vector<DateTime>& poolTimes,
        std::vector<DateTime>& poolDates, const TeamBlackouts& blackouts)
        : m_store(store)
        , m_times(times)
        , m_poolTimes(poolTimes)
        , m_poolDates(poolDates)
        , m_blackouts(blackouts)
    {
    }

    void ClearAutoTimes()
    {
        for (int round = 1; round <= m_rounds; ++round) {
            for (int game = 1; game <= m_games; ++game) {
                Game& g = m_store(round, game);
                if (g.Status == GameStatus::Auto)
                    g.Date = g.Time = 0;
            }
        }
    }

    // Hands out the places of the slot list in game order; a bye passed over takes none, a
    // game that is not Auto takes one and keeps its own date and time. A locked game's place
    // is its own: the fill takes none for it and passes over one place at its date and time.
    void InOrderFill(GameTimeList& slots)
    {
        std::vector<std::pair<DateTime, DateTime>> lockedPlaces;
        for (int round = 1; round <= m_rounds; ++round)
            for (int game = 1; game <= m_games; ++game)
                if (const Game& g = m_store(round, game); g.Locked && g.Date > 0)
                    lockedPlaces.emplace_back(g.Date, g.Time);
        const auto nextFree = [&slots, &lockedPlaces] {
            slots.Next();
            while (!lockedPlaces.empty()) {
                const auto taken = std::find(lockedPlaces.begin(), lockedPlaces.end(),
                    std::make_pair(slots.current().Date, slots.current().Time));
                if (taken == lockedPlaces.end())
                    return;
                lockedPlaces.erase(taken);
                slots.Next();
            }
        };
        for (int round = 1; round <= m_rounds; ++round) {
            for (int game = 1; game <= m_games; ++game) {
                Game& g = m_store(round, game);
                if (m_skipByes && m_byes.IsBye(g))
                    continue;
                if (g.Locked)
                    continue;
                nextFree();
                if (g.Status == GameStatus::Auto) {
                    g.Date = slots.current().Date;
                    g.Time = slots.current().Time;
                }
            }
        }
    }

    void FairRebalance();
    // Returns the number of repair passes; clashCount holds the last count.
    int RepairClashes(int& clashCount, const std::function<void(int)>& afterPass);
    // Moves the pairings that meet a team's blackout date to another assignable game of their
    // round, whose pairing then takes their place, when neither pairing is out on its new date
    // and the time clashes do not grow; the clashes counted afterwards.
    int RepairBlackouts();
    // The clashes as the pass counts them.
    int CountedClashes() const
    {
        const ClashState state(m_store, m_rounds, m_days, true);
        return CountClashes(state);
    }

private:
    struct Candidate {
        int Game;
        int Home;
        int Away;
    };

    // Adds the games of the round that have a date to the totals; a game whose time is no
    // playing time has no column and is left out.
    void CountRound(PassTotals& totals, int round) const
    {
        for (int game = 1; game <= m_games; ++game) {
            const Game& g = m_store(round, game);
            if (g.Date > 0)
                if (const int column = TimeIndexIn(m_times, g.Time); column != 0)
                    totals.AddGame(g, +1, column);
        }
    }

    void RepairPass(ClashState& state) const;
    int CountClashes(const ClashState& state) const;

    GameStore& m_store;
    const std::vector<DateTime>& m_times;
    std::vector<DateTime>& m_poolTimes;
    std::vector<DateTime>& m_poolDates;
    const TeamBlackouts& m_blackouts;
    const ByeTeams m_byes { m_store };
    const bool m_skipByes = m_store.GenerateSettings.SkipByes;
    const int m_days = m_store.GenerateSettings.DaysBetweenGames;
    const int m_rounds = m_store.RoundCount;
    const int m_games = m_store.GamesPerRound;
};

// Round by round: the dates and times that the In-order fill gave the round's assignable games
// go into the pool; then, as often as the round has such games, the entry whose time column is
// least evenly spread so far goes to the game that spreads it best. The totals of the rounds
// before stay as their placements left them, which is what counting them again would give.
void TimePass::FairRebalance()
{
    const int timeColumns = static_cast<int>(m_times.size()); // T + 1
    PassTotals totals(m_store.TeamCount + 1, timeColumns);
    m_poolTimes.assign(m_games + 1, 0);
    m_poolDates.assign(m_games + 1, 0);
    // The pool's usable entries by column, in game order, each with the first not yet placed.
    std::vector<std::vector<int>> entries(timeColumns + 1);
    std::vector<std::size_t> heads(timeColumns + 1, 0);
    std::vector<int> columns;
    std::vector<Candidate> candidates;
    // A placement dated below 0 is counted now but would not be by a later count.
    bool recount = false;

    for (int round = 1; round <= m_rounds; ++round) {
        int assignable = 0;
        for (int game = 1; game <= m_games; ++game) {
            m_poolTimes[game] = m_poolDates[game] = 0;
            Game& g = m_store(round, game);
            if (m_byes.Assignable(g, m_skipByes)) {
                m_poolTimes[game] = g.Time;
                m_poolDates[game] = g.Date;
                g.Date = g.Time = 0;
                ++assignable;
            }
        }

        if (recount) {
            totals.Clear();
            for (int counted = 1; counted < round; ++counted)
                CountRound(totals, counted);
            recount = false;
        }
        CountRound(totals, round);

        for (const int column : columns) {
            entries[column].clear();
            heads[column] = 0;
        }
        columns.clear();
        for (int game = 1; game <= m_games; ++game) {
            if (m_poolDates[game] == 0)
                continue;
            const int column = TimeIndexIn(m_times, m_poolTimes[game]);
            if (column == 0)
                continue;
            if (entries[column].empty())
                columns.push_back(column);
            entries[column].push_back(game);
        }
        candidates.clear();
        for (int game = 1; game <= m_games; ++game) {
            const Game& g = m_store(round, game);
            if (g.Date == 0 && !(m_skipByes && m_byes.IsBye(g)))
                candidates.push_back({ game, g.HomeTeam, g.AwayTeam });
        }

        for (int step = 0; step < assignable; ++step) {
            // The entry of the largest column variance; on a tie the lowest game number.
            int column = 0;
            int entry = INT_MAX;
            double largest = -1;
            for (const int c : columns) {
                if (heads[c] == entries[c].size())
                    continue;
                const double variance = totals.Variance(c);
                const int first = entries[c][heads[c]];
                if (variance > largest || (variance == largest && first < entry)) {
                    largest = variance;
                    column = c;
                    entry = first;
                }
            }
            // Nothing changes from here on, so no later step can place anything either.
            if (column == 0)
                break;

            // The game that leaves the column with the smallest variance; the first 0 wins. A
            // game with a team that cannot play on the entry's date is passed over while
            // another can take it.
            const DateTime date = m_poolDates[entry];
            const auto out
                = [&](const Candidate& c) { return m_blackouts.Out(c.Home, c.Away, date); };
            const bool avoid
                = m_blackouts.Active() && !std::all_of(candidates.begin(), candidates.end(), out);
            std::size_t chosen = candidates.size();
            double smallest = 1.7e308;
            for (std::size_t k = 0; k < candidates.size(); ++k) {
                if (avoid && out(candidates[k]))
                    continue;
                const double variance
                    = totals.VarianceWith(column, candidates[k].Home, candidates[k].Away);
                if (variance < smallest) {
                    smallest = variance;
                    chosen = k;
                    if (variance == 0)
                        break;
                }
            }
            if (chosen == candidates.size())
                break;

            Game& g = m_store(round, candidates[chosen].Game);
            totals.AddGame(g, +1, column);
            g.Time = m_poolTimes[entry];
            g.Date = m_poolDates[entry];
            if (g.Date < 0)
                recount = true;
            m_poolTimes[entry] = m_poolDates[entry] = 0;
            ++heads[column];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
    }
}

int TimePass::RepairClashes(int& clashCount, const std::function<void(int)>& afterPass)
{
    ClashState state(m_store, m_rounds, m_days, true);
    clashCount = 0;
    int best = INT_MAX;
    int repeats = 0;
    int passes = 0;
    for (;;) {
        ++passes;
        RepairPass(state);
        if (afterPass) {
            afterPass(passes);
            state.Reload();
        }
        const int count = CountClashes(state);
        clashCount = count;
        if (count == best) {
            ++repeats;
        } else if (count < best) {
            best = count;
            repeats = 0;
        }
        if (count == 0 || (count == best && repeats == 3) || passes > 100)
            return passes;
    }
}

int TimePass::RepairBlackouts()
{
    const auto clashes = [this] {
        const ClashState state(m_store, m_rounds, m_days, true);
        return CountClashes(state);
    };
    int count = clashes();
    if (!m_blackouts.Active())
        return count;
    const auto assignable = [this](int round, int game) {
        return m_byes.Assignable(m_store(round, game), m_skipByes);
    };
    const auto out = [this](const Game& pairing, DateTime date) {
        return m_blackouts.Out(pairing.HomeTeam, pairing.AwayTeam, date);
    };
    const auto exchange = [this](int round, int first, int second) {
        Game& a = m_store(round, first);
        Game& b = m_store(round, second);
        std::swap(a.HomeTeam, b.HomeTeam);
        std::swap(a.AwayTeam, b.AwayTeam);
        std::swap(a.Location, b.Location);
    };
    for (int round = 1; round <= m_rounds; ++round)
        for (int game = 1; game <= m_games; ++game) {
            const Game& g = m_store(round, game);
            if (!assignable(round, game) || !out(g, g.Date))
                continue;
            for (int other = 1; other <= m_games; ++other) {
                const Game& o = m_store(round, other);
                if (other == game || !assignable(round, other) || out(g, o.Date) || out(o, g.Date))
                    continue;
                exchange(round, game, other);
                const int after = clashes();
                if (after <= count) {
                    count = after;
                    break;
                }
                exchange(round, game, other);
            }
        }
    return count;
}

// From the last round back to the second: a pairing of the round before that clashes with a
// team's game in this round moves to the first assignable game after the last one moved to,
// as long as that game comes before it.
void TimePass::RepairPass(ClashState& state) const
{
    auto assignable = [this](int round, int game) {
        return m_byes.Assignable(m_store(round, game), m_skipByes);
    };
    for (int later = m_rounds; later >= 2; --later) {
        const int round = later - 1;
        int movedTo = 0;
        for (const int i : state.TowardsPrevious(later)) {
            for (const bool home : { true, false }) {
                const int team = home ? state.Home(later, i) : state.Away(later, i);
                if (!state.Clashes(later, i, team, round))
                    continue;
                const int e = state.Find(round, team);
                if (movedTo == m_games || !assignable(round, e))
                    continue;
                for (int f = movedTo + 1; f < e; ++f) {
                    if (assignable(round, f)) {
                        state.Exchange(round, e, f);
                        movedTo = f;
                        break;
                    }
                }
            }
        }
    }
}

int TimePass::CountClashes(const ClashState& state) const
{
    int count = 0;
    for (int round = 1; round < m_rounds; ++round) {
        for (const int game : state.TowardsNext(round)) {
            count += state.Clashes(round, game, state.Home(round, game), round + 1);
            count += state.Clashes(round, game, state.Away(round, game), round + 1);
        }
    }
    return count;
}

// Each round's games by date, then time: the keys as the schedule's rows would hold them (the
// day number of the date, the time of day of the time column's text read back), so that the
// grid's date order shows every round in game order. Among equal keys, stableTies keeps a
// round's games in game order; otherwise they take the order that the rows' creation sort
// over every game of the schedule gives them.
void OrderRounds(ScheduleDocument& data, bool stableTies)
{
    struct RowKey {
        int32_t Round;
        int32_t Date;
        int32_t Time;
        int Game;
    };
    GameStore& store = data.Games;
    const int games = store.GamesPerRound;
    std::vector<std::pair<DateTime, int32_t>> timeKeys; // few distinct times: a short list
    auto timeKey = [&](DateTime time) {
        for (const auto& [value, key] : timeKeys)
            if (value == time)
                return key;
        const std::string text = ScheduleTimeText(TimeToText(time, data.Formats));
        const int32_t key = DateTimeToTimeStamp(StrToTimeOrZero(text)).Time;
        timeKeys.emplace_back(time, key);
        return key;
    };
    std::vector<RowKey> rows;
    rows.reserve(static_cast<std::size_t>(store.RoundCount) * static_cast<std::size_t>(games));
    for (int r = 1; r <= store.RoundCount; ++r)
        for (int g = 1; g <= games; ++g)
            rows.push_back({ r, DateTimeToTimeStamp(store.GetDate(r, g)).Date,
                timeKey(store.GetTime(r, g)), g });
    auto compare = [](const RowKey& a, const RowKey& b) {
        if (a.Round != b.Round)
            return a.Round < b.Round ? -1 : 1;
        if (a.Date != b.Date)
            return a.Date < b.Date ? -1 : 1;
        if (a.Time != b.Time)
            return a.Time < b.Time ? -1 : 1;
        return 0;
    };
    if (stableTies)
        std::stable_sort(rows.begin(), rows.end(),
            [&](const RowKey& a, const RowKey& b) { return compare(a, b) < 0; });
    else
        CreationSort(rows, compare);
    std::vector<Game> round(games + 1);
    for (int r = 1; r <= store.RoundCount; ++r) {
        const RowKey* first = &rows[static_cast<std::size_t>(r - 1) * games];
        for (int g = 1; g <= games; ++g)
            round[g] = store(r, g);
        for (int i = 1; i <= games; ++i)
            store(r, i) = round[first[i - 1].Game];
    }
}

} // namespace

int TimeIndexIn(const std::vector<DateTime>& times, DateTime time)
{
    const int count = static_cast<int>(times.size()) - 1;
    if (time == 0)
        return count + 1;
    for (int k = 1; k <= count; ++k)
        if (times[k] == time)
            return k;
    return 0;
}

TimeAssigner::TimeAssigner(ScheduleDocument& data)
    : m_data(data)
    , m_store(data.Games)
{
}

void TimeAssigner::AssignTimes(const WorkPorts& ports)
{
    if (OnShowProgress)
        OnShowProgress();
    m_clashCount = 0;
    m_repairPasses = 0;
    m_fewestClashes = -1;
    GameTimeList* slots = m_data.GameTimes();
    if (slots != nullptr)
        slots->Reset();
    LoadTimes();

    // Locked games stand still through the pass and are put back where they were before its
    // warnings; the clash marks made after the pass report what they meet.
    std::optional<LockedGamesHold> locks(std::in_place, m_store);
    const TeamBlackouts blackouts(m_data);
    TimePass pass(m_store, m_times, m_poolTimes, m_poolDates, blackouts);
    pass.ClearAutoTimes();
    const bool placed = slots != nullptr && slots->Total() != 0 && m_store.RoundCount > 0;
    if (placed) {
        ports.PendingEvents.ProcessPendingEvents();
        {
            BusyScope busy(ports.BusyCursor);
            ports.Progress.AddMessage(AssigningTimesText());
            switch (m_store.GenerateSettings.TimeType) {
            case TimeAssignment::Manual:
                break;
            case TimeAssignment::Fair:
                pass.InOrderFill(*slots);
                pass.FairRebalance();
                m_repairPasses = pass.RepairClashes(m_clashCount, AfterRepairPass);
                if (blackouts.Active())
                    m_clashCount = pass.RepairBlackouts();
                if (BeforeOrderingRounds)
                    BeforeOrderingRounds();
                OrderRounds(m_data, StableRoundTies);
                break;
            case TimeAssignment::Best: {
                // Fair's result is where the search starts, and what it may only improve on.
                pass.InOrderFill(*slots);
                pass.FairRebalance();
                m_repairPasses = pass.RepairClashes(m_clashCount, AfterRepairPass);
                TeamsOut teamsOut;
                if (blackouts.Active())
                    teamsOut = [&blackouts](int home, int away, DateTime date) {
                        return blackouts.Out(home, away, date);
                    };
                const BestTimesResult best = ArrangeBestTimes(m_store, m_times, teamsOut);
                m_clashCount = best.Clashes;
                m_fewestClashes = best.ForcedClashes;
                if (blackouts.Active())
                    m_clashCount = pass.RepairBlackouts();
                if (BeforeOrderingRounds)
                    BeforeOrderingRounds();
                OrderRounds(m_data, StableRoundTies);
                break;
            }
            case TimeAssignment::InOrder:
                pass.InOrderFill(*slots);
                m_repairPasses = pass.RepairClashes(m_clashCount, AfterRepairPass);
                if (blackouts.Active())
                    m_clashCount = pass.RepairBlackouts();
                break;
            }
        }
        // The locked games back in their places count in the clashes reported.
        const bool anyLocked = !locks->Empty();
        locks.reset();
        if (anyLocked && m_store.GenerateSettings.TimeType != TimeAssignment::Manual)
            m_clashCount = pass.CountedClashes();
        ports.Progress.AppendMessage(CompletedText());
        if (m_fewestClashes >= 0)
            ports.Progress.AddMessage(
                ProvenCountText(TimeClashesLabel(), m_clashCount, m_fewestClashes));
    }

    if (m_clashCount > 0)
        ports.Progress.AddWarning(m_clashCount == 1
                ? translate("TimeAssigner", "1 time clash was detected.")
                : translate("TimeAssigner", "%1 time clashes were detected.").Arg(m_clashCount));
    if (blackouts.Active())
        if (const int out = m_data.CountBlackoutConflicts().TeamGames; out > 0)
            ports.Progress.AddWarning(out == 1
                    ? translate(
                        "TimeAssigner", "1 game is on a date one of their teams cannot play.")
                    : translate(
                        "TimeAssigner", "%1 games are on a date one of their teams cannot play.")
                          .Arg(out));
    // The Manual method leaves games undated on purpose; the others only for want of places.
    if (placed && m_store.GenerateSettings.TimeType != TimeAssignment::Manual)
        if (const int undated = m_store.CountUndatedGames(); undated > 0)
            ports.Progress.AddWarning(undated == 1
                    ? translate("TimeAssigner", "1 game has no playing date.")
                    : translate("TimeAssigner", "%1 games have no playing date.").Arg(undated));
}

void TimeAssigner::CountTimes(int lastRound)
{
    if (m_totals == nullptr)
        return;
    m_totals->Clear();
    LoadTimes();
    for (int round = 1; round <= lastRound; ++round) {
        for (int game = 1; game <= m_store.GamesPerRound; ++game) {
            if (m_store.GetDate(round, game) > 0)
                if (const int column = TimeIndex(m_store.GetTime(round, game)); column != 0)
                    AddGame(round, game, +1, column);
        }
    }
}

void TimeAssigner::AddGame(int round, int game, int amount, int column)
{
    if (m_totals == nullptr)
        return;
    m_totals->Add(m_store.GetHomeTeam(round, game), column, amount);
    m_totals->Add(m_store.GetAwayTeam(round, game), column, amount);
    m_totals->Add(m_totals->Rows(), column, amount);
}

void TimeAssigner::MarkClashes()
{
    const ClashState state(
        m_store, m_store.RoundCount, m_store.GenerateSettings.DaysBetweenGames, false);
    for (int round = 1; round < m_store.RoundCount; ++round) {
        for (int game = 1; game <= m_store.GamesPerRound; ++game) {
            Game& g = m_store(round, game);
            g.HomeClash = state.Clashes(round, game, g.HomeTeam, round + 1);
            g.AwayClash = state.Clashes(round, game, g.AwayTeam, round + 1);
        }
    }
    MarkTeamsTwice();
}

void TimeAssigner::MarkTeamsTwice()
{
    // Each team's side of every game to be played at a date and time, sorted so that the sides
    // of one team at one moment lie together; a run of more than one is a team booked twice.
    // The rounds do not matter: a hand-made game can meet any other.
    struct Side {
        int Team;
        DateTime Date;
        DateTime Time;
        bool* Flag;
    };
    const ByeTeams byes(m_store);
    std::vector<Side> sides;
    for (int round = 1; round <= m_store.RoundCount; ++round) {
        for (int game = 1; game <= m_store.GamesPerRound; ++game) {
            Game& g = m_store(round, game);
            g.HomeTwice = g.AwayTwice = false;
            if (g.Date == 0 || g.Time == 0 || !m_store.IsCounted(round, game) || byes.IsBye(g))
                continue;
            sides.push_back({ g.HomeTeam, g.Date, g.Time, &g.HomeTwice });
            sides.push_back({ g.AwayTeam, g.Date, g.Time, &g.AwayTwice });
        }
    }
    const auto key = [](const Side& side) { return std::tie(side.Team, side.Date, side.Time); };
    std::sort(sides.begin(), sides.end(),
        [&key](const Side& a, const Side& b) { return key(a) < key(b); });
    for (std::size_t first = 0; first < sides.size();) {
        std::size_t end = first + 1;
        while (end < sides.size() && key(sides[end]) == key(sides[first]))
            ++end;
        if (end - first > 1)
            for (std::size_t k = first; k < end; ++k)
                *sides[k].Flag = true;
        first = end;
    }
}

void TimeAssigner::LoadTimes()
{
    m_times.assign(1, 0);
    for (const TimeRow& row : m_data.Times)
        m_times.push_back(StrToTimeOrZero(row.Text));
}

int TimeAssigner::TimeIndex(DateTime time) const
{
    return TimeIndexIn(m_times, time);
}

} // namespace tallivoranda::engine
