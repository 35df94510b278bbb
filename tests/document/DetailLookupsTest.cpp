#include "document/DetailLookups.h"
#include "MemDataSetTestSupport.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

using Strings = std::vector<std::string>;

// A small detail table of its own: an autoinc key and a name of 40 characters.
class Lookups : public ::testing::Test {
protected:
    std::unique_ptr<TMemDataSet> Table = OpenTable({ "ID;14;0;0", "Value;1;40;0" }, "Names");
    DetailLookups Names { *Table, "Value", "ID" };

    void Add(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            AppendRow(*Table, { { "Value", std::string(name) } });
    }
    Strings Values()
    {
        Strings values;
        for (int row = 1; row <= Table->RecordCount(); ++row)
            values.push_back(RowValue(row));
        return values;
    }
    std::string RowValue(int row)
    {
        const TVariant value = Table->ValueAt(row, Table->FieldByName("Value"));
        const auto* text = std::get_if<std::string>(&value);
        return text ? *text : std::string();
    }
};

} // namespace

TEST_F(Lookups, PositionsOutOfRangeGiveTheEmptyResults)
{
    Add({ "A", "B" });
    EXPECT_EQ(Names.Count(), 2);
    EXPECT_EQ(Names.NameAt(0), "");
    EXPECT_EQ(Names.NameAt(3), "");
    EXPECT_EQ(Names.KeyAt(0), -1);
    EXPECT_EQ(Names.KeyAt(3), -1);
    EXPECT_EQ(Names.NameOfKey(0), "");
    EXPECT_EQ(Names.NameOfKey(-1), "");
    EXPECT_EQ(Names.NameOfKey(9), "");
}

TEST_F(Lookups, ByPositionMovesTheCursorByKeyDoesNot)
{
    Add({ "A", "B", "C" });
    Table->First();
    EXPECT_EQ(Names.NameAt(3), "C");
    EXPECT_EQ(Table->RecNo(), 3);
    EXPECT_EQ(Names.KeyAt(2), 2);
    EXPECT_EQ(Table->RecNo(), 2);
    EXPECT_EQ(Names.NameOfKey(1), "A");
    EXPECT_EQ(Table->RecNo(), 2);
    EXPECT_EQ(Names.PositionOfKey(3), 3);
    EXPECT_EQ(Table->RecNo(), 3);
    EXPECT_EQ(Names.PositionOfKey(7), 0);
}

TEST_F(Lookups, ANullNameIsABlankByPositionAndEmptyByKey)
{
    Add({ "A" });
    Table->Append();
    Table->Post(); // the name never assigned
    EXPECT_EQ(Names.NameAt(2), " ");
    EXPECT_EQ(Names.NameOfKey(2), "");
}

TEST_F(Lookups, DeletingARowShiftsPositionsNotKeys)
{
    Add({ "A", "B", "C" });
    Table->First();
    Table->Next();
    Table->Delete();
    EXPECT_EQ(Names.PositionOfKey(3), 2);
    EXPECT_EQ(Names.NameOfKey(3), "C");
    EXPECT_EQ(Names.KeyAt(2), 3);
    EXPECT_EQ(Names.Keys(), (std::vector<int> { 1, 3 }));
}

TEST_F(Lookups, ComboItemsStartWithAnEmptyOne)
{
    Add({ "Park", "Hall" });
    EXPECT_EQ(Names.FillCombo(), (Strings { "", "Park", "Hall" }));
    EXPECT_TRUE(Table->Eof());
}

// A pasted list: one row per line whatever the line ends, blank lines passed over, the first
// cell of a spreadsheet row, each row through the table's own events.
TEST_F(Lookups, PastedLinesAppendOneRowEach)
{
    Add({ "Alpha" });
    int inserts = 0;
    Table->AfterInsert = [&inserts](TMemDataSet&) { ++inserts; };
    const std::string pasted = "  Beta \r\nGamma\n\n \t \nDelta\tNorth Park\rEpsilon";
    EXPECT_EQ(AppendLines(*Table, "Value", pasted), 4);
    EXPECT_EQ(Values(), (Strings { "Alpha", "Beta", "Gamma", "Delta", "Epsilon" }));
    EXPECT_EQ(inserts, 4);
    EXPECT_EQ(Table->State(), TDataSetState::Browse);
    EXPECT_EQ(AppendLines(*Table, "Value", "\r\n \n"), 0);
    EXPECT_EQ(Table->RecordCount(), 5);
}

// Names longer than the field are cut to it, counted in characters, and the cut ones counted.
TEST_F(Lookups, PastedNamesLongerThanTheFieldAreCutAndCounted)
{
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "\xC3\xA9"; // é: two bytes, one character
    const std::string pasted = forty + "\n" + forty + "x\nShort\n" + std::string(45, 'a');
    int shortened = -1;
    EXPECT_EQ(AppendLines(*Table, "Value", pasted, &shortened), 4);
    EXPECT_EQ(shortened, 2);
    EXPECT_EQ(Values(), (Strings { forty, forty, "Short", std::string(40, 'a') }));

    EXPECT_EQ(AppendLines(*Table, "Value", "Park", &shortened), 1);
    EXPECT_EQ(shortened, 0);
    EXPECT_EQ(ShortenedNamesText(1, 40), "1 name was shortened to 40 characters.");
    EXPECT_EQ(ShortenedNamesText(3, 40), "3 names were shortened to 40 characters.");
}

// A row the table refuses stops the paste: the rows before it stay, the refused one is dropped.
TEST_F(Lookups, ARefusedPastedRowStopsThePaste)
{
    Table->BeforePost = [](TMemDataSet& table) {
        if (table.FieldByName("Value").AsString() == "Bad")
            Abort();
    };
    EXPECT_THROW(AppendLines(*Table, "Value", "Good\nBad\nLater"), OperationCancelled);
    EXPECT_EQ(Values(), (Strings { "Good" }));
    EXPECT_EQ(Table->State(), TDataSetState::Browse);
}
