#pragma once

#include "base/Text.h"
#include "engine/Namespace.h"

#include <vector>

namespace tallivoranda::engine {

// The steps a generation writes to the progress as it goes, each followed by CompletedText on
// the same line when it is done. Kept in one place so that the window can measure the lines in
// the user's language.
inline Text SchedulingStartedText()
{
    return translate("Generate", "Scheduling started...");
}
inline Text OrderingForFewestBreaksText()
{
    return translate("Generate", "Ordering rounds for fewest breaks...");
}
inline Text OptimisingStreaksText()
{
    return translate("StreakOptimiser", "Optimising streaks...");
}
inline Text AssigningTimesText()
{
    return translate("TimeAssigner", "Assigning times...");
}
inline Text AssigningLocationsText()
{
    return translate("VenueAssigner", "Assigning locations...");
}
inline Text SchedulingCompletedText()
{
    return translate("Generate", "Scheduling completed.");
}
inline Text CompletedText()
{
    return translate("Progress", " completed.");
}
// What the best time method counts, before its proven count.
inline Text TimeClashesLabel()
{
    return translate("TimeAssigner", "Time clashes");
}

// The lines of a run that goes well, each whole as the progress shows it (warnings aside).
std::vector<Text> UsualProgressLines();

} // namespace tallivoranda::engine
