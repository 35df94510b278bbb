// Refilling the schedule table: emptied and filled again with every game between
// DisableControls and EnableControls, with one order kept by insertion.

#include "base/DateTime.h"
#include "document/MemDataSet.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

// Each definition holds a field name and three numbers separated by semicolons; Refill looks
// fields up by these names, so a renamed field must be renamed in both places.
const std::vector<std::string> ScheduleDefinitions
    = { "Status;1;2;0", "RoundNo;3;0;0", "GameNo;3;0;0", "Day;1;3;0", "Date;9;0;0", "Time;1;8;0",
          "IntTime;10;0;0", "Location;1;40;0", "HomeTeam;1;40;0", "AwayTeam;1;40;0" };

// 163 teams give 13,041 games over 162 rounds of 81 (a round-robin with a bye).
constexpr int Rounds = 162;
// Each refill appends Rounds times GamesPerRound rows, 162 × 81 = 13,122.
constexpr int GamesPerRound = 81;

// Refill looks up the field references once, before the loop, so each row only sets values;
// DisableControls and EnableControls bracket both the emptying and the appends.
void Refill(TMemDataSet& table)
{
    TField& status = table.FieldByName("Status");
    TField& round = table.FieldByName("RoundNo");
    TField& game = table.FieldByName("GameNo");
    TField& day = table.FieldByName("Day");
    TField& date = table.FieldByName("Date");
    TField& time = table.FieldByName("Time");
    TField& intTime = table.FieldByName("IntTime");
    TField& location = table.FieldByName("Location");
    TField& home = table.FieldByName("HomeTeam");
    TField& away = table.FieldByName("AwayTeam");
    table.DisableControls();
    table.EmptyTable();
    for (int r = 1; r <= Rounds; ++r) {
        for (int g = 1; g <= GamesPerRound; ++g) {
            // The home team number falls in 0 to 162; for r = 1 and g = 1 it is (7 + 13) % 163 =
            // 20, and the away team is (20 + 1) % 163 = 21.
            const int h = (r * 7 + g * 13) % 163;
            table.Append();
            status.SetAsString("");
            round.SetAsInteger(r);
            game.SetAsInteger(g);
            day.SetAsString("Sat");
            date.SetAsDateTime(EncodeDate(2005, 1, 1) + r * 7);
            time.SetAsString(g % 2 ? "17:00" : "19:30");
            intTime.SetAsDateTime(g % 2 ? EncodeTime(17, 0, 0, 0) : EncodeTime(19, 30, 0, 0));
            // g % 9 names grounds 0 to 8.
            location.SetAsString("Ground " + std::to_string(g % 9));
            home.SetAsString("Team number " + std::to_string(h));
            away.SetAsString("Team number " + std::to_string((h + r) % 163));
            table.Post();
        }
    }
    table.EnableControls();
}

void BM_ScheduleRefill(benchmark::State& state, const char* orderBy)
{
    TMemDataSet table("ScheduleData");
    table.SetFieldsDefinitionItems(ScheduleDefinitions);
    table.Open();
    // The order is set before the timed loop, so every refill inserts its rows under an order the
    // table already keeps.
    table.SetOrderBy(orderBy);
    for (auto _ : state) {
        Refill(table);
        // Reading RecordCount keeps the refill's result in use.
        benchmark::DoNotOptimize(table.RecordCount());
    }
}

BENCHMARK_CAPTURE(BM_ScheduleRefill, RoundOrder, "RoundNo;GameNo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScheduleRefill, HomeTeamOrder, "HomeTeam")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScheduleRefill, DateTimeOrder, "Date;IntTime;GameNo")
    ->Unit(benchmark::kMillisecond);

void BM_CreateOrder(benchmark::State& state)
{
    TMemDataSet table("ScheduleData");
    table.SetFieldsDefinitionItems(ScheduleDefinitions);
    table.Open();
    Refill(table);
    table.Options |= moReleaseAutoIndexes; // every switch sorts afresh
    // n alternates the two orders, so every iteration switches from one to the other.
    int n = 0;
    for (auto _ : state) {
        table.SetOrderBy(n++ % 2 ? "Location;Date;IntTime" : "HomeTeam;GameNo");
        benchmark::DoNotOptimize(table.RecNo());
    }
}
BENCHMARK(BM_CreateOrder)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
