#pragma once

#include "document/GameStore.h"
#include "engine/Namespace.h"

namespace tallivoranda::engine {

// A break: two consecutive games of one real team, both at home or both away, over rounds
// 1..RoundCount in round order. Only counted games with both teams set take part; a team's bye
// game is passed over (the bye team is no real team). A three in a row is a run of three or
// more home games, or away games, of one team, counted once per run.
struct BreaksResult {
    int Breaks = 0;
    // A proven floor under the breaks of every order of the rounds within the cycles, when the
    // schedule is whole cycles that alternate as pairing makes them (the even ones mirror the
    // first, the odd ones repeat it): 3n - 6 for two cycles of n teams, n even, and n for n
    // odd, which the plain slot order reaches; with the bye team elsewhere in the circle (the
    // Shared method's slots) fewer may be out of reach. -1 for part of a cycle, other stores.
    int FewestPossible = -1;
    int ThreeInARow = 0;
    // The runs of three when a bye game takes its side like any other game, as the schedule
    // summary's Streaks column sees them (in round order; that column counts the games of a
    // run from the third on, here each run counts once).
    int ThreeInARowWithByes = 0;
};

// Orders the rounds for the fewest breaks with no three home or three away games in a row: one
// permutation of the C = TeamCount - 1 rounds of a cycle, applied inside every cycle so that
// the cycles keep their place (ApplyCycleOrder), the store rearranged accordingly. Among the
// orders with as few runs of three and as few breaks, one with fewer runs of three counting
// byes is preferred. The order the store arrives in is kept unless a better one is found, so
// the result is never worse than it. The search looks at the whole cycles played (at least
// two) and needs them to alternate as pairing makes them; otherwise, and when StoredRounds()
// <= C (a single round robin or less), nothing moves. The search is deterministic and bounded
// (about 40 C^2 placements at most).
BreaksResult OrderForFewestBreaks(GameStore& games);

// The breaks and runs of three of the store as it stands.
BreaksResult CountBreaks(const GameStore& games);

} // namespace tallivoranda::engine
