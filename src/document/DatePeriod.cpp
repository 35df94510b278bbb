/*
 * Keeps the calendar's periods. TDays is a set of weekdays 1..7. TPeriod holds a period's dates,
 * and a game count and a time for each weekday and time index. TPeriodList owns the filed periods
 * plus one period being edited, which AddEditPeriod files under a new ID. Days and time indexes
 * are checked on every access and throw RangeError, and list positions throw IndexError. The free
 * functions turn a day set into short codes or a seven-character mask, and turn a mask back into
 * days.
 */
#include "document/DatePeriod.h"

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "base/Values.h"

namespace {

void CheckDay(int day)
{
    if (day < 1 || day > 7)
        throw RangeError();
}

void CheckTimeIndex(int timeIndex)
{
    // Index 0 is the row without a time, and MaxTimes itself is accepted. SetTimeCount reuses this
    // check, so any count from 0 to MaxTimes passes.
    if (timeIndex < 0 || timeIndex > TPeriod::MaxTimes)
        throw RangeError();
}

[[noreturn]] void ListIndexError(int index)
{
    throw IndexError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

void TDays::Include(int day)
{
    CheckDay(day);
    m_bits = static_cast<uint8_t>(m_bits | Bit(day));
}

void TDays::Exclude(int day)
{
    CheckDay(day);
    m_bits = static_cast<uint8_t>(m_bits & ~Bit(day));
}

void TPeriod::Clear()
{
    ID = 0;
    FromDate = 0;
    ToDate = 0;
    TimeCount = 0;
    GameDays = TDays();
    // -1 marks a count as not set, which the calendar text shows as ".", unlike a real count of 0.
    for (auto& day : m_gameCounts)
        day.fill(-1);
    m_times.fill(0);
}

int32_t& TPeriod::GameCounts(int day, int timeIndex)
{
    CheckDay(day);
    CheckTimeIndex(timeIndex);
    return m_gameCounts[day - 1][timeIndex];
}

int32_t TPeriod::GameCounts(int day, int timeIndex) const
{
    CheckDay(day);
    CheckTimeIndex(timeIndex);
    return m_gameCounts[day - 1][timeIndex];
}

TDateTime& TPeriod::Times(int timeIndex)
{
    CheckTimeIndex(timeIndex);
    return m_times[timeIndex];
}

TDateTime TPeriod::Times(int timeIndex) const
{
    CheckTimeIndex(timeIndex);
    return m_times[timeIndex];
}

void TPeriod::SetTimeCount(int count)
{
    CheckTimeIndex(count);
    TimeCount = count;
}

TPeriodList::~TPeriodList()
{
    // Last to first, as they were filed.
    while (!m_items.empty())
        m_items.pop_back();
}

void TPeriodList::Assign(const TPeriodList& source)
{
    if (&source == this)
        return;
    // The copies are built apart and moved in only at the end, so a copy that throws leaves this
    // list as it was.
    std::vector<std::unique_ptr<TPeriod>> items;
    items.reserve(source.m_items.size());
    for (const auto& period : source.m_items)
        items.push_back(std::make_unique<TPeriod>(*period));
    m_items = std::move(items);
    // The period being edited is copied too, or dropped when the source has none.
    m_editing = source.m_editing ? std::make_unique<TPeriod>(*source.m_editing) : nullptr;
}

TPeriod* TPeriodList::Items(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return m_items[index].get();
}

int TPeriodList::IndexOfID(int32_t id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i]->ID == id)
            return i;
    }
    return -1;
}

bool TPeriodList::AddEditPeriod(int32_t id)
{
    // A full list files nothing and keeps its period being edited as it is.
    if (Count() >= MaxPeriods)
        return false;
    const bool editing = m_editing != nullptr;
    // The period being edited is filed itself, not copied, and a fresh one takes its place;
    // without one, a new period is filed.
    std::unique_ptr<TPeriod> filed = editing ? std::move(m_editing) : std::make_unique<TPeriod>();
    filed->ID = id;
    m_items.push_back(std::move(filed));
    if (editing)
        m_editing = std::make_unique<TPeriod>();
    return true;
}

void TPeriodList::Delete(int index)
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    m_items.erase(m_items.begin() + index);
}

void TPeriodList::CreateEditPeriod()
{
    m_editing = std::make_unique<TPeriod>();
}

void TPeriodList::FreeEditPeriod()
{
    m_editing.reset();
}

std::string DayCode(int day, TDays days)
{
    if (!days.Contains(day))
        return {};
    return Utf8Left(DayNames[day], 2);
}

std::string DaysToCodes(TDays days)
{
    std::string codes;
    for (int day = 1; day <= 7; ++day)
        codes += DayCode(day, days);
    return codes;
}

std::string DaysToMask(TDays days)
{
    std::string mask;
    for (int day = 1; day <= 7; ++day)
        mask += days.Contains(day) ? Utf8Left(DayNames[day], 1) : std::string("-");
    return mask;
}

TDays MaskToDays(const std::string& text)
{
    if (Utf8Length(text) < 7)
        throw RangeError();
    TDays days;
    std::size_t start = 0;
    for (int day = 1; day <= 7; ++day) {
        // This is the byte end of the first `day` characters, so a multi-byte character counts as
        // one position. Any character other than "-" includes its day, and characters past the
        // seventh are ignored. Example: "x------" gives day 1 only.
        const std::size_t end = Utf8Left(text, day).size();
        if (text.compare(start, end - start, "-") != 0)
            days.Include(day);
        start = end;
    }
    return days;
}
