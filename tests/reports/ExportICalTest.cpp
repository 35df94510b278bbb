/*
 * Tests the iCalendar export. ICalExport writes one event for each dated game of the report
 * fixture, taking the rows in the grid's current order and filter. ICalText escapes text values
 * and FoldICalLine splits long lines into continuation lines. The helper Ics writes to a string
 * with a chosen event length; the other tests check the exact output, the escaping and folding,
 * the duration range, and a read-back through an external calendar parser.
 */
#include "reports/ExportICal.h"
#include "document/ScheduleFilter.h"
#include "engine/ScheduleTable.h"
#include "reports/ReportFixture.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::reports;

namespace fs = std::filesystem;

class ExportICal : public ReportFixture {
protected:
    ExportICal() { Data.ScheduleName = "Spring League"; }

    // Sets the event length before Write, since every timed event takes its DURATION from it.
    std::string Ics(int minutes = ICalExport::DefaultDurationMinutes)
    {
        ICalExport exporter(Data);
        exporter.DurationMinutes = minutes;
        std::ostringstream out;
        exporter.Write(out);
        return out.str();
    }

    // Alpha, the first team.
    void RenameAlpha(const std::string& name) { Data.SetTeamName(0, name); }

    // A team name of the field's full 40 characters, and a schedule name long enough to fold.
    static constexpr const char* Awkward = "Ærø Ølstue; Sønderborg, \"Vikings\" \\ U18";
    static constexpr const char* LongName
        = "Sønderjylland Ungdomsliga, Piger U18; Forår 2004 \\ Pulje 1 (Ærø, Als & Fyn)";
};

// Byes, the deleted game, the game without teams and the undated games are left out; the game
// without a time is an all-day event; the game whose home team has no location has none.
TEST_F(ExportICal, EventsOfTheDatedGames)
{
    // Lines end in CRLF and commas in text are escaped as "\,". Timed games last the default
    // PT90M, and the game without a time is a date-only event lasting P1D. Only the cancelled game
    // carries a STATUS line.
    EXPECT_EQ(Ics(),
        "BEGIN:VCALENDAR\r\n"
        "VERSION:2.0\r\n"
        "PRODID:-//Tallivoranda//Tallivoranda//EN\r\n"
        "CALSCALE:GREGORIAN\r\n"
        "METHOD:PUBLISH\r\n"
        "X-WR-CALNAME:Spring League\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:r1g1.Spring_20League@tallivoranda\r\n"
        "DTSTAMP:20261211T153000Z\r\n"
        "DTSTART:20040302T170000\r\n"
        "DURATION:PT90M\r\n"
        "SUMMARY:Beta v Alpha\r\n"
        "LOCATION:Park\r\n"
        "DESCRIPTION:Round 1\\, game 1 of Spring League\r\n"
        "STATUS:CANCELLED\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:r2g1.Spring_20League@tallivoranda\r\n"
        "DTSTAMP:20261211T153000Z\r\n"
        "DTSTART:20040304T180000\r\n"
        "DURATION:PT90M\r\n"
        "SUMMARY:Alpha v Beta\r\n"
        "LOCATION:North Field\r\n"
        "DESCRIPTION:Round 2\\, game 1 of Spring League\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:r3g1.Spring_20League@tallivoranda\r\n"
        "DTSTAMP:20261211T153000Z\r\n"
        "DTSTART:20040301T170000\r\n"
        "DURATION:PT90M\r\n"
        "SUMMARY:Alpha v Gamma\r\n"
        "LOCATION:Park\r\n"
        "DESCRIPTION:Round 3\\, game 1 of Spring League\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:r4g1.Spring_20League@tallivoranda\r\n"
        "DTSTAMP:20261211T153000Z\r\n"
        "DTSTART;VALUE=DATE:20040305\r\n"
        "DURATION:P1D\r\n"
        "SUMMARY:Gamma v Alpha\r\n"
        "DESCRIPTION:Round 4\\, game 1 of Spring League\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:r5g2.Spring_20League@tallivoranda\r\n"
        "DTSTAMP:20261211T153000Z\r\n"
        "DTSTART:20040303T190000\r\n"
        "DURATION:PT90M\r\n"
        "SUMMARY:Beta v Gamma\r\n"
        "DESCRIPTION:Round 5\\, game 2 of Spring League\r\n"
        "END:VEVENT\r\n"
        "END:VCALENDAR\r\n");
}

TEST_F(ExportICal, FollowsTheGridsOrderAndFilter)
{
    // Ordering by date and filtering on Gamma keeps r3, r4 and r5, and their DTSTART values in the
    // first test put r3 first, then r5, then r4.
    Data.Schedule.SetOrderBy("Date");
    ScheduleFilter filter(Data);
    FilterSetting team;
    team.TeamText = "Gamma";
    filter.Apply(team, true);
    const std::string ics = Ics();
    const auto r3 = ics.find("UID:r3g1."), r5 = ics.find("UID:r5g2."), r4 = ics.find("UID:r4g1.");
    EXPECT_TRUE(r3 < r5 && r5 < r4) << ics;
    EXPECT_EQ(ics.find("UID:r1g1."), std::string::npos);
    EXPECT_EQ(ics.find("UID:r2g1."), std::string::npos);
}

TEST_F(ExportICal, TextIsEscapedAndLinesFoldedWithoutSplittingCharacters)
{
    // Backslash, semicolon and comma are escaped with a backslash, CRLF and LF both become "\n",
    // and the control character is dropped.
    EXPECT_EQ(ICalText("a\\b;c,d\r\ne\nf\x01g"), "a\\\\b\\;c\\,d\\ne\\nfg");

    // 74 ASCII octets then "ø" (2 octets): the character moves whole to the next line.
    const std::string line = std::string(74, 'x') + "\xC3\xB8" + std::string(80, 'y');
    const std::vector<std::string> folded = FoldICalLine(line);
    // 74 octets plus the 2-octet character would be 76, over the 75-octet limit. The second line
    // is then a space, 2 octets and 72 y's (75), which leaves 80 - 72 = 8 y's for the third.
    ASSERT_EQ(folded.size(), 3u);
    EXPECT_EQ(folded[0], std::string(74, 'x'));
    EXPECT_EQ(folded[1], " \xC3\xB8" + std::string(72, 'y'));
    EXPECT_EQ(folded[2], " " + std::string(8, 'y'));
    // A line of exactly 75 octets is not folded.
    EXPECT_EQ(
        FoldICalLine(std::string(75, 'z')), std::vector<std::string> { std::string(75, 'z') });

    RenameAlpha(Awkward);
    Data.ScheduleName = LongName;
    GamesToTable(Data);
    std::istringstream lines(Ics());
    // getline strips the LF, so each physical line must still end in CR, and at most 75 octets may
    // come before it.
    for (std::string physical; std::getline(lines, physical);) {
        ASSERT_TRUE(physical.ends_with('\r')) << physical;
        EXPECT_LE(physical.size() - 1, 75u) << physical;
    }
}

TEST_F(ExportICal, ADurationOutsideOneMinuteToADayIsRefused)
{
    // Zero and one past the maximum throw RangeError; the maximum itself is written as a whole
    // day.
    EXPECT_THROW(Ics(0), RangeError);
    EXPECT_THROW(Ics(ICalExport::MaxDurationMinutes + 1), RangeError);
    EXPECT_NE(Ics(ICalExport::MaxDurationMinutes).find("DURATION:P1D"), std::string::npos);
}

// Calendar programs must read back what the organiser sees in the grid, however awkward the
// names. Checked with Python's icalendar module (Debian's python3-icalendar).
TEST_F(ExportICal, ACalendarParserReadsTheEventsBack)
{
    const std::string awkward = Awkward;
    RenameAlpha(awkward);
    Data.ScheduleName = LongName;
    GamesToTable(Data);
    ScheduleFilter filter(Data);
    FilterSetting team;
    team.TeamText = awkward;
    // The filter on the awkward team drops r5 (Beta v Gamma), so four events are expected.
    filter.Apply(team, true);

    const TempFolder folder("tallivoranda-ical");
    const fs::path ics = folder.PathOf("games.ics");
    ICalExport exporter(Data);
    exporter.DurationMinutes = 60;
    exporter.ExportICS(ics.string());

    // Debian's module sits beside the system's interpreter, which need not be first on PATH.
    const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string command = python + " '" + TALLIVORANDA_TEST_DATA + "/ical/read-back.py' '"
        + ics.string() + "' 2>&1";
    std::string out;
    // Reads the parser's combined output until end of file, then decodes the exit status from
    // pclose.
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // 127 is the shell's code for a command it cannot run; the skip message takes 3 to mean the
    // module is missing.
    if (exitCode == 3 || exitCode == 127)
        GTEST_SKIP() << "python3 with the icalendar module is missing (Debian: python3-icalendar)";
    ASSERT_EQ(exitCode, 0) << out;

    const std::string name = LongName;
    const std::string uid
        = ".S_C3_B8nderjylland_20Ungdomsliga_2C_20Piger_20U18_3B_20For_C3_A5r_202004_20_5C_20Pulje_"
          "201_20_28_C3_86r_C3_B8_2C_20Als_20_26_20Fyn_29@tallivoranda|2026-12-11T15:30:00+00:00|";
    // Builds one expected output line: the UID, then the start, duration, summary, location and
    // status fields joined by "|", then the unescaped description.
    const auto event = [&](const std::string& roundGame, const std::string& rest,
                           const std::string& description) {
        return roundGame + uid + rest + "|" + description + " of " + name + "\n";
    };
    EXPECT_EQ(out,
        "calendar " + name + " 2.0 -//Tallivoranda//Tallivoranda//EN\n"
            + event("r1g1", "2004-03-02T17:00:00|1:00:00|Beta v " + awkward + "|Park|CANCELLED",
                "Round 1, game 1")
            + event("r2g1", "2004-03-04T18:00:00|1:00:00|" + awkward + " v Beta|North Field|",
                "Round 2, game 1")
            + event("r3g1", "2004-03-01T17:00:00|1:00:00|" + awkward + " v Gamma|Park|",
                "Round 3, game 1")
            + event(
                "r4g1", "2004-03-05|1 day, 0:00:00|Gamma v " + awkward + "||", "Round 4, game 1"));
}
