/*
 * Tests an in-memory table and its field objects. Field definitions are written as
 * semicolon-separated texts and bound to field objects by name when the table opens. The tests
 * cover how typed text is cleaned, converted and cut to the field size; how dates and times are
 * stored; and how writes are refused outside edit mode or by a validate callback. They also cover
 * how lookup fields take their values from another table and pass them to observers. Errors are
 * compared by their message texts through MessageOf.
 */
#include "MemDataSetTestSupport.h"

#include "base/DateTime.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

namespace {

using TStrings = std::vector<std::string>;

// Runs the action and returns the what() text of any std::exception it throws, or "(no error)"
// when it returns normally; other exception types pass through to the test.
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

TEST(MemField, DefinitionTextsAreReadAndWritten)
{
    TMemDataSet table("T");
    // Every item becomes name;type;size;required, and missing or unreadable parts are filled in.
    // For example, "Y" is written back as "Y;1;1;0", and the required value 2 in "Z;3;5;2" is
    // written back as 0.
    table.SetFieldsDefinitionItems(
        { "LocationValue;1;40;0", "TeamID;14;0;0", "X;abc;;1", "Y", "Z;3;5;2", "R;3;0;1" });
    EXPECT_EQ(table.FieldsDefinitionItems(),
        (TStrings {
            "LocationValue;1;40;0", "TeamID;14;0;0", "X;1;1;1", "Y;1;1;0", "Z;3;5;0", "R;3;0;1" }));
    // The name search ignores case: "teamid" finds "TeamID" at index 1.
    EXPECT_EQ(table.FieldsDefinition().IndexOf("teamid"), 1);
    EXPECT_TRUE(table.FieldsDefinition()[5].Required);
}

TEST(MemField, UnsupportedTypesAreRefusedOnOpen)
{
    // Each of these type codes makes Open throw, even though the field before it is valid.
    for (int type : { 0, 13, 21, 23 }) {
        TMemDataSet table("T");
        table.SetFieldsDefinitionItems({ "Good;3;0;0", "Bad;" + std::to_string(type) + ";0;0" });
        EXPECT_EQ(MessageOf([&] { table.Open(); }), "Field 'Bad' is of an unsupported type");
        // A refused Open leaves the table closed.
        EXPECT_FALSE(table.Active());
    }
}

TEST(MemField, FieldObjectsAreBoundByName)
{
    auto table = OpenTable({ "TeamID;14;0;0", "TeamValue;1;40;0" });
    ASSERT_EQ(table->FieldCount(), 2);
    // The search ignores case and returns the same object that Fields(1) gives, not a copy.
    EXPECT_EQ(&table->FieldByName("teamvalue"), &table->Fields(1));
    EXPECT_EQ(table->Fields(1).FieldNo(), 1);
    EXPECT_EQ(MessageOf([&] { table->FieldByName("Nope"); }), "Field 'Nope' not found");

    TMemDataSet declared("T");
    declared.SetFieldsDefinitionItems({ "TeamID;14;0;0", "TeamValue;1;40;0" });
    // A field added before Open binds to the definition item whose name matches, ignoring case, so
    // "TEAMVALUE" takes definition index 1.
    TField& team = declared.AddField("TEAMVALUE", ftString, 40);
    team.DisplayLabel = "Team";
    declared.Open();
    EXPECT_EQ(declared.FieldCount(), 1); // declared fields only
    EXPECT_EQ(team.FieldNo(), 1);
    EXPECT_EQ(team.Label(), "Team");
    declared.Close();
    // Close unbinds the declared field, and its FieldNo falls back to -1.
    EXPECT_EQ(team.FieldNo(), -1);

    TMemDataSet wrong("T");
    wrong.SetFieldsDefinitionItems({ "A;3;0;0" });
    wrong.AddField("Missing", ftInteger);
    // A declared field with no matching definition item makes Open throw with the field's name.
    EXPECT_EQ(MessageOf([&] { wrong.Open(); }), "Field 'Missing' not found");
}

TEST(MemField, StringValuesAreOneLineCutToTheSize)
{
    auto table = OpenTable({ "S;1;5;0", "N;3;0;0" });
    TField& s = table->FieldByName("S");
    table->Append();
    EXPECT_TRUE(s.IsNull()); // never assigned
    s.SetAsString("");
    EXPECT_FALSE(s.IsNull()); // empty, not null
    struct Case {
        std::string in, out;
    };
    // The field holds 5 characters. Each control character becomes one space before the cut, so
    // "ab\r\ncd" becomes "ab  cd" and is then cut to "ab  c".
    const Case cases[] = {
        { "ab\r\ncd", "ab  c" },
        // No control character stays: typed, pasted or read, a name never carries one.
        { std::string("ab\0cd", 5), "ab cd" },
        { "a\tb\x7F!", "a b !" },
        { "\x1B]0;x\a", " ]0;x" },
        { "\xC2\x9B[2J", " [2J" },
    };
    for (const Case& c : cases) {
        s.SetAsString(c.in);
        EXPECT_EQ(s.AsString(), c.out);
    }
    s.Clear();
    EXPECT_TRUE(s.IsNull());
    table->FieldByName("N").SetAsString(""); // empty text is no value for a number
    EXPECT_TRUE(table->FieldByName("N").IsNull());
}

TEST(MemField, NumbersFromText)
{
    auto table = OpenTable({ "S;1;10;0", "N;3;0;0", "W;4;0;0" });
    table->Append();
    TField& n = table->FieldByName("N");
    n.SetAsString(" 42");
    EXPECT_EQ(n.AsInteger(), 42);
    try {
        n.SetAsString("abc");
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    // A failed conversion leaves the previous value in place.
    EXPECT_EQ(n.AsInteger(), 42);
    table->FieldByName("S").SetAsString("xyz");
    // Reading a text field as an integer converts it and fails with the same message as writing.
    EXPECT_EQ(MessageOf([&] { table->FieldByName("S").AsInteger(); }),
        "'xyz' is not a valid integer value");
    table->FieldByName("W").SetAsInteger(-1); // a word is unsigned 16-bit
    // -1 wraps to 65535 in 16 bits.
    EXPECT_EQ(table->FieldByName("W").AsInteger(), 65535);
}

TEST(MemField, DatesAndTimesAreStoredAsDaysAndMilliseconds)
{
    auto table = OpenTable({ "D;9;0;0", "T;10;0;0", "DT;11;0;0" });
    const DateTime day = EncodeDate(2004, 3, 6);
    const DateTime when = day + EncodeTime(17, 30, 0, 0);
    table->Append();
    // A time field that was never assigned reads as 0.
    EXPECT_EQ(table->FieldByName("T").AsDateTime(), 0); // unset
    for (const char* name : { "D", "T", "DT" })
        table->FieldByName(name).SetAsDateTime(when);
    table->Post();
    EXPECT_EQ(table->FieldByName("D").AsDateTime(), day);
    // A time field keeps only the fraction of the day: 17:30 is 63,000,000 ms, and 63,000,000 /
    // 86,400,000 is about 0.729.
    EXPECT_EQ(table->FieldByName("T").AsDateTime(), 63000000 / 86400000.0);
    EXPECT_EQ(table->FieldByName("DT").AsDateTime(), when);
    EXPECT_EQ(table->FieldByName("D").AsString(), "2004-03-06");
    EXPECT_EQ(table->FieldByName("T").AsString(), "17:30:00");
    EXPECT_EQ(table->FieldByName("DT").AsString(), "2004-03-06 17:30:00");
}

TEST(MemField, ValuesAreWrittenOnlyWhileEditing)
{
    auto table = OpenTable({ "S;1;10;0" });
    AppendRow(*table, { { "S", std::string("old") } });
    EXPECT_EQ(MessageOf([&] { table->FieldByName("S").SetAsString("x"); }),
        "Dataset not in edit or insert mode");

    TField& s = table->FieldByName("S");
    std::string proposed;
    // The callback runs with the proposed value already readable, before it is stored. Abort
    // throws OperationCancelled, which rolls the value back.
    s.OnValidate = [&](TField& field) {
        proposed = field.AsString();
        if (proposed == "bad")
            Abort();
    };
    table->Edit();
    EXPECT_THROW(s.SetAsString("bad"), OperationCancelled);
    EXPECT_EQ(proposed, "bad");
    EXPECT_EQ(s.AsString(), "old");
    // A rejected value does not mark the record as modified.
    EXPECT_FALSE(table->Modified());
    s.SetAsString("good");
    EXPECT_TRUE(table->Modified());
    table->Post();
    EXPECT_EQ(s.AsString(), "good");
}

TEST(MemField, LookupValuesFollowKeysOfTheEditedRecord)
{
    auto teams = OpenTable({ "TeamID;14;0;0", "TeamValue;1;40;0" }, "TeamsData");
    for (const char* name : { "A", "B" })
        AppendRow(*teams, { { "TeamValue", std::string(name) } });

    TMemDataSet prefs("PreferencesData");
    prefs.SetFieldsDefinitionItems(
        { "TeamID;3;0;0", "TeamValue;1;20;0", "LocationID;3;0;0", "LocationValue;1;20;0" });
    TField& teamId = prefs.AddField("TeamID", ftInteger);
    TField& team = prefs.AddLookupField("TeamValue", 40, *teams, "TeamID", "TeamValue", "TeamID");
    prefs.AddField("LocationID", ftInteger);
    prefs.Open();
    TRecordingView view;
    prefs.AttachObserver(&view);

    prefs.Append();
    // Take drops the events that Append recorded, so only the events of the next assignment are
    // compared.
    view.Take();
    teamId.SetAsInteger(2);
    // Setting the key looks up at once. Key 2 is the second team row, "B".
    EXPECT_EQ(team.AsString(), "B");
    // Observers hear of the key field first and then of the lookup field that followed it.
    EXPECT_EQ(view.Take(), (TStrings { "FieldChange:TeamID", "FieldChange:TeamValue" }));
    prefs.Post();
    EXPECT_EQ(team.AsString(), "B");

    // Stored with the record: reading does not look up again, entering edit does.
    teams->Last();
    teams->Edit();
    teams->FieldByName("TeamValue").SetAsString("B2");
    teams->Post();
    // A later change in the source table does not reach a posted record while it is only being
    // read.
    EXPECT_EQ(team.AsString(), "B");
    prefs.Edit();
    // Entering edit looks up again and finds the new name. Cancel then restores the stored "B".
    EXPECT_EQ(team.AsString(), "B2");
    prefs.Cancel();
    EXPECT_EQ(team.AsString(), "B");

    prefs.Edit();
    teamId.SetAsInteger(7);
    // A key with no matching row leaves the lookup value null.
    EXPECT_TRUE(team.IsNull());
    prefs.Cancel();

    // The filter callback sees no lookup values.
    bool sawNull = false;
    // During filtering the lookup field is null even for records posted with a value.
    prefs.OnFilterRecord = [&](TMemDataSet&, bool&) { sawNull = team.IsNull(); };
    prefs.SetFiltered(true);
    EXPECT_TRUE(sawNull);
    prefs.DetachObserver(&view);
}
