#pragma once

#include "engine/Namespace.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tallivoranda::engine {

// The cheapest choice of one option for each link of a chain, where a choice costs what each
// option costs on its own plus what each pair of neighbouring options costs together: found
// exactly, link by link, keeping for every option of a link the cheapest chain ending in it.
// The work is the sum over neighbouring links of the products of their option counts.
//
// counts[k] is the number of options of link k (each at least 1); own(k, i) the cost of option
// i of link k; between(k, i, j) the cost of option i of link k beside option j of link k + 1.
// Returns the option chosen for each link; among equally cheap chains, the one whose options
// come first, from the last link back.
std::vector<int> CheapestChain(const std::vector<int>& counts,
    const std::function<int64_t(int link, int option)>& own,
    const std::function<int64_t(int link, int option, int next)>& between);

} // namespace tallivoranda::engine
