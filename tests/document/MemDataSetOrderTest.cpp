/*
 * Tests how TMemDataSet orders records, using the OpenTable, AppendRow, IntColumn and TextColumn
 * helpers. SetOrderBy creates a named order, "@ORDERBY_" followed by the field names joined with
 * underscores, keeps it, and selects it again when the same fields are asked for; AddIndex and
 * SetIndexName handle named orders directly. The tests cover how the creation sort places equal
 * keys, where appended and edited records land in each order, how options change string comparison
 * and which orders are kept, and what happens with unknown fields, unset values, closed tables and
 * a large table under random changes.
 */
#include "MemDataSetTestSupport.h"

#include "base/DateTime.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

namespace {

const std::vector<std::string> ScheduleDefinitions
    = { "Status;1;2;0", "RoundNo;3;0;0", "GameNo;3;0;0", "Day;1;3;0", "Date;9;0;0", "Time;1;8;0",
          "IntTime;10;0;0", "Location;1;40;0", "HomeTeam;1;40;0", "AwayTeam;1;40;0" };

// Gives a whole hour as a day fraction, for IntTime values.
DateTime Hours(int h)
{
    return EncodeTime(h, 0, 0, 0);
}

// Runs the action and returns the what() text of any std::exception it throws, or "(no error)", so
// a test can compare error messages directly.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST(MemDataSetOrder, CreationSortLeavesEqualKeysAsTheQuicksortPutsThem)
{
    // Worked by hand from the sort's steps: every swap of equal keys counts.
    struct Case {
        int count;
        std::vector<int> expected;
    };
    // The creation sort is not stable: with two equal keys the records swap, and with four the
    // second pair ends up ahead of the first.
    const Case cases[] = {
        { 2, { 2, 1 } },
        { 4, { 3, 4, 1, 2 } },
        { 5, { 4, 5, 3, 1, 2 } },
        { 7, { 5, 6, 7, 4, 1, 2, 3 } },
    };
    for (const Case& c : cases) {
        auto table = OpenTable({ "Id;3;0;0", "Key;3;0;0" });
        for (int id = 1; id <= c.count; ++id)
            AppendRow(*table, { { "Id", id }, { "Key", 7 } });
        // Every Key is 7, so only the sort's own moves decide where each Id ends up.
        table->SetOrderBy("Key");
        EXPECT_EQ(IntColumn(*table, "Id"), c.expected) << c.count << " equal keys";
    }
}

TEST(MemDataSetOrder, CreationSortWithTiesInAScheduleWithoutDates)
{
    // Games without dates or times ordered by location: ties everywhere but the location.
    auto table = OpenTable(ScheduleDefinitions);
    const char* locations[] = { "B", "A", "B", "A", "B" };
    for (int game = 1; game <= 5; ++game)
        AppendRow(*table, { { "GameNo", game }, { "Location", locations[game - 1] } });
    table->SetOrderBy("Location;Date;IntTime");
    // A holds games 2 and 4 and B holds 1, 3 and 5; Date and IntTime are unset everywhere, so the
    // order inside each location is whatever the creation sort leaves.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 4, 2, 5, 1, 3 }));
    // The order's name is "@ORDERBY_" followed by the fields joined with underscores.
    EXPECT_EQ(table->IndexName(), "@ORDERBY_Location_Date_IntTime");
}

// The order exists before any record, so each appended record is placed in it: (1,1) is id 3, then
// the two (1,2) records 2 and 5, then (2,1) id 1 and (2,2) id 4.
TEST(MemDataSetOrder, RecordsJoiningAnOrderFollowEqualKeys)
{
    auto table = OpenTable({ "Id;3;0;0", "RoundNo;3;0;0", "GameNo;3;0;0" });
    table->SetOrderBy("RoundNo;GameNo");
    const int rows[][2] = { { 2, 1 }, { 1, 2 }, { 1, 1 }, { 2, 2 }, { 1, 2 } };
    int id = 0;
    for (const auto& row : rows)
        AppendRow(*table, { { "Id", ++id }, { "RoundNo", row[0] }, { "GameNo", row[1] } });
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 3, 2, 5, 1, 4 }));
    // Id 5 follows id 2 among equal keys, at position 3.
    EXPECT_EQ(table->RecNo(), 3); // the posted record is current
}

TEST(MemDataSetOrder, SwitchingBackSelectsTheKeptOrderAndKeepsTheCurrentRecord)
{
    auto table = OpenTable(ScheduleDefinitions);
    for (int game = 1; game <= 4; ++game)
        AppendRow(*table, { { "RoundNo", 1 }, { "GameNo", game } });
    table->SetOrderBy("RoundNo;GameNo");
    table->SetOrderBy("RoundNo;Date;IntTime");
    // All four games tie on RoundNo with no date or time, so the creation sort gives 3, 4, 1, 2,
    // the same pattern as four equal keys in the first test.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3, 4, 1, 2 }));
    // Kept by insertion from now on, also while another order is current.
    AppendRow(*table, { { "RoundNo", 1 }, { "GameNo", 5 } });
    table->SetOrderBy("RoundNo;GameNo");
    // Switching back keeps game 5 as current, now at its place in the kept order.
    EXPECT_EQ(table->FieldByName("GameNo").AsInteger(), 5);
    EXPECT_EQ(table->RecNo(), 5);

    ASSERT_TRUE(table->Locate("GameNo", 1));
    table->SetOrderBy("RoundNo;Date;IntTime");
    // Sorting the five records afresh would give 4, 5, 3, 1, 2.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3, 4, 1, 2, 5 }));
    // Game 1 stays current across the switch and is found at position 3 in the kept order.
    EXPECT_EQ(table->FieldByName("GameNo").AsInteger(), 1);
    EXPECT_EQ(table->RecNo(), 3);
    // Both automatic orders are kept, listed in the order they were created.
    EXPECT_EQ(table->IndexNames(),
        (std::vector<std::string> { "@ORDERBY_RoundNo_GameNo", "@ORDERBY_RoundNo_Date_IntTime" }));

    // An empty text returns to insertion order with no order name.
    table->SetOrderBy("");
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 1, 2, 3, 4, 5 }));
    EXPECT_EQ(table->RecNo(), 1);
    EXPECT_EQ(table->IndexName(), "");
}

TEST(MemDataSetOrder, UnknownOrderByFieldKeepsThePreviousOrder)
{
    auto table = OpenTable(ScheduleDefinitions);
    for (int game : { 2, 3, 1 })
        AppendRow(*table, { { "RoundNo", 1 }, { "GameNo", game } });
    table->SetOrderBy("RoundNo;GameNo");
    // The error names the unknown field, and the failed call leaves OrderBy, IndexName and the
    // rows as they were.
    EXPECT_EQ(MessageOf([&] { table->SetOrderBy("RoundNo;Nope"); }), "Field 'Nope' not found");
    EXPECT_THROW(table->SetOrderBy("Nope"), TableError);
    EXPECT_EQ(table->OrderBy(), "RoundNo;GameNo");
    EXPECT_EQ(table->IndexName(), "@ORDERBY_RoundNo_GameNo");
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 1, 2, 3 }));
    // The text takes the field list of an existing order of the same name.
    table->SetOrderBy("roundno;gameno");
    // OrderBy keeps the field spelling of the order that already exists.
    EXPECT_EQ(table->OrderBy(), "RoundNo;GameNo");
}

TEST(MemDataSetOrder, StringsOrderByByteValueUnlessCaseInsensitive)
{
    struct Case {
        TMemDatasetOptions options;
        std::vector<std::string> expected;
    };
    // Default ascending order compares bytes, so "" comes first and capitals come before lower
    // case ("Zebra" before "ab"); the descending option reverses this.
    const Case cases[] = {
        { 0, { "", "Banana", "Zebra", "ab", "apple" } },
        { moSetOrderByDescending, { "apple", "ab", "Zebra", "Banana", "" } },
        { moSetOrderByCaseInsensitive, { "", "ab", "apple", "Banana", "Zebra" } },
        // Both options: case-insensitive and ascending.
        { moSetOrderByCaseInsensitive | moSetOrderByDescending,
            { "", "ab", "apple", "Banana", "Zebra" } },
    };
    for (const Case& c : cases) {
        auto table = OpenTable({ "Name;1;10;0" });
        // Options is a set of flags; a case value of 0 keeps the defaults.
        table->Options |= c.options;
        for (const char* name : { "apple", "Zebra", "Banana", "", "ab" })
            AppendRow(*table, { { "Name", std::string(name) } });
        table->SetOrderBy("Name");
        EXPECT_EQ(TextColumn(*table, "Name"), c.expected) << "options " << c.options;
    }
}

TEST(MemDataSetOrder, UnsetValuesCompareAsZero)
{
    auto table = OpenTable(ScheduleDefinitions);
    const DateTime day = EncodeDate(2004, 3, 6);
    AppendRow(*table, { { "GameNo", 1 }, { "Date", day }, { "IntTime", Hours(0) } });
    AppendRow(*table, { { "GameNo", 2 }, { "Date", day } }); // no time: equals midnight
    AppendRow(*table, { { "GameNo", 3 } }); // no date: before every date
    AppendRow(*table, { { "GameNo", 4 }, { "Date", DateTime(0) } });
    table->SetOrderBy("Date;IntTime;GameNo");
    // Game 2's missing time ties game 1's midnight, so GameNo puts 1 first; game 3's missing date
    // ties game 4's date 0, so 3 comes first of all.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3, 4, 1, 2 }));
    // Several fields take one value each, in field order.
    EXPECT_TRUE(table->Locate("Date;IntTime", std::vector<TVariant> { day, Hours(0) }));
    EXPECT_EQ(table->FieldByName("GameNo").AsInteger(), 1);
}

TEST(MemDataSetOrder, AnEditedRecordMovesOnlyInOrdersOverChangedFields)
{
    auto table = OpenTable(ScheduleDefinitions);
    const DateTime day = EncodeDate(2004, 3, 6);
    const int times[] = { 18, 19, 21 };
    for (int game = 1; game <= 3; ++game)
        AppendRow(
            *table, { { "GameNo", game }, { "Date", day }, { "IntTime", Hours(times[game - 1]) } });
    // No row sets HomeTeam, so ByHome is all ties, left as 3, 2, 1 by its creation sort.
    table->AddIndex("ByHome", "HomeTeam");
    table->SetOrderBy("Date;IntTime;GameNo");
    ASSERT_TRUE(table->Locate("GameNo", 1));

    table->Edit();
    table->FieldByName("IntTime").SetAsDateTime(Hours(20));
    table->Post();
    // Moving game 1 from 18:00 to 20:00 places it between game 2 (19:00) and game 3 (21:00), and
    // RecNo follows it to position 2.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 2, 1, 3 }));
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(table->FieldByName("IntTime").AsDateTime(), Hours(20));

    // The untouched order still holds the records where they were.
    table->SetIndexName("ByHome");
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3, 2, 1 }));
    // The current record carries over when the selected index changes.
    EXPECT_EQ(table->FieldByName("GameNo").AsInteger(), 1);
}

TEST(MemDataSetOrder, SelectingOrdersByName)
{
    auto table = OpenTable({ "A;3;0;0", "B;3;0;0" });
    for (int i = 1; i <= 3; ++i)
        AppendRow(*table, { { "A", i }, { "B", 10 - i } });
    table->AddIndex("ByB", "B");
    // Index names compare without regard to case, both when adding and when selecting.
    EXPECT_EQ(MessageOf([&] { table->AddIndex("byb", "A"); }), "Duplicate index name 'byb'");
    table->SetIndexName("byb");
    // B is 10 minus A, so ordering by B reverses A.
    EXPECT_EQ(IntColumn(*table, "A"), (std::vector<int> { 3, 2, 1 }));

    try {
        // "@FILTER_INDEX" is refused with code 9, and the selected index stays ByB.
        table->SetIndexName("@FILTER_INDEX");
        FAIL();
    } catch (const DataSetError& error) {
        EXPECT_EQ(error.Code(), 9);
        EXPECT_STREQ(error.what(), "System index: Internal use only");
    }
    EXPECT_EQ(table->IndexName(), "ByB");
    try {
        // A missing name fails with code 10 and, unlike the case above, leaves no index selected,
        // so the rows return to insertion order.
        table->SetIndexName("Missing");
        FAIL();
    } catch (const DataSetError& error) {
        EXPECT_EQ(error.Code(), 10);
        EXPECT_STREQ(error.what(), "Index does not exist");
    }
    EXPECT_EQ(table->IndexName(), "");
    EXPECT_EQ(IntColumn(*table, "A"), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(DataSetError::TextOf(2), "Undefined error");
}

// Without moReleaseAutoIndexes each SetOrderBy keeps its order; once the flag is set, the next
// SetOrderBy keeps only the order it selects.
TEST(MemDataSetOrder, ReleaseAutoIndexesKeepsOnlyTheCurrentOrder)
{
    auto table = OpenTable({ "A;3;0;0", "B;3;0;0" });
    table->SetOrderBy("A");
    table->SetOrderBy("B");
    EXPECT_EQ(table->IndexNames().size(), 2u);
    table->Options |= moReleaseAutoIndexes;
    table->SetOrderBy("A;B");
    EXPECT_EQ(table->IndexNames(), (std::vector<std::string> { "@ORDERBY_A_B" }));
}

TEST(MemDataSetOrder, OrderByOnAClosedTableAppliesWhenItOpens)
{
    TMemDataSet table("Calendar");
    // Set before any field is defined, the order is remembered and built when the table opens.
    table.SetOrderBy("FromDate;CalendarID");
    table.SetFieldsDefinitionItems({ "CalendarID;14;0;0", "FromDate;11;0;0" });
    table.Open();
    for (int day : { 20, 10, 30 })
        AppendRow(table, { { "FromDate", DateTime(day) } });
    // CalendarID is never given, yet it reads 1, 2, 3 in append order; sorting by days 20, 10, 30
    // gives ids 2, 1, 3.
    EXPECT_EQ(IntColumn(table, "CalendarID"), (std::vector<int> { 2, 1, 3 }));

    // Closing keeps records, orders and the current order's name.
    table.Close();
    // Closing keeps the records, the orders and the name of the current order, so reopening shows
    // the same rows.
    EXPECT_EQ(table.IndexName(), "@ORDERBY_FromDate_CalendarID");
    table.Open();
    EXPECT_EQ(IntColumn(table, "CalendarID"), (std::vector<int> { 2, 1, 3 }));
}

TEST(MemDataSetOrder, LargeTablesStaySortedThroughInsertsEditsAndDeletes)
{
    // Enough records to spread every list over many blocks.
    auto table = OpenTable({ "Id;3;0;0", "Key;3;0;0" });
    table->SetOrderBy("Key;Id");
    unsigned seed = 12345;
    // A fixed linear congruential generator keeps the run repeatable.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int id = 1; id <= 3000; ++id)
        AppendRow(*table, { { "Id", id }, { "Key", int(next() % 500) } });
    for (int round = 0; round < 400; ++round) {
        table->SetRecNo(1 + int(next() % unsigned(table->RecordCount())));
        // Rounds 0, 3, ... 399 delete, 134 rounds in all, which is where 3000 - 134 comes from.
        if (round % 3 == 0) {
            table->Delete();
        } else {
            const int id = table->FieldByName("Id").AsInteger();
            table->Edit();
            table->FieldByName("Key").SetAsInteger(int(next() % 500));
            table->Post();
            // After Post the current record's new position still holds the edited Id, so the
            // position follows the moved record.
            EXPECT_EQ(std::get<int>(table->ValueAt(table->RecNo(), table->FieldByName("Id"))), id);
        }
    }
    const std::vector<int> ids = IntColumn(*table, "Id");
    const std::vector<int> keys = IntColumn(*table, "Key");
    ASSERT_EQ(ids.size(), 3000u - 134u);
    // Rows must be strictly ordered by Key and then by Id.
    for (std::size_t i = 1; i < ids.size(); ++i)
        ASSERT_TRUE(keys[i - 1] < keys[i] || (keys[i - 1] == keys[i] && ids[i - 1] < ids[i])) << i;
    // Positions found by a search agree with the rows.
    for (std::size_t i = 0; i < ids.size(); i += 97) {
        ASSERT_TRUE(table->Locate("Key;Id", std::vector<TVariant> { keys[i], ids[i] }));
        EXPECT_EQ(table->RecNo(), int(i) + 1);
    }
    table->SetOrderBy("");
    // Insertion order holds the same records as the sorted order.
    EXPECT_EQ(table->RecordCount(), int(ids.size()));
}
