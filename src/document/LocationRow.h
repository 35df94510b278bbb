#pragma once

#include "document/Namespace.h"
#include "document/RowList.h"

#include <string>

namespace tallivoranda::document {

// A location of the Locations list: its key, given when the row is added and never used again,
// and its name, at most LocationNameSize characters.
struct LocationRow {
    int Key = 0;
    std::string Name;
    bool operator==(const LocationRow&) const = default;
};
inline constexpr int LocationNameSize = 40;

// A team location: the key of a team of the teams list and the key of its location. A row
// added without a team has team key 0, which no team has; one added without a location has
// NoLocationChosen, which PreferredLocation hands on as "no team location".
inline constexpr int NoLocationChosen = -1;
struct PreferenceRow {
    int TeamKey = 0;
    int LocationKey = NoLocationChosen;
    bool operator==(const PreferenceRow&) const = default;
};

} // namespace tallivoranda::document
