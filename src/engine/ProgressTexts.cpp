/*
 * Builds the progress lines of a run without warnings, in the order the generation writes them.
 */
#include "engine/ProgressTexts.h"

#include "engine/ProvenCounts.h"

namespace tallivoranda::engine {

std::vector<Text> UsualProgressLines()
{
    const auto done
        = [](Text step) { return Text("%1%2").Arg(std::move(step)).Arg(CompletedText()); };
    // The time line has count 0 and fewest 0, so it reads "Time clashes: 0, the fewest possible."
    return { SchedulingStartedText(), done(OrderingForFewestBreaksText()),
        done(OptimisingStreaksText()), done(AssigningTimesText()),
        ProvenCountText(TimeClashesLabel(), 0, 0), done(AssigningLocationsText()),
        SchedulingCompletedText() };
}

} // namespace tallivoranda::engine
