/*
 * Turns a finished schedule into an integer program and solves it with CBC to find how few clashes
 * its rounds allow. ProblemOf reads each round's movable games and the multiset of places they
 * hold. Program makes one binary x column per game and place, adds a y column for each team that
 * moves between two movable games in consecutive rounds, and folds clashes that involve fixed
 * games into the x costs or a constant. Solve adds the assignment rows, starts from the schedule's
 * own arrangement, and has ClashesOf count the solver's answer again without the program.
 * Fingerprint hashes a problem independently of its arrangement.
 */
#include "ClashOptimum.h"

#include "Measures.h"

#include <Cbc_C_Interface.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace tallivoranda::document;

namespace quality {

namespace {

// Where a team plays in a round: a movable game, or a fixed place.
struct Seat {
    // Index among the round's movable games, or -1 when the team's game is fixed and Fixed holds
    // its place.
    int Movable = -1;
    Place Fixed;
};

// The game of each team in the round.
std::map<int, Seat> SeatsOf(const RoundPlaces& round)
{
    // Movable games are entered first and emplace keeps the first seat, so a team listed in more
    // than one game of a round keeps its first movable one; team 0 is left out of both passes.
    std::map<int, Seat> seats;
    for (std::size_t g = 0; g < round.Movable.size(); ++g)
        for (const int team : round.Movable[g])
            if (team != 0)
                seats.emplace(team, Seat { static_cast<int>(g), {} });
    for (std::size_t g = 0; g < round.FixedTeams.size(); ++g)
        for (const int team : round.FixedTeams[g])
            if (team != 0)
                seats.emplace(team, Seat { -1, round.FixedPlaces[g] });
    return seats;
}

bool Clash(const Place& place, const Place& next, int days)
{
    return PlacesClash(place.Date, place.Time, next.Date, next.Time, days);
}

// FNV-1a over the eight bytes of value, lowest first; Fingerprint starts the hash from the FNV
// offset basis.
void Mix(uint64_t& hash, uint64_t value)
{
    for (int b = 0; b < 8; ++b) {
        hash ^= (value >> (8 * b)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
}

void Mix(uint64_t& hash, const Place& place)
{
    // The date is rounded to a whole number and the time scaled by 86400 and rounded, so places
    // equal up to floating noise hash alike.
    Mix(hash, static_cast<uint64_t>(std::llround(place.Date)));
    Mix(hash, static_cast<uint64_t>(std::llround(place.Time * 86400.0)));
}

// The variables and constraints of the program, gathered before CBC is given them.
class Program {
public:
    // Lays out every x column round by round before any pair is added: y columns are numbered
    // after all x columns, so m_xCount must be final when AddPair runs. Each round adds games ×
    // places columns, e.g. 3 movable games over 2 places take 6.
    explicit Program(const ClashProblem& problem)
        : m_problem(problem)
    {
        for (const RoundPlaces& round : problem.Rounds) {
            m_seats.push_back(SeatsOf(round));
            m_first.push_back(static_cast<int>(m_objective.size()));
            m_objective.resize(m_objective.size() + round.Movable.size() * round.Places.size());
        }
        m_xCount = static_cast<int>(m_objective.size());
        // Only a team seated in both of two consecutive rounds can clash; a team missing from the
        // later round adds nothing.
        for (std::size_t r = 0; r + 1 < problem.Rounds.size(); ++r)
            for (const auto& [team, seat] : m_seats[r])
                if (const auto next = m_seats[r + 1].find(team); next != m_seats[r + 1].end())
                    AddPair(static_cast<int>(r), seat, next->second);
    }

    Optimum Solve(double seconds) const;

private:
    // The places the solution gives the games; -1 for a game it places nowhere.
    Arrangement ArrangementOf(const double* solution) const
    {
        Arrangement arrangement;
        for (std::size_t r = 0; r < m_problem.Rounds.size(); ++r) {
            const RoundPlaces& round = m_problem.Rounds[r];
            std::vector<int> places(round.Movable.size(), -1);
            // A column above 0.5 counts as taken, absorbing the solver's tolerance; if two were,
            // the last place wins.
            for (std::size_t g = 0; g < places.size(); ++g)
                for (std::size_t s = 0; s < round.Places.size(); ++s)
                    if (solution[X(static_cast<int>(r), static_cast<int>(g), static_cast<int>(s))]
                        > 0.5)
                        places[g] = static_cast<int>(s);
            arrangement.push_back(std::move(places));
        }
        return arrangement;
    }

    // The round's first column plus game rows of the round's place count. With 4 places and a
    // first column of 20, game 2 at place 3 is 20 + 8 + 3 = 31.
    int X(int round, int game, int place) const
    {
        const auto places = static_cast<int>(m_problem.Rounds[round].Places.size());
        return m_first[round] + game * places + place;
    }

    // The clash of a team between round r and the next.
    void AddPair(int r, const Seat& seat, const Seat& next)
    {
        const RoundPlaces& round = m_problem.Rounds[r];
        const RoundPlaces& later = m_problem.Rounds[r + 1];
        const int days = m_problem.Days;
        // Both games fixed: the clash is settled and goes into the constant.
        if (seat.Movable < 0 && next.Movable < 0) {
            m_constant += Clash(seat.Fixed, next.Fixed, days) ? 1 : 0;
            return;
        }
        // Only the later game fixed: each place of this round that would clash with it costs 1 on
        // the game's own x column, so no y is needed.
        if (next.Movable < 0) {
            for (std::size_t s = 0; s < round.Places.size(); ++s)
                if (Clash(round.Places[s], next.Fixed, days))
                    m_objective[X(r, seat.Movable, static_cast<int>(s))] += 1;
            return;
        }
        // The mirror case: the earlier game is fixed, so the cost lands on the later game's
        // columns.
        if (seat.Movable < 0) {
            for (std::size_t s = 0; s < later.Places.size(); ++s)
                if (Clash(seat.Fixed, later.Places[s], days))
                    m_objective[X(r + 1, next.Movable, static_cast<int>(s))] += 1;
            return;
        }
        // At most one place of each round is taken, so for a set A of this round's places and
        // a set B of the next round's that all clash with every place of A,
        // y >= sum of x[r][g][A] + sum of x[r+1][g'][B] - 1. With A a single place and B its
        // clashes this is the plain linearisation; runs of neighbouring places (by date and
        // time) on either side make the relaxation much tighter where clashes follow dates.
        const int y = m_xCount + static_cast<int>(m_yRows.size());
        // A set, since both passes can yield the same pair of sets.
        std::set<std::pair<std::vector<int>, std::vector<int>>> bicliques;
        AddBicliques(round.Places, later.Places, false, bicliques);
        // The first pass alone covers every clashing pair, since each place of this round starts a
        // run whose first recorded set holds all its clashes; the second adds runs over the next
        // round's places.
        AddBicliques(later.Places, round.Places, true, bicliques);
        std::vector<Row> rows;
        for (const auto& [first, second] : bicliques) {
            // The row y - sum(x) >= -1 is y >= sum(x) - 1; each sum is at most 1, so y is forced
            // to 1 only when both games sit inside the clashing sets.
            Row row { { y }, { 1.0 } };
            for (const int s : first) {
                row.Columns.push_back(X(r, seat.Movable, s));
                row.Values.push_back(-1.0);
            }
            for (const int s : second) {
                row.Columns.push_back(X(r + 1, next.Movable, s));
                row.Values.push_back(-1.0);
            }
            rows.push_back(std::move(row));
        }
        // No clashing pair of places: the team can never clash here, and no y is made.
        if (!rows.empty())
            m_yRows.push_back(std::move(rows));
    }

    // For each run of neighbouring places on the one side, the places of the other side that
    // clash with all of them; only the longest run with a given such set is kept. The pairs
    // are (places of round r, places of round r + 1).
    void AddBicliques(const std::vector<Place>& side, const std::vector<Place>& other,
        bool sideIsLater, std::set<std::pair<std::vector<int>, std::vector<int>>>& found) const
    {
        const int days = m_problem.Days;
        const auto clash = [&](std::size_t s, std::size_t t) {
            // The clash test takes the earlier round's place first, so the arguments are swapped
            // when the run is on the later round.
            return sideIsLater ? Clash(other[t], side[s], days) : Clash(side[s], other[t], days);
        };
        // Each place starts a run that grows over following indexes (Places are sorted by date,
        // then time), keeping in common only the other side's places that clash with every member.
        for (std::size_t lo = 0; lo < side.size(); ++lo) {
            std::vector<int> run;
            std::vector<int> common;
            for (std::size_t t = 0; t < other.size(); ++t)
                common.push_back(static_cast<int>(t));
            std::pair<std::vector<int>, std::vector<int>> pending;
            for (std::size_t hi = lo; hi < side.size(); ++hi) {
                std::vector<int> still;
                for (const int t : common)
                    if (clash(hi, static_cast<std::size_t>(t)))
                        still.push_back(t);
                // No place clashes with the whole run, and longer runs cannot do better, so this
                // start is done.
                if (still.empty())
                    break;
                // The common set is about to shrink, so the run before this place is the longest
                // with that set and is recorded. E.g. run {0} with {5,6,7}; place 1 keeps {5,6,7},
                // so pending becomes ({0,1},{5,6,7}); place 2 leaves {6}, so that pending pair is
                // recorded.
                if (!pending.first.empty() && still != common)
                    found.insert(
                        sideIsLater ? std::pair { pending.second, pending.first } : pending);
                common = std::move(still);
                run.push_back(static_cast<int>(hi));
                pending = { run, common };
            }
            // The last pending run is recorded too, even a single place.
            if (!pending.first.empty())
                found.insert(sideIsLater ? std::pair { pending.second, pending.first } : pending);
        }
    }

    struct Row {
        std::vector<int> Columns;
        std::vector<double> Values;
    };

    // Held by reference: the Program must not outlive the problem, as in SolveClashes, where it is
    // a temporary.
    const ClashProblem& m_problem;
    std::vector<std::map<int, Seat>> m_seats;
    std::vector<int> m_first; // each round's first x column
    std::vector<double> m_objective; // of the x columns
    int m_xCount = 0;
    // Clashes between two fixed games, which no arrangement changes; added back to the objective
    // and the bound.
    int m_constant = 0;
    // The rows of y number k, the column m_xCount + k.
    std::vector<std::vector<Row>> m_yRows; // each y's rows
};

Optimum Program::Solve(double seconds) const
{
    const auto start = std::chrono::steady_clock::now();
    // Owned by unique_ptr so the model is deleted on every return path.
    const std::unique_ptr<Cbc_Model, void (*)(Cbc_Model*)> owner(Cbc_newModel(), Cbc_deleteModel);
    Cbc_Model* model = owner.get();
    Cbc_setLogLevel(model, 0);
    // The x columns are binary and carry their fixed-game costs; the y columns follow as
    // continuous 0..1 with cost 1, and minimisation pushes each y down to its largest row bound,
    // which is 0 or 1 once the x are whole.
    for (int c = 0; c < m_xCount; ++c)
        Cbc_addCol(
            model, "", 0, 1, m_objective[static_cast<std::size_t>(c)], 1, 0, nullptr, nullptr);
    for (std::size_t y = 0; y < m_yRows.size(); ++y)
        Cbc_addCol(model, "", 0, 1, 1, 0, 0, nullptr, nullptr);

    std::vector<int> columns;
    std::vector<double> ones;
    std::vector<int> known; // the schedule's own arrangement
    std::vector<double> values;
    for (std::size_t r = 0; r < m_problem.Rounds.size(); ++r) {
        const RoundPlaces& round = m_problem.Rounds[r];
        const int games = static_cast<int>(round.Movable.size());
        const int places = static_cast<int>(round.Places.size());
        // Each game takes exactly one place of its round.
        for (int g = 0; g < games; ++g) {
            columns.clear();
            for (int s = 0; s < places; ++s)
                columns.push_back(X(static_cast<int>(r), g, s));
            ones.assign(columns.size(), 1.0);
            Cbc_addRow(
                model, "", static_cast<int>(columns.size()), columns.data(), ones.data(), 'E', 1);
        }
        // Each place takes exactly as many games as it held, so the round keeps its multiset of
        // places.
        for (int s = 0; s < places; ++s) {
            columns.clear();
            for (int g = 0; g < games; ++g)
                columns.push_back(X(static_cast<int>(r), g, s));
            ones.assign(columns.size(), 1.0);
            Cbc_addRow(model, "", static_cast<int>(columns.size()), columns.data(), ones.data(),
                'E', round.Capacity[static_cast<std::size_t>(s)]);
        }
        // The schedule's own arrangement as the MIP start: Current gives each game's place index,
        // so the search begins from a feasible solution.
        for (int g = 0; g < games; ++g) {
            known.push_back(X(static_cast<int>(r), g, round.Current[static_cast<std::size_t>(g)]));
            values.push_back(1.0);
        }
    }
    for (const std::vector<Row>& rows : m_yRows)
        for (const Row& row : rows)
            Cbc_addRow(model, "", static_cast<int>(row.Columns.size()), row.Columns.data(),
                row.Values.data(), 'G', -1);
    Cbc_setMIPStartI(model, static_cast<int>(known.size()), known.data(), values.data());
    Cbc_setMaximumSeconds(model, seconds);
    // The limit is on the clock, not the processor: the machine is shared.
    Cbc_setParameter(model, "timeMode", "elapsed");
    Cbc_solve(model);

    Optimum optimum;
    if (const double* solution = Cbc_bestSolution(model)) {
        // The objective counts only clashes the program models, so the fixed-fixed constant is
        // added back; rounding removes solver noise.
        optimum.Clashes = m_constant + static_cast<int>(std::lround(Cbc_getObjValue(model)));
        // Counted again from the chosen columns; a difference from Clashes shows that the model
        // and ClashesOf disagree.
        optimum.Recounted = ClashesOf(m_problem, ArrangementOf(solution));
    }
    optimum.Proven = Cbc_isProvenOptimal(model) != 0;
    optimum.Bound = m_constant + Cbc_getBestPossibleObjValue(model);
    // A proven optimum's bound is the optimum itself, not the solver's fractional estimate.
    if (optimum.Proven)
        optimum.Bound = optimum.Clashes;
    // Wall time from before the model was built, so building the rows counts too.
    optimum.Seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return optimum;
}

} // namespace

ClashProblem ProblemOf(const GameStore& games)
{
    ClashProblem problem;
    problem.Days = games.GenerateSettings.DaysBetweenGames;
    // Rounds and games are numbered from 1 in the store.
    for (int r = 1; r <= games.RoundCount; ++r) {
        RoundPlaces round;
        std::vector<Place> held;
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(r, g);
            const Place place { game.Date, game.Time };
            // Games the assignment may move join the pool of the round's places; the rest keep
            // their own places and matter only through their teams.
            if (games.IsAssignable(r, g)) {
                round.Movable.push_back({ game.HomeTeam, game.AwayTeam });
                held.push_back(place);
            } else {
                round.FixedTeams.push_back({ game.HomeTeam, game.AwayTeam });
                round.FixedPlaces.push_back(place);
            }
        }
        // Places becomes the sorted distinct places held, Capacity the count of each, and Current
        // each game's index: held P2, P1, P2 gives Places P1, P2, Capacity 1, 2 and Current 1, 0,
        // 1.
        round.Places = held;
        std::sort(round.Places.begin(), round.Places.end());
        round.Places.erase(
            std::unique(round.Places.begin(), round.Places.end()), round.Places.end());
        round.Capacity.assign(round.Places.size(), 0);
        for (const Place& place : held) {
            const auto s = std::lower_bound(round.Places.begin(), round.Places.end(), place)
                - round.Places.begin();
            ++round.Capacity[static_cast<std::size_t>(s)];
            round.Current.push_back(static_cast<int>(s));
        }
        problem.Rounds.push_back(std::move(round));
    }
    return problem;
}

uint64_t Fingerprint(const ClashProblem& problem)
{
    // Sizes are mixed in before each list, so different splits of the same values hash apart.
    uint64_t hash = 0xCBF29CE484222325ull;
    Mix(hash, static_cast<uint64_t>(problem.Days));
    Mix(hash, problem.Rounds.size());
    for (const RoundPlaces& round : problem.Rounds) {
        Mix(hash, round.Places.size());
        for (std::size_t s = 0; s < round.Places.size(); ++s) {
            Mix(hash, round.Places[s]);
            Mix(hash, static_cast<uint64_t>(round.Capacity[s]));
        }
        // Movable pairs are sorted, so game order and Current play no part: two arrangements of
        // the same rounds share a fingerprint. Fixed games keep their order along with their
        // places.
        std::vector<std::array<int, 2>> pairs = round.Movable;
        std::sort(pairs.begin(), pairs.end());
        Mix(hash, pairs.size());
        for (const auto& pair : pairs) {
            Mix(hash, static_cast<uint64_t>(pair[0]));
            Mix(hash, static_cast<uint64_t>(pair[1]));
        }
        Mix(hash, round.FixedTeams.size());
        for (std::size_t g = 0; g < round.FixedTeams.size(); ++g) {
            Mix(hash, static_cast<uint64_t>(round.FixedTeams[g][0]));
            Mix(hash, static_cast<uint64_t>(round.FixedTeams[g][1]));
            Mix(hash, round.FixedPlaces[g]);
        }
    }
    return hash;
}

Arrangement CurrentArrangement(const ClashProblem& problem)
{
    Arrangement arrangement;
    for (const RoundPlaces& round : problem.Rounds)
        arrangement.push_back(round.Current);
    return arrangement;
}

int ClashesOf(const ClashProblem& problem, const Arrangement& arrangement)
{
    // An arrangement that does not match the problem's shape, strays outside a round's places, or
    // fills them other than by their capacities is rejected with -1 before counting.
    if (arrangement.size() != problem.Rounds.size())
        return -1;
    for (std::size_t r = 0; r < problem.Rounds.size(); ++r) {
        const RoundPlaces& round = problem.Rounds[r];
        std::vector<int> held(round.Places.size(), 0);
        if (arrangement[r].size() != round.Movable.size())
            return -1;
        for (const int s : arrangement[r]) {
            if (s < 0 || s >= static_cast<int>(held.size()))
                return -1;
            ++held[static_cast<std::size_t>(s)];
        }
        if (held != round.Capacity)
            return -1;
    }
    // A fixed seat's place is its own; a movable one's is the place that its game's index picks in
    // that round.
    const auto placeOf = [&](std::size_t r, const Seat& seat) {
        return seat.Movable < 0 ? seat.Fixed
                                : problem.Rounds[r].Places[static_cast<std::size_t>(
                                    arrangement[r][static_cast<std::size_t>(seat.Movable)])];
    };
    int clashes = 0;
    for (std::size_t r = 0; r + 1 < problem.Rounds.size(); ++r) {
        const auto seats = SeatsOf(problem.Rounds[r]);
        const auto later = SeatsOf(problem.Rounds[r + 1]);
        for (const auto& [team, seat] : seats)
            if (const auto next = later.find(team); next != later.end())
                clashes += Clash(placeOf(r, seat), placeOf(r + 1, next->second), problem.Days);
    }
    return clashes;
}

Optimum SolveClashes(const ClashProblem& problem, double seconds)
{
    return Program(problem).Solve(seconds);
}

} // namespace quality
