#include "engine/ProvenCounts.h"

namespace tallivoranda::engine {

std::string ProvenCountText(const std::string& what, int count, int fewest)
{
    std::string text = what;
    text += ": ";
    text += std::to_string(count);
    if (count <= fewest)
        text += ", the fewest possible.";
    else if (fewest > 0)
        text += ", at least " + std::to_string(fewest) + " unavoidable.";
    else
        text += '.';
    return text;
}

} // namespace tallivoranda::engine
