#pragma once

#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <functional>
#include <vector>

namespace tallivoranda::engine {

// The figures of a Best location pass. A double booking is a game beyond the first at one
// location on one date at one time of day; FewestPossible is the least number any placement
// of the assignable games could reach, given the games that keep their locations.
struct BestVenuesResult {
    int DoubleBookings = 0;
    int FewestPossible = 0;
};

// Gives every assignable game (IsAssignable under GenerateSettings.SkipByes) of rounds
// 1..RoundCount a location key from locationKeys (the keys of the locations table in table
// order). A bye is not played: an Auto bye, skipped or not, gets no location (0). With no
// locations every other assignable game gets -1, as the other methods give it. preferredKey(team
// number) is the key of the team's team location, 0 when it has none.
//
// The aims, each one before the next: no double booking wherever the locations allow it (the
// games that keep their locations occupy them; the games without a date or a time cannot be
// double-booked), then every home team that has a team location plays there, then each team's
// games spread evenly over the locations (the sum of squares of the team x location counts
// over all rounds). Games are placed one date and time at a time, in schedule order of their
// first game, as a minimum-cost assignment; the result is deterministic.
//
// DoubleBookings counts the games that the double-booking check looks at (skipped byes are
// not), whatever their status; FewestPossible adds to the double bookings among the games
// that keep their locations, for each date and time, the games needing a location beyond the
// locations left free there. The assignment always reaches it.
BestVenuesResult AssignBestVenues(GameStore& games, const std::vector<int>& locationKeys,
    const std::function<int(int team)>& preferredKey);

// The double bookings of the store as AssignBestVenues counts them.
int CountBestDoubleBookings(const GameStore& games);

} // namespace tallivoranda::engine
