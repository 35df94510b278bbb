#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallivoranda::document {

// One date/time slot: a date, a time of day (0 for "Any Time") and the games it holds.
class GameSlot {
public:
    GameSlot(int32_t count, DateTime date, DateTime time)
        : Date(date)
        , Time(time)
        , Count(count)
    {
    }

    DateTime Date;
    DateTime Time;
    int32_t Count;
};

// One setting of a slot's count, as AddItem takes it.
struct SlotSetting {
    int32_t Count;
    DateTime Date;
    DateTime Time;
};

// "yyyymmdd" + "hhmm", twelve digits: 17:00 on 6 March 2004 is "200403061700". Keys sort by
// date, then time, an "Any Time" slot ("0000") first within its date.
std::string SlotKey(DateTime date, DateTime time);

// The date/time slots built from the calendar periods, sorted by SlotKey with no key twice,
// with one shared iteration that hands out one game place per Next. Owns its GameSlot objects.
class GameTimeList {
public:
    GameTimeList();
    GameTimeList(const GameTimeList&) = delete;
    GameTimeList& operator=(const GameTimeList&) = delete;
    // Makes this list a deep copy of source, the place of its iteration included.
    void Assign(const GameTimeList& source);

    // Sets the slot of that date and time to count: adds it, replaces it, or removes it for
    // count 0. A count of -1 (not set) changes nothing. Other negative counts are stored as
    // they come and lower Total.
    void AddItem(int32_t count, DateTime date, DateTime time);
    // The same as AddItem for each setting in order, in one merge: sorting the settings costs
    // n log n where inserting them one by one into the sorted list moves its tail every time.
    // The iteration starts again as on a new list.
    void AddItems(const std::vector<SlotSetting>& settings);

    // The iteration: Reset, then Next before each game and read current after it. A slot
    // with count c serves c games; once all places are used current is EmptySlot.
    void Reset();
    void Next();
    // Positions on the last slot. Raises IndexError on an empty list.
    void Last();

    // abs() of the coder's state over every key and decimal count, read as signed 32 bits;
    // 0 for an empty list.
    int32_t CheckSum() const;

    int Count() const { return static_cast<int>(m_entries.size()); }
    // Raise IndexError "List index out of bounds (i)" outside 0..Count - 1.
    const GameSlot& Items(int index) const;
    const std::string& Keys(int index) const;

    const GameSlot& current() const { return *m_current; }
    const GameSlot& EmptySlot() const { return m_emptySlot; }
    int32_t Remaining() const { return m_remaining; }
    int32_t Index() const { return m_index; }
    int32_t Total() const { return m_total; }

private:
    struct Entry {
        std::string Key;
        std::unique_ptr<GameSlot> Slot;
    };

    void CheckIndex(int index) const;

    std::vector<Entry> m_entries;
    GameSlot m_emptySlot { 0, 0, 0 };
    const GameSlot* m_current = &m_emptySlot;
    int32_t m_remaining = 0;
    int32_t m_index = 0;
    int32_t m_total = 0;
};

} // namespace tallivoranda::document
