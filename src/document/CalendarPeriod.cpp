/*
 * Implements the range-checked parts of the week-day set and the calendar period. It also holds
 * the owning period list, with its edit period kept apart from the listed ones, and the
 * conversions between day sets, two-letter codes and seven-character masks.
 */
#include "document/CalendarPeriod.h"

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "base/Values.h"

namespace tallivoranda::document {

namespace {

void CheckDay(int day)
{
    if (day < 1 || day > 7)
        throw RangeError();
}

void CheckTimeIndex(int timeIndex)
{
    // MaxTimes itself passes, because the arrays hold MaxTimes + 1 slots with index 0 for Any
    // Time.
    if (timeIndex < 0 || timeIndex > CalendarPeriod::MaxTimes)
        throw RangeError();
}

[[noreturn]] void ListIndexError(int index)
{
    throw IndexError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

void Days::Include(int day)
{
    CheckDay(day);
    // Bit(day) is 1 << day, so only bits 1..7 of the byte are used and bit 0 stays clear; Tuesday
    // (3) sets 0x08.
    m_bits = static_cast<uint8_t>(m_bits | Bit(day));
}

void Days::Exclude(int day)
{
    CheckDay(day);
    m_bits = static_cast<uint8_t>(m_bits & ~Bit(day));
}

void CalendarPeriod::Clear()
{
    ID = 0;
    FromDate = 0;
    ToDate = 0;
    TimeCount = 0;
    GameDays = Days();
    for (auto& day : m_gameCounts)
        day.fill(-1);
    m_times.fill(0);
}

int32_t& CalendarPeriod::GameCounts(int day, int timeIndex)
{
    CheckDay(day);
    CheckTimeIndex(timeIndex);
    return m_gameCounts[day - 1][timeIndex];
}

int32_t CalendarPeriod::GameCounts(int day, int timeIndex) const
{
    CheckDay(day);
    CheckTimeIndex(timeIndex);
    return m_gameCounts[day - 1][timeIndex];
}

DateTime& CalendarPeriod::Times(int timeIndex)
{
    CheckTimeIndex(timeIndex);
    return m_times[timeIndex];
}

DateTime CalendarPeriod::Times(int timeIndex) const
{
    CheckTimeIndex(timeIndex);
    return m_times[timeIndex];
}

void CalendarPeriod::SetTimeCount(int count)
{
    // The count is checked with the time-index range, so 0..MaxTimes is allowed.
    CheckTimeIndex(count);
    TimeCount = count;
}

PeriodList::~PeriodList()
{
    // Last to first, as they were filed.
    while (!m_items.empty())
        m_items.pop_back();
}

// Copies are built in a local vector first, so m_items is replaced only after every copy exists.
void PeriodList::Assign(const PeriodList& source)
{
    if (&source == this)
        return;
    std::vector<std::unique_ptr<CalendarPeriod>> items;
    items.reserve(source.m_items.size());
    for (const auto& period : source.m_items)
        items.push_back(std::make_unique<CalendarPeriod>(*period));
    m_items = std::move(items);
    m_editing = source.m_editing ? std::make_unique<CalendarPeriod>(*source.m_editing) : nullptr;
}

// The pointer stays owned by the list and is valid until that period is deleted or the list is
// assigned.
CalendarPeriod* PeriodList::Items(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return m_items[index].get();
}

// This is a linear search that returns the first match, so a duplicated ID finds only its earliest
// period.
int PeriodList::IndexOfID(int32_t id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i]->ID == id)
            return i;
    }
    return -1;
}

bool PeriodList::AddEditPeriod(int32_t id)
{
    // The full check comes first, so a refused call leaves the edit period untouched.
    if (Count() >= MaxPeriods)
        return false;
    const bool editing = m_editing != nullptr;
    // With an edit period, ownership moves into the list and a fresh cleared one replaces it.
    // Without one, a cleared period is filed and m_editing stays null.
    std::unique_ptr<CalendarPeriod> filed
        = editing ? std::move(m_editing) : std::make_unique<CalendarPeriod>();
    filed->ID = id;
    m_items.push_back(std::move(filed));
    if (editing)
        m_editing = std::make_unique<CalendarPeriod>();
    return true;
}

void PeriodList::Delete(int index)
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    // Erasing frees the period, and every later period moves down one index.
    m_items.erase(m_items.begin() + index);
}

void PeriodList::CreateEditPeriod()
{
    m_editing = std::make_unique<CalendarPeriod>();
}

void PeriodList::FreeEditPeriod()
{
    m_editing.reset();
}

std::string DayCode(int day, Days days)
{
    if (!days.Contains(day))
        return {};
    // Takes the day name's first two characters with Utf8Left, which counts characters rather than
    // bytes.
    return Utf8Left(DayNames[day], 2);
}

std::string DaysToCodes(Days days)
{
    std::string codes;
    for (int day = 1; day <= 7; ++day)
        codes += DayCode(day, days);
    return codes;
}

std::string DaysToMask(Days days)
{
    std::string mask;
    for (int day = 1; day <= 7; ++day)
        mask += days.Contains(day) ? Utf8Left(DayNames[day], 1) : std::string("-");
    return mask;
}

// Characters after the seventh are ignored.
Days MaskToDays(const std::string& text)
{
    if (Utf8Length(text) < 7)
        throw RangeError();
    Days days;
    std::size_t start = 0;
    for (int day = 1; day <= 7; ++day) {
        // Utf8Left(text, day).size() is the byte end of the first day characters, so start..end
        // covers the day-th character whatever its byte length. For "-M-W---", day 2 spans byte 1
        // to 2, which is "M", so Monday is included.
        const std::size_t end = Utf8Left(text, day).size();
        if (text.compare(start, end - start, "-") != 0)
            days.Include(day);
        start = end;
    }
    return days;
}

} // namespace tallivoranda::document
