#pragma once

#include "base/DateTime.h"
#include "cli/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::cli {

// One line of a blackout file: "name,from,to", the dates as YYYY-MM-DD, to left out for a
// single day. The name may be written "team:NAME" or "location:NAME"; a plain name must be a
// team or a location, not both.
struct BlackoutLine {
    int Number = 0; // the line's number in the file, from 1
    std::string Name;
    DateTime From = 0;
    DateTime To = 0;
};

// The file's lines, blank ones passed over; a line that does not read is a usage error naming
// it, as is a file that cannot be read.
std::vector<BlackoutLine> ReadBlackoutFile(const std::string& path);
// Adds the lines to the document's blackout dates; a name that is no team or location, or is
// both without its prefix, is a usage error naming its line.
void AddBlackoutLines(document::ScheduleDocument& data, const std::vector<BlackoutLine>& lines,
    const std::string& path);

} // namespace tallivoranda::cli
