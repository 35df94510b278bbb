/*
 * Tests the text lists that a schedule document builds for overview reports: numbered team names,
 * team preferences with their locations, and the generation options as aligned label-value lines.
 * Each test fills the document through the shared fixture and compares the lines written into a
 * vector.
 */
#include "document/GameStore.h"
#include "support/DocumentFixture.h"

using namespace tallivoranda::document;

using Strings = std::vector<std::string>;

class OverviewLists : public DocumentFixture { };

TEST_F(OverviewLists, NumberedListNumbersEveryRowTwoCharactersWide)
{
    for (int t = 1; t <= 10; ++t)
        Data.AppendTeam(t == 4 ? "" : "Team " + std::to_string(t));
    int width = 5;
    Strings lines;
    Data.NumberedList(Data.TeamNames(), width, lines);
    EXPECT_EQ(lines,
        (Strings { " 1. Team 1", " 2. Team 2", " 3. Team 3", "", " 5. Team 5", " 6. Team 6",
            " 7. Team 7", " 8. Team 8", " 9. Team 9", "10. Team 10" }));
    // The width passed in comes back as 7, the length of "Team 10".
    EXPECT_EQ(width, 7);
}

TEST_F(OverviewLists, PreferenceAndOptionLists)
{
    AddTeams({ "Ann", "Bartholomew" });
    AddLocations({ "Park" });
    AddPreference(2, 1);
    AddPreference(1, 0);
    Strings lines;
    Data.PreferenceList(lines, 11);
    // Names are padded to the given 11 columns plus two spaces. The row with location 0 shows no
    // location name.
    EXPECT_EQ(lines, (Strings { "Bartholomew  Park", "Ann          " }));

    Data.Games.GenerateSettings
        = { false, 12, true, LocationAssignment::InOrder, TimeAssignment::Fair, 3 };
    lines.clear();
    Data.OptionList(lines);
    // Labels are padded to 20 columns. The first three values in the settings give the rounds and
    // "Auto" lines, and the last one gives the days between games.
    EXPECT_EQ(lines,
        (Strings { "Rounds:             12", "Auto:               No",
            "Locations:          In order", "Times:              Fair", "Skip byes:          Yes",
            "Days between games: 3" }));

    // The best methods by name, and the round order only when it is not the usual one.
    Data.Games.GenerateSettings = { false, 12, true, LocationAssignment::Best, TimeAssignment::Best,
        3, RoundOrder::FewestBreaks };
    lines.clear();
    Data.OptionList(lines);
    EXPECT_EQ(lines,
        (Strings { "Rounds:             12", "Auto:               No", "Locations:          Best",
            "Times:              Best", "Skip byes:          Yes", "Days between games: 3",
            "Round order:        Fewest breaks" }));
}
