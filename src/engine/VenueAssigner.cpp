#include "engine/VenueAssigner.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/BestVenues.h"
#include "engine/LockedGames.h"
#include "engine/ProgressTexts.h"
#include "engine/ProvenCounts.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tallivoranda::engine {

// Within a pass neither the teams list nor the locations list changes, so the pass reads
// once what the rules look up game by game: which team numbers are the bye team, the location
// key of each location number and the number of each key, and each home team's location. The
// results are those of looking them up every time.

namespace {

using ByeTeams = std::array<bool, 256>;

bool IsBye(const ByeTeams& byeTeam, const Game& game)
{
    return byeTeam[game.HomeTeam] || byeTeam[game.AwayTeam];
}

// Visits the games of rounds 1..RoundCount in schedule order, passing over those that a game
// counter with the same flags passes over.
template <class Visit>
void VisitGames(
    GameStore& games, bool skipByes, bool autoOnly, const ByeTeams& byeTeam, Visit&& visit)
{
    // A visit changes games, never the counts: read once, they stay in registers.
    const int rounds = games.RoundCount;
    const int perRound = games.GamesPerRound;
    for (int round = 1; round <= rounds; ++round) {
        for (int game = 1; game <= perRound; ++game) {
            Game& g = games(round, game);
            if ((autoOnly && g.Status != GameStatus::Auto) || (skipByes && IsBye(byeTeam, g)))
                continue;
            visit(round, game, g);
        }
    }
}

// A game the pass placed at a locked game's location, date and time moves to a location that
// no game uses at that moment, the first in the list; with none free it stays, and the check for
// double bookings reports it.
void MoveOffLockedPlaces(GameStore& games, const std::vector<int>& keys)
{
    std::vector<const Game*> locked;
    for (int round = 1; round <= games.RoundCount; ++round)
        for (int game = 1; game <= games.GamesPerRound; ++game)
            if (const Game& g = games(round, game); g.Locked && g.Date > 0 && g.Location > 0)
                locked.push_back(&g);
    const auto usedAt = [&games](DateTime date, DateTime time, int key) {
        for (int round = 1; round <= games.RoundCount; ++round)
            for (int game = 1; game <= games.GamesPerRound; ++game) {
                const Game& g = games(round, game);
                if (g.Date == date && g.Time == time && g.Location == key)
                    return true;
            }
        return false;
    };
    for (int round = 1; round <= games.RoundCount; ++round)
        for (int game = 1; game <= games.GamesPerRound; ++game) {
            Game& g = games(round, game);
            if (g.Locked || g.Status != GameStatus::Auto)
                continue;
            for (const Game* lock : locked) {
                if (lock->Date != g.Date || lock->Time != g.Time || lock->Location != g.Location)
                    continue;
                for (const int key : keys)
                    if (key > 0 && !usedAt(g.Date, g.Time, key)) {
                        g.Location = key;
                        break;
                    }
                break;
            }
        }
}

} // namespace

// The location keys by location number as KeyAt gives them, and the numbers by key as
// PositionOfKey gives them: the first row that holds the key (the table has no order on its
// keys, so its search walks the rows). The keys are plain when all are above 0, each in one
// row only.
class VenueAssigner::Numbers {
public:
    explicit Numbers(ScheduleDocument& data)
        : m_keys(data.LocationKeys())
    {
        for (int n = 1; n <= Count(); ++n) {
            const int key = m_keys[n - 1];
            if (!m_positions.emplace(key, n).second || key <= 0)
                m_plain = false;
        }
    }

    int Count() const { return static_cast<int>(m_keys.size()); }

    // -1 beyond the table.
    int KeyAt(int n) const { return n >= 1 && n <= Count() ? m_keys[n - 1] : -1; }

    // 0 when no row holds the key.
    int PositionOfKey(int key) const
    {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? 0 : found->second;
    }

    // PositionOfKey(KeyAt(n)) is n, and a game given a location never reads as one without.
    bool Plain() const { return m_plain; }

private:
    std::vector<int> m_keys;
    std::unordered_map<int, int> m_positions;
    bool m_plain = true;
};

VenueAssigner::VenueAssigner(ScheduleDocument& data)
    : m_data(data)
    , m_games(data.Games)
{
}
VenueAssigner::~VenueAssigner() = default;

Text VenueAssigner::DoubleBookingWarning(int count)
{
    return count == 1 ? translate("VenueAssigner", "1 location is double-booked.")
                      : translate("VenueAssigner", "%1 locations are double-booked.").Arg(count);
}

std::string VenueAssigner::DoubleBookingText(int count)
{
    return DoubleBookingWarning(count).English();
}

TeamTotals& VenueAssigner::CreateTotals()
{
    m_totals = std::make_unique<TeamTotals>(m_games.TeamCount + 1, m_data.Locations.Count());
    return *m_totals;
}

void VenueAssigner::FreeTotals()
{
    m_totals.reset();
}

TeamTotals& VenueAssigner::RequireTotals()
{
    if (!m_totals)
        throw Error(translate("VenueAssigner", "The location totals have not been created."));
    return *m_totals;
}

void VenueAssigner::AddGame(int round, int game, int amount, int column)
{
    TeamTotals& totals = RequireTotals();
    const Game& g = m_games(round, game);
    totals.Add(g.HomeTeam, column, amount);
    totals.Add(g.AwayTeam, column, amount);
    totals.Add(m_data.Teams.Count() + 1, column, amount);
}

void VenueAssigner::CountRounds(const Numbers& numbers, int firstRound, int lastRound)
{
    const int last = std::min(lastRound, m_games.RoundCount);
    for (int round = std::max(firstRound, 1); round <= last; ++round) {
        for (int game = 1; game <= m_games.GamesPerRound; ++game) {
            const int number = numbers.PositionOfKey(m_games(round, game).Location);
            if (number >= 1)
                AddGame(round, game, +1, number);
        }
    }
}

void VenueAssigner::CountLocations(int lastRound)
{
    RequireTotals().Clear();
    const Numbers numbers(m_data);
    CountRounds(numbers, 1, lastRound);
}

void VenueAssigner::AssignLocations(const WorkPorts& ports)
{
    if (OnShowProgress)
        OnShowProgress();

    for (int team = 0; team < static_cast<int>(m_byeTeam.size()); ++team)
        m_byeTeam[team] = m_games.TeamName(team) == ByeTeamName;

    // Locked games stand still through the placing and are put back as they were before the
    // check for double bookings, which reports what they meet.
    std::optional<LockedGamesHold> locks(std::in_place, m_games);
    VisitGames(m_games, false, true, m_byeTeam, [](int, int, Game& game) { game.Location = 0; });

    // The count of a pass that has no check to run is 0, not the count of a pass before.
    m_doubleBookings = 0;
    m_bestDoubleBookings = 0;
    m_fewestDoubleBookings = -1;
    const Numbers numbers(m_data);
    CreateTotals();
    // The totals go and the normal cursor comes back however the pass ends.
    struct FreeTotalsOnExit {
        VenueAssigner& Owner;
        ~FreeTotalsOnExit() { Owner.FreeTotals(); }
    } freeTotals { *this };
    BusyScope busy(ports.BusyCursor);
    ports.Progress.AddMessage(AssigningLocationsText());

    const LocationAssignment method = m_games.GenerateSettings.LocationType;
    switch (method) {
    case LocationAssignment::Home:
    case LocationAssignment::Shared:
        AssignHome();
        break;
    case LocationAssignment::Fair:
        AssignInOrder(numbers);
        RebalanceFair(numbers);
        break;
    case LocationAssignment::InOrder:
        AssignInOrder(numbers);
        break;
    case LocationAssignment::Best:
        AssignBest();
        break;
    case LocationAssignment::Manual:
    default:
        break;
    }

    if (method != LocationAssignment::Manual)
        AvoidClosedLocations(numbers);
    if (!locks->Empty() && method != LocationAssignment::Manual) {
        std::vector<int> keys;
        for (int n = 1; n <= numbers.Count(); ++n)
            keys.push_back(numbers.KeyAt(n));
        MoveOffLockedPlaces(m_games, keys);
    }
    locks.reset();
    ports.Progress.AppendMessage(CompletedText());
    if (method == LocationAssignment::Shared && m_games.SharedPairCount == 0)
        ports.Progress.AddWarning(translate("VenueAssigner", "No shared locations were found."));
    if (method != LocationAssignment::Manual)
        if (const int closed = m_data.CountBlackoutConflicts().ClosedGames; closed > 0)
            ports.Progress.AddWarning(closed == 1
                    ? translate("VenueAssigner", "1 game is at a location closed on its date.")
                    : translate("VenueAssigner", "%1 games are at a location closed on its date.")
                          .Arg(closed));

    if (method == LocationAssignment::Best) {
        // The best method reports every game beyond the first at one location, date and time,
        // as the grid marks them, where the check below sees only neighbours in game order.
        if (numbers.Count() >= 1) {
            CheckDoubleBookings();
            ports.Progress.AddMessage(ProvenCountText(translate("VenueAssigner", "Double bookings"),
                m_bestDoubleBookings, m_fewestDoubleBookings));
            if (m_bestDoubleBookings > 0)
                ports.Progress.AddWarning(DoubleBookingWarning(m_bestDoubleBookings));
        }
        return;
    }
    if (numbers.Count() >= 1) {
        CheckDoubleBookings();
        if (m_doubleBookings > 0)
            ports.Progress.AddWarning(DoubleBookingWarning(m_doubleBookings));
    }
}

void VenueAssigner::AvoidClosedLocations(const Numbers& numbers)
{
    const BlackoutDays& days = m_data.BlackoutLookup();
    const bool anyClosed = std::any_of(m_data.Blackouts.begin(), m_data.Blackouts.end(),
        [](const BlackoutRow& row) { return row.Subject == BlackoutSubject::Location; });
    if (!anyClosed)
        return;
    // The games at each location, date and time, to tell whether a location is free.
    std::map<std::tuple<int, DateTime, DateTime>, int> booked;
    VisitGames(m_games, false, false, m_byeTeam, [&](int, int, Game& game) {
        if (game.Location != 0)
            ++booked[{ game.Location, game.Date, game.Time }];
    });
    const bool skipByes = m_games.GenerateSettings.SkipByes;
    VisitGames(m_games, skipByes, true, m_byeTeam, [&](int, int, Game& game) {
        if (game.Location <= 0 || !days.LocationClosed(game.Location, game.Date))
            return;
        for (int n = 1; n <= numbers.Count(); ++n) {
            const int key = numbers.KeyAt(n);
            if (key <= 0 || days.LocationClosed(key, game.Date)
                || booked[{ key, game.Date, game.Time }] > 0)
                continue;
            --booked[{ game.Location, game.Date, game.Time }];
            ++booked[{ key, game.Date, game.Time }];
            game.Location = key;
            return;
        }
    });
}

void VenueAssigner::AssignHome()
{
    ScheduleDocument& data = m_data;
    const std::vector<int> teamKeys = data.TeamKeys();
    // KeyAt: -1 beyond the table.
    const auto teamKey = [&teamKeys](int team) {
        return team >= 1 && team <= static_cast<int>(teamKeys.size()) ? teamKeys[team - 1] : -1;
    };
    // The home location of each team number, found on its first game.
    std::array<int, 256> location {};
    std::array<bool, 256> known {};
    VisitGames(
        m_games, m_games.GenerateSettings.SkipByes, true, m_byeTeam, [&](int, int, Game& game) {
            const int team = game.HomeTeam;
            if (!known[team]) {
                location[team] = data.PreferredLocation(teamKey(team));
                known[team] = true;
            }
            game.Location = location[team];
        });
}

void VenueAssigner::AssignBest()
{
    ScheduleDocument& data = m_data;
    const std::vector<int> teamKeys = data.TeamKeys();
    std::array<int, 256> preferred {};
    std::array<bool, 256> known {};
    const BestVenuesResult result = AssignBestVenues(m_games, data.LocationKeys(), [&](int team) {
        if (team < 1 || team >= static_cast<int>(preferred.size())
            || team > static_cast<int>(teamKeys.size()))
            return 0;
        if (!known[team]) {
            // -1: the team has no team location.
            preferred[team] = std::max(data.PreferredLocation(teamKeys[team - 1]), 0);
            known[team] = true;
        }
        return preferred[team];
    });
    m_bestDoubleBookings = result.DoubleBookings;
    m_fewestDoubleBookings = result.FewestPossible;
}

void VenueAssigner::AssignInOrder(const Numbers& numbers)
{
    // One cycle over the location numbers for the whole schedule; a game that is not Auto
    // keeps its location but uses up its turn.
    const int count = numbers.Count();
    int next = 1;
    VisitGames(
        m_games, m_games.GenerateSettings.SkipByes, false, m_byeTeam, [&](int, int, Game& game) {
            if (game.Status == GameStatus::Auto)
                game.Location = numbers.KeyAt(next);
            if (++next > count)
                next = 1;
        });
}

void VenueAssigner::RebalanceFair(const Numbers& numbers)
{
    m_pool.assign(static_cast<std::size_t>(m_games.GamesPerRound) + 1, 0);
    if (FastFairApplies(numbers))
        RebalanceFairFast(numbers);
    else
        RebalanceFairByRule(numbers);
}

// Round by round, the locations that the in-order assignment gave the round's assignable games
// go back into a pool; then, the most unevenly spread location first, each goes to the game
// that spreads it most evenly, counting every round so far. This is the rule step by step; the
// fast form below gives the same placements.
void VenueAssigner::RebalanceFairByRule(const Numbers& numbers)
{
    TeamTotals& totals = RequireTotals();
    const bool skipByes = m_games.GenerateSettings.SkipByes;
    const int games = m_games.GamesPerRound;
    auto assignable = [&](const Game& game) {
        return game.Status == GameStatus::Auto && !(skipByes && IsBye(m_byeTeam, game));
    };
    for (int round = 1; round <= m_games.RoundCount; ++round) {
        for (int game = 1; game <= games; ++game) {
            m_pool[game] = 0;
            Game& g = m_games(round, game);
            if (assignable(g)) {
                m_pool[game] = numbers.PositionOfKey(g.Location);
                g.Location = 0;
            }
        }
        totals.Clear();
        CountRounds(numbers, 1, round);

        for (int game = 1; game <= games; ++game) {
            if (!assignable(m_games(round, game)))
                continue;
            int entry = 0;
            double largest = -1;
            for (int i = 1; i <= games; ++i) {
                if (m_pool[i] == 0)
                    continue;
                const double variance = totals.Variance(m_pool[i]);
                if (variance > largest) {
                    largest = variance;
                    entry = i;
                }
            }
            if (entry == 0)
                continue;
            const int column = m_pool[entry];
            int chosen = 0;
            double smallest = 1.7e308;
            for (int h = 1; h <= games; ++h) {
                const Game& candidate = m_games(round, h);
                if (candidate.Location != 0 || (skipByes && IsBye(m_byeTeam, candidate)))
                    continue;
                AddGame(round, h, +1, column);
                const double variance = totals.Variance(column);
                AddGame(round, h, -1, column);
                if (variance < smallest) {
                    smallest = variance;
                    chosen = h;
                    if (variance == 0)
                        break;
                }
            }
            if (chosen != 0) {
                AddGame(round, chosen, +1, column);
                m_games(round, chosen).Location = numbers.KeyAt(column);
                m_pool[entry] = 0;
            }
        }
    }
}

// The fast form relies on plain location keys and on games whose two teams are distinct rows
// of the totals other than the all-teams row; anything else takes the rule step by step.
bool VenueAssigner::FastFairApplies(const Numbers& numbers) const
{
    if (!numbers.Plain())
        return false;
    const int rows = m_totals->Rows();
    const int allTeams = m_data.Teams.Count() + 1;
    if (allTeams > rows)
        return false;
    for (int round = 1; round <= m_games.RoundCount; ++round) {
        for (int game = 1; game <= m_games.GamesPerRound; ++game) {
            const Game& g = m_games(round, game);
            const int home = g.HomeTeam;
            const int away = g.AwayTeam;
            if (home < 1 || home > rows || away < 1 || away > rows || home == away
                || home == allTeams || away == allTeams)
                return false;
        }
    }
    return true;
}

// The same placements as the rule, in time proportional to the games tried rather than to the
// rows of the totals:
//
// - The totals of rounds before r never change once their round is done, and a location that
//   is placed is counted at once, so counting rounds 1..r comes to adding round r to them.
// - Entries of one location have one variance, so the entry chosen is the first one of the
//   location with the largest variance (the lowest first game number on a tie); each
//   location's entries are kept in game order.
// - Trying game h at location L adds 3 to the column's sum S and 2(x_home + x_away + x_all)
//   + 3 to its sum of squares Q, x being the column's cells of the game's rows. The variance
//   Q - S² / n so falls with x_home + x_away alone (the all-teams cell is the same for every
//   game), strictly: Q stays far below 2^52, where one unit of Q is still told apart. So the
//   game chosen is the one with the smallest sum, the lowest game number on a tie; a variance
//   of 0, which the rule takes at once, can only be that smallest sum's.
void VenueAssigner::RebalanceFairFast(const Numbers& numbers)
{
    TeamTotals& totals = RequireTotals();
    const bool skipByes = m_games.GenerateSettings.SkipByes;
    const int games = m_games.GamesPerRound;
    const int columns = numbers.Count();
    const int stride = totals.Rows() + 1;
    const int allTeams = m_data.Teams.Count() + 1;

    // The cells of the totals, column by column, kept alongside them for the comparisons.
    std::vector<int32_t> cells(static_cast<std::size_t>(columns) * stride, 0);
    auto count = [&](const Game& game, int column) {
        totals.Add(game.HomeTeam, column, 1);
        totals.Add(game.AwayTeam, column, 1);
        totals.Add(allTeams, column, 1);
        int32_t* cell = &cells[static_cast<std::size_t>(column - 1) * stride];
        ++cell[game.HomeTeam];
        ++cell[game.AwayTeam];
        ++cell[allTeams];
    };

    struct Candidate {
        int Game;
        int Home;
        int Away;
    };
    // Each location's pool entries as a list in game order: first[c], then after[g].
    std::vector<int> first(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> last(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> after(static_cast<std::size_t>(games) + 1, 0);
    std::vector<double> variance(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> pooled; // locations with entries in the round
    std::vector<Candidate> candidates; // games still without a location that may get one

    for (int round = 1; round <= m_games.RoundCount; ++round) {
        int assignable = 0;
        for (int game = 1; game <= games; ++game) {
            m_pool[game] = 0;
            Game& g = m_games(round, game);
            if (g.Status == GameStatus::Auto && !(skipByes && IsBye(m_byeTeam, g))) {
                m_pool[game] = numbers.PositionOfKey(g.Location);
                g.Location = 0;
                ++assignable;
            }
        }
        candidates.clear();
        for (int game = 1; game <= games; ++game) {
            const Game& g = m_games(round, game);
            const int number = numbers.PositionOfKey(g.Location);
            if (number >= 1)
                count(g, number);
            if (g.Location == 0 && !(skipByes && IsBye(m_byeTeam, g)))
                candidates.push_back({ game, g.HomeTeam, g.AwayTeam });
        }
        pooled.clear();
        for (int game = 1; game <= games; ++game) {
            const int column = m_pool[game];
            if (column == 0)
                continue;
            after[game] = 0;
            if (first[column] == 0) {
                first[column] = game;
                pooled.push_back(column);
            } else {
                after[last[column]] = game;
            }
            last[column] = game;
        }
        for (const int column : pooled)
            variance[column] = totals.Variance(column);

        for (int placed = 0; placed < assignable; ++placed) {
            int column = 0;
            double largest = -1;
            for (const int c : pooled) {
                if (first[c] == 0)
                    continue;
                if (variance[c] > largest
                    || (column != 0 && variance[c] == largest && first[c] < first[column])) {
                    largest = variance[c];
                    column = c;
                }
            }
            // Nothing placed now means nothing placed in the rest of the round either.
            if (column == 0)
                break;

            const int32_t* cell = &cells[static_cast<std::size_t>(column - 1) * stride];
            std::size_t best = 0;
            int chosen = 0;
            int bestSum = INT_MAX;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const Candidate& c = candidates[i];
                const int sum = cell[c.Home] + cell[c.Away];
                if (sum < bestSum || (sum == bestSum && c.Game < chosen)) {
                    bestSum = sum;
                    best = i;
                    chosen = c.Game;
                }
            }
            if (chosen == 0)
                break;

            Game& g = m_games(round, chosen);
            count(g, column);
            g.Location = numbers.KeyAt(column);
            const int entry = first[column];
            m_pool[entry] = 0;
            first[column] = after[entry];
            variance[column] = totals.Variance(column);
            candidates[best] = candidates.back();
            candidates.pop_back();
        }
        for (const int column : pooled)
            first[column] = 0;
    }
}

int VenueAssigner::CountDoubleBookings()
{
    for (int team = 0; team < static_cast<int>(m_byeTeam.size()); ++team)
        m_byeTeam[team] = m_games.TeamName(team) == ByeTeamName;
    m_doubleBookings = 0;
    if (m_data.Locations.Count() > 0)
        CheckDoubleBookings();
    return m_doubleBookings;
}

void MarkDoubleBookings(ScheduleDocument& data)
{
    GameStore& games = data.Games;
    ByeTeams byeTeam {};
    for (int team = 0; team < static_cast<int>(byeTeam.size()); ++team)
        byeTeam[team] = games.TeamName(team) == ByeTeamName;
    for (int round = 1; round <= games.RoundCount; ++round)
        for (int game = 1; game <= games.GamesPerRound; ++game)
            games(round, game).DoubleBooked = false;
    if (data.Locations.Count() == 0)
        return;
    // The games of a booking lie together once sorted by location, date and time.
    struct Booking {
        int32_t Location;
        DateTime Date;
        DateTime Time;
        Game* Booked;
    };
    std::vector<Booking> bookings;
    VisitGames(games, games.GenerateSettings.SkipByes, false, byeTeam, [&](int, int, Game& game) {
        if (game.Date != 0 && game.Location > 0 && game.Time > 0)
            bookings.push_back({ game.Location, game.Date, game.Time, &game });
    });
    const auto key = [](const Booking& b) { return std::tie(b.Location, b.Date, b.Time); };
    std::sort(bookings.begin(), bookings.end(),
        [&key](const Booking& a, const Booking& b) { return key(a) < key(b); });
    for (std::size_t first = 0; first < bookings.size();) {
        std::size_t end = first + 1;
        while (end < bookings.size() && key(bookings[end]) == key(bookings[first]))
            ++end;
        if (end - first > 1)
            for (std::size_t k = first; k < end; ++k)
                bookings[k].Booked->DoubleBooked = true;
        first = end;
    }
}

void VenueAssigner::CheckDoubleBookings()
{
    // The time of the last game seen at each location key on the current date. Keys are not
    // bounded: the table holds the keys met on the date.
    std::unordered_map<int32_t, DateTime> lastTime;
    DateTime date = 0;
    m_doubleBookings = 0;
    VisitGames(
        m_games, m_games.GenerateSettings.SkipByes, false, m_byeTeam, [&](int, int, Game& game) {
            if (game.Date == 0)
                return;
            if (game.Date != date) {
                lastTime.clear();
                date = game.Date;
            }
            if (game.Location <= 0 || game.Time <= 0)
                return;
            const auto [entry, added] = lastTime.try_emplace(game.Location, game.Time);
            if (!added) {
                if (entry->second == game.Time)
                    ++m_doubleBookings;
                entry->second = game.Time;
            }
        });
}

} // namespace tallivoranda::engine
