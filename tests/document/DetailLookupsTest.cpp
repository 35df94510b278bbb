#include "document/DetailLookups.h"
#include "base/Exceptions.h"
#include "document/GameStore.h"
#include "support/DocumentFixture.h"

using namespace tallivoranda::base;
using namespace tallivoranda::document;

using Lookups = DocumentFixture;

TEST_F(Lookups, PositionsOutOfRangeGiveTheEmptyResults)
{
    AddTeams({ "A", "B" });
    DetailLookups& teams = Data.TeamsLookup;
    EXPECT_EQ(teams.Count(), 2);
    EXPECT_EQ(teams.NameAt(0), "");
    EXPECT_EQ(teams.NameAt(3), "");
    EXPECT_EQ(teams.KeyAt(0), -1);
    EXPECT_EQ(teams.KeyAt(3), -1);
    EXPECT_EQ(teams.NameOfKey(0), "");
    EXPECT_EQ(teams.NameOfKey(-1), "");
    EXPECT_EQ(teams.NameOfKey(9), "");
}

TEST_F(Lookups, ByPositionMovesTheCursorByKeyDoesNot)
{
    AddTeams({ "A", "B", "C" });
    DetailLookups& teams = Data.TeamsLookup;
    Data.TeamsData.First();
    EXPECT_EQ(teams.NameAt(3), "C");
    EXPECT_EQ(Data.TeamsData.RecNo(), 3);
    EXPECT_EQ(teams.KeyAt(2), 2);
    EXPECT_EQ(Data.TeamsData.RecNo(), 2);
    EXPECT_EQ(teams.NameOfKey(1), "A");
    EXPECT_EQ(Data.TeamsData.RecNo(), 2);
    EXPECT_EQ(teams.PositionOfKey(3), 3);
    EXPECT_EQ(Data.TeamsData.RecNo(), 3);
    EXPECT_EQ(teams.PositionOfKey(7), 0);
}

TEST_F(Lookups, ANullNameIsABlankByPositionAndEmptyByKey)
{
    AddTeams({ "A" });
    Data.TeamsData.Append();
    Data.TeamsData.Post(); // the name never assigned
    DetailLookups& teams = Data.TeamsLookup;
    EXPECT_EQ(teams.NameAt(2), " ");
    EXPECT_EQ(teams.NameOfKey(2), "");
}

TEST_F(Lookups, DeletingARowShiftsPositionsNotKeys)
{
    AddTeams({ "A", "B", "C" });
    DetailLookups& teams = Data.TeamsLookup;
    Data.TeamsData.First();
    Data.TeamsData.Next();
    Data.TeamsData.Delete();
    EXPECT_EQ(teams.PositionOfKey(3), 2);
    EXPECT_EQ(teams.NameOfKey(3), "C");
    EXPECT_EQ(teams.KeyAt(2), 3);
}

TEST_F(Lookups, ComboItemsStartWithAnEmptyOne)
{
    AddTeams({ "Park", "Hall" });
    EXPECT_EQ(Data.TeamsLookup.FillCombo(), (std::vector<std::string> { "", "Park", "Hall" }));
    EXPECT_TRUE(Data.TeamsData.Eof());
}

// A pasted list: one row per line whatever the line ends, blank lines and the bye team's name
// passed over, the first cell of a spreadsheet row, each row through the teams' own events.
TEST_F(Lookups, PastedLinesAppendOneRowEach)
{
    AddTeams({ "Alpha", ByeTeamName });
    Data.ClearChangeFlags();
    Data.Modified = false;
    const std::string pasted = "  Beta \r\nGamma\n\n \t \nDelta\tNorth Park\r--bye--\nEpsilon";
    EXPECT_EQ(AppendLines(Data.TeamsData, "TeamValue", pasted), 4);
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        std::vector<std::string>({ "Alpha", ByeTeamName, "Beta", "Gamma", "Delta", "Epsilon" }));
    EXPECT_TRUE(Data.TeamsChanged && Data.Modified);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(AppendLines(Data.TeamsData, "TeamValue", "\r\n \n"), 0);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 6);
}

// Names longer than the field are cut to it, counted in characters, and the cut ones counted.
TEST_F(Lookups, PastedNamesLongerThanTheFieldAreCutAndCounted)
{
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "\xC3\xA9"; // é: two bytes, one character
    const std::string pasted = forty + "\n" + forty + "x\nShort\n" + std::string(45, 'a');
    int shortened = -1;
    EXPECT_EQ(AppendLines(Data.TeamsData, "TeamValue", pasted, &shortened), 4);
    EXPECT_EQ(shortened, 2);
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        std::vector<std::string>({ forty, forty, "Short", std::string(40, 'a') }));

    EXPECT_EQ(AppendLines(Data.TeamsData, "TeamValue", "Park", &shortened), 1);
    EXPECT_EQ(shortened, 0);
    EXPECT_EQ(ShortenedNamesText(1, 40), "1 name was shortened to 40 characters.");
    EXPECT_EQ(ShortenedNamesText(3, 40), "3 names were shortened to 40 characters.");
}

// Under a schedule the first new team asks once; Cancel adds nothing, OK adds every line.
TEST_F(Lookups, PastingTeamsUnderAScheduleAsksOnce)
{
    AddTeams({ "Alpha", "Beta" });
    Data.ScheduleExists = true;
    User.Prompts.Script({ false });
    EXPECT_THROW(AppendLines(Data.TeamsData, "TeamValue", "Gamma\nDelta"), OperationCancelled);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 2);
    EXPECT_TRUE(Data.ScheduleExists);

    User.Prompts.Script({ true });
    EXPECT_EQ(AppendLines(Data.TeamsData, "TeamValue", "Gamma\nDelta"), 2);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 4);
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
}
