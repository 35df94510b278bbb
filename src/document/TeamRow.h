#pragma once

#include "document/Namespace.h"
#include "document/RowList.h"

#include <string>

namespace tallivoranda::document {

// A team of the teams list: its key, given when the row is added and never used again, and its
// name, at most TeamNameSize characters.
struct TeamRow {
    int Key = 0;
    std::string Name;
    bool operator==(const TeamRow&) const = default;
};
inline constexpr int TeamNameSize = 40;

} // namespace tallivoranda::document
