// The Times list's rules.

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::document {

namespace {

// A time holds one line of at most TimeTextSize characters, as every other name does.
std::string TimeText(std::string text)
{
    // Control characters are blanked, then the text is cut to TimeTextSize UTF-8 characters.
    BlankControlCharacters(text);
    if (Utf8Length(text) > static_cast<std::size_t>(TimeTextSize))
        text = Utf8Left(text, TimeTextSize);
    return text;
}

} // namespace

void ScheduleDocument::CheckTimeText(const std::string& value)
{
    // A value that is blank after trimming is accepted as no time, and nothing else is checked.
    const std::string text = Trim(value);
    if (text.empty())
        return;
    DateTime time = 0;
    if (!TryStrToTime(text, time)) {
        ShowTimeFormatError(m_ports.Prompt);
        Abort();
    }
    // A text that parses to zero, such as a midnight time, is refused unless AcceptMidnightTimes
    // is set.
    if (time == 0 && !AcceptMidnightTimes) {
        m_ports.Prompt.ErrorBox(Text::Translatable("ScheduleDocument", MidnightTimeMessage));
        Abort();
    }
}

int ScheduleDocument::InsertTime(int row, std::string text)
{
    // The check runs on the cleaned text, so what is stored is exactly what was checked. An abort
    // stops the insert before the key counter moves.
    text = TimeText(std::move(text));
    CheckTimeText(text);
    const int key = m_lastTimeKey + 1;
    Times.Insert(row, TimeRow { key, std::move(text) });
    m_lastTimeKey = key;
    MarkModified();
    TimesChanged = true;
    return key;
}

void ScheduleDocument::SetTimeText(int row, std::string text)
{
    text = TimeText(std::move(text));
    // The check comes before any change, so an abort leaves the row and the playing times as they
    // were.
    CheckTimeText(text);
    TimeRow changed = Times[row];
    // The old text is kept so that RenamePlayingTime can swap it for the new one. There is no
    // early return for unchanged text, so the document is always marked modified.
    const std::string before = changed.Text;
    changed.Text = std::move(text);
    Times.Update(row, changed);
    MarkModified();
    TimesChanged = true;
    RenamePlayingTime(before, changed.Text);
}

void ScheduleDocument::DeleteTime(int row)
{
    Times.Remove(row);
    MarkModified();
    TimesChanged = true;
}

std::string ScheduleDocument::TimeNameOfKey(int key) const
{
    // A key of zero or less, or one not in the list, gives empty text.
    if (key <= 0)
        return {};
    for (const TimeRow& row : Times)
        if (row.Key == key)
            return row.Text;
    return {};
}

int ScheduleDocument::TimeKeyAt(int n) const
{
    return n >= 1 && n <= Times.Count() ? Times[n - 1].Key : -1;
}

int ScheduleDocument::TimePositionOfKey(int key) const
{
    const auto& rows = Times.Rows();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [key](const TimeRow& row) { return row.Key == key; });
    // Positions are 1-based, and 0 means the key was not found.
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

std::vector<std::string> ScheduleDocument::TimeTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(Times.Rows().size());
    for (const TimeRow& row : Times)
        texts.push_back(row.Text);
    return texts;
}

std::vector<std::string> ScheduleDocument::TimeComboItems() const
{
    // The combo starts with an empty item, so item i + 1 is row i's text and item 0 picks no time.
    std::vector<std::string> items { std::string() };
    for (const TimeRow& row : Times)
        items.push_back(row.Text);
    return items;
}

} // namespace tallivoranda::document
