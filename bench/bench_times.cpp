// The time pass on freshly paired leagues: TimeAssigner against the step-by-step reference of
// the tests, with the parts it is made of.
//
// Largest case: 254 rows in the teams table (253 teams and the bye), 99 rounds of 127 games,
// four playing times with 32 places each on every Saturday (or, for the stress case, on every
// day, so that every team's consecutive games lie a day apart), Days between games 2.
// Typical case: 20 teams, a double round robin (38 rounds), four times of 3 places each
// on Saturdays, Days between games 2.

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/BestTimes.h"
#include "engine/Pairing.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"

#include "../tests/engine/TimeAssignerReference.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

enum Calendar : int { Saturdays = 0, EveryDay = 1 };

const std::vector<std::string> PlayingTimes = { "10:00", "12:00", "14:00", "16:00" };

// The document of the last league built; rebuilt only when the arguments change.
class League {
public:
    void Build(int teams, int rounds, int placesPerTime, Calendar calendar, TimeAssignment method)
    {
        const std::vector<int> key = { teams, rounds, placesPerTime, calendar };
        if (!m_data || key != m_key) {
            m_data.reset();
            m_data = std::make_unique<ScheduleDocument>(m_quiet.Ports());
            ScheduleDocument& data = *m_data;
            for (int t = 1; t <= teams; ++t) {
                data.AppendTeam("Team " + std::to_string(t));
            }
            data.BalanceByeTeam();
            const int rows = data.Teams.Count();
            const std::vector<std::string>& times = PlayingTimes;
            for (const std::string& time : times) {
                data.AppendTime(time);
            }
            data.Periods().CreateEditPeriod();
            CalendarPeriod& p = *data.Periods().EditPeriod();
            const int gamesPerRound = rows / 2;
            const int days = (rounds * gamesPerRound) / (4 * placesPerTime) + 2;
            p.FromDate = EncodeDate(2004, 3, 6); // a Saturday
            p.ToDate = p.FromDate + (calendar == EveryDay ? days : 7 * days);
            p.SetTimeCount(4);
            for (int k = 1; k <= 4; ++k)
                p.Times(k) = StrToTimeOrZero(times[k - 1]);
            for (int day = 1; day <= 7; ++day) {
                if (calendar == Saturdays && day != 7)
                    continue;
                for (int k = 1; k <= 4; ++k)
                    p.GameCounts(day, k) = placesPerTime;
                p.GameDays.Include(day);
            }
            data.AppendEditPeriod();
            data.Periods().FreeEditPeriod();
            m_key = key;
        }
        m_data->Games.GenerateSettings.TimeType = method;
        m_data->Games.GenerateSettings.DaysBetweenGames = 2;
        m_data->Games.GenerateSettings.SkipByes = false;
        Pair(rounds);
    }

    // Frees the document while the program's own statics (the slot list among them) still live.
    void Release()
    {
        m_data.reset();
        m_key.clear();
    }

    void Pair(int rounds) const
    {
        m_data->Games.TeamCount = m_data->Teams.Count();
        m_data->Games.GamesPerRound = m_data->Games.TeamCount / 2;
        m_data->Games.RoundCount = rounds;
        PairAllRounds(*m_data);
    }

    PortSet Ports() { return m_quiet.Ports(); }
    ScheduleDocument& Data() const { return *m_data; }

private:
    QuietPorts m_quiet;
    std::unique_ptr<ScheduleDocument> m_data;
    std::vector<int> m_key;
};

League League;

// Arguments: teams (the bye team comes with an odd number), rounds, places per time, calendar.
void Build(benchmark::State& state, TimeAssignment method)
{
    League.Build(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)), static_cast<Calendar>(state.range(3)), method);
}

void BM_AssignTimes(benchmark::State& state, TimeAssignment method)
{
    Build(state, method);
    TimeAssigner summary(League.Data());
    for (auto _ : state) {
        state.PauseTiming();
        League.Pair(static_cast<int>(state.range(1)));
        state.ResumeTiming();
        summary.AssignTimes(League.Ports());
    }
    state.counters["clashes"] = summary.ClashCount();
    state.counters["passes"] = summary.RepairPasses();
}

// The Best arrangement on what the Fair method leaves, as the time pass hands it over.
void BM_ArrangeBestTimes(benchmark::State& state)
{
    Build(state, TimeAssignment::Fair);
    TimeAssigner summary(League.Data());
    summary.AssignTimes(League.Ports());
    const GameStore fair = League.Data().Games;
    std::vector<DateTime> times = { 0 };
    for (const std::string& time : PlayingTimes)
        times.push_back(StrToTimeOrZero(time));
    BestTimesResult result;
    for (auto _ : state) {
        state.PauseTiming();
        League.Data().Games = fair;
        state.ResumeTiming();
        result = ArrangeBestTimes(League.Data().Games, times);
    }
    state.counters["input"] = result.InputClashes;
    state.counters["clashes"] = result.Clashes;
    state.counters["forced"] = result.ForcedClashes;
}

void BM_ReferenceAssignTimes(benchmark::State& state, TimeAssignment method)
{
    Build(state, method);
    ReferenceTimeSummary reference(League.Data());
    for (auto _ : state) {
        state.PauseTiming();
        League.Pair(static_cast<int>(state.range(1)));
        state.ResumeTiming();
        reference.AssignTimes(League.Ports());
    }
    state.counters["clashes"] = reference.ClashCount;
    state.counters["passes"] = reference.RepairPasses;
}

void BM_MarkClashes(benchmark::State& state)
{
    Build(state, TimeAssignment::Fair);
    TimeAssigner summary(League.Data());
    summary.AssignTimes(League.Ports());
    for (auto _ : state)
        summary.MarkClashes();
}

void BM_ReferenceMarkClashes(benchmark::State& state)
{
    Build(state, TimeAssignment::Fair);
    TimeAssigner summary(League.Data());
    summary.AssignTimes(League.Ports());
    ReferenceTimeSummary reference(League.Data());
    for (auto _ : state)
        reference.MarkClashes();
}

// The table work inside the Fair method's reordering.
void BM_GamesToTable(benchmark::State& state)
{
    Build(state, TimeAssignment::Fair);
    for (auto _ : state)
        GamesToTable(League.Data());
}

void LargestAndTypical(benchmark::internal::Benchmark* b)
{
    b->Args({ 253, 99, 32, Saturdays })
        ->Args({ 20, 38, 3, Saturdays })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_AssignTimes, Fair, TimeAssignment::Fair)
    ->Apply(LargestAndTypical)
    ->Args({ 253, 99, 32, EveryDay });
// A small league whose rounds straddle Saturdays.
BENCHMARK(BM_ArrangeBestTimes)
    ->Apply(LargestAndTypical)
    ->Args({ 253, 99, 32, EveryDay })
    ->Args({ 11, 22, 1, Saturdays });
BENCHMARK_CAPTURE(BM_AssignTimes, InOrder, TimeAssignment::InOrder)->Apply(LargestAndTypical);
BENCHMARK(BM_MarkClashes)->Apply(LargestAndTypical);
BENCHMARK(BM_GamesToTable)->Apply(LargestAndTypical);
BENCHMARK_CAPTURE(BM_ReferenceAssignTimes, Fair, TimeAssignment::Fair)
    ->Apply(LargestAndTypical)
    ->Args({ 253, 99, 32, EveryDay })
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ReferenceAssignTimes, InOrder, TimeAssignment::InOrder)
    ->Apply(LargestAndTypical)
    ->Iterations(1);
BENCHMARK(BM_ReferenceMarkClashes)->Apply(LargestAndTypical);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A global league would otherwise be destroyed after them, at exit.
    League.Release();
    return 0;
}
