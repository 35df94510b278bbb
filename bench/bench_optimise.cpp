// Streak optimisation on freshly paired leagues: the optimiser against the step-by-step
// reference of the tests.

#include "base/Platform.h"
#include "document/GameStore.h"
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

} // namespace

// 98 teams over 98 rounds is the slowest case found.
BENCHMARK(BM_Optimise)
    ->Args({ 98, 98 })
    ->Args({ 50, 98 })
    ->Args({ 20, 38 })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reference)
    ->Args({ 98, 98 })
    ->Args({ 50, 98 })
    ->Args({ 20, 38 })
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
