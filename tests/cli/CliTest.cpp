#include "commands/DocumentCommands.h"
#include "document/DatePeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/TimeAssignment.h"
#include "storage/ScheduleFile.h"
#include "support/BrokenSchedules.h"
#include "support/DocumentFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const fs::path Schedules = fs::path(TALLIVORANDA_TEST_DATA) / "schedules";

} // namespace

class Cli : public DocumentFixture {
protected:
    Cli()
        : m_folder(fs::temp_directory_path()
            / ("tallivoranda-cli-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(m_folder);
        ClearGames();
    }
    ~Cli() override
    {
        fs::remove_all(m_folder);
        FreeEditPeriod();
        ClearGames();
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // Runs the tool; every argument is quoted for the shell. The shell runs setUp first.
    TRun Run(const std::vector<std::string>& args, const std::string& setUp = {}) const
    {
        std::string command = setUp + std::string("'") + TALLIVORANDA_CLI + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        const std::string err = PathOf("stderr.txt");
        command += " 2>'" + err + "'";
        TRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.Out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = ReadBytes(err);
        return run;
    }

    fs::path m_folder;
};

TEST_F(Cli, GenerateGivesWhatOpenGenerateAndSaveGiveInTheProgram)
{
    const std::string in = (Schedules / "spring-input.tvd").string();
    const TRun run = Run({ "generate", in, "-o", PathOf("cli.tvd"), "--times", "in-order",
        "--rounds", "12", "--days-between", "9", "--skip-byes", "--locations", "home" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    // The same in this process, through the commands the main window runs for Open, Generate
    // and Save.
    TEngineObjects engine;
    OpenScheduleDocument(in);
    RebuildScheduleTable(*engine.TimeSummary);
    TGenerateDialogLogic dialog;
    GenerateScheduleDocument(engine, dialog, [](TGenerateDialogLogic& shown) {
        shown.FormShow();
        shown.cbxTimeTypeChange(ttInOrder);
        // Home games at shared grounds in the same round: double bookings to warn about.
        shown.cbxLocationTypeChange(ltHome);
        shown.chkAutoRoundsClick(false);
        shown.spnRoundsExit("12");
        shown.spnDaysBetweenGamesExit("9");
        shown.btnOKClick();
        return true;
    });
    SaveScheduleDocument(PathOf("program.tvd"));

    EXPECT_EQ(ReadBytes(PathOf("cli.tvd")), ReadBytes(PathOf("program.tvd")));
    EXPECT_EQ(run.Out, User.Recorder.Text());
    EXPECT_EQ(GenerateSettings.Rounds, 12);
    EXPECT_EQ(GenerateSettings.DaysBetweenGames, 6) << "held to the up-down's range";
    EXPECT_FALSE(GenerateSettings.SkipByes) << "the box is disabled with an even number of teams";
    EXPECT_NE(run.Out.find("Warning - "), std::string::npos) << run.Out;
}

// Ticking Skip byes puts the stored number of rounds back in the dialog; the tool applies the
// boxes before the typed rounds, so the rounds hold wherever they stand.
TEST_F(Cli, GenerateOptionsDoNotDependOnTheirOrder)
{
    // Three teams and the bye team, so that Skip byes can be ticked; 3 rounds stored.
    std::string odd = ReadBytes(Schedules / "example.tvd");
    odd.replace(odd.find("Gold\r\n"), 6, "--bye--\r\n");
    std::ofstream(PathOf("odd.tvd"), std::ios::binary) << odd;

    const TRun first = Run({ "generate", PathOf("odd.tvd"), "-o", PathOf("first.tvd"), "--rounds",
        "5", "--skip-byes", "--days-between", "2", "--times", "in-order" });
    const TRun second = Run({ "generate", PathOf("odd.tvd"), "-o", PathOf("second.tvd"),
        "--days-between", "2", "--times", "in-order", "--skip-byes", "--rounds", "5" });
    ASSERT_EQ(first.Status, 0) << first.Err;
    ASSERT_EQ(second.Status, 0) << second.Err;
    EXPECT_EQ(first.Out, second.Out);
    const std::string written = ReadBytes(PathOf("first.tvd"));
    EXPECT_EQ(written, ReadBytes(PathOf("second.tvd")));
    // Rounds 5, not automatic, 2 days between games, Skip byes, time method In order.
    EXPECT_NE(written.find("Spring League\r\n-\r\n5\r\n0\r\n-\r\n-\r\n2\r\n1\r\n3\r\n2\r\n"),
        std::string::npos)
        << written;
    EXPECT_NE(written.find("[Schedule]\r\n5\r\n"), std::string::npos) << "five rounds generated";
}

TEST_F(Cli, TheBundledExampleIsWhatGenerateMakesOfItsDetails)
{
    const fs::path example = fs::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd";
    const TRun run = Run(
        { "generate", (Schedules / "spring-input.tvd").string(), "-o", PathOf("spring.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("Scheduling started...\nOptimising streaks... completed.\n"
                                    "Assigning times... completed.\n"))
        << run.Out;
    EXPECT_EQ(ReadBytes(PathOf("spring.tvd")), ReadBytes(example));

    const TRun info = Run({ "info", example.string() });
    EXPECT_EQ(info.Status, 0);
    EXPECT_EQ(info.Out,
        "Name: Spring League 2027\nTeams: 10\nLocations: 6\nTimes: 2\nPlaying dates: 18\n"
        "Rounds: 18\nGames: 90\nClashes: 0\nDouble bookings: 0\n");
}

TEST_F(Cli, SaveBringsOlderFilesToTheCurrentVersion)
{
    std::string v6 = ReadBytes(Schedules / "example.tvd");
    v6.replace(v6.find("\r\n7\r\n"), 5, "\r\n6\r\n");
    v6.erase(v6.find("\r\n1\r\n[Teams]"), 3);
    std::ofstream(PathOf("v6.tvd"), std::ios::binary) << v6;
    const TRun run = Run({ "save", PathOf("v6.tvd"), "-o", PathOf("v7.tvd") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    std::string expected = ReadBytes(Schedules / "example.tvd");
    expected.at(expected.find("1\r\n[Teams]")) = '0'; // the time method: Manual
    EXPECT_EQ(ReadBytes(PathOf("v7.tvd")), expected);
}

TEST_F(Cli, ExitStatusesAndMessages)
{
    const std::string example = (Schedules / "example.tvd").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    std::ofstream(PathOf("notes.txt")) << "just notes\n";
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
        const TRun run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << c.errStart;
        EXPECT_TRUE(run.Err.starts_with(c.errStart)) << run.Err;
        EXPECT_EQ(run.Out, "") << c.errStart;
    }
    for (const char* command : { "generate", "save", "info", "export", "overview", "summary" }) {
        const TRun help = Run({ command, "--help" });
        EXPECT_EQ(help.Status, 0);
        EXPECT_TRUE(help.Out.starts_with(std::string("Usage: tallivoranda-cli ") + command))
            << help.Out;
    }
}

TEST_F(Cli, ReportCommands)
{
    const std::string example = (Schedules / "example.tvd").string();
    TRun run = Run(
        { "export", example, "-o", PathOf("red.csv"), "--team", "Red", "--sort", "Home Team" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadBytes(PathOf("red.csv")),
        "Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status,\r\n"
        "2,2,Sat,13/03/2004,18:30,North Park,Green,Red,Auto\r\n"
        "1,1,Sat,06/03/2004,17:00,North Park,Red,Gold,Auto\r\n"
        "3,1,Sat,20/03/2004,17:00,North Park,Red,Green,Auto\r\n");

    run = Run({ "export", example, "-o", PathOf("page"), "--format", "html", "--from", "2004-03-13",
        "--to", "13/03/2004" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string page = ReadBytes(PathOf("page"));
    EXPECT_NE(page.find("Gold"), std::string::npos);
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
    const std::size_t stamp = ics.find("DTSTAMP:");
    ASSERT_NE(stamp, std::string::npos);
    ics.erase(stamp, ics.find("\r\n", stamp) + 2 - stamp);
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")) << ics;
    EXPECT_NE(ics.find("BEGIN:VEVENT\r\nUID:r1g1.Spring_20League@tallivoranda\r\n"
                       "DTSTART:20040306T170000\r\nDURATION:PT60M\r\nSUMMARY:Red v Gold\r\n"
                       "LOCATION:North Park\r\n"),
        std::string::npos)
        << ics;
    EXPECT_EQ(ics.find("Blue v"), std::string::npos) << "another team's game";
    run = Run({ "export", example, "-o", PathOf("calendar"), "--format", "ics" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(ReadBytes(PathOf("calendar")).find("DURATION:PT90M"), std::string::npos);

    run = Run({ "overview", example, "--width", "40" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("\nSpring League\n")) << run.Out;
    EXPECT_NE(run.Out.find("Dates / Times\n"), std::string::npos);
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
    damaged.replace(damaged.find("[Table]\r\n2"), 10, "[Table]\r\ntwo");
    std::ofstream(PathOf("damaged.tvd"), std::ios::binary) << damaged;
    std::ofstream(PathOf("out.tvd"), std::ios::binary) << good;

    const std::vector<std::vector<std::string>> commands = {
        { "save", PathOf("damaged.tvd"), "-o", PathOf("out.tvd") },
        { "generate", PathOf("damaged.tvd"), "-o", PathOf("out.tvd") },
        { "export", PathOf("damaged.tvd"), "-o", PathOf("out.csv") },
        { "overview", PathOf("damaged.tvd"), "-o", PathOf("out.rtf") },
    };
    for (const std::vector<std::string>& args : commands) {
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_NE(run.Err.find("[Table] block"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "") << args[0];
    }
    EXPECT_EQ(ReadBytes(PathOf("out.tvd")), good) << "the schedule given as -o is untouched";
    EXPECT_FALSE(fs::exists(PathOf("out.csv")));
    EXPECT_FALSE(fs::exists(PathOf("out.rtf")));
    EXPECT_EQ(ReadBytes(PathOf("damaged.tvd")), damaged);
}

TEST_F(Cli, BrokenFilesGiveTheirMessageAndStatus1)
{
    for (const auto& [name, message] : BrokenSchedules()) {
        const TRun run = Run({ "overview", (BrokenSchedulesFolder / name).string() });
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
    for (const char* name : { "games.csv", "overview.txt" }) {
        std::ofstream(PathOf(name), std::ios::binary) << "last week's " << name;
        const bool csv = std::string(name).ends_with(".csv");
        const TRun run
            = Run({ csv ? "export" : "overview", example, "-o", PathOf(name) }, nearlyFull);
        EXPECT_EQ(run.Status, 1) << name;
        EXPECT_EQ(run.Err, "Cannot write file \"" + PathOf(name) + "\". File too large\n");
        EXPECT_EQ(ReadBytes(PathOf(name)), std::string("last week's ") + name);
        EXPECT_FALSE(fs::exists(PathOf(name) + ".part"));
    }
}

#ifdef TALLIVORANDA_CLI_PRINT
namespace {

// The standard output of a shell command; empty when it fails.
std::string ShellOutput(const std::string& command)
{
    std::string out;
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
    const std::string text = ShellOutput("pdftotext -layout '" + path + "' -");
    std::vector<std::string> pages;
    std::istringstream in(text);
    std::string page;
    while (std::getline(in, page, '\f'))
        pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

} // namespace

TEST_F(Cli, PrintWritesTheScheduleAndTeamSheetsAsPdf)
{
    if (ShellOutput("command -v pdftotext").empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string example = TALLIVORANDA_EXAMPLES "/spring-league.tvd";
    const std::string pdf = PathOf("league.pdf");
    TRun run = Run({ "print", example, "-o", pdf, "--landscape" }, "env -u DISPLAY ");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Spring League 2027"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Away Team"), std::string::npos);
    EXPECT_NE(ShellOutput("pdfinfo '" + pdf + "'").find("842 x 595 pts (A4)"), std::string::npos);

    // Three sheets, each with its team at the top left and paged from 1.
    run = Run({ "print", example, "-o", pdf, "--team-sheets", "--team", "Kingsmere", "--team",
        "Castle Hill", "--team", "Linden Vale", "--paper", "letter", "--page-numbers" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    const char* teams[] = { "Kingsmere", "Castle Hill", "Linden Vale" };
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
    run = Run({ "print", example, "-o", pdf, "--team-sheets", "--team", "Nobody" });
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("no team named 'Nobody'"), std::string::npos) << run.Err;
    run = Run({ "print", example, "-o", PathOf("none") + "/x.pdf" });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(ReadBytes(pdf), before);
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "print", example, "-o", pdf, "--size", "40" },
            std::vector<std::string> { "print", example, "-o", PathOf("x.png") },
            std::vector<std::string> { "print", example, "-o", pdf, "--paper", "A3" },
            std::vector<std::string> {
                "print", example, "-o", pdf, "--team", "A", "--team", "B" } })
        EXPECT_EQ(Run(args).Status, 2) << args.back();
    EXPECT_EQ(ReadBytes(pdf), before);
}
#else
TEST_F(Cli, PrintIsRefusedWithoutQt)
{
    const TRun run
        = Run({ "print", TALLIVORANDA_EXAMPLES "/spring-league.tvd", "-o", PathOf("league.pdf") });
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("print is not available"), std::string::npos) << run.Err;
    EXPECT_FALSE(fs::exists(PathOf("league.pdf")));
}
#endif
