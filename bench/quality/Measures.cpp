/*
 * Counts a finished schedule's figures straight from the game store, reading it by round and game
 * number from 1. Measure runs four passes, and CountBookings and CountBreaks add into the Figures
 * it passes them, so they rely on its zeroed fields. A game counts as played only when the store
 * counts it and it is not a bye.
 */
#include "Measures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using tallivoranda::base::DateTime;
using namespace tallivoranda::document;

namespace quality {

namespace {

// Returns the first game number in the round with the team on either side, or 0 when the team has
// no game there.
int TeamGame(const GameStore& games, int round, int team)
{
    for (int g = 1; g <= games.GamesPerRound; ++g)
        if (games(round, g).HomeTeam == team || games(round, g).AwayTeam == team)
            return g;
    return 0;
}

bool IsRealTeam(const GameStore& games, int team)
{
    return games.TeamName(team) != ByeTeamName;
}

// A game that is played: counted and not a bye.
bool IsPlayed(const GameStore& games, int round, int game)
{
    return games.IsCounted(round, game) && !games.IsByeGame(round, game);
}

// Counts sides, not games: each team of a round's game is looked up in the next round, so one game
// can add 2. A side whose team is 0, or whose team is idle next round, adds nothing.
int CountClashes(const GameStore& games)
{
    const int days = games.GenerateSettings.DaysBetweenGames;
    int clashes = 0;
    for (int r = 1; r < games.RoundCount; ++r) {
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(r, g);
            for (const int team : { game.HomeTeam, game.AwayTeam }) {
                const int next = team == 0 ? 0 : TeamGame(games, r + 1, team);
                if (next == 0)
                    continue;
                const Game& later = games(r + 1, next);
                clashes += PlacesClash(game.Date, game.Time, later.Date, later.Time, days) ? 1 : 0;
            }
        }
    }
    return clashes;
}

// Location bookings take every game with a date, time and location, byes included. The fewest
// double bookings take played games only: 5 games at one date and time with 3 locations leave at
// least 2.
void CountBookings(const GameStore& games, int locations, Figures& figures)
{
    std::map<std::tuple<int, DateTime, DateTime>, int> atLocation;
    std::map<std::pair<DateTime, DateTime>, int> atPlace;
    for (int r = 1; r <= games.RoundCount; ++r) {
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(r, g);
            if (game.Date == 0 || game.Time <= 0)
                continue;
            if (game.Location > 0)
                ++atLocation[{ game.Location, game.Date, game.Time }];
            if (!IsPlayed(games, r, g))
                continue;
            ++atPlace[{ game.Date, game.Time }];
            figures.Unlocated += locations > 0 && game.Location <= 0 ? 1 : 0;
        }
    }
    for (const auto& [key, count] : atLocation)
        figures.DoubleBookings += count - 1;
    if (locations > 0)
        for (const auto& [key, count] : atPlace)
            figures.FewestDoubleBookings += std::max(0, count - locations);
}

// A team with no game at a time counts 0, so counts of 3, 1 and 2 at one time give 2. fewest
// starts at -1 to mean no team seen yet, and the final max turns that into 0.
int Spread(const GameStore& games)
{
    std::set<DateTime> times;
    std::map<std::pair<DateTime, int>, int> played; // (time, team) -> games
    for (int r = 1; r <= games.RoundCount; ++r) {
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(r, g);
            if (game.Time <= 0 || game.Date == 0 || !IsPlayed(games, r, g))
                continue;
            times.insert(game.Time);
            ++played[{ game.Time, game.HomeTeam }];
            ++played[{ game.Time, game.AwayTeam }];
        }
    }
    int worst = 0;
    for (const DateTime time : times) {
        int most = 0;
        int fewest = -1;
        for (int team = 1; team <= games.TeamCount; ++team) {
            if (!IsRealTeam(games, team))
                continue;
            const auto found = played.find({ time, team });
            const int count = found == played.end() ? 0 : found->second;
            most = std::max(most, count);
            fewest = fewest < 0 ? count : std::min(fewest, count);
        }
        worst = std::max(worst, most - std::max(fewest, 0));
    }
    return worst;
}

// The loop goes one past the end so that the last run is closed too: H H H A A gives 3 breaks and
// 1 streak.
void CountBreaks(const GameStore& games, Figures& figures)
{
    for (int team = 1; team <= games.TeamCount; ++team) {
        if (!IsRealTeam(games, team))
            continue;
        std::vector<bool> home;
        for (int r = 1; r <= games.RoundCount; ++r) {
            const int g = TeamGame(games, r, team);
            if (g != 0 && IsPlayed(games, r, g))
                home.push_back(games(r, g).HomeTeam == team);
        }
        std::size_t run = 1;
        for (std::size_t k = 1; k <= home.size(); ++k) {
            if (k < home.size() && home[k] == home[k - 1]) {
                ++figures.Breaks;
                ++run;
                continue;
            }
            if (run >= 3)
                ++figures.Streaks;
            run = 1;
        }
    }
}

} // namespace

// With days 2, dates 10 and 11 clash and dates 10 and 12 do not.
bool PlacesClash(DateTime date, DateTime time, DateTime nextDate, DateTime nextTime, int days)
{
    const DateTime moment = date + time;
    if (moment == 0)
        return false;
    if (time != 0 && moment == nextDate + nextTime)
        return true;
    return days > 0 && std::abs(date - nextDate) < days;
}

Figures Measure(const GameStore& games, int locations)
{
    Figures figures;
    figures.Clashes = CountClashes(games);
    CountBookings(games, locations, figures);
    figures.Spread = Spread(games);
    CountBreaks(games, figures);
    return figures;
}

// For 6 teams this gives 4 in a single and 12 in a double round robin; for 5 teams it gives 0 and
// 5.
int FewestBreaks(int realTeams, int cycles)
{
    const bool even = realTeams % 2 == 0;
    if (cycles == 1)
        return even ? realTeams - 2 : 0;
    if (cycles == 2)
        return even ? 3 * realTeams - 6 : realTeams;
    return -1;
}

} // namespace quality
