#pragma once

#include "base/Text.h"
#include "engine/Namespace.h"

namespace tallivoranda::engine {

// The progress line of a best method's result against the fewest it proved possible:
// "Time clashes: 3, the fewest possible." when the count reaches that bound, "Time clashes: 5,
// at least 3 unavoidable." when it does not, and "Time clashes: 5." when nothing above 0 is
// proved (fewest 0 or less). What is counted ("Time clashes") is the label before the colon.
Text ProvenCountText(Text what, int count, int fewest);

} // namespace tallivoranda::engine
