/*
 * Tests the plain-text and rich-text overview report. The `Grid` helper fills a `SummaryGrid`
 * whose row 0 holds the headers and whose column 0 holds the row labels. `GridToText` lays such a
 * grid out in fixed-width lines, splitting long headers, cutting long cells and breaking wide
 * grids into blocks. `BuildOverview` turns the document into `ReportLines` with bold headings,
 * which `WriteOverviewText` and `WriteOverviewRtf` write out. The `OverviewReport` fixture clears
 * the games before and after each test.
 */
#include "reports/Overview.h"
#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "support/DocumentFixture.h"

#include <algorithm>
#include <iterator>
#include <sstream>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::reports;

using Strings = std::vector<std::string>;

namespace {

// A grid with the given headers (column 0 first) and rows of labels and cells.
SummaryGrid Grid(const Strings& headers, const std::vector<Strings>& rows)
{
    // The constructor takes the column count first and then the row count, with one extra row for
    // the headers; `Cell` is likewise indexed column first.
    SummaryGrid grid(static_cast<int>(headers.size()), static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < grid.Columns(); ++c)
        grid.Cell(c, 0) = headers[c];
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Columns(); ++c)
            grid.Cell(c, r) = rows[r - 1][c];
    return grid;
}

} // namespace

TEST(OverviewGrid, LongHeadersTakeTwoLinesAndCellsAreCut)
{
    const SummaryGrid grid = Grid({ "", "North Fields", "Championships1", "Park" },
        { { "Alpha", "1", "22", "12345678901" }, { "All Teams", "1", "22", "333" } });
    // Cells are right-aligned and cut to their first 10 characters, so "12345678901" prints as
    // "1234567890". "North Fields" and "Championships1" are longer than 10 characters: the first
    // splits at its blank onto two lines, while the second has no blank and is cut.
    EXPECT_EQ(GridToText(grid, 84),
        (Strings { "                North Championsh       Park",
            "               Fields                      ",
            "Alpha               1         22 1234567890",
            "All Teams           1         22        333", "" }));
}

TEST(OverviewGrid, HeaderSplitting)
{
    struct Case {
        const char* Header;
        const char* First;
        const char* Second;
    };
    // Each case gives the expected first and second header line. A null `Second` means the header
    // fits on one line, so the data row follows straight after it.
    const Case cases[] = {
        { "Ten Chars!", "Ten Chars!", nullptr }, // 10 characters: no split, one line
        { "ABCDEFGHIJ KLM", "ABCDEFGHIJ", "KLM" }, // the blank is the 11th character
        { "ABCDEFGHIJK LM", "ABCDEFGHIJ", nullptr }, // the blank comes too late: cut
        { "  Big Old Stadium ", "Big", "Old Stadiu" }, // trimmed first
        { "Überlandstraße Süd", "Überlandst", nullptr }, // characters, not bytes
    };
    for (const Case& c : cases) {
        // The only row label is "A", so the label column is one character wide and the header line
        // is two blanks plus the header right-aligned in 11.
        const Strings lines = GridToText(Grid({ "", c.Header }, { { "A", "1" } }), 84);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "  " + PadLeft(c.First, 11)) << c.Header;
        // With a second header line, the row "A" moves to `lines[2]`, which the `ASSERT_GE` above
        // guarantees exists.
        if (c.Second)
            EXPECT_EQ(lines[1], "  " + PadLeft(c.Second, 11)) << c.Header;
        else
            EXPECT_EQ(lines[1], "A" + PadLeft("1", 12)) << c.Header;
    }
}

TEST(OverviewGrid, ColumnsThatDoNotFitGoIntoBlocks)
{
    const SummaryGrid grid = Grid({ "", "c1", "c2", "c3", "c4", "c5" },
        { { "Alpha", "1", "2", "3", "4", "5" }, { "All Teams", "6", "7", "8", "9", "10" } });
    // (30 - 9 + 1) div 11 = 2 columns a block.
    EXPECT_EQ(GridToText(grid, 30),
        (Strings { "                   c1         c2", "Alpha               1          2",
            "All Teams           6          7", "", "                   c3         c4",
            "Alpha               3          4", "All Teams           8          9", "",
            "                   c5", "Alpha               5", "All Teams          10", "" }));
    // Too narrow for one column: still one a block.
    EXPECT_EQ(GridToText(grid, 5).size(), 5u * 4u);
}

// The printable width is 4861 - 372 = 4489 dots, which is 7 whole inches at 600 dots per inch. At
// 12 characters an inch that gives 84. In landscape the width covers 10 whole inches, giving 120.
TEST(OverviewPage, CharactersPerLineFollowTheWholeInches)
{
    // A4 at 600 dots per inch, printable area 100 dots inside the paper.
    const PageRect portrait = OverviewPageRect(4961, 7016, 600, 600, 100, 100);
    EXPECT_EQ(portrait.Left, 372);
    EXPECT_EQ(portrait.Top, 372);
    EXPECT_EQ(portrait.Right, 4861);
    EXPECT_EQ(portrait.Bottom, 6444);
    EXPECT_EQ(OverviewCharsPerLine(portrait, 600), 84);
    EXPECT_EQ(OverviewCharsPerLine(OverviewPageRect(7016, 4961, 600, 600, 100, 100), 600), 120);
    // An empty rectangle with a zero resolution falls back to the default width instead of
    // dividing by zero.
    EXPECT_EQ(OverviewCharsPerLine(PageRect {}, 0), DefaultCharsPerLine);
}

TEST(OverviewFile, RichTextEscapesAndKeepsTheHeadingsBold)
{
    // The first line is a bold heading holding multi-byte UTF-8, braces and a backslash; the third
    // line holds a tab.
    const ReportLines lines { { "Caf\xC3\xA9 {1} \\ \xF0\x9F\x98\x80", true }, { "", false },
        { " 1. A\tB", false } };
    std::ostringstream rtf;
    WriteOverviewRtf(rtf, lines);
    const std::string text = rtf.str();
    EXPECT_NE(
        text.find("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}"), std::string::npos);
    EXPECT_NE(text.find("\\fs20\r\n"
                        "\\b Caf\\u233? \\{1\\} \\\\ \\u-10179?\\u-8704?\\b0\\par\r\n"
                        "\\par\r\n"
                        " 1. A\\tab B\\par\r\n"
                        "}\r\n"),
        std::string::npos)
        << text;

    std::ostringstream plain;
    WriteOverviewText(plain, lines);
    // The plain text keeps the UTF-8 bytes unchanged and ends every line, including the empty one,
    // with CRLF.
    EXPECT_EQ(plain.str(), "Caf\xC3\xA9 {1} \\ \xF0\x9F\x98\x80\r\n\r\n 1. A\tB\r\n");
}

class OverviewReport : public DocumentFixture {
protected:
    OverviewReport() { Data.Games.Clear(); }
    ~OverviewReport() override
    {
        // Frees the edit period a test may have left open and clears the games it added.
        Data.Periods().FreeEditPeriod();
        Data.Games.Clear();
    }
};

TEST_F(OverviewReport, WholeReport)
{
    Data.ScheduleName = "Spring League";
    AddTeams({ "Ann", "Bob" });
    AddLocations({ "Park" });
    AddTimes({ "17:00" });
    AddPreference(1, 1);
    // A one-week period with a single time slot feeds the "Dates / Times" grid.
    Data.Periods().CreateEditPeriod();
    CalendarPeriod& p = *Data.Periods().EditPeriod();
    p.FromDate = EncodeDate(2004, 3, 6);
    p.ToDate = EncodeDate(2004, 3, 13);
    p.SetTimeCount(1);
    p.Times(1) = EncodeTime(17, 0, 0, 0);
    // Day 7 is the Saturday column, so the 17:00 row shows 1 under "Sat" and dots everywhere else.
    p.GameCounts(7, 1) = 1;
    p.GameDays.Include(7);
    Data.AppendEditPeriod();

    Data.Games.TeamCount = 2;
    Data.Games.GamesPerRound = 1;
    Data.Games.RoundCount = 2;
    // Round 2 swaps home and away, so each team has one home game and one away game.
    GameStore::InitGame(Data.Games(1, 1), 1, 2);
    Data.Games(1, 1).Date = EncodeDate(2004, 3, 6);
    Data.Games(1, 1).Time = EncodeTime(17, 0, 0, 0);
    Data.Games(1, 1).Location = 1;
    GameStore::InitGame(Data.Games(2, 1), 2, 1);
    Data.Games(2, 1).Date = EncodeDate(2004, 3, 13);
    Data.Games(2, 1).Time = EncodeTime(17, 0, 0, 0);
    // The second game has no location: Park counts one game for all teams, yet each team still
    // shows 1 there.
    Data.Games(2, 1).Location = -1;
    GamesToTable(Data);
    // These settings come back in the "Options" section: Rounds 2, Auto No, Home, In order, Skip
    // byes No, and 0 days between games.
    Data.Games.GenerateSettings
        = { false, 2, false, LocationAssignment::Home, TimeAssignment::InOrder, 0 };

    VenueAssigner locations { Data };
    TimeAssigner times { Data };
    const ReportLines report = BuildOverview(Data, locations, times);
    std::ostringstream text;
    WriteOverviewText(text, report);
    const Strings expected {
        "",
        "Spring League",
        "",
        "Teams",
        " 1. Ann",
        " 2. Bob",
        "",
        "",
        "Locations",
        " 1. Park",
        "",
        "",
        "Team   Location",
        "Ann    Park",
        "",
        "",
        "Times",
        " 1. 17:00",
        "",
        "",
        "Dates / Times",
        "        From 06 Mar 2004 to 13 Mar 2004",
        "         Sun Mon Tue Wed Thu Fri Sat ",
        "Any Time   .   .   .   .   .   .   .",
        "   17:00   .   .   .   .   .   .   1",
        "",
        "",
        "Options",
        "Rounds:             2",
        "Auto:               No",
        "Locations:          Home",
        "Times:              In order",
        "Skip byes:          No",
        "Days between games: 0",
        "",
        "",
        "Schedule Summary",
        "                 Home       Away      Games    Clashes    Streaks    Longest",
        "Ann                 1          1          2          0          0          0",
        "Bob                 1          1          2          0          0          0",
        "All teams           2          2          4          0          0          0",
        "",
        "",
        "Location Summary",
        "                 Park",
        "Ann                 1",
        "Bob                 1",
        "All Teams           1",
        "",
        "",
        "Time Summary",
        "                17:00   Any Time",
        "Ann                 2          0",
        "Bob                 2          0",
        "All Teams           2          0",
        "",
    };
    std::string file;
    // Joining every expected line with CRLF makes the final empty entry produce the trailing blank
    // line.
    for (const std::string& line : expected)
        file += line + "\r\n";
    EXPECT_EQ(text.str(), file);

    Strings bold;
    // Only headings carry `Bold`, and the preference table's "Team   Location" header line counts
    // as one.
    for (const ReportLine& line : report)
        if (line.Bold)
            bold.push_back(line.Text);
    EXPECT_EQ(bold,
        (Strings { "Spring League", "Teams", "Locations", "Team   Location", "Times",
            "Dates / Times", "Options", "Schedule Summary", "Location Summary", "Time Summary" }));
}

// The overview lists the playing times as the grid and the time summary show them.
TEST_F(OverviewReport, TimesAreShownInTheGridsTimeFormat)
{
    AddTeams({ "Ann", "Bob" });
    AddTimes({ "17:00", "6:30pm" });
    // "6:30pm" leads `SetTimeFormat` to a 12-hour format, so "17:00" must print as 05:00pm.
    SetTimeFormat(Data);
    VenueAssigner locations { Data };
    TimeAssigner times { Data };
    const ReportLines report = BuildOverview(Data, locations, times);
    Strings text;
    for (const ReportLine& line : report)
        text.push_back(line.Text);
    // The two entries of the times list are the lines right after the "Times" heading, hence the
    // distance check of 3.
    const auto heading = std::find(text.begin(), text.end(), "Times");
    ASSERT_GE(std::distance(heading, text.end()), 3);
    EXPECT_EQ(Strings(heading + 1, heading + 3), (Strings { " 1. 05:00pm", " 2. 06:30pm" }));
    const auto summary = std::find(text.begin(), text.end(), "Time Summary");
    ASSERT_NE(summary, text.end());
    // `summary[1]` is the column-header row of the time summary, where both times appear side by
    // side in the same format.
    EXPECT_NE(summary[1].find("05:00pm    06:30pm"), std::string::npos) << summary[1];
}
