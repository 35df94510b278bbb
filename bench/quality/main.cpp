// tallivoranda-quality: how close the scheduling methods come to the best schedule that the
// same rounds and places allow. Each league is generated twice, with Fair times and locations
// in the fewest-streaks order and with the best methods in the fewest-breaks order; the
// figures are counted here, and the fewest clashes are read from the optima that --solve
// proved with CBC and stored. --solve solves the runs whose rounds and places have no stored
// optimum (new leagues, or a method that now orders the rounds otherwise), --all every run.
//
//     tallivoranda-quality [--leagues N] [--list | --solve [--all] [--seconds S]] [--optima FILE]

#include "ClashOptimum.h"
#include "Leagues.h"
#include "Measures.h"
#include "OptimaFile.h"

#include "commands/DocumentCommands.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

namespace quality {

namespace {

// The command line's choices. ReadOptions fills them, and Main lets List win over Solve.
struct Options {
    int Leagues = 0; // 0: all
    bool Solve = false; // the runs without a stored optimum for their places
    bool All = false; // with Solve: every run
    bool List = false; // print the leagues' details instead
    double Seconds = 120; // the time limit of each solve
    // The file path defaults to the TALLIVORANDA_QUALITY_OPTIMA macro.
    std::string Optima = TALLIVORANDA_QUALITY_OPTIMA;
};

// The two runs each league gets.
enum class Run { Fair, Best };

// These names are the second key of the stored optima and appear in every printed line, so
// renaming one leaves its stored optima unfound.
const char* RunName(Run run)
{
    return run == Run::Fair ? "fair" : "best";
}

// One generated run, filled by Generate and then given its optimum by Lookup or SolveRun.
struct RunResult {
    Figures Measured;
    double Seconds = 0;
    ClashProblem Problem; // the rounds and places of the run
    // The fingerprint of Problem; a stored optimum is used only when its fingerprint is the same.
    uint64_t Fingerprint = 0;
    std::optional<Optimum> Optimal; // none when not stored for these places
    std::vector<std::string> Faults; // where the engine's own counts disagree with ours
};

// One league's table row. Teams and Rounds are written by each Generate call, so the second call's
// values are the ones kept.
struct Row {
    League Spec;
    int Teams = 0; // rows of the teams table
    int Rounds = 0;
    RunResult Fair;
    RunResult Best;
};

// A flag that takes a value matches only when another argument follows it. A trailing --seconds
// therefore falls to the usage text and returns none, which Main turns into exit code 2. atoi and
// atof give 0 on text that is not a number, so --leagues x means all leagues and --seconds x gives
// 0.
std::optional<Options> ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--solve") {
            options.Solve = true;
        } else if (arg == "--all") {
            options.All = true;
        } else if (arg == "--list") {
            options.List = true;
        } else if (arg == "--leagues" && hasValue) {
            options.Leagues = std::atoi(argv[++i]);
        } else if (arg == "--seconds" && hasValue) {
            options.Seconds = std::atof(argv[++i]);
        } else if (arg == "--optima" && hasValue) {
            options.Optima = argv[++i];
        } else {
            std::fprintf(stderr,
                "Usage: tallivoranda-quality [--leagues N] [--list | --solve [--all] "
                "[--seconds S]] [--optima FILE]\n");
            return std::nullopt;
        }
    }
    return options;
}

// Builds a fresh document and engine for each run so the two runs share no state. It enters the
// league, picks the run's time, location and order methods, and times only the generation. On
// failure the result keeps zero figures and a fault; otherwise it measures the games and checks
// our counts against the engine's.
RunResult Generate(const League& league, Run run, Row& row)
{
    QuietPorts quiet;
    const auto data = std::make_unique<ScheduleDocument>(quiet.Ports());
    EngineObjects engine(*data);
    EnterLeague(*data, league);
    GenerateRequest request = LeagueRequest(*data, league);
    request.TimeMethod = run == Run::Fair ? TimeAssignment::Fair : TimeAssignment::Best;
    request.LocationMethod = run == Run::Fair ? LocationAssignment::Fair : LocationAssignment::Best;
    request.Order = run == Run::Fair ? RoundOrder::FewestStreaks : RoundOrder::FewestBreaks;

    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    const GenerateResult generated = GenerateScheduleDocument(engine, request, {}, quiet.Ports());
    result.Seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!generated.Succeeded()) {
        result.Faults.push_back("generation stopped: " + generated.Reason);
        return result;
    }
    const GameStore& games = data->Games;
    row.Teams = games.TeamCount;
    row.Rounds = games.RoundCount;
    result.Measured = Measure(games, data->Locations.Count());

    // The engine marks each side's clash; our count must agree with its marks and with the
    // problem handed to the solver, or the optimum would answer another question.
    int marked = 0;
    // Each game adds one for each side the engine marked, which matches the per-side count of
    // Clashes.
    for (int r = 1; r <= games.RoundCount; ++r)
        for (int g = 1; g <= games.GamesPerRound; ++g)
            marked += (games(r, g).HomeClash ? 1 : 0) + (games(r, g).AwayClash ? 1 : 0);
    result.Problem = ProblemOf(games);
    result.Fingerprint = Fingerprint(result.Problem);
    // Counts the problem's clashes under CurrentArrangement. This must equal our count for the
    // optimum to be comparable with the run.
    const int throughProblem = ClashesOf(result.Problem, CurrentArrangement(result.Problem));
    if (marked != result.Measured.Clashes || throughProblem != result.Measured.Clashes)
        result.Faults.push_back("clashes counted " + std::to_string(result.Measured.Clashes)
            + ", marked by the engine " + std::to_string(marked) + ", through the problem "
            + std::to_string(throughProblem));
    if (generated.DoubleBookings != result.Measured.DoubleBookings)
        result.Faults.push_back("double bookings counted "
            + std::to_string(result.Measured.DoubleBookings) + ", by the engine "
            + std::to_string(generated.DoubleBookings));
    return result;
}

// Solves the run's problem again unless the same problem was just solved (both runs often
// share their rounds and places).
void SolveRun(const League& league, Run run, RunResult& result, const Options& options,
    std::map<uint64_t, Optimum>& solved)
{
    // The cache is keyed by fingerprint and lives for the whole of Main, so a hit may come from
    // the other run or from another league. A hit skips the checks and the report below.
    if (const auto found = solved.find(result.Fingerprint); found != solved.end()) {
        result.Optimal = found->second;
        return;
    }
    result.Optimal = SolveClashes(result.Problem, options.Seconds);
    Optimum& optimum = *result.Optimal;
    // A proven optimum is checked twice. Its recounted arrangement must have the clashes it
    // claims, and it cannot exceed the run's own count, which is one arrangement of the same
    // problem.
    if (optimum.Proven) {
        if (optimum.Recounted != optimum.Clashes)
            result.Faults.push_back("the solver's arrangement has "
                + std::to_string(optimum.Recounted) + " clashes, not "
                + std::to_string(optimum.Clashes));
        if (optimum.Clashes > result.Measured.Clashes)
            result.Faults.push_back("the optimum has more clashes than the run");
    } else {
        // Stopped by the time limit, the solver's arrangement need not have its clash variables
        // tight, and the run's own arrangement may be better: the best known is the fewest of
        // the three, proven once it meets the bound.
        optimum.Clashes = std::min({ optimum.Clashes < 0 ? INT_MAX : optimum.Clashes,
            optimum.Recounted < 0 ? INT_MAX : optimum.Recounted, result.Measured.Clashes });
        // For example, found 9, recounted 8, run 10 and bound 7.5 give 8, which meets the ceiling
        // 8 and so counts as proven. The 1e-6 keeps a bound of 7.0000001 from rounding up to 8. A
        // negative count above means no arrangement and takes no part in the minimum.
        optimum.Proven = optimum.Clashes <= static_cast<int>(std::ceil(optimum.Bound - 1e-6));
    }
    // The adjusted optimum is cached, so a later hit gets the best known count rather than the
    // solver's own figure.
    solved[result.Fingerprint] = optimum;
    std::fprintf(stderr, "%s %s: %d clashes, bound %.2f, %s, %.1f s\n", league.Name.c_str(),
        RunName(run), result.Optimal->Clashes, result.Optimal->Bound,
        result.Optimal->Proven ? "proven" : "time limit", result.Optimal->Seconds);
}

// A stored optimum solved for other rounds or places has another fingerprint and is ignored. The
// run is then left with none, which prints as ?.
void Lookup(const League& league, Run run, RunResult& result, const OptimaTable& stored)
{
    const auto found = stored.find({ league.Name, RunName(run) });
    if (found != stored.end() && found->second.Fingerprint == result.Fingerprint)
        result.Optimal = found->second.Result;
}

// Negative values print as -, such as the -1 that FewestBreaks gives for more than two cycles.
std::string Number(int value)
{
    return value < 0 ? "-" : std::to_string(value);
}

// Unproven optima carry a *, so 9* is the best found when the time limit stopped the proof.
std::string OptimumText(const RunResult& run)
{
    if (!run.Optimal)
        return "?";
    return Number(run.Optimal->Clashes) + (run.Optimal->Proven ? "" : "*");
}

// The clashes of the runs that have an optimum, against it.
struct OptimumTotals {
    long Clashes = 0;
    long Optimum = 0;
    double Bound = 0;
    int Unproven = 0;

    // Runs without an optimum are left out, so the clash total and the optimum total cover the
    // same runs.
    void Add(const RunResult& run)
    {
        if (!run.Optimal)
            return;
        Clashes += run.Measured.Clashes;
        Optimum += run.Optimal->Clashes;
        Bound += run.Optimal->Bound;
        Unproven += run.Optimal->Proven ? 0 : 1;
    }

    void Print(const char* method) const
    {
        // For example, 110 clashes against an optimum of 100 prints 10.0 %. An optimum total of 0
        // cannot be divided by, so that case prints the plain clash count instead.
        if (Optimum > 0)
            std::printf("%s within %.1f %% of the optimum in total (%ld clashes, optimum %ld)\n",
                method,
                100.0 * static_cast<double>(Clashes - Optimum) / static_cast<double>(Optimum),
                Clashes, Optimum);
        else
            std::printf(
                "%s leaves %ld clashes in total where the optimum has none\n", method, Clashes);
        // The bounds are summed before the ceiling is taken, so the lower end is the ceiling of
        // the total bound: bounds of 7.5 and 3.2 give 11.
        if (Unproven > 0)
            std::printf("  (%d of its optima unproven: the true total lies between %.0f and %ld)\n",
                Unproven, std::ceil(Bound - 1e-6), Optimum);
    }
};

void PrintTable(const std::vector<Row>& rows)
{
    std::printf("%-8s %5s %5s | %27s | %16s | %11s | %9s | %16s | %11s | %13s\n", "", "", "",
        "clashes", "double bookings", "no location", "spread", "breaks", "streaks", "ms");
    std::printf("%-8s %5s %5s | %6s %6s %6s %6s | %5s %5s %4s | %5s %5s | %4s %4s | %5s %5s %4s "
                "| %5s %5s | %6s %6s\n",
        "league", "teams", "rnds", "Fair", "optF", "Best", "optB", "Fair", "Best", "min", "Fair",
        "Best", "Fair", "Best", "Fair", "Best", "min", "Fair", "Best", "Fair", "Best");
    // Indexes 12 and 13 hold the no-location counts. They are added last but printed after the
    // double bookings, in their column's place.
    long total[14] = {};
    OptimumTotals fair;
    OptimumTotals best;
    int missing = 0;
    double fairSeconds = 0, bestSeconds = 0;
    for (const Row& row : rows) {
        const Figures& f = row.Fair.Measured;
        const Figures& b = row.Best.Measured;
        // The largest league's Teams field is unused, so its team count comes from the teams
        // table.
        const int realTeams = row.Spec.Largest ? row.Teams : row.Spec.Teams;
        const int fewest = FewestBreaks(realTeams, RoundRobinCycles(row.Spec));
        std::printf("%-8s %5d %5d | %6d %6s %6d %6s | %5d %5d %4d | %5d %5d | %4d %4d | %5d %5d "
                    "%4s | %5d %5d | %6.1f %6.1f\n",
            row.Spec.Name.c_str(), realTeams, row.Rounds, f.Clashes, OptimumText(row.Fair).c_str(),
            b.Clashes, OptimumText(row.Best).c_str(), f.DoubleBookings, b.DoubleBookings,
            b.FewestDoubleBookings, f.Unlocated, b.Unlocated, f.Spread, b.Spread, f.Breaks,
            b.Breaks, Number(fewest).c_str(), f.Streaks, b.Streaks, 1000 * row.Fair.Seconds,
            1000 * row.Best.Seconds);
        total[0] += f.Clashes;
        total[1] += b.Clashes;
        total[2] += f.DoubleBookings;
        total[3] += b.DoubleBookings;
        total[4] += b.FewestDoubleBookings;
        total[5] += f.Spread;
        total[6] += b.Spread;
        total[7] += f.Breaks;
        total[8] += b.Breaks;
        // A -1 from FewestBreaks prints as - but adds nothing to the total.
        total[9] += std::max(fewest, 0);
        total[10] += f.Streaks;
        total[11] += b.Streaks;
        total[12] += f.Unlocated;
        total[13] += b.Unlocated;
        fairSeconds += row.Fair.Seconds;
        bestSeconds += row.Best.Seconds;
        fair.Add(row.Fair);
        best.Add(row.Best);
        // Counts the runs with no matching optimum, for the note printed after the totals.
        missing += (row.Fair.Optimal ? 0 : 1) + (row.Best.Optimal ? 0 : 1);
    }
    std::printf("%-8s %5s %5s | %6ld %6ld %6ld %6ld | %5ld %5ld %4ld | %5ld %5ld | %4ld %4ld | "
                "%5ld %5ld %4ld | %5ld %5ld | %6.1f %6.1f\n",
        "total", "", "", total[0], fair.Optimum, total[1], best.Optimum, total[2], total[3],
        total[4], total[12], total[13], total[5], total[6], total[7], total[8], total[9], total[10],
        total[11], 1000 * fairSeconds, 1000 * bestSeconds);
    std::printf(
        "\noptF, optB: the fewest clashes of the Fair and the Best run's rounds and places"
        " (* best found when the time limit stopped the proof; ? not solved for these"
        " places: run --solve)\nmin: the fewest double bookings the places allow, the"
        " fewest breaks of a single or double round robin\nno location: played games"
        " left without a location in a league that has locations\nspread: per playing time, the"
        " most minus the fewest games of a team at it; the worst time\n\n");
    fair.Print("Fair");
    best.Print("Best");
    if (missing > 0)
        std::printf("%d runs have no stored optimum for their places (left out of the totals"
                    " above): run tallivoranda-quality --solve\n",
            missing);
}

void PrintUnproven(const std::vector<Row>& rows)
{
    // The gap is a share of the best found: 9 against a bound of 7.5 gives 16.7 %, and a best of 0
    // shows 0.
    for (const Row& row : rows)
        for (const auto& [run, result] :
            { std::pair { Run::Fair, &row.Fair }, std::pair { Run::Best, &row.Best } })
            if (result->Optimal && !result->Optimal->Proven)
                std::printf("%s %s: best found %d, bound %.2f, gap %.1f %%\n",
                    row.Spec.Name.c_str(), RunName(run), result->Optimal->Clashes,
                    result->Optimal->Bound,
                    result->Optimal->Clashes > 0
                        ? 100.0 * (result->Optimal->Clashes - result->Optimal->Bound)
                            / result->Optimal->Clashes
                        : 0.0);
}

// --list prints each league's inputs instead of generating them. An even team count has no bye
// team, so its bye column shows -.
void PrintLeagues(const std::vector<League>& leagues)
{
    std::printf("%-8s %5s %6s %5s %8s %9s %4s %6s %5s %9s\n", "league", "teams", "robins", "times",
        "weekdays", "per place", "days", "ground", "byes", "team grnd");
    for (const League& league : leagues) {
        if (league.Largest) {
            std::printf("%-8s the largest league of the benchmarks (bench/LargestLeague.h), 99"
                        " rounds\n",
                league.Name.c_str());
            continue;
        }
        std::printf("%-8s %5d %6d %5d %8d %9d %4d %6d %5s %9s\n", league.Name.c_str(), league.Teams,
            league.Cycles, league.Times, league.Weekdays, league.PerPlace, league.DaysBetweenGames,
            league.Locations,
            league.Teams % 2 == 0 ? "-"
                : league.SkipByes ? "skip"
                                  : "keep",
            league.TeamLocations ? "yes" : "no");
    }
}

int Main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options)
        return 2;
    std::vector<League> leagues = AllLeagues();
    // AllLeagues keeps a fixed order with the largest league last, so --leagues N takes the first
    // N and drops the largest. An N of 0, a negative N, or one at least the count keeps all
    // leagues.
    if (options->Leagues > 0 && options->Leagues < static_cast<int>(leagues.size()))
        leagues.resize(static_cast<std::size_t>(options->Leagues));
    if (options->List) {
        PrintLeagues(leagues);
        return 0;
    }
    // The file is read even without --solve, since plain runs take their optima from it; a missing
    // file gives an empty table.
    OptimaTable stored = ReadOptima(options->Optima);

    const auto start = std::chrono::steady_clock::now();
    std::vector<Row> rows;
    std::map<uint64_t, Optimum> solved;
    int faults = 0;
    for (const League& league : leagues) {
        Row row;
        row.Spec = league;
        row.Fair = Generate(league, Run::Fair, row);
        row.Best = Generate(league, Run::Best, row);
        for (const auto& [run, result] :
            { std::pair { Run::Fair, &row.Fair }, std::pair { Run::Best, &row.Best } }) {
            Lookup(league, run, *result, stored);
            // With --solve, a run is solved when --all asks for it or when nothing stored matches
            // its fingerprint. Its entry in the stored table is then replaced, so the file written
            // below keeps every other entry.
            if (options->Solve && (options->All || !result->Optimal)) {
                SolveRun(league, run, *result, *options, solved);
                if (result->Optimal)
                    stored[{ league.Name, RunName(run) }]
                        = { result->Fingerprint, *result->Optimal };
            }
            for (const std::string& fault : result->Faults)
                std::printf("%s %s: %s\n", league.Name.c_str(), RunName(run), fault.c_str());
            // Every fault counts, and any fault at all makes the exit code 1 even though the table
            // still prints.
            faults += static_cast<int>(result->Faults.size());
        }
        rows.push_back(std::move(row));
    }
    // The time covers generating and solving every league, but not the printing.
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintTable(rows);
    PrintUnproven(rows);
    if (options->Solve) {
        // Only --solve writes the file, and a failed write returns 1 before any faults are looked
        // at.
        if (!WriteOptima(options->Optima, stored)) {
            std::fprintf(stderr, "Could not write %s\n", options->Optima.c_str());
            return 1;
        }
        std::printf("Solved and wrote %s in %.0f s\n", options->Optima.c_str(), seconds);
    }
    // The result is 1 when any run had a fault, including a generation that stopped.
    return faults > 0 ? 1 : 0;
}

} // namespace

} // namespace quality

int main(int argc, char** argv)
{
    return quality::Main(argc, argv);
}
