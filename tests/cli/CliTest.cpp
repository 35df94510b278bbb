/*
 * Tests the command-line tool by running its built executable through the shell with popen and
 * capturing its standard output, its exit status and its standard error, which goes through a file
 * in a temporary folder. Input schedules are often made by editing test schedules as strings with
 * CRLF line endings and writing them back before each run. Some tests also produce the same result
 * in this process, through the document commands on the fixture's Data, and compare the bytes.
 * Across the tests, wrong usage exits with 2, a file or run failure with 1, and a failing run
 * leaves its output untouched.
 */
#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/TimeAssigner.h"
#include "storage/ScheduleFile.h"
#include "support/BrokenSchedules.h"
#include "support/DocumentFixture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::storage;
using namespace tallivoranda::commands;

namespace fs = std::filesystem;

namespace {

// Status stays -1 when the tool did not exit normally, for example when a signal killed it. Out
// and Err hold the whole of each stream.
struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Folder of the test schedules, under the path given by the TALLIVORANDA_TEST_DATA macro.
const fs::path Schedules = fs::path(TALLIVORANDA_TEST_DATA) / "schedules";

} // namespace

class Cli : public DocumentFixture {
protected:
    // Each test starts with no games in the shared document, so a test that loads or generates in
    // process begins empty.
    Cli() { Data.Games.Clear(); }
    ~Cli() override
    {
        // The edit period is freed before the games are cleared, so nothing a test loaded outlives
        // it.
        Data.Periods().FreeEditPeriod();
        Data.Games.Clear();
    }

    // Full path of a file in this test's temporary folder, as a string ready to pass as an
    // argument.
    std::string PathOf(const std::string& name) const { return m_folder.PathOf(name).string(); }

    // Runs the tool; every argument is quoted for the shell. The shell runs setUp first.
    RunResult Run(const std::vector<std::string>& args, const std::string& setUp = {}) const
    {
        // setUp is pasted in unquoted so it can be a shell prefix such as a ulimit or a pipe. The
        // tool and each argument are wrapped in single quotes, so spaces in paths reach the tool
        // as one argument.
        std::string command = setUp + std::string("'") + TALLIVORANDA_CLI + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        // Standard error goes to a file rather than the pipe, which keeps the two streams apart.
        // The file is overwritten on each run.
        const std::string err = PathOf("stderr.txt");
        command += " 2>'" + err + "'";
        RunResult run;
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n = 0;
        // Reads until end of file, which comes only when the writing side of the pipe closes.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.Out.append(buffer, n);
        // pclose gives the wait status. Only a normal exit yields a code, so a tool killed by a
        // signal such as SIGXFSZ reports -1.
        const int status = ::pclose(pipe);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The error file is read after pclose, once the tool has exited and the file is complete.
        run.Err = ReadBytes(err);
        return run;
    }

    // One temporary folder per test holds its inputs, its outputs and Run's error file.
    TempFolder m_folder { "tallivoranda-cli" };
};

TEST_F(Cli, GenerateGivesWhatOpenGenerateAndSaveGiveInTheProgram)
{
    const std::string in = (Schedules / "spring-input.tvd").string();
    // The command-line run: in-order times, 12 fixed rounds, 6 days between games, Skip byes asked
    // for, and home locations.
    const RunResult run = Run({ "generate", in, "-o", PathOf("cli.tvd"), "--times", "in-order",
        "--rounds", "12", "--days-between", "6", "--skip-byes", "--locations", "home" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    // The same in this process, through the commands the main window runs for Open, Generate
    // and Save.
    EngineObjects engine { Data };
    OpenScheduleDocument(Data, in);
    RebuildScheduleTable(Data, *engine.Times, User.Cursor);
    // Starts from the request stored in the document and changes only what the command-line
    // options change, so both runs ask for the same thing.
    GenerateRequest request = StoredGenerateRequest(Data);
    request.TimeMethod = TimeAssignment::InOrder;
    // Home games at shared grounds in the same round: double bookings to warn about.
    request.LocationMethod = LocationAssignment::Home;
    // Typed rounds go with automatic rounds off, just as --rounds excludes --auto on the command
    // line.
    request.AutoRounds = false;
    request.Rounds = 12;
    request.DaysBetweenGames = 6;
    // Progress lines and warnings go through User.Ports() into User.Recorder, whose text is
    // compared with the tool's standard output below.
    ASSERT_TRUE(GenerateScheduleDocument(engine, request, {}, User.Ports()).Succeeded());
    SaveScheduleDocument(Data, PathOf("program.tvd"));

    // Byte-for-byte equality shows the tool saves exactly what the program saves.
    EXPECT_EQ(ReadBytes(PathOf("cli.tvd")), ReadBytes(PathOf("program.tvd")));
    EXPECT_EQ(run.Out, User.Recorder.Text());
    EXPECT_EQ(Data.Games.GenerateSettings.Rounds, 12);
    EXPECT_EQ(Data.Games.GenerateSettings.DaysBetweenGames, 6);
    EXPECT_FALSE(Data.Games.GenerateSettings.SkipByes)
        << "the box is disabled with an even number of teams";
    // Home locations at shared grounds give at least one double-booking warning, which both
    // outputs carry.
    EXPECT_NE(run.Out.find("Warning - "), std::string::npos) << run.Out;
}

// Ticking Skip byes puts the stored number of rounds back in the dialog; the tool applies the
// boxes before the typed rounds, so the rounds hold wherever they stand.
TEST_F(Cli, GenerateOptionsDoNotDependOnTheirOrder)
{
    // Three teams and the bye team, so that Skip byes can be ticked; 3 rounds stored.
    std::string odd = ReadBytes(Schedules / "example.tvd");
    // Only the first "Gold" line is replaced. The 6 bytes are the name and its CRLF, and the
    // replacement keeps a CRLF.
    odd.replace(odd.find("Gold\r\n"), 6, "--bye--\r\n");
    std::ofstream(PathOf("odd.tvd"), std::ios::binary) << odd;

    // The same options in two orders: --rounds comes before --skip-byes in the first run and after
    // it in the second.
    const RunResult first = Run({ "generate", PathOf("odd.tvd"), "-o", PathOf("first.tvd"),
        "--rounds", "5", "--skip-byes", "--days-between", "2", "--times", "in-order" });
    const RunResult second = Run({ "generate", PathOf("odd.tvd"), "-o", PathOf("second.tvd"),
        "--days-between", "2", "--times", "in-order", "--skip-byes", "--rounds", "5" });
    ASSERT_EQ(first.Status, 0) << first.Err;
    ASSERT_EQ(second.Status, 0) << second.Err;
    // The outputs and the files must match whatever the order of the options.
    EXPECT_EQ(first.Out, second.Out);
    const std::string written = ReadBytes(PathOf("first.tvd"));
    EXPECT_EQ(written, ReadBytes(PathOf("second.tvd")));
    // Rounds 5, not automatic, 2 days between games, Skip byes, time method In order.
    EXPECT_NE(written.find("Spring League\r\n-\r\n5\r\n0\r\n-\r\n-\r\n2\r\n1\r\n3\r\n2\r\n"),
        std::string::npos)
        << written;
    // The schedule block begins with its round count.
    EXPECT_NE(written.find("[Schedule]\r\n5\r\n"), std::string::npos) << "five rounds generated";
}

// The best methods say what they proved, in the progress lines and in info, and their file
// carries the newer version; a round order the tool does not know is a usage error.
TEST_F(Cli, BestMethodsSayWhatTheyProved)
{
    const std::string in = (Schedules / "spring-input.tvd").string(); // 10 teams, 6 locations
    // The best methods for times and locations with the fewest-breaks order. Every stage is
    // expected to report a proven optimum.
    const RunResult run = Run({ "generate", in, "-o", PathOf("best.tvd"), "--rounds", "18",
        "--times", "best", "--locations", "best", "--order", "fewest-breaks" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The whole output is pinned, so each stage's line and the order of the stages are checked.
    EXPECT_EQ(run.Out,
        "Scheduling started...\n"
        "Optimising streaks... completed.\n"
        "Ordering rounds for fewest breaks... completed.\n"
        "Breaks: 24, the fewest possible.\n"
        "Assigning times... completed.\n"
        "Time clashes: 0, the fewest possible.\n"
        "Assigning locations... completed.\n"
        "Double bookings: 0, the fewest possible.\n"
        "Scheduling completed.\n");
    const std::string written = ReadBytes(PathOf("best.tvd"));
    // The file's version follows the identification header. A schedule from the best methods
    // carries 8.
    EXPECT_EQ(written.substr(0, 35), "Tallivoranda\r\n[Identification]\r\n8\r\n");
    EXPECT_NE(written.find("\r\n5\r\n3\r\n1\r\n[Teams]"), std::string::npos) << written;

    // info runs as a separate process on the saved file, so the fewest-possible notes must survive
    // saving and reading.
    const RunResult info = Run({ "info", PathOf("best.tvd") });
    EXPECT_NE(info.Out.find("Clashes: 0, the fewest possible.\nDouble bookings: 0\n"
                            "Breaks: 24, the fewest possible.\n"),
        std::string::npos)
        << info.Out;

    // An unknown --order value is rejected as usage, status 2, before anything is generated.
    const RunResult wrong
        = Run({ "generate", in, "-o", PathOf("wrong.tvd"), "--order", "sideways" });
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_NE(wrong.Err.find("option --order takes one of fewest-streaks, fewest-breaks, not "
                             "'sideways'"),
        std::string::npos)
        << wrong.Err;
}

TEST_F(Cli, TheBundledExampleIsWhatGenerateMakesOfItsDetails)
{
    const fs::path example = fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd";
    // With no options the output must equal the bundled example byte for byte, so any change in
    // what generate makes shows up here.
    const RunResult run = Run(
        { "generate", (Schedules / "spring-input.tvd").string(), "-o", PathOf("spring.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Only the start of the output is pinned here.
    EXPECT_TRUE(run.Out.starts_with("Scheduling started...\nOptimising streaks... completed.\n"
                                    "Assigning times... completed.\n"))
        << run.Out;
    EXPECT_EQ(ReadBytes(PathOf("spring.tvd")), ReadBytes(example));

    const RunResult info = Run({ "info", example.string() });
    EXPECT_EQ(info.Status, 0);
    // Worked numbers: 10 teams play 5 games a round, and 18 rounds give 90 games.
    EXPECT_EQ(info.Out,
        "Name: Spring League 2027\nTeams: 10\nLocations: 6\nTimes: 2\nPlaying dates: 18\n"
        "Rounds: 18\nGames: 90\nClashes: 0\nDouble bookings: 0\n");
}

// Games beyond the calendar's places are said by generate and counted by info; a schedule
// without such games keeps its info as it was (above).
TEST_F(Cli, UndatedGamesAreWarnedOfAndCounted)
{
    // 30 rounds of 5 games make 150 games. The calendar dates 90 of them, as the bundled example
    // shows, so 60 are left without a date.
    const RunResult run = Run({ "generate", (Schedules / "spring-input.tvd").string(), "-o",
        PathOf("long.tvd"), "--rounds", "30", "--times", "in-order" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Assigning times... completed.\nWarning - 60 games have no playing "
                           "date.\n"),
        std::string::npos)
        << run.Out;

    const RunResult info = Run({ "info", PathOf("long.tvd") });
    EXPECT_EQ(info.Status, 0);
    // info adds an Undated games line only when there are such games.
    EXPECT_NE(info.Out.find("\nGames: 150\nUndated games: 60\nClashes: "), std::string::npos)
        << info.Out;
}

TEST_F(Cli, SaveBringsOlderFilesToTheCurrentVersion)
{
    // Makes a version 6 file from the example: the first "7" line, the version, becomes 6, and the
    // time-method line before [Teams] is cut out.
    std::string v6 = ReadBytes(Schedules / "example.tvd");
    v6.replace(v6.find("\r\n7\r\n"), 5, "\r\n6\r\n");
    v6.erase(v6.find("\r\n1\r\n[Teams]"), 3);
    std::ofstream(PathOf("v6.tvd"), std::ios::binary) << v6;
    // save with no other options only converts the file, and prints nothing.
    const RunResult run = Run({ "save", PathOf("v6.tvd"), "-o", PathOf("v7.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // The expected file is the example with the time method the version 6 file lacked set to its
    // default.
    std::string expected = ReadBytes(Schedules / "example.tvd");
    expected.at(expected.find("1\r\n[Teams]")) = '0'; // the time method: Manual
    EXPECT_EQ(ReadBytes(PathOf("v7.tvd")), expected);
}

TEST_F(Cli, ExitStatusesAndMessages)
{
    const std::string example = (Schedules / "example.tvd").string();
    // Each case gives the arguments, the expected exit status and the text that standard error
    // must start with.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    // A text file that is not a schedule, for the invalid-file message.
    std::ofstream(PathOf("notes.txt")) << "just notes\n";
    // Status 2 is for wrong usage. Status 1 is for a file that cannot be opened or cannot be read
    // as a schedule.
    const std::vector<Case> cases = {
        { {}, 2, "Usage: tallivoranda-cli COMMAND" },
        { { "frobnicate" }, 2, "tallivoranda-cli: unknown command 'frobnicate'" },
        { { "generate", example }, 2, "tallivoranda-cli generate: generate needs -o OUT.tvd" },
        { { "generate", example, "-o", PathOf("x.tvd"), "--times", "soon" }, 2,
            "tallivoranda-cli generate: option --times takes one of manual, fair, in-order" },
        { { "generate", example, "-o", PathOf("x.tvd"), "--rounds", "many" }, 2,
            "tallivoranda-cli generate: option --rounds needs a whole number" },
        { { "generate", example, "-o", PathOf("x.tvd"), "--rounds", "8", "--auto" }, 2,
            "tallivoranda-cli generate: options --rounds and --auto exclude each other" },
        { { "info", example, "--colour" }, 2, "tallivoranda-cli info: unknown option --colour" },
        { { "export", example, "-o", PathOf("x.pdf") }, 2,
            "tallivoranda-cli export: the export format is csv, tsv, htm or ics" },
        { { "export", example, "-o", PathOf("x.ics"), "--duration", "0" }, 2,
            "tallivoranda-cli export: --duration needs 1 to 1440 minutes" },
        { { "export", example, "-o", PathOf("x.csv"), "--duration", "60" }, 2,
            "tallivoranda-cli export: --duration is for the ics format" },
        { { "export", example, "-o", PathOf("x.htm"), "--guard-formulas" }, 2,
            "tallivoranda-cli export: --guard-formulas is for the csv and tsv formats" },
        { { "info", PathOf("missing.tvd") }, 1, "Cannot open file \"" + PathOf("missing.tvd") },
        { { "info", PathOf("notes.txt") }, 1,
            PathOf("notes.txt") + " is not a valid schedule file\n" },
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << c.errStart;
        EXPECT_TRUE(run.Err.starts_with(c.errStart)) << run.Err;
        // No case may print anything on standard output.
        EXPECT_EQ(run.Out, "") << c.errStart;
    }
    // --help on each command prints that command's usage on standard output and exits with 0,
    // unlike a usage error.
    for (const char* command : { "generate", "save", "info", "export", "overview", "summary" }) {
        const RunResult help = Run({ command, "--help" });
        EXPECT_EQ(help.Status, 0);
        EXPECT_TRUE(help.Out.starts_with(std::string("Usage: tallivoranda-cli ") + command))
            << help.Out;
    }
}

// Every mistake on the command line is wrong usage: status 2, the message and the command's
// usage text on standard error, nothing written. None is quietly narrowed, ignored or
// overridden by a later option, and none reaches the file as an internal error.
TEST_F(Cli, EveryWrongOptionIsAUsageError)
{
    const std::string example = (Schedules / "example.tvd").string();
    const std::string tvd = PathOf("out.tvd");
    const std::string csv = PathOf("out.csv");
    // Only the message is listed. The loop below adds the "tallivoranda-cli COMMAND: " prefix.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Values out of range, including 2147483647, the largest 32-bit int, and 99999999999, which is
    // past it, must be reported as given rather than wrapped. Repeated options, options that
    // contradict each other, and values that are empty, blank or another option also count as
    // wrong usage.
    const std::vector<Case> cases = {
        { { "generate", example, "-o", tvd, "--rounds", "-1" },
            "--rounds needs 0 to 99 rounds, not '-1'" },
        { { "generate", example, "-o", tvd, "--rounds", "2147483647" },
            "--rounds needs 0 to 99 rounds, not '2147483647'" },
        { { "generate", example, "-o", tvd, "--rounds", "99999999999" },
            "--rounds needs 0 to 99 rounds, not '99999999999'" },
        { { "generate", example, "-o", tvd, "--days-between", "9" },
            "--days-between needs 0 to 6 days, not '9'" },
        { { "generate", example, "-o", tvd, "--days-between", "-1" },
            "--days-between needs 0 to 6 days, not '-1'" },
        { { "generate", example, "-o", tvd, "--times", "fair", "--times", "in-order" },
            "option --times is given more than once" },
        { { "generate", example, "-o", tvd, "-o", PathOf("other.tvd") },
            "option -o is given more than once" },
        { { "generate", example, "-o", tvd, "--auto", "--auto" },
            "option --auto is given more than once" },
        { { "generate", example, "-o", tvd, "--skip-byes", "--no-skip-byes" },
            "options --skip-byes and --no-skip-byes exclude each other" },
        { { "generate", example, "-o", "--rounds", "5" }, "option -o needs a value" },
        { { "generate", example, "-o", tvd, "--locations", "" },
            "option --locations needs a value" },
        { { "save", example, "-o", tvd, "-o", tvd }, "option -o is given more than once" },
        { { "export", example, "-o", csv, "--sort", "Colour" },
            "--sort takes a column of the schedule" },
        { { "export", example, "-o", csv, "--sort", "Date", "--sort", "Time" },
            "option --sort is given more than once" },
        { { "export", example, "-o", csv, "--team", "Red", "--team", "Blue" },
            "option --team is given more than once" },
        { { "export", example, "-o", csv, "--team", "--sort", "Date" },
            "option --team needs a value" },
        { { "export", example, "-o", csv, "--team" }, "option --team needs a value" },
        { { "export", example, "-o", csv, "--time", "soon" },
            "option --time needs a time of day other than midnight" },
        { { "export", example, "-o", csv, "--time", "0:00" },
            "option --time needs a time of day other than midnight" },
        { { "export", example, "-o", csv, "--from", "2004-03-20", "--to", "13/03/2004" },
            "option --from needs a date no later than --to's" },
        { { "export", example, "-o", PathOf("out.ics"), "--format", "csv" },
            "-o names a .ics file but --format asks for csv" },
        { { "export", example, "-o", csv, "--date-style", "yyyy-mm-dd" },
            "--date-style is for the htm format" },
        { { "export", example, "-o", PathOf("out.ics"), "--duration", "1441" },
            "--duration needs 1 to 1440 minutes, not '1441'" },
        { { "overview", example, "--width", "11" },
            "--width needs 12 to 1000 characters per line, not '11'" },
        { { "overview", example, "--width", "2147483647" },
            "--width needs 12 to 1000 characters per line" },
        { { "overview", example, "--date-style", " " }, "option --date-style needs a value" },
        { { "summary", example, "--times", "--times" }, "option --times is given more than once" },
#ifdef TALLIVORANDA_CLI_PRINT
        { { "print", example, "-o", PathOf("out.pdf"), "--sort", "Colour" },
            "--sort takes a column of the schedule" },
        { { "print", example, "-o", PathOf("out.pdf"), "--size", "8", "--size", "9" },
            "option --size is given more than once" },
#endif
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        // The prefix names the command that was run, which is the first argument of every case.
        const std::string start = "tallivoranda-cli " + c.args[0] + ": " + c.message;
        EXPECT_EQ(run.Status, 2) << start << "\n" << run.Err;
        // The message must be the first thing on standard error.
        EXPECT_TRUE(run.Err.starts_with(start)) << run.Err;
        // The command's usage text follows on a later line of standard error.
        EXPECT_NE(run.Err.find("\nUsage: tallivoranda-cli " + c.args[0]), std::string::npos)
            << run.Err;
        EXPECT_EQ(run.Out, "") << start;
    }
    // Checked after all the cases, so no failing run left an output, even a partial one.
    for (const char* name : { "out.tvd", "other.tvd", "out.csv", "out.ics", "out.pdf" })
        EXPECT_FALSE(fs::exists(PathOf(name))) << name;
}

// The window offers no Generate without teams; the tool refuses such a file instead of saving
// an empty schedule as if it had worked.
TEST_F(Cli, GenerateRefusesAScheduleWithoutTeams)
{
    std::string noTeams = ReadBytes(Schedules / "spring-input.tvd");
    // Cuts everything from the [Teams] header up to the next block header and puts an empty team
    // list in its place. teams + 9 skips the 9-byte header, so the search finds the next block.
    const std::size_t teams = noTeams.find("[Teams]\r\n");
    ASSERT_NE(teams, std::string::npos);
    noTeams.replace(teams, noTeams.find("\r\n[", teams + 9) - teams, "[Teams]\r\n0");
    // The team locations name teams, so they go with them.
    const std::size_t locations = noTeams.find("\r\n10\r\n1,1,0\r\n");
    ASSERT_NE(locations, std::string::npos);
    noTeams.replace(locations, noTeams.find("\r\n[Schedule]") - locations, "\r\n0");
    std::ofstream(PathOf("no-teams.tvd"), std::ios::binary) << noTeams;
    // info accepts the file, so the refusal below comes from generate and not from reading.
    const RunResult info = Run({ "info", PathOf("no-teams.tvd") });
    ASSERT_EQ(info.Status, 0) << info.Err;
    ASSERT_NE(info.Out.find("Teams: 0\n"), std::string::npos) << info.Out;

    const RunResult run = Run({ "generate", PathOf("no-teams.tvd"), "-o", PathOf("out.tvd") });
    // The refusal is a run failure, status 1, not wrong usage.
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
        "Teams have not been entered yet: a schedule without teams cannot be generated.\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(PathOf("out.tvd")));
}

// An older build let midnight into the Times list, and its playing days took it as a time of
// 0, which the file writes as no time. Opening keeps it to be seen and changed; generating
// refuses rather than giving those games no time.
TEST_F(Cli, MidnightFromAnOlderFileIsKeptButNotGenerated)
{
    std::string old = ReadBytes(Schedules / "spring-input.tvd");
    // The times list has two entries. Its second, 18:30, becomes 0:00.
    const std::string times = "[Times]\r\n2\r\n17:00\r\n18:30\r\n";
    old.replace(old.find(times), times.size(), "[Times]\r\n2\r\n17:00\r\n0:00\r\n");
    // Searches from the start each time until no 18:30 line is left. Each 9-byte match loses its
    // time but keeps both line breaks.
    for (std::size_t at = old.find("\r\n18:30\r\n"); at != std::string::npos;
         at = old.find("\r\n18:30\r\n"))
        old.replace(at, 9, "\r\n\r\n");
    std::ofstream(PathOf("old.tvd"), std::ios::binary) << old;

    RunResult run = Run({ "overview", PathOf("old.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The overview shows the midnight entry as it stands.
    EXPECT_NE(run.Out.find("Times\n 1. 17:00\n 2. 0:00\n"), std::string::npos) << run.Out;
    run = Run({ "save", PathOf("old.tvd"), "-o", PathOf("saved.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Saving round-trips the old file byte for byte, so midnight is kept.
    EXPECT_EQ(ReadBytes(PathOf("saved.tvd")), old);

    // Generate refuses with status 1 and names the entry by its place in the list.
    run = Run({ "generate", PathOf("old.tvd"), "-o", PathOf("out.tvd") });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
        "Time 2 of the times list, 0:00, is midnight, which a schedule cannot tell from no time: "
        "its games would get no time. Change it, for example to 23:59 or 0:01.\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(PathOf("out.tvd")));
}

// The tool writes dates as the window does with its default Date Style, the short date; the
// option gives another style, as the Date Style option does there.
TEST_F(Cli, DatesFollowTheDateStyle)
{
    const std::string example = (Schedules / "example.tvd").string();
    RunResult run = Run({ "export", example, "-o", PathOf("default.htm") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string page = ReadBytes(PathOf("default.htm"));
    // With no --date-style the page shows dates in the dd/mm/yyyy form.
    EXPECT_NE(page.find("<td>Sat<td>06/03/2004<td>17:00"), std::string::npos) << page;

    run = Run({ "export", example, "-o", PathOf("iso.htm"), "--date-style", "yyyy-mm-dd" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(
        ReadBytes(PathOf("iso.htm")).find("<td>Sat<td>2004-03-06<td>17:00"), std::string::npos);

    run = Run({ "overview", example });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Dates / Times\n"), std::string::npos);
    EXPECT_NE(run.Out.find("06/03/2004 to "), std::string::npos) << run.Out;
    // overview takes the same option. Here mmmm spells the month out.
    run = Run({ "overview", example, "--date-style", "d mmmm yyyy" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("6 March 2004 to "), std::string::npos) << run.Out;
}

TEST_F(Cli, ReportCommands)
{
    const std::string example = (Schedules / "example.tvd").string();
    // Only Red's games, sorted by Home Team: Green comes before Red, and Red's two home games stay
    // in round order.
    RunResult run = Run(
        { "export", example, "-o", PathOf("red.csv"), "--team", "Red", "--sort", "Home Team" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadBytes(PathOf("red.csv")),
        "Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status\r\n"
        "2,2,Sat,13/03/2004,18:30,North Park,Green,Red,Auto\r\n"
        "1,1,Sat,06/03/2004,17:00,North Park,Red,Gold,Auto\r\n"
        "3,1,Sat,20/03/2004,17:00,North Park,Red,Green,Auto\r\n");

    // The output name has no extension, so --format chooses, and it accepts html for htm. --from
    // takes an ISO date and --to a short date, and together they select one day.
    run = Run({ "export", example, "-o", PathOf("page"), "--format", "html", "--from", "2004-03-13",
        "--to", "13/03/2004" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string page = ReadBytes(PathOf("page"));
    EXPECT_NE(page.find("Gold"), std::string::npos);
    // The first Saturday lies outside the range, so its date must not appear.
    EXPECT_EQ(page.find("06/03/2004"), std::string::npos) << "outside the date range";

    // No name of the example looks like a formula, so the guard changes nothing.
    run = Run({ "export", example, "-o", PathOf("guarded.tsv"), "--guard-formulas" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    run = Run({ "export", example, "-o", PathOf("plain.tsv") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadBytes(PathOf("guarded.tsv")), ReadBytes(PathOf("plain.tsv")));

    // The calendar of one team; the time stamp is the machine's, so only the rest is compared.
    run = Run({ "export", example, "-o", PathOf("red.ics"), "--team", "Red", "--duration", "60" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::string ics = ReadBytes(PathOf("red.ics"));
    // Cuts the whole DTSTAMP line: find from stamp gives its line end, and 2 more bytes take its
    // CRLF.
    const std::size_t stamp = ics.find("DTSTAMP:");
    ASSERT_NE(stamp, std::string::npos);
    ics.erase(stamp, ics.find("\r\n", stamp) + 2 - stamp);
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")) << ics;
    // The event's UID carries round and game, r1g1, and the league name in its own encoding.
    EXPECT_NE(ics.find("BEGIN:VEVENT\r\nUID:r1g1.Spring_20League@tallivoranda\r\n"
                       "DTSTART:20040306T170000\r\nDURATION:PT60M\r\nSUMMARY:Red v Gold\r\n"
                       "LOCATION:North Park\r\n"),
        std::string::npos)
        << ics;
    // Filtering to one team leaves out games it does not play in.
    EXPECT_EQ(ics.find("Blue v"), std::string::npos) << "another team's game";
    // Without --duration an event lasts 90 minutes. The name "calendar" has no extension, so
    // --format gives ics.
    run = Run({ "export", example, "-o", PathOf("calendar"), "--format", "ics" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(ReadBytes(PathOf("calendar")).find("DURATION:PT90M"), std::string::npos);

    // Without -o the overview goes to standard output and begins with an empty line, then the
    // name.
    run = Run({ "overview", example, "--width", "40" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("\nSpring League\n")) << run.Out;
    EXPECT_NE(run.Out.find("Dates / Times\n"), std::string::npos);
    // With -o the overview is written as an RTF file instead.
    run = Run({ "overview", example, "-o", PathOf("overview.rtf") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(ReadBytes(PathOf("overview.rtf")).starts_with("{\\rtf1"));

    run = Run({ "summary", example, "--locations" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.find("North Park") != std::string::npos) << run.Out;
}

TEST_F(Cli, AFailedOpenWritesNothing)
{
    const std::string good = ReadBytes(Schedules / "example.tvd");
    std::string damaged = good;
    // Turns the table's count into a word so reading fails in the [Table] block. The replaced span
    // is 10 bytes: the 7-byte header, its CRLF and the digit.
    damaged.replace(damaged.find("[Table]\r\n2"), 10, "[Table]\r\ntwo");
    std::ofstream(PathOf("damaged.tvd"), std::ios::binary) << damaged;
    // A good schedule already at the output path must come through the failed runs unchanged.
    std::ofstream(PathOf("out.tvd"), std::ios::binary) << good;

    // Every command here reads the damaged file before it writes, so each must stop with status 1.
    const std::vector<std::vector<std::string>> commands = {
        { "save", PathOf("damaged.tvd"), "-o", PathOf("out.tvd") },
        { "generate", PathOf("damaged.tvd"), "-o", PathOf("out.tvd") },
        { "export", PathOf("damaged.tvd"), "-o", PathOf("out.csv") },
        { "overview", PathOf("damaged.tvd"), "-o", PathOf("out.rtf") },
    };
    for (const std::vector<std::string>& args : commands) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_NE(run.Err.find("[Table] block"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "") << args[0];
    }
    EXPECT_EQ(ReadBytes(PathOf("out.tvd")), good) << "the schedule given as -o is untouched";
    EXPECT_FALSE(fs::exists(PathOf("out.csv")));
    EXPECT_FALSE(fs::exists(PathOf("out.rtf")));
    // The damaged input itself is left as it was.
    EXPECT_EQ(ReadBytes(PathOf("damaged.tvd")), damaged);
}

TEST_F(Cli, BrokenFilesGiveTheirMessageAndStatus1)
{
    // Each broken file comes with its expected message. Carriage returns are dropped from the
    // message because the tool ends its lines with a bare newline.
    for (const auto& [name, message] : BrokenSchedules()) {
        const RunResult run = Run({ "overview", (BrokenSchedulesFolder / name).string() });
        std::string expected = message;
        std::erase(expected, '\r');
        EXPECT_EQ(run.Status, 1) << name;
        EXPECT_EQ(run.Err, expected + "\n") << name;
        EXPECT_EQ(run.Out, "") << name;
    }
}

TEST_F(Cli, ReportsOnAFullDiskLeaveTheOldFiles)
{
    // The shell lets the tool write files of at most 2 blocks, and a write past that fails
    // as on a full disk instead of killing the tool.
    const std::string nearlyFull = "trap '' XFSZ; ulimit -f 2; ";
    const std::string example = (fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd").string();
    // One export and one overview, each over a file that already exists and must keep its old
    // contents.
    for (const char* name : { "games.csv", "overview.txt" }) {
        std::ofstream(PathOf(name), std::ios::binary) << "last week's " << name;
        const bool csv = std::string(name).ends_with(".csv");
        const RunResult run
            = Run({ csv ? "export" : "overview", example, "-o", PathOf(name) }, nearlyFull);
        EXPECT_EQ(run.Status, 1) << name;
        // The message ends with the system's text for a file grown past the size limit.
        EXPECT_EQ(run.Err, "Cannot write file \"" + PathOf(name) + "\". File too large\n");
        EXPECT_EQ(ReadBytes(PathOf(name)), std::string("last week's ") + name);
        // No .part file may be left beside the output.
        EXPECT_FALSE(fs::exists(PathOf(name) + ".part"));
    }
}

TEST_F(Cli, AFileSizeLimitIsReportedAsAFullDiskIs)
{
    // Without the shell ignoring SIGXFSZ for it, the tool must not be killed by the signal.
    const std::string limited = "ulimit -f 2; ";
    const std::string example = (fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd").string();
    // save, export and overview under the same 2-block limit, each over an existing file.
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        { "league.tvd", { "save", example, "-o", PathOf("league.tvd") } },
        { "games.csv", { "export", example, "-o", PathOf("games.csv") } },
        { "overview.txt", { "overview", example, "-o", PathOf("overview.txt") } },
    };
    for (const auto& [name, args] : runs) {
        std::ofstream(PathOf(name), std::ios::binary) << "last week's " << name;
        const RunResult run = Run(args, limited);
        EXPECT_EQ(run.Status, 1) << name;
        EXPECT_EQ(run.Err, "Cannot write file \"" + PathOf(name) + "\". File too large\n");
        EXPECT_EQ(ReadBytes(PathOf(name)), "last week's " + name);
    }
    // Listing the folder catches a leftover of any name. stderr.txt is Run's own file.
    std::vector<std::string> listing;
    for (const auto& entry : fs::directory_iterator(m_folder.Path()))
        listing.push_back(entry.path().filename().string());
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(listing,
        (std::vector<std::string> { "games.csv", "league.tvd", "overview.txt", "stderr.txt" }))
        << "no file of a failed write is left";
}

TEST_F(Cli, ASchedulePipedInIsReadOnce)
{
    const std::string example = (fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd").string();
    const RunResult fromFile = Run({ "info", example });
    ASSERT_EQ(fromFile.Status, 0) << fromFile.Err;
    // /dev/stdin lets the tool read from a pipe, which cannot be read a second time. Output equal
    // to the file run shows the schedule was read once.
    const RunResult piped = Run({ "info", "/dev/stdin" }, "cat '" + example + "' | ");
    EXPECT_EQ(piped.Status, 0) << piped.Err;
    EXPECT_EQ(piped.Out, fromFile.Out);

    // Text on the pipe that is not a schedule gets the same message as such a file, naming
    // /dev/stdin.
    const RunResult notes = Run({ "info", "/dev/stdin" }, "echo 'just notes' | ");
    EXPECT_EQ(notes.Status, 1);
    EXPECT_EQ(notes.Err, "/dev/stdin is not a valid schedule file\n");
}

TEST_F(Cli, ControlCharactersNeverReachTheTerminal)
{
    // A name that would retitle and clear the terminal, and a team name with a NUL in it.
    std::string crafted = ReadBytes(Schedules / "example.tvd");
    // 13 is the length of "Spring League".
    crafted.replace(crafted.find("Spring League"), 13, "\x1B]0;owned\a\x1B[2J");
    // The length 5 is given so the NUL byte stays in the string.
    crafted.replace(crafted.find("Blue\r\n"), 4, std::string("Bl\0ue", 5));
    std::ofstream(PathOf("crafted.tvd"), std::ios::binary) << crafted;
    for (const char* command : { "info", "summary", "overview" }) {
        const RunResult run = Run({ command, PathOf("crafted.tvd") });
        EXPECT_EQ(run.Status, 0) << command << run.Err;
        EXPECT_EQ(run.Out.find('\x1B'), std::string::npos) << command;
        // Each command warns once on standard error and says where the characters were found.
        EXPECT_EQ(run.Err,
            "The schedule file holds control characters, which were read as blanks (line 4, in "
            "the [Identification] block).\n");
    }
    // Each control character becomes one space.
    EXPECT_TRUE(Run({ "info", PathOf("crafted.tvd") }).Out.starts_with("Name:  ]0;owned  [2J\n"));
    // The NUL byte in the team name is shown as a space as well.
    EXPECT_NE(Run({ "summary", PathOf("crafted.tvd") }).Out.find("Bl ue"), std::string::npos);

    // What is no schedule's text is shown safely too: here a file's name in a message.
    const std::string odd = PathOf("\x1B]0;owned\a.tvd");
    const RunResult missing = Run({ "info", odd });
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err.find('\x1B'), std::string::npos) << missing.Err;
    EXPECT_NE(missing.Err.find("\xEF\xBF\xBD]0;owned\xEF\xBF\xBD.tvd"), std::string::npos)
        << missing.Err;
}

#ifdef TALLIVORANDA_CLI_PRINT
namespace {

// The standard output of a shell command; empty when it fails.
std::string ShellOutput(const std::string& command)
{
    std::string out;
    // Standard error is discarded, and only a zero status returns the output.
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    return ::pclose(pipe) == 0 ? out : std::string();
}

// The pages of a PDF file as pdftotext reads them.
std::vector<std::string> PdfPages(const std::string& path)
{
    // With - as its output, pdftotext writes the text to standard output, and -layout keeps the
    // columns. Pages are separated by form feeds.
    const std::string text = ShellOutput("pdftotext -layout '" + path + "' -");
    std::vector<std::string> pages;
    std::istringstream in(text);
    std::string page;
    while (std::getline(in, page, '\f'))
        pages.push_back(page);
    // A last piece made only of spaces and newlines is not a page, and is dropped so the count
    // matches the real pages.
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

} // namespace

TEST_F(Cli, PrintWritesTheScheduleAndTeamSheetsAsPdf)
{
    // Skips rather than fails on a machine without pdftotext.
    if (ShellOutput("command -v pdftotext").empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string example = TALLIVORANDA_EXAMPLES "/spring-league.tvd";
    const std::string pdf = PathOf("league.pdf");
    // env -u DISPLAY runs the tool with no display set, so printing must work without one.
    RunResult run = Run({ "print", example, "-o", pdf, "--landscape" }, "env -u DISPLAY ");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Spring League 2027"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Away Team"), std::string::npos);
    // 842 x 595 points is A4 on its side, so A4 is the default paper and --landscape took effect.
    EXPECT_NE(ShellOutput("pdfinfo '" + pdf + "'").find("842 x 595 pts (A4)"), std::string::npos);

    // Three sheets, each with its team at the top left and paged from 1.
    run = Run({ "print", example, "-o", pdf, "--team-sheets", "--team", "Kingsmere", "--team",
        "Castle Hill", "--team", "Linden Vale", "--paper", "letter", "--page-numbers" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    const char* teams[] = { "Kingsmere", "Castle Hill", "Linden Vale" };
    // On each sheet the team's name is the first text, and the page numbers start again at 1.
    for (int i = 0; i < 3; ++i) {
        const std::string& page = pages[static_cast<std::size_t>(i)];
        EXPECT_EQ(page.find(teams[i]), page.find_first_not_of(" \n")) << page;
        EXPECT_NE(page.find("Page 1 of 1"), std::string::npos) << page;
    }
    EXPECT_NE(ShellOutput("pdfinfo '" + pdf + "'").find("(letter)"), std::string::npos);

    // The filter options narrow the schedule as in export, and the team heads the page.
    run = Run({ "print", example, "-o", pdf, "--team", "Kingsmere", "--size", "12" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("Kingsmere"), pages[0].find_first_not_of(" \n"));
    EXPECT_EQ(pages[0].find("Castle Hill Park             Castle Hill           Westbury Park"),
        std::string::npos);

    // A failure leaves the old file as it was.
    const std::string before = ReadBytes(pdf);
    // An unknown team is a run failure, status 1, not wrong usage.
    run = Run({ "print", example, "-o", pdf, "--team-sheets", "--team", "Nobody" });
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("no team named 'Nobody'"), std::string::npos) << run.Err;
    // An output in a folder that does not exist cannot be written and also gives status 1.
    run = Run({ "print", example, "-o", PathOf("none") + "/x.pdf" });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(ReadBytes(pdf), before);
    // A size of 40, an unknown extension, an unknown paper, and two teams without --team-sheets
    // are all wrong usage.
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "print", example, "-o", pdf, "--size", "40" },
            std::vector<std::string> { "print", example, "-o", PathOf("x.png") },
            std::vector<std::string> { "print", example, "-o", pdf, "--paper", "A3" },
            std::vector<std::string> {
                "print", example, "-o", pdf, "--team", "A", "--team", "B" } })
        EXPECT_EQ(Run(args).Status, 2) << args.back();
    // None of the failed runs changed the last good PDF.
    EXPECT_EQ(ReadBytes(pdf), before);
}
#else
TEST_F(Cli, PrintIsRefusedWithoutQt)
{
    // Where printing is not built in, the command fails with status 1 and writes nothing.
    const RunResult run
        = Run({ "print", TALLIVORANDA_EXAMPLES "/spring-league.tvd", "-o", PathOf("league.pdf") });
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("print is not available"), std::string::npos) << run.Err;
    EXPECT_FALSE(fs::exists(PathOf("league.pdf")));
}
#endif

// lock and unlock mark one game and save, to OUT or in place; a game the schedule does not have
// is a bad file's status, the wrong arguments a usage error.
TEST_F(Cli, LockAndUnlockMarkOneGame)
{
    const std::string example = (Schedules / "example.tvd").string();
    // Locks round 2, game 1 into a new file. The lock list at the end holds one round,game pair.
    ASSERT_EQ(Run({ "lock", example, "2", "1", "-o", PathOf("locked.tvd") }).Status, 0);
    const std::string locked = ReadBytes(PathOf("locked.tvd"));
    EXPECT_TRUE(locked.ends_with("[Locks]\r\n1\r\n2,1\r\n[Blackouts]\r\n0\r\n"));
    // Without -o the file changes in place, and the new pair follows 2,1.
    ASSERT_EQ(Run({ "lock", PathOf("locked.tvd"), "3", "2" }).Status, 0);
    EXPECT_TRUE(ReadBytes(PathOf("locked.tvd"))
                    .ends_with("[Locks]\r\n2\r\n2,1\r\n3,2\r\n[Blackouts]\r\n0\r\n"));
    // Unlocking takes the file back to its one-lock state byte for byte.
    ASSERT_EQ(Run({ "unlock", PathOf("locked.tvd"), "3", "2" }).Status, 0);
    EXPECT_EQ(ReadBytes(PathOf("locked.tvd")), locked);
    // With no locks left the saved file equals the example.
    ASSERT_EQ(
        Run({ "unlock", PathOf("locked.tvd"), "2", "1", "-o", PathOf("plain.tvd") }).Status, 0);
    EXPECT_EQ(ReadBytes(PathOf("plain.tvd")), ReadBytes(example));

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    // A round or game the schedule lacks gives status 1. A missing game argument or a word for a
    // number is wrong usage, status 2.
    const std::vector<Case> cases = {
        { { "lock", example, "4", "1", "-o", PathOf("x.tvd") }, 1,
            "The schedule has no game 1 in round 4." },
        { { "unlock", example, "1", "3", "-o", PathOf("x.tvd") }, 1,
            "The schedule has no game 3 in round 1." },
        { { "lock", example, "2" }, 2,
            "tallivoranda-cli lock: lock takes a schedule file, a round and a game" },
        { { "unlock", example, "two", "1" }, 2, "tallivoranda-cli unlock: option ROUND" },
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << c.errStart;
        EXPECT_TRUE(run.Err.starts_with(c.errStart)) << run.Err;
    }
    // No case wrote the named output.
    EXPECT_FALSE(fs::exists(PathOf("x.tvd")));
}

// generate keeps a lock the new pairing allows; one it cannot keep is a usage error that writes
// nothing, unless --unlock-lost unlocks it.
TEST_F(Cli, GenerateKeepsLocksAndUnlocksOthersOnlyWhenAsked)
{
    const std::string in = (Schedules / "spring-input.tvd").string();
    // A generated file with one game of round 2 locked. Generating again from it keeps that lock.
    ASSERT_EQ(Run({ "generate", in, "-o", PathOf("gen.tvd") }).Status, 0);
    ASSERT_EQ(Run({ "lock", PathOf("gen.tvd"), "2", "1" }).Status, 0);
    const RunResult kept = Run({ "generate", PathOf("gen.tvd"), "-o", PathOf("kept.tvd") });
    ASSERT_EQ(kept.Status, 0) << kept.Err;
    EXPECT_NE(ReadBytes(PathOf("kept.tvd")).find("[Locks]\r\n1\r\n2,"), std::string::npos);

    // Round 3's first game given round 1's first pair by hand, and locked.
    LoadSchedule(Data, PathOf("gen.tvd"));
    Game& lost = Data.Games(3, 1);
    lost.HomeTeam = Data.Games(1, 1).HomeTeam;
    lost.AwayTeam = Data.Games(1, 1).AwayTeam;
    lost.Locked = true;
    // The team names are read here for the message the refusal must show.
    const std::string names
        = Data.Games.TeamName(lost.HomeTeam) + " v " + Data.Games.TeamName(lost.AwayTeam);
    SaveSchedule(Data, PathOf("lost.tvd"));

    const RunResult refused = Run({ "generate", PathOf("lost.tvd"), "-o", PathOf("out.tvd") });
    // The refusal is wrong usage, status 2. It lists the lost game by round, game and teams, and
    // writes nothing.
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.Err.starts_with("tallivoranda-cli generate: locked games cannot be kept: "
                                        "Round 3, Game 1 ("
        + names + "); give --unlock-lost to generate anyway and unlock them\n"))
        << refused.Err;
    EXPECT_FALSE(fs::exists(PathOf("out.tvd")));

    // --unlock-lost generates anyway and warns on standard error about the games it unlocked.
    const RunResult unlocked
        = Run({ "generate", PathOf("lost.tvd"), "-o", PathOf("out.tvd"), "--unlock-lost" });
    ASSERT_EQ(unlocked.Status, 0) << unlocked.Err;
    EXPECT_NE(unlocked.Err.find("These locked games cannot be kept"), std::string::npos);
    EXPECT_NE(ReadBytes(PathOf("out.tvd")).find("[Locks]\r\n1\r\n2,"), std::string::npos)
        << "the lock that could be kept stays";
}
// On the bundled example every team plays every Saturday, one round a Saturday: a team's
// blackout on one of them cannot be avoided by any time method, and generate and info say so;
// a closed ground is left for another that is free.
TEST_F(Cli, TheExampleReportsABlackoutNoTimeMethodCanAvoid)
{
    const fs::path example = fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd";
    // The example is read in process only to pick a played date, a home team and the first
    // location.
    LoadSchedule(Data, example.string());
    const Game& played = Data.Games(3, 1);
    int year = 0, month = 0, day = 0;
    DecodeDate(played.Date, year, month, day);
    char date[16];
    // The date as YYYY-MM-DD, the form the blackouts file reads.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    const std::string csv = PathOf("out.csv");
    // Two lines: the home team of round 3's first game, and the first location with the location:
    // prefix, both on that date.
    std::ofstream(csv, std::ios::binary)
        << Data.TeamNameAt(played.HomeTeam) << "," << date
        << "\nlocation:" << Data.LocationNames()[0] << "," << date << "\n";
    // Each time method must still leave the one team conflict, while the closed location is
    // avoided.
    for (const char* method : { "fair", "best" }) {
        SCOPED_TRACE(method);
        const RunResult run = Run({ "generate", example.string(), "-o", PathOf("out.tvd"),
            "--times", method, "--blackouts", csv });
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_NE(run.Out.find("Warning - 1 game is on a date one of their teams cannot play.\n"),
            std::string::npos)
            << run.Out;
        const RunResult info = Run({ "info", PathOf("out.tvd") });
        EXPECT_NE(info.Out.find("Double bookings: 0\nBlackout conflicts: 1\n"
                                "Closed location conflicts: 0\n"),
            std::string::npos)
            << info.Out;
    }
}

// The generate command takes blackout dates from a CSV file and keeps them in the saved
// schedule; a line that does not read, or names no team or location, or one that is both
// without its prefix, is wrong usage naming the line, and nothing is written.
TEST_F(Cli, GenerateTakesBlackoutDatesFromAFile)
{
    const std::string example = (Schedules / "example.tvd").string();
    const std::string tvd = PathOf("out.tvd");
    // Writes text to a file in the temporary folder and returns its path.
    const auto write = [this](const std::string& name, const std::string& text) {
        std::ofstream(PathOf(name), std::ios::binary) << text;
        return PathOf(name);
    };

    // The good file has extra bytes before its first name, CRLF endings, a blank line and spaces
    // around a name, and all of these must be accepted.
    const std::string good = write("good.csv",
        "\xEF\xBB\xBFRed,2004-03-13\r\n\r\nlocation:North Park , 2004-03-06,2004-03-20\r\n");
    const RunResult run = Run({ "generate", example, "-o", tvd, "--blackouts", good });
    ASSERT_EQ(run.Status, 0) << run.Err;
    LoadSchedule(Data, tvd);
    // A line without a to date gives a one-day blackout, and a line with one gives a range.
    ASSERT_EQ(Data.Blackouts.Count(), 2);
    // Rows keep the file's order and refer to the team and the location by key, here the keys of
    // those at index 1.
    EXPECT_EQ(Data.Blackouts[0],
        (BlackoutRow { BlackoutSubject::Team, Data.TeamKeyAt(1), EncodeDate(2004, 3, 13),
            EncodeDate(2004, 3, 13) }));
    EXPECT_EQ(Data.Blackouts[1],
        (BlackoutRow { BlackoutSubject::Location, Data.LocationKeyAt(1), EncodeDate(2004, 3, 6),
            EncodeDate(2004, 3, 20) }));
    // The output is removed so each failing case can check that nothing new was written.
    fs::remove(tvd);

    // A fresh document where Park is both a team and a location, for the case that needs a prefix.
    Data.ResetDocument();
    Data.Games.Clear();
    AddTeams({ "Park", "Hall" });
    AddLocations({ "Park" });
    const std::string shared = PathOf("shared.tvd");
    SaveSchedule(Data, shared);

    struct Case {
        const char* lines;
        std::string message;
        std::string in;
    };
    // Line numbers count blank lines, as in the case whose first line is empty. 2004-02-30 fails
    // as a date that does not exist, and 2004-3-13 fails for its one-digit month.
    const Case cases[] = {
        { "Red\n", "line 1: write name,from or name,from,to", example },
        { "Red,2004-03-13,2004-03-14,x\n", "line 1: write name,from or name,from,to", example },
        { "Red,2004-3-13\n", "line 1: '2004-3-13' is no date as YYYY-MM-DD", example },
        { "Red,2004-02-30\n", "line 1: '2004-02-30' is no date as YYYY-MM-DD", example },
        { "\nRed,2004-03-13,2004-03-12\n", "line 2: the to date comes before the from date",
            example },
        { ",2004-03-13\n", "line 1: the name is empty", example },
        { "Red,2004-03-13\nPurple,2004-03-13\n", "line 2: no team or location is named 'Purple'",
            example },
        { "team:Park,2004-03-13\nPark,2004-03-13\n",
            "line 2: 'Park' is a team and a location: write team:Park or location:Park", shared },
    };
    for (const Case& c : cases) {
        const std::string csv = write("bad.csv", c.lines);
        const RunResult bad = Run({ "generate", c.in, "-o", tvd, "--blackouts", csv });
        // The message names the --blackouts file, then the line and its problem.
        const std::string start = "tallivoranda-cli generate: --blackouts " + csv + " " + c.message;
        EXPECT_EQ(bad.Status, 2) << c.lines;
        EXPECT_TRUE(bad.Err.starts_with(start)) << bad.Err;
        EXPECT_FALSE(fs::exists(tvd)) << c.lines;
    }
}
