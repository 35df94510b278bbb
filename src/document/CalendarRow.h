#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"
#include "document/RowList.h"

#include <cstdint>
#include <string>

namespace tallivoranda::document {

// A row of the calendar: a period's key, tying it to its CalendarPeriod (ID), its first and
// last dates and the codes of its game days ("MoWe", at most CalendarGameDaysSize characters).
// The calendar keeps its rows ordered by from date, then key.
struct CalendarRow {
    int32_t ID = 0;
    DateTime FromDate = 0;
    DateTime ToDate = 0;
    std::string GameDays;
    bool operator==(const CalendarRow&) const = default;
};
inline constexpr int CalendarGameDaysSize = 14;

// Whether a stands before b in the calendar's order.
inline bool CalendarBefore(const CalendarRow& a, const CalendarRow& b)
{
    return a.FromDate != b.FromDate ? a.FromDate < b.FromDate : a.ID < b.ID;
}

} // namespace tallivoranda::document
