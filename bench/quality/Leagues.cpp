/*
 * Builds the set of test leagues, 40 drawn from a seeded generator and then the largest one,
 * enters a league into a document with teams, locations, times and one calendar period big enough
 * for all its rounds, and makes the request that generates it. The seed and the order of rolls fix
 * the leagues, so adding, removing or reordering a Roll call in Generated changes every later
 * league.
 */
#include "Leagues.h"

#include "LargestLeague.h"

#include "document/CalendarPeriod.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace quality {

namespace {

// A small generator of our own: the standard distributions differ between libraries, and the
// set must be the same wherever the benchmark runs.
class Dice {
public:
    explicit Dice(uint64_t seed)
        : m_state(seed)
    {
    }
    // A number in lo..hi.
    int Roll(int lo, int hi)
    {
        // The splitmix64 step: the state advances by a fixed odd constant and is then mixed, so
        // each call gives the next value of one sequence.
        m_state += 0x9E3779B97F4A7C15ull;
        uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // hi - lo + 1 outcomes, both ends included: Roll(1, 100) gives 1 to 100.
        return lo + static_cast<int>(z % static_cast<uint64_t>(hi - lo + 1));
    }
    // Chance(40) is true for rolls 1 to 40, so about 40 times in 100.
    bool Chance(int percent) { return Roll(1, 100) <= percent; }

private:
    uint64_t m_state;
};

constexpr int GeneratedLeagues = 40;
constexpr std::array<const char*, 4> TimeNames = { "10:00", "12:00", "14:00", "16:00" };
// Days of the week in the order leagues take them up: Saturday, Sunday, Wednesday, ...
constexpr std::array<int, 7> DayOrder = { 7, 1, 4, 2, 6, 3, 5 };

// The games of one round that take a place.
int PlacedPerRound(const League& league)
{
    // An odd league has a bye game, which is left out when byes are skipped. 7 teams: (7 + 1) / 2
    // = 4, or 3 under Skip byes; 8 teams: 4.
    const bool bye = league.Teams % 2 != 0;
    return (league.Teams + (bye ? 1 : 0)) / 2 - (bye && league.SkipByes ? 1 : 0);
}

League Generated(int number, Dice& dice)
{
    League league;
    char name[8];
    std::snprintf(name, sizeof name, "L%02d", number);
    league.Name = name;
    league.Teams = dice.Roll(6, 40);
    league.Times = dice.Roll(1, 4);
    league.Weekdays = dice.Chance(50) ? 1 : dice.Roll(2, 7);
    league.DaysBetweenGames = dice.Roll(0, 6);
    league.Cycles = dice.Chance(50) ? 2 : 1;
    league.SkipByes = league.Teams % 2 != 0 && dice.Chance(40);
    const int perRound = PlacedPerRound(league);
    // Often too few places at one date for a round, so that the round spreads over dates.
    const int perDate = dice.Chance(50) ? dice.Roll(1, std::max(1, perRound - 1)) : perRound;
    // Places per time, rounded up so that a date's times hold perDate: 5 games over 2 times gives
    // 3.
    league.PerPlace = std::max(1, (perDate + league.Times - 1) / league.Times);
    const int locationChoice = dice.Roll(1, 3);
    // Fewer locations than places per time, the same, or more, each with a third of the rolls.
    league.Locations = locationChoice == 1 ? std::max(1, league.PerPlace - dice.Roll(1, 3))
        : locationChoice == 2              ? league.PerPlace
                                           : league.PerPlace + dice.Roll(1, 4);
    league.TeamLocations = dice.Chance(35);
    return league;
}

} // namespace

std::vector<League> AllLeagues()
{
    Dice dice(20270104);
    std::vector<League> leagues;
    for (int n = 1; n <= GeneratedLeagues; ++n)
        leagues.push_back(Generated(n, dice));
    // Only Teams and the flag are set; EnterLeague and LeagueRequest handle the largest league on
    // their own.
    League largest;
    largest.Name = "Largest";
    largest.Largest = true;
    largest.Teams = MaxTeams;
    leagues.push_back(largest);
    return leagues;
}

int RoundRobinCycles(const League& league)
{
    // The largest league gives 0: its 99 rounds are not counted in cycles.
    return league.Largest ? 0 : league.Cycles;
}

void EnterLeague(ScheduleDocument& data, const League& league)
{
    if (league.Largest) {
        bench::EnterLargestLeague(data);
        return;
    }
    data.Games.Clear();
    data.ResetDocument();
    for (int t = 1; t <= league.Teams; ++t)
        data.AppendTeam("Team " + std::to_string(t));
    data.BalanceByeTeam();
    for (int n = 1; n <= league.Locations; ++n)
        data.AppendLocation("Ground " + std::to_string(n));
    for (int i = 0; i < league.Times; ++i)
        data.AppendTime(TimeNames[static_cast<std::size_t>(i)]);

    // Enough whole weeks for every round, and one more.
    const int rounds = league.Cycles * (data.Teams.Count() - 1);
    const int perWeek = league.Weekdays * league.Times * league.PerPlace;
    const int weeks = (rounds * PlacedPerRound(league) + perWeek - 1) / perWeek + 1;
    // The period is filled in the edit slot, appended, then the slot is freed, in that order.
    data.Periods().CreateEditPeriod();
    CalendarPeriod& p = *data.Periods().EditPeriod();
    p.FromDate = EncodeDate(2027, 1, 3); // a Sunday
    // ToDate is the last day, inclusive, so the period spans exactly weeks whole weeks.
    p.ToDate = p.FromDate + 7 * weeks - 1;
    p.SetTimeCount(league.Times);
    // Times 10:00, 12:00 and on, matching TimeNames.
    for (int i = 1; i <= league.Times; ++i)
        p.Times(i) = EncodeTime(8 + 2 * i, 0, 0, 0);
    // The first Weekdays entries of DayOrder become game days, each with PerPlace games at every
    // time.
    for (int k = 0; k < league.Weekdays; ++k) {
        const int day = DayOrder[static_cast<std::size_t>(k)];
        p.GameDays.Include(day);
        for (int i = 1; i <= league.Times; ++i)
            p.GameCounts(day, i) = league.PerPlace;
    }
    data.AppendEditPeriod();
    data.Periods().FreeEditPeriod();

    if (league.TeamLocations) {
        for (int t = 1; t <= league.Teams; ++t) {
            // Teams take the locations in turn: 5 teams over 2 locations get 1, 2, 1, 2, 1.
            data.AppendPreference(PreferenceRow { t, (t - 1) % league.Locations + 1 });
        }
    }
}

GenerateRequest LeagueRequest(ScheduleDocument& data, const League& league)
{
    // Starts from the stored settings; the round count is always given, never automatic.
    GenerateRequest request = StoredGenerateRequest(data);
    request.AutoRounds = false;
    if (league.Largest) {
        request.Rounds = 99;
        return request;
    }
    request.Rounds = league.Cycles * (data.Teams.Count() - 1);
    request.SkipByes = league.SkipByes;
    request.DaysBetweenGames = league.DaysBetweenGames;
    return request;
}

} // namespace quality
