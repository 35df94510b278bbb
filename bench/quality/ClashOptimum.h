#pragma once

// The fewest clashes that the rounds of a finished schedule allow, proved with an integer
// program: each round keeps the pairings of its games and the multiset of date-and-time places
// they hold, and any game may take any of those places; the games the assignment passes leave
// alone (not Auto, or byes under Skip byes) keep theirs.

#include "base/DateTime.h"
#include "document/GameStore.h"

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace quality {

struct Place {
    tallivoranda::base::DateTime Date = 0;
    tallivoranda::base::DateTime Time = 0;
    auto operator<=>(const Place&) const = default;
};

struct RoundPlaces {
    std::vector<Place> Places; // the distinct places of the movable games, in order
    std::vector<int> Capacity; // how many of them hold each place
    std::vector<std::array<int, 2>> Movable; // their teams, in game order
    std::vector<int> Current; // each movable game's place in the schedule, as an index
    std::vector<std::array<int, 2>> FixedTeams; // the others, with their places
    std::vector<Place> FixedPlaces;
};

struct ClashProblem {
    int Days = 0; // days between games
    std::vector<RoundPlaces> Rounds;
};

ClashProblem ProblemOf(const tallivoranda::document::GameStore& games);

// Tells the problem apart from any other that the same league could give: the days, and each
// round's places and pairings, whatever their arrangement.
uint64_t Fingerprint(const ClashProblem& problem);

// Each round's movable games' places, as indexes into the round's Places.
using Arrangement = std::vector<std::vector<int>>;

// The arrangement of the schedule the problem was taken from.
Arrangement CurrentArrangement(const ClashProblem& problem);

// The clashes of an arrangement; -1 when it does not fill each round's places exactly.
int ClashesOf(const ClashProblem& problem, const Arrangement& arrangement);

struct Optimum {
    int Clashes = -1; // the best arrangement found; -1 when none
    double Bound = 0; // no arrangement has fewer
    bool Proven = false;
    double Seconds = 0;
    // The solver's arrangement counted again without the program: Clashes, unless the model
    // is wrong. Not stored.
    int Recounted = -1;
};

// Solves with CBC, stopping after the seconds; the schedule's own arrangement is the start.
Optimum SolveClashes(const ClashProblem& problem, double seconds);

} // namespace quality
