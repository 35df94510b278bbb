/*
 * Hill-climbs over one ordering of a cycle's rounds, applied alike to every cycle, scoring each
 * ordering by its streak games and then by how evenly those games fall across teams. Evaluate
 * replays the stored rounds in the mapped order, counting a team's third and later consecutive
 * home or away games, and records any ordering that improves on the best so far. The sweeps try
 * swapping every pair of positions, keep an accepted swap and undo a rejected one, and stop when a
 * sweep accepts nothing or no streak is left.
 */
#pragma once

// The streak optimisation written step by step over the game store, as the rules read, with no
// shortcut: the yardstick that StreakOptimiser must agree with exactly. Header-only so that the
// benchmark can time it too.

#include "document/GameStore.h"

#include <climits>
#include <cstdint>
#include <vector>

using namespace tallivoranda::document;

struct ReferenceResult {
    std::vector<int> BestOrder; // 1-based
    int BestTotal = 0;
    double BestSpread = 0;
    // Counts every evaluation, including the first one of the identity order.
    int64_t Evaluations = 0;
};

// Searches the best order without touching the store.
inline ReferenceResult ReferenceOptimise(const GameStore& store)
{
    const int N = store.TeamCount;
    const int C = N - 1;
    const int F = store.StoredRounds();
    const int G = store.GamesPerRound;
    ReferenceResult result;
    std::vector<int> order(C + 1);
    std::vector<int> bestOrder(C + 1);
    int16_t homeRun[256];
    int16_t awayRun[256];
    int16_t streakGames[256];
    int streakTotal = 0;
    double spread = 0;
    int bestTotal = INT_MAX;
    double bestSpread = 2147483647.0;

    // Maps store position i to a round: the same permutation in each cycle, shifted by whole
    // cycles; with C = 3, position 5 takes order[2] + 3.
    auto map = [&](int i) { return order[((i - 1) % C) + 1] + C * ((i - 1) / C); };

    // Evaluates the order and reports whether it is accepted.
    auto evaluate = [&]() {
        ++result.Evaluations;
        for (int t = 0; t < 256; ++t)
            homeRun[t] = awayRun[t] = streakGames[t] = 0;
        streakTotal = 0;
        for (int i = 1; i <= F; ++i) {
            const int a = map(i);
            for (int g = 1; g <= G; ++g) {
                const int h = store.GetHomeTeam(a, g);
                const int w = store.GetAwayTeam(a, g);
                // Games that are not counted, or that lack a team on either side, neither extend
                // nor break a run.
                if (!store.IsCounted(a, g) || h == 0 || w == 0)
                    continue;
                // A home game extends the home team's home run and ends its away run; the away
                // team is handled the same way.
                homeRun[h] += 1;
                awayRun[w] += 1;
                homeRun[w] = 0;
                awayRun[h] = 0;
                // The third and each later game of a run counts, so four home games in a row give
                // 2 streak games.
                if (homeRun[h] >= 3) {
                    streakTotal += 1;
                    streakGames[h] += 1;
                }
                if (awayRun[w] >= 3) {
                    streakTotal += 1;
                    streakGames[w] += 1;
                }
            }
        }
        // The spread is the variance of the teams' streak games around their mean m over teams 1
        // to N.
        const double m = static_cast<double>(streakTotal) / N;
        double sum = 0;
        for (int t = 1; t <= N; ++t)
            sum += (streakGames[t] - m) * (streakGames[t] - m);
        spread = sum / N;
        // Only a strictly lower total, or an equal total with a strictly smaller spread, replaces
        // the best, so ties keep the earlier ordering.
        if (streakTotal < bestTotal || (streakTotal == bestTotal && spread < bestSpread)) {
            bestTotal = streakTotal;
            bestSpread = spread;
            bestOrder = order;
            return true;
        }
        return false;
    };

    for (int k = 0; k <= C; ++k)
        order[k] = k;
    bestOrder = order;
    // The first evaluation is always accepted, as any total is below INT_MAX.
    evaluate();
    bool improved;
    do {
        improved = false;
        for (int i = 1; i <= C; ++i) {
            // Reads the total of the most recently evaluated ordering; once it is zero no swap is
            // tried.
            if (streakTotal == 0)
                break;
            for (int j = 1; j <= C; ++j) {
                if (j == i)
                    continue;
                // An accepted swap stays in place, so the current ordering is always the best one
                // found; a rejected swap is undone.
                std::swap(order[i], order[j]);
                if (evaluate())
                    improved = true;
                else
                    std::swap(order[i], order[j]);
            }
        }
    } while (improved && streakTotal != 0);

    result.BestOrder = bestOrder;
    result.BestTotal = bestTotal;
    result.BestSpread = bestSpread;
    return result;
}
