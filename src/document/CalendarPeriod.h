#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallivoranda::document {

// A set of days of the week, 1 = Sunday .. 7 = Saturday, held in one byte (bit d for day d).
class Days {
public:
    Days() = default;

    // False for day numbers outside 1..7.
    bool Contains(int day) const { return day >= 1 && day <= 7 && (m_bits & Bit(day)) != 0; }
    // Raise RangeError for day numbers outside 1..7.
    void Include(int day);
    void Exclude(int day);

    bool Empty() const { return m_bits == 0; }
    uint8_t Bits() const { return m_bits; }

    bool operator==(const Days&) const = default;

private:
    static uint8_t Bit(int day) { return static_cast<uint8_t>(1u << day); }

    uint8_t m_bits = 0;
};

// One calendar period: a range of dates and, for each day of the week and each playing time,
// the number of games that can be played then. Each row of the calendar has one; the
// row holds the dates and the day codes, the period the grid. A fixed-size record, so copies
// allocate nothing.
class CalendarPeriod {
public:
    static constexpr int MaxTimes = 100;

    CalendarPeriod() { Clear(); }

    // Every count -1 (not set), every time 0, no days, ID and dates 0.
    void Clear();
    void Assign(const CalendarPeriod& source) { *this = source; }

    // Games on a day of the week (1..7) at a time index (0 = "Any Time", 1..TimeCount the
    // playing times); -1 = not set. Raise RangeError outside 1..7 or 0..MaxTimes.
    int32_t& GameCounts(int day, int timeIndex);
    int32_t GameCounts(int day, int timeIndex) const;

    // Time of day of a time index; index 0 stays 0. Raises RangeError outside 0..MaxTimes.
    DateTime& Times(int timeIndex);
    DateTime Times(int timeIndex) const;

    // Raises RangeError for a count outside 0..MaxTimes and leaves TimeCount alone.
    void SetTimeCount(int count);

    bool operator==(const CalendarPeriod&) const = default;

    int32_t ID = 0; // the ID of the calendar row the period belongs to
    DateTime FromDate = 0;
    DateTime ToDate = 0; // included
    int32_t TimeCount = 0; // playing times in the grid: time indexes 1..TimeCount
    Days GameDays; // the days with at least one positive count

private:
    std::array<std::array<int32_t, MaxTimes + 1>, 7> m_gameCounts {}; // [day - 1][time index]
    std::array<DateTime, MaxTimes + 1> m_times {};
};

// The periods of the current schedule, one per calendar row, tied to it by the row's ID.
// Owns its periods.
class PeriodList {
public:
    static constexpr int MaxPeriods = 99;

    PeriodList() = default;
    ~PeriodList();
    PeriodList(const PeriodList&) = delete;
    PeriodList& operator=(const PeriodList&) = delete;
    // Makes this list hold copies of source's periods, in source's order, and of its edit
    // period.
    void Assign(const PeriodList& source);

    int Count() const { return static_cast<int>(m_items.size()); }
    // Raises IndexError "List index out of bounds (i)" outside 0..Count - 1.
    CalendarPeriod* Items(int index) const;

    // 0-based index of the first period with that ID; -1 when none.
    int IndexOfID(int32_t id) const;

    // Files EditPeriod under the given ID and starts a new cleared EditPeriod. A full list
    // (MaxPeriods) takes nothing and returns false. Without an EditPeriod (no dates window) a
    // cleared period is filed instead, so that the row still has one.
    bool AddEditPeriod(int32_t id);

    // Takes the period out of the list and frees it. Raises IndexError outside the list.
    void Delete(int index);

    // The period being edited in the dates window, outside the list; nullptr while no one
    // edits. The dates window creates it and frees it; a newly posted calendar row takes it
    // over (AddEditPeriod), after which a new cleared one takes its place.
    CalendarPeriod* EditPeriod() const { return m_editing.get(); }
    void CreateEditPeriod();
    void FreeEditPeriod();

private:
    std::vector<std::unique_ptr<CalendarPeriod>> m_items;
    std::unique_ptr<CalendarPeriod> m_editing;
};

// "Su".."Sa" when the day is in the set; empty otherwise and for days outside 1..7.
std::string DayCode(int day, Days days);
// The codes of the days in the set, Sunday first: "MoWe"; 14 characters for the whole week.
std::string DaysToCodes(Days days);
// Seven characters, the first letter of a day in the set or "-": "-M-W---".
std::string DaysToMask(Days days);
// The days whose character in the first seven is not "-". Raises RangeError for a text of
// fewer than seven characters.
Days MaskToDays(const std::string& text);

} // namespace tallivoranda::document
