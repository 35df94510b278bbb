#pragma once

// The leagues of the quality benchmark: a fixed set made by a seeded generator (the same on
// every machine and every run), plus the largest league the program takes.

#include "document/ScheduleDocument.h"
#include "engine/Generate.h"

#include <string>
#include <vector>

namespace quality {

struct League {
    std::string Name;
    int Teams = 0; // real teams; an odd count brings the bye team
    int Times = 1; // playing times a day, 1..4
    int Weekdays = 1; // playing days a week, 1..7
    int PerPlace = 1; // games at each date and time
    int Locations = 1;
    int DaysBetweenGames = 0;
    int Cycles = 1; // 1: single round robin, 2: double
    bool TeamLocations = false; // every team has a home ground
    bool SkipByes = false;
    bool Largest = false; // the largest league of the benchmarks, the fields above unused
};

// The whole set, in a fixed order; the largest league comes last.
std::vector<League> AllLeagues();

// Clears data and enters the league's teams, locations, times, calendar and team locations.
void EnterLeague(tallivoranda::document::ScheduleDocument& data, const League& league);

// What the generate dialog would be given for the league: its rounds, byes and days between
// games, and the methods (filled in by the caller).
tallivoranda::engine::GenerateRequest LeagueRequest(
    tallivoranda::document::ScheduleDocument& data, const League& league);

// How many whole round robins the league plays, 0 when its rounds are not whole ones.
int RoundRobinCycles(const League& league);

} // namespace quality
