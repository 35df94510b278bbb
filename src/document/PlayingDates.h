#pragma once

#include "base/DateTime.h"
#include "document/RowList.h"

namespace tallivoranda::document {

// A date on which games can be played, as the calendar gives them: built again from the
// calendar periods whenever they change.
struct PlayingDate {
    DateTime Date = 0;
    bool operator==(const PlayingDate&) const = default;
};

using PlayingDateList = RowList<PlayingDate>;

} // namespace tallivoranda::document
