#include "document/CalendarText.h"

#include "base/DateFormat.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"

#include <algorithm>

namespace tallivoranda::document {

namespace {

// The weekday columns' titles: DayNames, marked for translation (DayNames itself also spells the
// playing days of a schedule file, which stay English).
constexpr const char* ShownDayNames[8] = { "", MarkText("Overview", "Sun"),
    MarkText("Overview", "Mon"), MarkText("Overview", "Tue"), MarkText("Overview", "Wed"),
    MarkText("Overview", "Thu"), MarkText("Overview", "Fri"), MarkText("Overview", "Sat") };

} // namespace

void CalendarToText(
    ScheduleDocument& data, std::vector<std::string>& lines, const Translator& translator)
{
    // The labels' column: the times right-aligned under the "Any Time" label, at least 8 wide.
    std::string anyTime = translate("Overview", "Any Time").Translated(translator);
    const int labelWidth = std::max(8, static_cast<int>(Utf8Length(anyTime)));
    anyTime.append(static_cast<std::size_t>(labelWidth) - Utf8Length(anyTime), ' ');
    for (int row = 0; row < data.Calendar.Count(); ++row) {
        if (const CalendarPeriod* p = data.PeriodOfRow(row)) {
            lines.push_back(PadLeft(" ", 8)
                + translate("Overview", "From %1 to %2")
                      .Arg(FormatDateTime(data.Formats.Date, p->FromDate))
                      .Arg(FormatDateTime(data.Formats.Date, p->ToDate))
                      .Translated(translator));
            std::string heading(labelWidth + 1, ' ');
            for (int day = 1; day <= 7; ++day) {
                // Three characters a column, a shorter name filled with blanks.
                std::string name = Utf8Left(
                    Text::Translatable("Overview", ShownDayNames[day]).Translated(translator), 3);
                name.append(3 - std::min<std::size_t>(Utf8Length(name), 3), ' ');
                heading += name + " ";
            }
            lines.push_back(heading);
            for (int i = 0; i <= p->TimeCount; ++i) {
                std::string line
                    = i == 0 ? anyTime : PadLeft(TimeToText(p->Times(i), data.Formats), labelWidth);
                for (int day = 1; day <= 7; ++day) {
                    const int count = p->GameCounts(day, i);
                    line += PadLeft(count < 0 ? std::string(".") : std::to_string(count), 4);
                }
                lines.push_back(line);
            }
            lines.emplace_back();
        }
    }
}

} // namespace tallivoranda::document
