// Rebuilding the playing dates from the largest calendar a schedule file may hold: two periods
// over a century, every day, with six times each that fall between the other period's times,
// so that every slot of the second period lands between slots of the first.

#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

#include <benchmark/benchmark.h>

using namespace tallivoranda::document;

namespace {

void AddPeriod(ScheduleDocument& data, int firstMinute)
{
    CalendarPeriod& p = *data.Periods().EditPeriod();
    p.FromDate = EncodeDate(1980, 1, 1);
    p.ToDate = EncodeDate(2076, 12, 31);
    p.SetTimeCount(6);
    for (int i = 1; i <= 6; ++i)
        p.Times(i) = EncodeTime(9 + i, firstMinute, 0, 0);
    for (int d = 1; d <= 7; ++d) {
        p.GameDays.Include(d);
        for (int i = 0; i <= 6; ++i)
            p.GameCounts(d, i) = 2;
    }
    data.AppendEditPeriod();
}

void BM_BuildDatesOfTwoCenturyPeriods(benchmark::State& state)
{
    QuietPorts quiet;
    ScheduleDocument data(quiet.Ports());
    data.Periods().CreateEditPeriod();
    AddPeriod(data, 0);
    AddPeriod(data, 30);
    for (auto _ : state)
        data.BuildDates();
    state.counters["slots"] = data.GameTimes()->Count();
    data.Periods().FreeEditPeriod();
}
BENCHMARK(BM_BuildDatesOfTwoCenturyPeriods)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
