/*
 * Keeps the date/time slots in a vector sorted by SlotKey, each slot owned through a unique_ptr so
 * its address survives inserts, erases and merges. AddItem changes one slot by binary search, and
 * AddItems merges many settings in one pass and recomputes Total from scratch. Total is held
 * saturated at 32 bits. The iteration lives in m_current, m_index and m_remaining and is moved by
 * Reset, Next and Last. AddItem repoints m_current when its slot is replaced or removed, and
 * AddItems sends it back to EmptySlot.
 */
#include "document/GameTimeList.h"

#include "base/Exceptions.h"
#include "document/Coder.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

namespace tallivoranda::document {

namespace {

// Counts typed in the playing-days grid are not bounded; a total past 32 bits stays at the
// largest value instead of wrapping.
int32_t Saturated(int64_t total)
{
    return static_cast<int32_t>(std::clamp<int64_t>(
        total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

std::string SlotKey(DateTime date, DateTime time)
{
    int year, month, day, hour, min, sec, msec;
    DecodeDate(date, year, month, day);
    DecodeTime(time, hour, min, sec, msec);
    char key[32];
    // Only year to minute reach the key, so two times a few seconds apart share one key and the
    // later AddItem replaces the earlier slot.
    std::snprintf(key, sizeof key, "%04d%02d%02d%02d%02d", year, month, day, hour, min);
    return key;
}

GameTimeList::GameTimeList() = default;

void GameTimeList::Assign(const GameTimeList& source)
{
    // The copy is built in a local vector first, so a failing allocation leaves this list as it
    // was.
    if (&source == this)
        return;
    std::vector<Entry> entries;
    entries.reserve(source.m_entries.size());
    const GameSlot* current = &m_emptySlot;
    for (const Entry& entry : source.m_entries) {
        entries.push_back(Entry { entry.Key, std::make_unique<GameSlot>(*entry.Slot) });
        // The source's current slot is found by address and mapped to its copy. When it is the
        // source's EmptySlot, current stays at this list's own EmptySlot and never at a member of
        // the other list.
        if (source.m_current == entry.Slot.get())
            current = entries.back().Slot.get();
    }
    m_entries = std::move(entries);
    m_current = current;
    m_remaining = source.m_remaining;
    m_index = source.m_index;
    m_total = source.m_total;
}

void GameTimeList::AddItem(int32_t count, DateTime date, DateTime time)
{
    if (count == -1)
        return;
    std::string key = SlotKey(date, time);
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
        [](const Entry& entry, const std::string& k) { return entry.Key < k; });
    if (it == m_entries.end() || it->Key != key) {
        if (count != 0) {
            m_entries.insert(
                it, Entry { std::move(key), std::make_unique<GameSlot>(count, date, time) });
            m_total = Saturated(static_cast<int64_t>(m_total) + count);
        }
        return;
    }
    // The iteration must never point at a freed slot: it follows a replaced slot and falls
    // back to EmptySlot when its slot is removed.
    const bool isCurrent = m_current == it->Slot.get();
    // The old count leaves Total and the new one enters it: with Total 10, replacing a count of 3
    // by 5 gives 12, and removing it gives 7.
    m_total = Saturated(static_cast<int64_t>(m_total) - it->Slot->Count + (count == 0 ? 0 : count));
    if (count == 0) {
        m_entries.erase(it);
        if (isCurrent)
            m_current = &m_emptySlot;
    } else {
        it->Slot = std::make_unique<GameSlot>(count, date, time);
        if (isCurrent)
            m_current = it->Slot.get();
    }
}

void GameTimeList::AddItems(const std::vector<SlotSetting>& settings)
{
    // Of the settings of one date and time, the last one decides, as with AddItem: it removes
    // the slot (0) or sets it; -1 changes nothing.
    struct Keyed {
        std::string Key;
        const SlotSetting* Setting;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(settings.size());
    // Settings of -1 are dropped here. stable_sort keeps the rest in input order within one key,
    // so keyed[last] of a run of equal keys is the setting given last.
    for (const SlotSetting& setting : settings)
        if (setting.Count != -1)
            keyed.push_back({ SlotKey(setting.Date, setting.Time), &setting });
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; });

    std::vector<Entry> merged;
    merged.reserve(m_entries.size() + keyed.size());
    auto old = m_entries.begin();
    for (std::size_t first = 0; first < keyed.size();) {
        std::size_t last = first;
        while (last + 1 < keyed.size() && keyed[last + 1].Key == keyed[first].Key)
            ++last;
        const std::string& key = keyed[first].Key;
        // Old entries below the key move over unchanged. An old entry with the same key is
        // skipped, because the setting either replaces it or, with count 0, removes it.
        while (old != m_entries.end() && old->Key < key)
            merged.push_back(std::move(*old++));
        if (old != m_entries.end() && old->Key == key)
            ++old;
        const SlotSetting& setting = *keyed[last].Setting;
        if (setting.Count != 0)
            merged.push_back(Entry { std::move(keyed[last].Key),
                std::make_unique<GameSlot>(setting.Count, setting.Date, setting.Time) });
        first = last + 1;
    }
    std::move(old, m_entries.end(), std::back_inserter(merged));
    m_entries = std::move(merged);

    int64_t total = 0;
    for (const Entry& entry : m_entries)
        total += entry.Slot->Count;
    m_total = Saturated(total);
    // Reset must come before the next Next: from index 0 with remaining 0, Next would step
    // straight to index 1.
    m_current = &m_emptySlot;
    m_index = 0;
    m_remaining = 0;
}

void GameTimeList::Reset()
{
    m_index = 0;
    m_current = m_entries.empty() ? &m_emptySlot : m_entries.front().Slot.get();
    m_remaining = m_current->Count;
}

void GameTimeList::Next()
{
    // Example with counts 2 and 1 after Reset: the first Next leaves remaining 1 on slot 0, the
    // second leaves 0 on slot 0, the third moves to slot 1 with remaining 0, and the fourth finds
    // index 2 past the end and sets EmptySlot. After that, further calls change nothing.
    if (m_index >= Count())
        return;
    if (m_remaining > 0) {
        --m_remaining;
        return;
    }
    ++m_index;
    if (m_index < Count()) {
        m_current = m_entries[m_index].Slot.get();
        m_remaining = m_current->Count - 1;
    } else {
        m_current = &m_emptySlot;
        m_remaining = 0;
    }
}

void GameTimeList::Last()
{
    // On an empty list CheckIndex(-1) raises before back() is touched. Remaining 0 makes the next
    // Next leave the last slot and end the iteration.
    CheckIndex(Count() - 1);
    m_index = Count() - 1;
    m_current = m_entries.back().Slot.get();
    m_remaining = 0;
}

int32_t GameTimeList::CheckSum() const
{
    if (m_entries.empty())
        return 0;
    Coder coder;
    for (const Entry& entry : m_entries) {
        coder.AddText(entry.Key);
        coder.AddText(std::to_string(entry.Slot->Count));
    }
    // abs() in unsigned arithmetic: a state of 0x80000000 stays the most negative value
    // instead of overflowing.
    const uint32_t code = coder.Code();
    const auto value = static_cast<int32_t>(code);
    return value < 0 ? static_cast<int32_t>(0u - code) : value;
}

const GameSlot& GameTimeList::Items(int index) const
{
    CheckIndex(index);
    return *m_entries[index].Slot;
}

const std::string& GameTimeList::Keys(int index) const
{
    CheckIndex(index);
    return m_entries[index].Key;
}

void GameTimeList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw IndexError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace tallivoranda::document
