// The location pass on freshly paired leagues with dates and times: VenueAssigner against
// the step-by-step reference of the tests, and the Best method beside them.

#include "LargestLeague.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/BestVenues.h"
#include "engine/Generate.h"
#include "engine/Pairing.h"
#include "engine/VenueAssigner.h"

#include "../tests/engine/VenueAssignerReference.h"
#include "../tests/support/NumberedName.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

// A document with the teams (and the bye team when odd), the locations and a team location
// for every real team; the store paired for the rounds, each round on one date two days after
// the one before, its games spread over four times of day.
class League {
public:
    League(int teams, int rounds, int locations)
    {
        for (int t = 1; t <= teams; ++t)
            m_data.AppendTeam(NumberedName('T', t));
        if (teams % 2 == 1)
            m_data.AppendTeam(ByeTeamName);
        for (int n = 1; n <= locations; ++n)
            m_data.AppendLocation(NumberedName('L', n));
        for (int t = 1; t <= teams; ++t) {
            m_data.AppendPreference(PreferenceRow { t, (t - 1) % locations + 1 });
        }
        m_data.Games.Clear();
        m_data.Games.TeamCount = m_data.Teams.Count();
        m_data.Games.GamesPerRound = m_data.Games.TeamCount / 2;
        m_data.Games.RoundCount = rounds;
        PairAllRounds(m_data);
        for (int r = 1; r <= m_data.Games.RoundCount; ++r) {
            for (int g = 1; g <= m_data.Games.GamesPerRound; ++g) {
                m_data.Games.SetDate(r, g, 40000 + 2 * r);
                m_data.Games.SetTime(r, g, (16 + (g - 1) % 4) / 24.0);
            }
        }
        m_paired = std::make_unique<GameStore>(m_data.Games);
    }

    // The paired games again, under the settings the benchmark has chosen since.
    void Restore()
    {
        const GenerationSettings settings = m_data.Games.GenerateSettings;
        m_data.Games = *m_paired;
        m_data.Games.GenerateSettings = settings;
    }
    ScheduleDocument& Data() { return m_data; }

private:
public:
    QuietPorts Quiet;

private:
    ScheduleDocument m_data { Quiet.Ports() };
    std::unique_ptr<GameStore> m_paired;
};

// Arguments: teams (real ones), rounds, locations, location method.
void BM_AssignLocations(benchmark::State& state)
{
    League league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)));
    league.Data().Games.GenerateSettings.LocationType
        = static_cast<LocationAssignment>(state.range(3));
    league.Data().Games.GenerateSettings.SkipByes = true;
    VenueAssigner summary(league.Data());
    for (auto _ : state) {
        state.PauseTiming();
        league.Restore();
        state.ResumeTiming();
        summary.AssignLocations(league.Quiet.Ports());
    }
    state.counters["double_bookings"] = summary.DoubleBookings();
}

void BM_Reference(benchmark::State& state)
{
    League league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)));
    league.Data().Games.GenerateSettings.LocationType
        = static_cast<LocationAssignment>(state.range(3));
    league.Data().Games.GenerateSettings.SkipByes = true;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        league.Restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            count = ReferenceAssignLocations(league.Data(), league.Quiet.Ports()));
    }
    state.counters["double_bookings"] = count;
}

// The Best placement of the games, each team's team location its preference.
BestVenuesResult AssignBest(ScheduleDocument& data)
{
    const std::vector<int> teamKeys = data.TeamKeys();
    return AssignBestVenues(data.Games, data.LocationKeys(), [&](int team) {
        const int key = data.PreferredLocation(teamKeys.at(team - 1));
        return key < 0 ? 0 : key;
    });
}

void ReportBest(benchmark::State& state, const BestVenuesResult& result)
{
    state.counters["double_bookings"] = result.DoubleBookings;
    state.counters["fewest_possible"] = result.FewestPossible;
}

// Arguments as BM_AssignLocations, without the method.
void BM_BestVenues(benchmark::State& state)
{
    League league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)));
    league.Data().Games.GenerateSettings.SkipByes = true;
    BestVenuesResult result;
    for (auto _ : state) {
        state.PauseTiming();
        league.Restore();
        state.ResumeTiming();
        result = AssignBest(league.Data());
    }
    ReportBest(state, result);
}

// The largest league, generated with Fair times (and Fair locations, which Best replaces).
void BM_BestVenuesLargestLeague(benchmark::State& state)
{
    QuietPorts quiet;
    ScheduleDocument data(quiet.Ports());
    EngineObjects engine(data);
    bench::EnterLargestLeague(data);
    GenerateSchedule(engine, bench::NinetyNineFairRounds(data), {}, quiet.Ports());
    const GameStore generated = data.Games;
    state.counters["fair_double_bookings"] = engine.Venues->DoubleBookings();
    BestVenuesResult result;
    for (auto _ : state) {
        state.PauseTiming();
        data.Games = generated;
        state.ResumeTiming();
        result = AssignBest(data);
    }
    ReportBest(state, result);
}

} // namespace

// The largest case (253 real teams and the bye team, 99 rounds, Fair over 8 locations) and a
// typical one (20 teams, double round robin); Home and In order at the largest case.
BENCHMARK(BM_AssignLocations)
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::Fair) })
    ->Args({ 20, 38, 8, static_cast<int64_t>(LocationAssignment::Fair) })
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::InOrder) })
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::Home) })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestVenues)->Args({ 253, 99, 8 })->Args({ 20, 38, 8 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestVenuesLargestLeague)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::Fair) })
    ->Args({ 20, 38, 8, static_cast<int64_t>(LocationAssignment::Fair) })
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::InOrder) })
    ->Args({ 253, 99, 8, static_cast<int64_t>(LocationAssignment::Home) })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
