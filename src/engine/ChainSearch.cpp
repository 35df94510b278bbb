/*
 * Solves the chain by dynamic programming: each pass extends, for every option of the next link,
 * the cheapest chain reaching it and records which option it came from; a final backward walk over
 * those records recovers the choices.
 */
#include "engine/ChainSearch.h"

#include <cstddef>
#include <limits>

namespace tallivoranda::engine {

std::vector<int> CheapestChain(const std::vector<int>& counts,
    const std::function<int64_t(int link, int option)>& own,
    const std::function<int64_t(int link, int option, int next)>& between)
{
    const int links = static_cast<int>(counts.size());
    std::vector<int> chosen(counts.size(), 0);
    // With no links the empty choice vector is returned, and own and between are never called.
    if (links == 0)
        return chosen;
    // cost[i]: the cheapest chain up to this link ending in its option i; from[k][i] the option
    // of link k - 1 that chain takes.
    std::vector<int64_t> cost(static_cast<std::size_t>(counts[0]));
    for (int i = 0; i < counts[0]; ++i)
        cost[i] = own(0, i);
    std::vector<std::vector<int>> from(counts.size());
    for (int k = 1; k < links; ++k) {
        std::vector<int64_t> next(static_cast<std::size_t>(counts[k]));
        from[k].assign(static_cast<std::size_t>(counts[k]), 0);
        for (int j = 0; j < counts[k]; ++j) {
            int64_t cheapest = std::numeric_limits<int64_t>::max();
            for (int i = 0; i < counts[k - 1]; ++i) {
                const int64_t total = cost[i] + between(k - 1, i, j);
                // Strict comparison keeps the earliest i among equal totals: with totals 5, 3, 3
                // the choice is i = 1.
                if (total < cheapest) {
                    cheapest = total;
                    from[k][j] = i;
                }
            }
            next[j] = cheapest + own(k, j);
        }
        cost = std::move(next);
    }
    // Picks the cheapest final option, again the first on ties.
    int last = 0;
    for (int i = 1; i < counts[links - 1]; ++i)
        if (cost[i] < cost[last])
            last = i;
    chosen[links - 1] = last;
    // Follows the recorded predecessors from the last link back to link 0.
    for (int k = links - 1; k >= 1; --k)
        chosen[k - 1] = from[k][chosen[k]];
    return chosen;
}

} // namespace tallivoranda::engine
