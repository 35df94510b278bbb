/*
 * Checks that the overview report and the schedule and location summary grids translate only their
 * own titles and labels. Each test builds a small league. German maps a (context, source) pair to
 * a handful of titles and falls back to the source text. The tests then compare a report built
 * with an empty translator against one built with German. Longer translated labels widen their
 * columns, while names, numbers and dates pass through unchanged.
 */
#include "document/GameStore.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/Overview.h"
#include "reports/ScheduleSummaryGrid.h"
#include "support/LeagueFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::reports;

using Strings = std::vector<std::string>;

namespace {

// A few German titles; whatever the table lacks stays English.
std::string German(const char* context, const char* source)
{
    // The key is context and source together, so one English word can differ between the overview
    // and the grids. Both "All teams" and "All Teams" are listed because the schedule and location
    // grids spell their total rows differently.
    static const std::map<std::pair<std::string, std::string>, std::string> table {
        { { "Overview", "Teams" }, "Mannschaften" },
        { { "Overview", "Team" }, "Mannschaft" },
        { { "Overview", "Location" }, "Spielstätte" },
        { { "Overview", "Rounds:" }, "Runden:" },
        { { "Overview", "No" }, "Nein" },
        { { "Overview", "Any Time" }, "Jederzeit" },
        { { "Overview", "Sun" }, "So" },
        { { "Overview", "From %1 to %2" }, "Vom %1 bis %2" },
        { { "SummaryGrid", "Home" }, "Heim" },
        { { "SummaryGrid", "All teams" }, "Alle Mannschaften" },
        { { "SummaryGrid", "All Teams" }, "Alle Mannschaften" },
    };
    // A miss returns the source text unchanged, which is why "Away" stays English in the grid
    // test.
    const auto found = table.find({ context, source });
    return found == table.end() ? std::string(source) : found->second;
}

} // namespace

// The windows show the overview and the summaries with their titles in the user's language;
// names, numbers and dates stay as they are, and the columns still line up.
class ReportLanguage : public LeagueFixture {
protected:
    ReportLanguage()
    {
        // The games are cleared so the reports see only the two teams, one location and two dates
        // set up here; the destructor clears them again.
        Data.Games.Clear();
        AddTeams({ "Ann", "Bob" });
        AddLocations({ "Park" });
        AddPreference(1, 1);
        Saturdays(2, 1); // 6 and 13 March 2004, one game at 17:00
    }
    ~ReportLanguage() override { Data.Games.Clear(); }

    Strings Overview(const Translator& translator)
    {
        VenueAssigner locations { Data };
        TimeAssigner times { Data };
        Strings lines;
        // Each ReportLine is reduced to its Text, so the expectations compare plain strings.
        for (const ReportLine& line : BuildOverview(Data, locations, times, 84, translator))
            lines.push_back(line.Text);
        return lines;
    }
};

TEST_F(ReportLanguage, TheOverviewsTitlesAndLabelsAreTranslated)
{
    // With automatic rounds off, the overview prints its Auto line as "No", which the German
    // "Auto: Nein" line checks.
    Data.Games.GenerateSettings.AutoRounds = false;
    // An empty Translator gives the English baseline, and equal line counts show that translation
    // changes text but never the number of lines.
    const Strings english = Overview({});
    const Strings german = Overview(German);
    ASSERT_EQ(german.size(), english.size());
    const auto has = [&german](const std::string& line) {
        return std::find(german.begin(), german.end(), line) != german.end();
    };
    EXPECT_TRUE(has("Mannschaften"));
    EXPECT_TRUE(has("Mannschaft Spielstätte")) << "the team column as wide as before";
    EXPECT_TRUE(has("        Vom 06 Mar 2004 bis 13 Mar 2004"));
    // The labels' column as wide as its longest label, a short day name filled with blanks.
    EXPECT_TRUE(has("          So  Mon Tue Wed Thu Fri Sat "));
    // "Jederzeit" is nine characters, the widest label, so the time row below is padded to the
    // same nine: four blanks before "17:00".
    EXPECT_TRUE(has("Jederzeit   .   .   .   .   .   .   ."));
    EXPECT_TRUE(has("    17:00   .   .   .   .   .   .   1"));
    EXPECT_TRUE(has("Runden:             0"));
    EXPECT_TRUE(has("Auto:               Nein"));
    EXPECT_TRUE(std::any_of(german.begin(), german.end(), [](const std::string& line) {
        return line.rfind("Alle Mannschaften ", 0) == 0;
    })) << "the summaries' rows in the report";
    // Without a translation function the report is the English one, line for line.
    EXPECT_TRUE(std::find(english.begin(), english.end(), "Teams") != english.end());
}

TEST_F(ReportLanguage, TheSummaryGridsTitlesAreTranslatedAndTheirColumnsWiden)
{
    // Title cells run along row 0 and team names down column 0, so Cell(1, 0) is the first column
    // title and the last row's first cell is the total row's label.
    const SummaryGrid schedule = ScheduleSummaryGrid(Data, German);
    EXPECT_EQ(schedule.Cell(1, 0), "Heim");
    EXPECT_EQ(schedule.Cell(2, 0), "Away") << "a title without a translation stays English";
    EXPECT_EQ(schedule.Cell(0, schedule.Rows() - 1), "Alle Mannschaften");

    VenueAssigner locations { Data };
    const SummaryGrid english = LocationSummaryGrid(Data, locations);
    const SummaryGrid german = LocationSummaryGrid(Data, locations, German);
    EXPECT_EQ(english.Cell(0, english.Rows() - 1), "All Teams");
    // English "All Teams" has 9 letters and the column is 10 wide; German "Alle Mannschaften" has
    // 17 and the column is 18.
    EXPECT_EQ(english.ColWidths[0], 10);
    EXPECT_EQ(german.Cell(0, german.Rows() - 1), "Alle Mannschaften");
    EXPECT_EQ(german.ColWidths[0], 18) << "one more than the longest label";
}
