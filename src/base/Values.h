#pragma once

#include "base/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace tallivoranda::base {

// Program-wide constants, and the formats through which dates and times become text.

// How dates and times read as text (format texts of the date-time formatter, base/DateFormat.h).
// The schedule document holds the formats in use: the date forms are the user's choice (the
// options dialog; the system's short date form, which the GUI takes from the locale at start),
// the time form follows the schedule's Times list.
struct DisplayFormats {
    std::string Date = "dd mmm yyyy"; // dates in the grid, reports, the overview and calendar text
    std::string ShortDate = "dd/mm/yyyy"; // the system's short date form
    std::string Time = "HH:MM"; // every time shown or written as text, the schedule file too
};

// Day names by day number, 1 = Sunday .. 7 = Saturday; index 0 is an empty text.
inline const std::array<std::string, 8> DayNames
    = { "", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
// Game status names by status: 0 Auto, 1 Manual, 2 Cancelled, 3 Deleted.
inline const std::array<std::string, 4> StatusNames = { "Auto", "Manual", "Cancelled", "Deleted" };

// Separates the fields within one line of the schedule file.
inline const std::string FieldSeparator = ",";

// The accepted date range: FirstYear..LastYear, and the first and last day of that range for
// date pickers and filters. The days are literals, as EncodeDate is not constexpr; a test checks
// them against it.
inline constexpr uint16_t FirstYear = 1980;
inline constexpr uint16_t LastYear = FirstYear + 99;
inline constexpr DateTime MinDate = 29221; // 1 January 1980
inline constexpr DateTime MaxDate = 65745; // 31 December 2079

} // namespace tallivoranda::base
