/*
 * Picks one of three phrasings for a counted result, compared with the lower bound proved for it.
 */
#include "engine/ProvenCounts.h"

namespace tallivoranda::engine {

Text ProvenCountText(Text what, int count, int fewest)
{
    // This also covers counts below the bound: count 2 with fewest 3 still reads as the fewest
    // possible.
    if (count <= fewest)
        return translate("ProvenCounts", "%1: %2, the fewest possible.")
            .Arg(std::move(what))
            .Arg(count);
    if (fewest > 0)
        return translate("ProvenCounts", "%1: %2, at least %3 unavoidable.")
            .Arg(std::move(what))
            .Arg(count)
            .Arg(fewest);
    return translate("ProvenCounts", "%1: %2.").Arg(std::move(what)).Arg(count);
}

} // namespace tallivoranda::engine
