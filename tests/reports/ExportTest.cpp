/*
 * Tests the text and HTML exports, which both write from the schedule table and so follow its
 * visible columns, labels, order and filter. The fixture stores four games over two rounds but
 * sets RoundCount to 1, so only round 1 appears until a test raises it. The Text and Html helpers
 * fill the table only when it is empty, so a table a test has ordered or filtered is used as it
 * stands. Later tests hand files to an external CSV reader and check the optional guard against
 * spreadsheet formulas.
 */
#include "document/GameStore.h"
#include "document/ScheduleFilter.h"
#include "engine/ScheduleTable.h"
#include "reports/ExportHTML.h"
#include "reports/ExportText.h"
#include "support/DocumentFixture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::reports;

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Four teams, two locations, and the store written into the schedule table. Round 1 is the
// games of the worked example; round 2 adds two more a week later.
class Export : public DocumentFixture {
protected:
    Export()
    {
        Data.Games.Clear();
        AddTeams({ "Red", "Gold", "Blue", "Green" });
        AddLocations({ "North Park", "South Park" });
        // Round 2's games are set too, but stay out of the exports until a test raises RoundCount
        // to 2.
        Data.Games.TeamCount = 4;
        Data.Games.GamesPerRound = 2;
        Data.Games.RoundCount = 1;
        SetGame(1, 1, 1, 2, Saturday, 17, 1);
        SetGame(1, 2, 3, 4, Saturday, 18.5, 2, GameStatus::Manual);
        SetGame(2, 1, 2, 3, Saturday + 7, 17, 2);
        SetGame(2, 2, 4, 1, Saturday + 7, 18.5, 1);
    }
    // Clears the store again so the games set here do not carry over into the shared document.
    ~Export() override { Data.Games.Clear(); }

    void SetGame(int round, int game, int home, int away, DateTime date, double hour, int location,
        GameStatus status = GameStatus::Auto)
    {
        // Writes the game's teams, then its date, time, location and status.
        GameStore::InitGame(Data.Games(round, game), home, away);
        Data.Games.SetDate(round, game, date);
        // Times are stored as a fraction of a day, so 18.5 / 24 reads back as 18:30.
        Data.Games.SetTime(round, game, hour / 24);
        Data.Games.SetLocation(round, game, location);
        Data.Games.SetStatus(round, game, status);
    }

    std::string Text(char separator)
    {
        GamesToTableIfNeeded();
        std::ostringstream out;
        TextExport(Data).Write(out, separator);
        return out.str();
    }
    std::string Html()
    {
        GamesToTableIfNeeded();
        std::ostringstream out;
        HtmlExport(Data).Write(out);
        return out.str();
    }
    void GamesToTableIfNeeded()
    {
        // Filling only an empty table keeps a table a test has already built, ordered or filtered.
        if (Data.Schedule.Count() == 0)
            GamesToTable(Data);
    }

    // Every round 1 game falls on this day, and round 2 is set seven days later.
    const DateTime Saturday = EncodeDate(2004, 3, 6);
};

TEST_F(Export, CsvOfTheWorkedExample)
{
    // The header comes from the column labels, dates are written day/month/year, and statuses by
    // their full names.
    EXPECT_EQ(Text(','),
        "Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status\r\n"
        "1,1,Sat,06/03/2004,17:00,North Park,Red,Gold,Auto\r\n"
        "1,2,Sat,06/03/2004,18:30,South Park,Blue,Green,Manual\r\n");
}

TEST_F(Export, HtmlOfTheWorkedExample)
{
    Data.Games.SetStatus(1, 2, GameStatus::Cancelled);
    Data.ScheduleName = "Spring League";
    // The Auto game's status cell is a non-breaking space, while the cancelled game shows as
    // "*Cancelled*". Page dates use a day, month-name, year form.
    EXPECT_EQ(Html(),
        "<html>\r\n<body bgcolor=white>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
        "<title>Spring League</title>\r\n"
        "</head>\r\n<h1>\r\n<hr>\r\n<center>Spring League</center>\r\n<hr>\r\n</h1>\r\n"
        "<table border>\r\n"
        "<tr><th><b>Round<th><b>Game<th><b>Day<th><b>Date<th><b>Time<th><b>Location"
        "<th><b>Home Team<th><b>Away Team<th><b>Status</tr>\r\n"
        "<tr><td>1<td>1<td>Sat<td>06 Mar 2004<td>17:00<td>North Park<td>Red<td>Gold"
        "<td>&nbsp</tr>\r\n"
        "<tr><td>1<td>2<td>Sat<td>06 Mar 2004<td>18:30<td>South Park<td>Blue<td>Green"
        "<td>*Cancelled*</tr>\r\n"
        "</table>\r\n<br>\r\n<hr>\r\n</body>\r\n</html>\r\n");
}

TEST_F(Export, HiddenColumnsAndChangedLabels)
{
    Data.ScheduleColumnOf(ScheduleField::Status).Visible = false;
    Data.ScheduleColumnOf(ScheduleField::Day).Visible = false;
    Data.ScheduleColumnOf(ScheduleField::Time).Visible = false;
    Data.ScheduleColumnOf(ScheduleField::Location).Visible = false;
    Data.ScheduleColumnOf(ScheduleField::RoundNo).Label = " Rnd ";
    // The text export trims the label " Rnd " to "Rnd" and leaves out the four hidden columns.
    EXPECT_EQ(Text('\t'),
        "Rnd\tGame\tDate\tHome Team\tAway Team\r\n"
        "1\t1\t06/03/2004\tRed\tGold\r\n"
        "1\t2\t06/03/2004\tBlue\tGreen\r\n");
    // The page keeps the label as it stands and leaves the status column out.
    const std::string html = Html();
    EXPECT_NE(html.find("<tr><th><b> Rnd <th><b>Game<th><b>Date<th><b>Home Team"
                        "<th><b>Away Team</tr>\r\n"),
        std::string::npos);
    EXPECT_NE(
        html.find("<tr><td>1<td>1<td>06 Mar 2004<td>Red<td>Gold</tr>\r\n"), std::string::npos);
}

// A reader that names the fields by the header (a spreadsheet, Python's csv.DictReader) must
// find one name for every field of every line and no nameless field at the end.
TEST_F(Export, TheHeaderHasAsManyFieldsAsEveryLine)
{
    using enum ScheduleField;
    struct Case {
        const char* name;
        std::vector<ScheduleField> hidden;
        char separator;
        std::size_t fields;
    };
    // Each case lists the hidden columns, the separator and the number of fields every line must
    // have.
    const std::vector<Case> cases = {
        { "every column", {}, ',', 9 },
        { "status hidden", { Status }, '\t', 8 },
        { "only the status", { RoundNo, GameNo, Day, Date, Time, Location, HomeTeam, AwayTeam },
            ',', 1 },
        { "only the round", { GameNo, Day, Date, Time, Location, HomeTeam, AwayTeam, Status }, '\t',
            1 },
    };
    for (const Case& c : cases) {
        // All columns are shown again first, so each case hides only its own.
        for (ScheduleColumn& column : Data.ScheduleColumns)
            column.Visible = true;
        for (const ScheduleField field : c.hidden)
            Data.ScheduleColumnOf(field).Visible = false;
        std::istringstream lines(Text(c.separator));
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            // getline strips the LF, so the CR left at the end shows the line ended in CRLF.
            ASSERT_TRUE(line.ends_with('\r')) << c.name;
            line.pop_back();
            // The fixture's names contain no separator, so one more than the separators in a line
            // gives its number of fields.
            EXPECT_EQ(
                static_cast<std::size_t>(std::count(line.begin(), line.end(), c.separator)) + 1,
                c.fields)
                << c.name << ": " << line;
        }
        // The header plus round 1's two games.
        EXPECT_EQ(count, 3) << c.name;
    }
}

TEST_F(Export, BlankDateDeletedAndClashingGames)
{
    Data.Games.SetDate(1, 1, 0);
    Data.Games.SetStatus(1, 2, GameStatus::Deleted);
    Data.Games.RoundCount = 2;
    Data.Games.SetStatus(2, 1, GameStatus::Manual);
    Data.Games.SetHomeClash(2, 1, true); // the status column reads "!M"
    // The undated game leaves Day and Date empty. The deleted game still appears in the text with
    // status Deleted, and the clashing Manual game is written as "Manual".
    EXPECT_EQ(Text(','),
        "Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status\r\n"
        "1,1,,,17:00,North Park,Red,Gold,Auto\r\n"
        "1,2,Sat,06/03/2004,18:30,South Park,Blue,Green,Deleted\r\n"
        "2,1,Sat,13/03/2004,17:00,South Park,Gold,Blue,Manual\r\n"
        "2,2,Sat,13/03/2004,18:30,North Park,Green,Red,Auto\r\n");
    const std::string html = Html();
    EXPECT_NE(html.find("<tr><td>1<td>1<td>&nbsp<td>&nbsp<td>17:00"), std::string::npos);
    EXPECT_EQ(html.find("<td>Blue<td>Green"), std::string::npos) << "deleted games are left out";
    // In the page the clashing Manual game's status shows as a blank cell, and the deleted game is
    // left out.
    EXPECT_NE(html.find("<td>Gold<td>Blue<td>&nbsp</tr>"), std::string::npos);
}

TEST_F(Export, FollowsTheGridsOrderAndFilterAndKeepsTheCurrentRow)
{
    Data.Games.RoundCount = 2;
    GamesToTable(Data);
    ScheduleView& table = Data.Schedule;
    // Sorting by home team puts Green before Red, and the Red filter keeps only games 1.1 and 2.2.
    table.SetOrderBy("HomeTeam");
    ScheduleFilter filter(Data);
    FilterSetting team;
    team.TeamText = "Red";
    filter.Apply(team, true);
    table.SetCurrent(1);

    EXPECT_EQ(Text(','),
        "Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status\r\n"
        "2,2,Sat,13/03/2004,18:30,North Park,Green,Red,Auto\r\n"
        "1,1,Sat,06/03/2004,17:00,North Park,Red,Gold,Auto\r\n");
    // Each export walks the table but returns the current row to where it was.
    EXPECT_EQ(table.Current(), 1);
    const std::string html = Html();
    EXPECT_LT(html.find("<td>Green<td>Red"), html.find("<td>Red<td>Gold"));
    EXPECT_EQ(html.find("<td>Blue"), std::string::npos);
    EXPECT_EQ(table.Current(), 1);
}

TEST_F(Export, AFileThatCannotBeWrittenFailsAfterTheRowIsRestored)
{
    GamesToTable(Data);
    Data.Schedule.SetCurrent(1);
    // The parent folder does not exist, so ExportCSV cannot create the file.
    const fs::path path = fs::temp_directory_path() / "no-such-folder-7f3a" / "out.csv";
    EXPECT_THROW(TextExport(Data).ExportCSV(path.string()), Error);
    EXPECT_EQ(Data.Schedule.Current(), 1);
}

// A browser takes the encoding from a declaration within the page's first 1024 bytes; without
// one, names such as "Ærø" show as the machine's legacy encoding reads their bytes.
TEST_F(Export, TheHtmlPageDeclaresUtf8BeforeAnyName)
{
    std::string name;
    // Each "Ærø " is 6 bytes, so the name runs to 1800 bytes, and a declaration placed after the
    // title would fall past byte 1024.
    for (int i = 0; i < 300; ++i)
        name += "Ærø ";
    Data.ScheduleName = name;
    const std::string html = Html();
    const std::size_t charset = html.find("<meta charset=\"utf-8\">\r\n");
    ASSERT_NE(charset, std::string::npos) << html.substr(0, 200);
    EXPECT_LT(charset, html.find("<title>"));
    EXPECT_LT(charset, 1024u);
    EXPECT_LT(charset, html.find("</head>"));
    EXPECT_GT(charset, html.find("<head>"));
}

TEST_F(Export, HtmlSpecialCharactersBecomeEntities)
{
    Data.SetTeamName(0, "<b>Tom & \"Jerry\"</b>");
    Data.ScheduleName = "Cats & Dogs";
    const std::string html = Html();
    // Ampersand, angle brackets and double quotes become entities in the title, the heading and
    // the cells.
    EXPECT_NE(html.find("<title>Cats &amp; Dogs</title>"), std::string::npos);
    EXPECT_NE(html.find("<center>Cats &amp; Dogs</center>"), std::string::npos);
    EXPECT_NE(
        html.find("<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;<td>Gold"), std::string::npos);
}

// Another program reading the file must see every name whole, however awkward.
TEST_F(Export, AwkwardNamesSurviveAStandardCsvReader)
{
    const Strings names = { "Red, White & Blue", "The \"Bees\"", "Ærø Ølstue", "Green" };
    for (std::size_t row = 0; row < names.size(); ++row)
        Data.SetTeamName(static_cast<int>(row), names[row]);
    Data.ScheduleColumnOf(ScheduleField::AwayTeam).Label = "Away, Team";

    const TempFolder folder("tallivoranda-export");
    const fs::path csv = folder.PathOf("schedule.csv");
    const fs::path fields = folder.PathOf("fields.txt");
    const fs::path script = folder.PathOf("read.py");
    GamesToTable(Data);
    TextExport(Data).ExportCSV(csv.string());
    // The script writes each parsed row as one line with the fields joined by the 0x1F unit
    // separator, a character no name here contains.
    std::ofstream(script) << "import csv, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    rows = list(csv.reader(f))\n"
                             "with open(sys.argv[2], 'w', encoding='utf-8', newline='') as f:\n"
                             "    for row in rows:\n"
                             "        f.write('\\x1f'.join(row) + '\\n')\n";
    const std::string command = "python3 \"" + script.string() + "\" \"" + csv.string() + "\" \""
        + fields.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<Strings> rows;
    std::ifstream in(fields, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        Strings row;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\x1f');)
            row.push_back(field);
        // getline drops a final empty field, so a trailing separator adds it back.
        if (!line.empty() && line.back() == '\x1f')
            row.emplace_back();
        rows.push_back(row);
    }

    const std::vector<Strings> expected = {
        { "Round", "Game", "Day", "Date", "Time", "Location", "Home Team", "Away, Team", "Status" },
        { "1", "1", "Sat", "06/03/2004", "17:00", "North Park", names[0], names[1], "Auto" },
        { "1", "2", "Sat", "06/03/2004", "18:30", "South Park", names[2], names[3], "Manual" },
    };
    // Each name must come back whole: the comma in the first name and the label, the quotes in the
    // second, and the non-ASCII letters.
    EXPECT_EQ(rows, expected);
}

TEST_F(Export, TheFormulaGuardQuotesCellsThatSpreadsheetsWouldCalculate)
{
    const Strings names = { "=HYPERLINK(\"x\",\"Red\")", "+Gold", " -Blue", "@Green" };
    for (std::size_t row = 0; row < names.size(); ++row)
        Data.SetTeamName(static_cast<int>(row), names[row]);
    Data.ScheduleColumnOf(ScheduleField::RoundNo).Label = "=Round";
    GamesToTable(Data);

    // Off: exactly the file the exporter has always written.
    EXPECT_EQ(Text(','),
        "=Round,Game,Day,Date,Time,Location,Home Team,Away Team,Status\r\n"
        "1,1,Sat,06/03/2004,17:00,North Park,\"=HYPERLINK(\"\"x\"\",\"\"Red\"\")\",+Gold,Auto\r\n"
        "1,2,Sat,06/03/2004,18:30,South Park,-Blue,@Green,Manual\r\n");

    TextExport guarded(Data);
    guarded.GuardFormulas = true;
    std::ostringstream tsv;
    guarded.Write(tsv, '\t');
    // With the guard on, an apostrophe is put in front of each cell starting with =, + , - or @,
    // including the trimmed "-Blue" and the header label. In the quoted field it goes inside the
    // quotes.
    EXPECT_EQ(tsv.str(),
        "'=Round\tGame\tDay\tDate\tTime\tLocation\tHome Team\tAway Team\tStatus\r\n"
        "1\t1\tSat\t06/03/2004\t17:00\tNorth Park\t\"'=HYPERLINK(\"\"x\"\",\"\"Red\"\")\"\t'+Gold"
        "\tAuto\r\n"
        "1\t2\tSat\t06/03/2004\t18:30\tSouth Park\t'-Blue\t'@Green\tManual\r\n");
    std::ostringstream csv;
    guarded.Write(csv, ',');
    // The comma separator gets the same guard.
    EXPECT_NE(csv.str().find(",\"'=HYPERLINK(\"\"x\"\",\"\"Red\"\")\",'+Gold,"), std::string::npos)
        << csv.str();
}
