// Streak optimisation on freshly paired leagues: the optimiser against the step-by-step
// reference of the tests; the order for the fewest breaks after it.

#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/FewestBreaks.h"
#include "engine/Pairing.h"
#include "engine/StreakOptimiser.h"

#include "../tests/engine/StreakOptimiserReference.h"

#include <benchmark/benchmark.h>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

void PairLeague(GameStore& store, int teams, int rounds)
{
    store.Clear();
    store.TeamCount = teams;
    store.GamesPerRound = teams / 2;
    store.RoundCount = rounds;
    PairAllRounds(store);
}

// Arguments: teams, rounds.
void BM_Optimise(benchmark::State& state)
{
    GameStore store;
    StreakOptimiser optimise(store);
    QuietPorts::Progress quiet;
    for (auto _ : state) {
        state.PauseTiming();
        PairLeague(store, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        state.ResumeTiming();
        optimise.Optimise(quiet);
    }
    state.counters["evaluations"] = static_cast<double>(optimise.Evaluations());
    state.counters["streaks"] = optimise.BestTotal();
}

void BM_Reference(benchmark::State& state)
{
    GameStore store;
    PairLeague(store, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ReferenceResult result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = ReferenceOptimise(store));
    state.counters["evaluations"] = static_cast<double>(result.Evaluations);
    state.counters["streaks"] = result.BestTotal;
}

// Arguments: teams (the store's, the bye team included), rounds. The streak optimiser runs
// first, untimed, as generation runs it.
void BM_FewestBreaks(benchmark::State& state)
{
    GameStore store;
    StreakOptimiser optimise(store);
    QuietPorts::Progress quiet;
    BreaksResult result;
    for (auto _ : state) {
        state.PauseTiming();
        PairLeague(store, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        optimise.Optimise(quiet);
        state.ResumeTiming();
        result = OrderForFewestBreaks(store);
    }
    state.counters["breaks"] = result.Breaks;
    state.counters["fewest_possible"] = result.FewestPossible;
    state.counters["three_in_a_row"] = result.ThreeInARow;
}

} // namespace

// 98 teams over 98 rounds is the slowest case found.
BENCHMARK(BM_Optimise)
    ->Args({ 98, 98 })
    ->Args({ 50, 98 })
    ->Args({ 20, 38 })
    ->Unit(benchmark::kMicrosecond);
// 40 teams and 50 teams, double round robin.
BENCHMARK(BM_FewestBreaks)->Args({ 40, 78 })->Args({ 50, 98 })->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reference)
    ->Args({ 98, 98 })
    ->Args({ 50, 98 })
    ->Args({ 20, 38 })
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
