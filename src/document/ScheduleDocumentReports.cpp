#include "document/ScheduleDocument.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/GameStore.h"

#include <algorithm>
#include <array>

namespace tallivoranda::document {

namespace {

std::string PadRight(const std::string& text, int width)
{
    const int length = static_cast<int>(Utf8Length(text));
    return length >= width ? text : text + std::string(width - length, ' ');
}

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

const std::array<const char*, 6> LocationTypeNames { "Manual", "Home", "Shared", "Fair", "In order",
    "Best" };
const std::array<const char*, 4> TimeTypeNames { "Manual", "Fair", "In order", "Best" };

template <std::size_t N> std::string NameOf(const std::array<const char*, N>& names, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : std::to_string(index);
}

} // namespace

void ScheduleDocument::NumberedList(const std::vector<std::string>& texts, int& width,
    std::vector<std::string>& lines, const std::function<std::string(const std::string&)>& label)
{
    const auto text = [&](const std::string& value) { return label ? label(value) : value; };
    for (const std::string& value : texts)
        width = std::max(width, static_cast<int>(Utf8Length(text(value))));
    int number = 0;
    for (const std::string& value : texts) {
        ++number;
        const std::string shown = text(value);
        lines.push_back(
            shown.empty() ? std::string() : PadLeft(std::to_string(number), 2) + ". " + shown);
    }
}

void ScheduleDocument::PreferenceList(std::vector<std::string>& lines, int width)
{
    for (const PreferenceRow& row : Preferences)
        lines.push_back(
            PadRight(TeamNameOfKey(row.TeamKey), width + 2) + LocationNameOfKey(row.LocationKey));
}

void ScheduleDocument::OptionList(std::vector<std::string>& lines)
{
    const GenerationSettings& s = Games.GenerateSettings;
    const auto add = [&](const char* label, const std::string& value) {
        lines.push_back(PadRight(label, 20) + value);
    };
    add("Rounds:", std::to_string(s.Rounds));
    add("Auto:", YesNo(s.AutoRounds));
    add("Locations:", NameOf(LocationTypeNames, static_cast<int>(s.LocationType)));
    add("Times:", NameOf(TimeTypeNames, static_cast<int>(s.TimeType)));
    add("Skip byes:", YesNo(s.SkipByes));
    add("Days between games:", std::to_string(s.DaysBetweenGames));
    // Only a schedule ordered for the fewest breaks says so: the others read as they always did.
    if (s.Order == RoundOrder::FewestBreaks)
        add("Round order:", "Fewest breaks");
}

} // namespace tallivoranda::document
