#include "storage/CalendarList.h"

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/DMTable.h"
#include "document/DatePeriod.h"
#include "storage/DataFile.h"

namespace {

[[noreturn]] void OutOfRange(const std::string& what)
{
    throw ERangeError("Range check error: " + what + DataFile->WhereLastLine());
}

} // namespace

void CalendarToList(TTallivorandaData& data)
{
    TDataFile& file = *DataFile;
    file.WriteSection("Calendar");
    file.WriteInteger(data.Periods().Count());
    TMemDataSet& calendar = data.CalendarData;
    const TBookmark mark = calendar.GetBookmark();
    calendar.DisableControls();
    calendar.First();
    while (!calendar.Eof()) {
        if (const TPeriod* period = data.CurrentPeriod()) {
            file.WriteDate(period->FromDate);
            file.WriteDate(period->ToDate);
            file.WriteString(DaysToMask(period->GameDays));
            file.WriteInteger(period->TimeCount);
            for (int s = 0; s <= period->TimeCount; ++s) {
                file.WriteTime(period->Times(s));
                for (int d = 1; d <= 7; ++d) {
                    const int count = period->GameCounts(d, s);
                    if (count >= 0)
                        file.WriteString(std::to_string(d) + FieldSeparator + std::to_string(s)
                            + FieldSeparator + std::to_string(count));
                }
                file.WriteString("0" + FieldSeparator + "0" + FieldSeparator + "0");
            }
        }
        calendar.Next();
    }
    if (mark > 0 && calendar.BookmarkValid(mark))
        calendar.GotoBookmark(mark);
    calendar.EnableControls();
}

void CalendarFromList(TTallivorandaData& data)
{
    TDataFile& file = *DataFile;
    file.ReadSection("Calendar");
    const int periods = file.ReadInteger();
    if (periods > TPeriodList::MaxPeriods)
        throw EInvalidSchedule("The schedule file lists " + std::to_string(periods)
            + " calendar periods; a schedule holds at most "
            + std::to_string(TPeriodList::MaxPeriods) + file.WhereLastLine() + ".");
    if (!EditPeriod)
        CreateEditPeriod();
    EditPeriod->Clear();
    for (int p = 0; p < periods; ++p) {
        TPeriod& period = *EditPeriod;
        period.FromDate = file.ReadDate();
        period.ToDate = file.ReadDate();
        const std::string mask = file.ReadString();
        try {
            period.GameDays = MaskToDays(mask);
        } catch (const ERangeError&) {
            OutOfRange("the playing days '" + mask + "' need seven characters");
        }
        const int timeCount = file.ReadInteger();
        if (timeCount < 0 || timeCount > TPeriod::MaxTimes)
            OutOfRange("a period holds 0 to " + std::to_string(TPeriod::MaxTimes) + " times");
        period.SetTimeCount(timeCount);
        for (int s = 0; s <= timeCount; ++s) {
            period.Times(s) = file.ReadTime();
            for (;;) {
                TStringRecord record { file.ReadString() };
                const int d = file.DecodeInteger(NextField(record));
                const int slot = file.DecodeInteger(NextField(record));
                const int count = file.DecodeInteger(NextField(record));
                if (d == 0)
                    break;
                if (d < 1 || d > 7)
                    OutOfRange("day " + std::to_string(d) + " is not 1 to 7");
                if (slot < 0 || slot > TPeriod::MaxTimes)
                    OutOfRange("time index " + std::to_string(slot) + " is not 0 to "
                        + std::to_string(TPeriod::MaxTimes));
                period.GameCounts(d, slot) = count;
            }
        }
        data.CalendarData.Append();
        data.PeriodToRecord(period);
        data.CalendarData.Post();
    }
}
