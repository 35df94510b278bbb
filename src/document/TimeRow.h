#pragma once

#include "document/Namespace.h"
#include "document/RowList.h"

#include <string>

namespace tallivoranda::document {

// A playing time of the Times list: its key, given when the row is added and never used again,
// and its text as typed (17:00, 5:00pm), at most TimeTextSize characters.
struct TimeRow {
    int Key = 0;
    std::string Text;
    bool operator==(const TimeRow&) const = default;
};
inline constexpr int TimeTextSize = 20;

} // namespace tallivoranda::document
