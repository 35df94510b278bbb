#pragma once

// The figures of a finished schedule, counted here from the games alone, apart from the
// engine's own counts, so that they check the engine as much as they measure it.

#include "document/GameStore.h"

namespace quality {

struct Figures {
    int Clashes = 0; // team sides whose next-round game is too close, as the time pass rules
    int DoubleBookings = 0; // games beyond the first at one location, date and time
    int FewestDoubleBookings = 0; // what any choice of locations must leave at these places
    int Unlocated = 0; // played games with a date and time but no location, where there are any
    int Spread = 0; // the worst playing time's difference between the busiest and idlest team
    int Breaks = 0; // home-home or away-away in a row, over the real teams
    int Streaks = 0; // runs of three or more home (or away) games in a row
};

// The time pass's clash rule between a team's place in one round and in the next: the same
// date and time when the first has a time, or dates fewer than days apart; a game without a
// date clashes with nothing.
bool PlacesClash(tallivoranda::base::DateTime date, tallivoranda::base::DateTime time,
    tallivoranda::base::DateTime nextDate, tallivoranda::base::DateTime nextTime, int days);

// locations: the rows of the locations table.
Figures Measure(const tallivoranda::document::GameStore& games, int locations);

// The fewest breaks of a round robin of realTeams teams played cycles times (1 or 2); -1 for
// other counts.
int FewestBreaks(int realTeams, int cycles);

} // namespace quality
