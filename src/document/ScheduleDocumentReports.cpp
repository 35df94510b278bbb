/*
 * Builds the text lines of the overview report: numbered lists, the preferences as team and
 * location columns, and the generation options as label and value pairs. Each method appends to a
 * vector that the caller owns. NumberedList takes width in and out, so several lists can be
 * measured into one shared width, and PreferenceList uses that width to place its location column.
 */
#include "document/ScheduleDocument.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/GameStore.h"

#include <algorithm>
#include <array>

namespace tallivoranda::document {

namespace {

// Width is counted in UTF-8 characters. A text already as wide or wider comes back unchanged and
// is never cut.
std::string PadRight(const std::string& text, int width)
{
    const int length = static_cast<int>(Utf8Length(text));
    return length >= width ? text : text + std::string(width - length, ' ');
}

Text YesNo(bool value)
{
    return value ? translate("Overview", "Yes") : translate("Overview", "No");
}

// The names are only marked here and are translated when NameOf is called. Each array index is the
// integer that OptionList casts from the setting's enum.
const std::array<const char*, 6> LocationTypeNames { MarkText("Overview", "Manual"),
    MarkText("Overview", "Home"), MarkText("Overview", "Shared"), MarkText("Overview", "Fair"),
    MarkText("Overview", "In order"), MarkText("Overview", "Best") };
const std::array<const char*, 4> TimeTypeNames { MarkText("Overview", "Manual"),
    MarkText("Overview", "Fair"), MarkText("Overview", "In order"), MarkText("Overview", "Best") };

template <std::size_t N> Text NameOf(const std::array<const char*, N>& names, int index)
{
    // An index outside the table is shown as its number, so 7 gives "7".
    return index >= 0 && index < static_cast<int>(N) ? Text::Translatable("Overview", names[index])
                                                     : Text(std::to_string(index));
}

} // namespace

void ScheduleDocument::NumberedList(const std::vector<std::string>& texts, int& width,
    std::vector<std::string>& lines, const std::function<std::string(const std::string&)>& label)
{
    // width only grows. Passing 10 when the longest label is 12 leaves 12.
    const auto text = [&](const std::string& value) { return label ? label(value) : value; };
    for (const std::string& value : texts)
        width = std::max(width, static_cast<int>(Utf8Length(text(value))));
    int number = 0;
    for (const std::string& value : texts) {
        ++number;
        const std::string shown = text(value);
        // An empty label gives a blank line but still uses up its number, so numbers keep matching
        // positions. The number is padded to two places, so 3 gives " 3. Name".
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

void ScheduleDocument::OptionList(std::vector<std::string>& lines, const Translator& translator)
{
    const GenerationSettings& s = Games.GenerateSettings;
    // Labels and values in two columns, each label a text of its own.
    const auto add = [&](const Text& label, const Text& value) {
        // Labels are padded to 20 characters. The longest English label, "Days between games:", is
        // 19, so it keeps one space before its value.
        lines.push_back(PadRight(label.Translated(translator), 20) + value.Translated(translator));
    };
    add(translate("Overview", "Rounds:"), std::to_string(s.Rounds));
    add(translate("Overview", "Auto:"), YesNo(s.AutoRounds));
    add(translate("Overview", "Locations:"),
        NameOf(LocationTypeNames, static_cast<int>(s.LocationType)));
    add(translate("Overview", "Times:"), NameOf(TimeTypeNames, static_cast<int>(s.TimeType)));
    add(translate("Overview", "Skip byes:"), YesNo(s.SkipByes));
    add(translate("Overview", "Days between games:"), std::to_string(s.DaysBetweenGames));
    // Only a schedule ordered for the fewest breaks says so: the others read as they always did.
    if (s.Order == RoundOrder::FewestBreaks)
        add(translate("Overview", "Round order:"), translate("Overview", "Fewest breaks"));
}

} // namespace tallivoranda::document
