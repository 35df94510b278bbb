#include "storage/CalendarList.h"

#include "base/DateTime.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "storage/DataFile.h"

#include <cstdint>

namespace tallivoranda::storage {

namespace {

[[noreturn]] void OutOfRange(const DataFile& file, Text what)
{
    throw RangeError(translate("ScheduleFile", "Range check error: %1%2")
                         .Arg(std::move(what))
                         .Arg(file.WhereLastLine()));
}

// The dates and times that a calendar may give a count, over all its periods: a few seasons
// need some thousands, a century of days with a dozen times each fits; the bound keeps a
// hand-made calendar of a century with a hundred times a day from taking seconds and hundreds
// of megabytes to rebuild.
constexpr int64_t MaxCalendarCells = 500'000;

// The date and time cells of the period that the playing dates visit with a set count: the
// work and the slots the period adds.
int64_t CountedCells(const CalendarPeriod& period)
{
    const DateTime first = DateOf(period.FromDate);
    const DateTime last = DateOf(period.ToDate);
    if (first == 0 || first > last)
        return 0;
    const auto days = static_cast<int64_t>(last - first) + 1;
    int64_t cells = 0;
    for (int offset = 0; offset < 7 && offset < days; ++offset) {
        const int weekday = DayOfWeek(first + offset);
        const int64_t dates = (days - offset + 6) / 7;
        for (int s = 0; s <= period.TimeCount; ++s)
            if (period.GameCounts(weekday, s) != -1)
                cells += dates;
    }
    return cells;
}

// Holds back the rebuild of the playing dates while periods are posted, and rebuilds them once
// at the end, on failure too.
class BuildDatesPause {
public:
    explicit BuildDatesPause(ScheduleDocument& data)
        : m_data(data)
    {
        m_data.SetBuildDatesPaused(true);
    }
    ~BuildDatesPause()
    {
        if (m_finished)
            return;
        m_data.SetBuildDatesPaused(false);
        try {
            if (Posted())
                m_data.BuildDates();
        } catch (...) {
            // The failure that ends the load is the one to report.
        }
    }
    BuildDatesPause(const BuildDatesPause&) = delete;
    BuildDatesPause& operator=(const BuildDatesPause&) = delete;

    void Finish()
    {
        m_finished = true;
        m_data.SetBuildDatesPaused(false);
        if (Posted())
            m_data.BuildDates();
    }

private:
    // The calendar is empty when a file's calendar block starts.
    bool Posted() const { return !m_data.Calendar.Empty(); }

    ScheduleDocument& m_data;
    bool m_finished = false;
};

} // namespace

void CalendarToList(DataFile& file, ScheduleDocument& data)
{
    file.WriteSection("Calendar");
    file.WriteInteger(data.Periods().Count());
    for (int row = 0; row < data.Calendar.Count(); ++row) {
        if (const CalendarPeriod* period = data.PeriodOfRow(row)) {
            file.WriteDate(period->FromDate);
            file.WriteDate(period->ToDate);
            file.WriteString(DaysToMask(period->GameDays));
            file.WriteInteger(period->TimeCount);
            for (int s = 0; s <= period->TimeCount; ++s) {
                file.WriteTime(period->Times(s), data.Formats);
                for (int d = 1; d <= 7; ++d) {
                    const int count = period->GameCounts(d, s);
                    if (count >= 0)
                        file.WriteString(std::to_string(d) + FieldSeparator + std::to_string(s)
                            + FieldSeparator + std::to_string(count));
                }
                file.WriteString("0" + FieldSeparator + "0" + FieldSeparator + "0");
            }
        }
    }
}

void CalendarFromList(DataFile& file, ScheduleDocument& data)
{
    file.ReadSection("Calendar");
    const int periods = file.ReadInteger();
    if (periods < 0)
        throw InvalidScheduleError(
            translate("ScheduleFile", "Error in schedule file.\r\nThe count %1 is negative%2.")
                .Arg(periods)
                .Arg(file.WhereLastLine()));
    if (periods > PeriodList::MaxPeriods)
        throw InvalidScheduleError(translate("ScheduleFile",
            "The schedule file lists %1 calendar periods; a schedule holds at most %2%3.")
                                       .Arg(periods)
                                       .Arg(PeriodList::MaxPeriods)
                                       .Arg(file.WhereLastLine()));
    PeriodList& list = data.Periods();
    if (!list.EditPeriod())
        list.CreateEditPeriod();
    list.EditPeriod()->Clear();

    // The playing dates are rebuilt once, after the last period, rather than after every
    // period posted: the periods are the same, and the work no longer grows with the square
    // of their number. A failure rebuilds them from the periods read so far.
    BuildDatesPause pause(data);
    int64_t cells = 0;
    for (int p = 0; p < periods; ++p) {
        CalendarPeriod& period = *list.EditPeriod();
        period.FromDate = file.ReadDate();
        period.ToDate = file.ReadDate();
        const std::string mask = file.ReadString();
        try {
            period.GameDays = MaskToDays(mask);
        } catch (const RangeError&) {
            OutOfRange(file,
                translate("ScheduleFile", "the playing days '%1' need seven characters").Arg(mask));
        }
        const int timeCount = file.ReadInteger();
        if (timeCount < 0 || timeCount > CalendarPeriod::MaxTimes)
            OutOfRange(file,
                translate("ScheduleFile", "a period holds 0 to %1 times")
                    .Arg(CalendarPeriod::MaxTimes));
        period.SetTimeCount(timeCount);
        for (int s = 0; s <= timeCount; ++s) {
            period.Times(s) = file.ReadTime();
            for (;;) {
                StringRecord record { file.ReadString() };
                const int d = file.DecodeInteger(NextField(record));
                const int slot = file.DecodeInteger(NextField(record));
                const int count = file.DecodeInteger(NextField(record));
                if (d == 0)
                    break;
                if (d < 1 || d > 7)
                    OutOfRange(file, translate("ScheduleFile", "day %1 is not 1 to 7").Arg(d));
                if (slot < 0 || slot > CalendarPeriod::MaxTimes)
                    OutOfRange(file,
                        translate("ScheduleFile", "time index %1 is not 0 to %2")
                            .Arg(slot)
                            .Arg(CalendarPeriod::MaxTimes));
                // -1 is "not set"; more games at one time than a round holds would only make
                // clashes, and the bound keeps the slot list's total within 32 bits.
                if (count < -1 || count > MaxGamesPerRound)
                    OutOfRange(file,
                        translate("ScheduleFile", "game count %1 is not -1 to %2")
                            .Arg(count)
                            .Arg(MaxGamesPerRound));
                period.GameCounts(d, slot) = count;
            }
        }
        cells += CountedCells(period);
        if (cells > MaxCalendarCells)
            throw InvalidScheduleError(translate("ScheduleFile",
                "Error in schedule file.\r\nThe calendar sets game counts for more than %1 dates "
                "and times%2.")
                                           .Arg(MaxCalendarCells)
                                           .Arg(file.WhereLastLine()));
        data.AppendEditPeriod();
    }
    pause.Finish();
}

} // namespace tallivoranda::storage
