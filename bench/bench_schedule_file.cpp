// Saving and opening the largest schedule: 254 rows in the teams table, 99 rounds (253 stored
// rounds of 127 games), 99 calendar periods, a team location for every team.

#include "LargestLeague.h"
#include "commands/DocumentCommands.h"
#include "commands/DocumentState.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "document/ScheduleOrder.h"
#include "engine/Generate.h"
#include "engine/TimeAssigner.h"
#include "storage/ScheduleFile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::storage;
using namespace tallivoranda::commands;

namespace {

class LargestSchedule {
public:
    LargestSchedule()
    {
        bench::EnterLargestLeague(m_data);
        GenerateSchedule(m_engine, bench::NinetyNineFairRounds(m_data), {}, m_quiet.Ports());
        Path = (std::filesystem::temp_directory_path() / "tallivoranda-bench-largest.tvd").string();
        SaveSchedule(m_data, Path);
    }
    ~LargestSchedule() { std::filesystem::remove(Path); }

    QuietPorts m_quiet;

private:
    ScheduleDocument m_data { m_quiet.Ports() };

public:
    ScheduleDocument& Data() { return m_data; }
    std::string Path;
    EngineObjects m_engine { m_data };
};

LargestSchedule& Largest()
{
    static LargestSchedule schedule;
    return schedule;
}

void BM_SaveLargest(benchmark::State& state)
{
    LargestSchedule& schedule = Largest();
    for (auto _ : state)
        SaveSchedule(schedule.Data(), schedule.Path);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(schedule.Path));
}
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);

void BM_LoadLargest(benchmark::State& state)
{
    LargestSchedule& schedule = Largest();
    for (auto _ : state)
        LoadSchedule(schedule.Data(), schedule.Path);
    state.counters["rounds"] = schedule.Data().Games.StoredRounds();
}
BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMillisecond);

// Open as the program does it: the load, then the clash flags and the schedule table.
void BM_OpenLargest(benchmark::State& state)
{
    LargestSchedule& schedule = Largest();
    for (auto _ : state) {
        OpenScheduleDocument(schedule.Data(), schedule.Path);
        RebuildScheduleTable(
            schedule.Data(), *schedule.m_engine.Times, schedule.m_quiet.Ports().BusyCursor);
    }
}
BENCHMARK(BM_OpenLargest)->Unit(benchmark::kMillisecond);

// Generate (Fair times and locations, the settings stored in the schedule) and the schedule
// table, on the opened schedule; after the user has clicked every column title once, the table
// keeps nine orders.
void GenerateLargest(benchmark::State& state, bool clicked)
{
    LargestSchedule& schedule = Largest();
    OpenScheduleDocument(schedule.Data(), schedule.Path);
    RebuildScheduleTable(
        schedule.Data(), *schedule.m_engine.Times, schedule.m_quiet.Ports().BusyCursor);
    ScheduleView& table = schedule.Data().Schedule;
    if (clicked)
        for (const char* field : { "Status", "RoundNo", "GameNo", "Day", "Date", "Time", "Location",
                 "HomeTeam", "AwayTeam" })
            table.SetOrderBy(ScheduleOrderForField(field));
    for (auto _ : state)
        GenerateScheduleDocument(schedule.m_engine, StoredGenerateRequest(schedule.Data()), {},
            schedule.m_quiet.Ports());
    state.counters["orders"] = static_cast<double>(table.OrderCount());
    table.SetOrderBy("");
}
BENCHMARK_CAPTURE(GenerateLargest, NoOrders, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateLargest, AfterNineTitles, true)->Unit(benchmark::kMillisecond);

// One step of the undo history on the opened schedule with the grid's nine orders made: the
// state taken before and after a change, and one put back; "bytes" is the heap one state holds.
void BM_UndoStateLargest(benchmark::State& state)
{
    LargestSchedule& schedule = Largest();
    ScheduleDocument& data = schedule.Data();
    OpenScheduleDocument(data, schedule.Path);
    RebuildScheduleTable(data, *schedule.m_engine.Times, schedule.m_quiet.Ports().BusyCursor);
    for (const char* field : { "Status", "RoundNo", "GameNo", "Day", "Date", "Time", "Location",
             "HomeTeam", "AwayTeam" })
        data.Schedule.SetOrderBy(ScheduleOrderForField(field));
    const std::size_t heap = mallinfo2().uordblks;
    auto held = std::make_unique<DocumentState>(data);
    const std::size_t bytes = mallinfo2().uordblks - heap;
    for (auto _ : state) {
        const DocumentState before(data);
        const DocumentState after(data);
        before.Restore(data);
    }
    held.reset();
    state.counters["bytes"] = static_cast<double>(bytes);
    data.Schedule.SetOrderBy("");
}
BENCHMARK(BM_UndoStateLargest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
