#include "document/CalendarText.h"

#include "base/DateFormat.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::document {

void CalendarToText(ScheduleDocument& data, std::vector<std::string>& lines)
{
    for (int row = 0; row < data.Calendar.Count(); ++row) {
        if (const CalendarPeriod* p = data.PeriodOfRow(row)) {
            lines.push_back(PadLeft(" ", 8) + "From "
                + FormatDateTime(data.Formats.Date, p->FromDate) + " to "
                + FormatDateTime(data.Formats.Date, p->ToDate));
            std::string heading(9, ' ');
            for (int day = 1; day <= 7; ++day)
                heading += Utf8Left(DayNames[day], 3) + " ";
            lines.push_back(heading);
            for (int i = 0; i <= p->TimeCount; ++i) {
                std::string line = i == 0 ? std::string("Any Time")
                                          : PadLeft(TimeToText(p->Times(i), data.Formats), 8);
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
