#pragma once

#include "reports/Namespace.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::reports {

// Writes the games the schedule grid shows (its order and filter) as an iCalendar file
// (RFC 5545) that calendar programs import: one event per dated game that is neither a bye nor
// deleted, nor without its two teams. A game with a time starts at that floating local time
// (the calendar shows it at the same clock time wherever it is opened) and lasts
// DurationMinutes; a game without a time is an all-day event. The column settings do not
// apply: an event needs every value.
class ICalExport {
public:
    explicit ICalExport(ScheduleDocument& data);

    static constexpr int DefaultDurationMinutes = 90;
    static constexpr int MaxDurationMinutes = 24 * 60;
    // 1..MaxDurationMinutes.
    int DurationMinutes = DefaultDurationMinutes;

    void ExportICS(const std::string& path);
    // The folded lines, each ended by CR LF.
    void Write(std::ostream& out);

private:
    std::vector<std::string> BuildLines();
    ScheduleDocument& m_data;
};

// An iCalendar TEXT value: backslash, semicolon and comma escaped, line breaks as \n, other
// control characters dropped.
std::string ICalText(const std::string& text);

// Splits a content line into lines of at most 75 octets, each continuation starting with a
// space; a UTF-8 character is never split.
std::vector<std::string> FoldICalLine(const std::string& line);

} // namespace tallivoranda::reports
