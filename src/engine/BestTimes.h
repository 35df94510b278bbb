#pragma once

#include "base/DateTime.h"
#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <functional>
#include <vector>

namespace tallivoranda::engine {

// The "Best" arrangement of the places that the time pass handed to each round.
//
// The places a round holds are fixed by the slot list; only which game holds which one is
// free. A team's clash depends on its games in two consecutive rounds, and the team's game in
// each round stays the same game whatever places move, so with the neighbouring rounds held
// still, placing one round is an assignment of its games to its distinct places, solved
// exactly as a minimum-cost flow. The pass places the rounds one after another, each against
// the one before, and then sweeps over them, each against both neighbours, until a sweep
// gains nothing.

struct BestTimesResult {
    int Clashes = 0; // the clash count after the pass, by the time pass's own rule
    int ForcedClashes = 0; // a lower bound: see ForcedTimeClashes
    int InputClashes = 0; // the clash count of the arrangement it was given
    int Blackouts = 0; // games on a date one of their teams cannot play, after the pass
    int ForcedBlackouts = 0; // those no arrangement inside the rounds avoids
    int InputBlackouts = 0; // those of the arrangement it was given
};

// Whether the game of the two teams (their numbers) cannot be played on the date.
using TeamsOut = std::function<bool(int home, int away, DateTime date)>;

// Rearranges, inside each round 1..RoundCount, which assignable game (IsAssignable) holds which
// of the (date, time) places that the round's assignable games hold on entry; nothing else of
// any game changes. Aims first at the fewest clashes, then at the most even spread of each
// team's games over the playing times (the smallest sum over teams and time columns of the
// squared counts; times is 1-based as the time pass loads it, column T + 1 counts the games
// without a time), then at the fewest games moved from the arrangement given. Never ends with
// more clashes than it was given, stops looking for fewer clashes as soon as it reaches
// ForcedTimeClashes (then only evens out the spread), and bounds its work so as to stay quick
// on any calendar. Deterministic.
//
// Given teamsOut, a game on a date one of its teams cannot play weighs as one clash: the pass
// aims at the fewest clashes and such games together, never ends with more of them together
// than it was given, and stops looking once it reaches the sum of both lower bounds.
BestTimesResult ArrangeBestTimes(
    GameStore& games, const std::vector<DateTime>& times, const TeamsOut& teamsOut = {});

// The clashes no arrangement inside the rounds can avoid: a team's clash between rounds r and
// r + 1 is forced when every place its game of round r can take clashes with every place its
// game of round r + 1 can take. An assignable game can take any place of its round's
// assignable games; any other game only its own.
int ForcedTimeClashes(const GameStore& games);

} // namespace tallivoranda::engine
