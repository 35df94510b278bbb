// The whole generation (pairing to double-booking check) and each of its steps, on the
// largest league and on a typical one.

#include "LargestLeague.h"
#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "document/ScheduleOrder.h"
#include "engine/BestVenues.h"
#include "engine/Generate.h"
#include "engine/Pairing.h"
#include "engine/ScheduleTable.h"
#include "engine/StreakOptimiser.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

namespace {

// A document: rows in the teams table (the bye team included when odd), locations, four
// playing times, and a calendar with perCell games at each time on every day from 1 March 2027.
class League {
public:
    League(int teams, int rounds, int locations, int days, int perCell)
    {
        for (int t = 1; t <= teams; ++t)
            m_data.AppendTeam("Team " + std::to_string(t));
        m_data.BalanceByeTeam();
        for (int n = 1; n <= locations; ++n)
            m_data.AppendLocation("Ground " + std::to_string(n));
        const char* times[] = { "10:00", "12:00", "14:00", "16:00" };
        for (const char* time : times)
            m_data.AppendTime(time);
        m_data.Periods().CreateEditPeriod();
        CalendarPeriod& p = *m_data.Periods().EditPeriod();
        p.FromDate = EncodeDate(2027, 3, 1);
        p.ToDate = p.FromDate + days - 1;
        p.SetTimeCount(4);
        for (int i = 1; i <= 4; ++i)
            p.Times(i) = EncodeTime(8 + 2 * i, 0, 0, 0);
        for (int d = 1; d <= 7; ++d) {
            p.GameDays.Include(d);
            for (int i = 1; i <= 4; ++i)
                p.GameCounts(d, i) = perCell;
        }
        m_data.AppendEditPeriod();
        m_data.Periods().FreeEditPeriod();

        Settings.AutoRounds = false;
        Settings.Rounds = rounds;
        Settings.TimeType = TimeAssignment::Fair;
        Settings.LocationType = LocationAssignment::Fair;
        Settings.DaysBetweenGames = 2;
    }

    void Generate()
    {
        m_data.Games.GenerateSettings = Settings;
        GenerateSchedule(m_engine, StoredGenerateRequest(m_data), {}, m_quiet.Ports());
    }

    // Generate as the command does it: the schedule table is written afterwards.
    void GenerateDocument()
    {
        m_data.Games.GenerateSettings = Settings;
        GenerateScheduleDocument(m_engine, StoredGenerateRequest(m_data), {}, m_quiet.Ports());
    }

    void Pair()
    {
        m_data.Games.GenerateSettings = Settings;
        m_data.Games.TeamCount = m_data.Teams.Count();
        m_data.Games.GamesPerRound = m_data.Games.TeamCount / 2;
        m_data.Games.RoundCount = Settings.Rounds;
        PairAllRounds(m_data);
    }

    EngineObjects& Engine() { return m_engine; }
    PortSet Ports() { return m_quiet.Ports(); }
    ScheduleDocument& Data() { return m_data; }
    GenerationSettings Settings;

private:
    QuietPorts m_quiet;
    ScheduleDocument m_data { m_quiet.Ports() };
    EngineObjects m_engine { m_data };
};

// 254 rows, 99 rounds (12,573 games), 8 locations, 4 times a day with places for every game.
std::unique_ptr<League> Largest()
{
    return std::make_unique<League>(254, 99, 8, 120, 32);
}
// 20 teams, double round robin.
std::unique_ptr<League> Typical()
{
    return std::make_unique<League>(20, 38, 4, 60, 3);
}

// The whole generation by the Fair methods, or by the best ones with the fewest-breaks order.
void Whole(benchmark::State& state, std::unique_ptr<League> (*make)(), bool best)
{
    auto league = make();
    if (best) {
        league->Settings.TimeType = TimeAssignment::Best;
        league->Settings.LocationType = LocationAssignment::Best;
        league->Settings.Order = RoundOrder::FewestBreaks;
    }
    for (auto _ : state)
        league->Generate();
    const GameStore& games = league->Data().Games;
    state.counters["games"] = games.RoundCount * games.GamesPerRound;
    state.counters["clashes"] = league->Engine().Times->ClashCount();
    state.counters["double_bookings"] = CountBestDoubleBookings(games);
}

// The largest league of the file benchmarks (40 locations, a team location for every team,
// days between games 0), generated whole by the Fair methods or by the best ones.
void WholeLargestLeague(benchmark::State& state, bool best)
{
    QuietPorts quiet;
    ScheduleDocument data { quiet.Ports() };
    EngineObjects engine { data };
    bench::EnterLargestLeague(data);
    GenerateRequest request = bench::NinetyNineFairRounds(data);
    if (best) {
        request.TimeMethod = TimeAssignment::Best;
        request.LocationMethod = LocationAssignment::Best;
        request.Order = RoundOrder::FewestBreaks;
    }
    for (auto _ : state)
        GenerateSchedule(engine, request, {}, quiet.Ports());
    state.counters["clashes"] = engine.Times->ClashCount();
    state.counters["double_bookings"]
        = best ? engine.Venues->BestDoubleBookings() : engine.Venues->DoubleBookings();
}

// The fields of the grid's nine columns, whose title clicks order the schedule table.
const char* const ColumnFields[]
    = { "Status", "RoundNo", "GameNo", "Day", "Date", "Time", "Location", "HomeTeam", "AwayTeam" };

void ClickEveryTitle(ScheduleDocument& data)
{
    for (const char* field : ColumnFields)
        data.Schedule.SetOrderBy(ScheduleOrderForField(field));
}

// Generate and the schedule's rows, keeping no orders or, after the user has clicked
// every column title once, nine.
void Document(benchmark::State& state, bool clicked)
{
    auto league = Largest();
    if (clicked) {
        league->GenerateDocument();
        ClickEveryTitle(league->Data());
    }
    for (auto _ : state)
        league->GenerateDocument();
    state.counters["orders"] = static_cast<double>(league->Data().Schedule.OrderCount());
}

// One click on a column title of the largest schedule's grid, the rows written afresh since
// the order was last current; each click takes the next title.
void TitleClick(benchmark::State& state)
{
    auto league = Largest();
    league->GenerateDocument();
    ClickEveryTitle(league->Data());
    ScheduleView& table = league->Data().Schedule;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.SetOrderBy("");
        GamesToTable(league->Data());
        const std::string order = ScheduleOrderForField(ColumnFields[next]);
        next = (next + 1) % std::size(ColumnFields);
        state.ResumeTiming();
        table.SetOrderBy(order);
    }
    state.counters["rows"] = table.Count();
}

// One step of the driver on a league that the steps before it have prepared.
enum class Step { Pairing, Optimise, Times, Locations };

void Step(benchmark::State& state, std::unique_ptr<League> (*make)(), Step step)
{
    auto league = make();
    EngineObjects& engine = league->Engine();
    const PortSet ports = league->Ports();
    for (auto _ : state) {
        state.PauseTiming();
        league->Pair();
        if (step > Step::Optimise)
            engine.Optimiser->Optimise(ports.Progress);
        if (step > Step::Times)
            engine.Times->AssignTimes(ports);
        const GameStore before = league->Data().Games;
        state.ResumeTiming();
        switch (step) {
        case Step::Pairing:
            league->Pair();
            break;
        case Step::Optimise:
            engine.Optimiser->Optimise(ports.Progress);
            break;
        case Step::Times:
            engine.Times->AssignTimes(ports);
            break;
        case Step::Locations:
            engine.Venues->AssignLocations(ports);
            break;
        }
        benchmark::DoNotOptimize(before);
    }
}

} // namespace

BENCHMARK_CAPTURE(Whole, Largest, Largest, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Whole, Typical, Typical, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Whole, LargestBest, Largest, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Whole, TypicalBest, Typical, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLargestLeague, Fair, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLargestLeague, Best, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Document, Largest, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Document, LargestAfterNineTitles, true)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleClick)->Iterations(27)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, LargestPairing, Largest, Step::Pairing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, LargestOptimise, Largest, Step::Optimise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, LargestTimes, Largest, Step::Times)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Step, LargestLocations, Largest, Step::Locations)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
