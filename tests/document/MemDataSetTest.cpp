/*
 * Checks the in-memory table through its public calls: the order in which edit events fire, where
 * insert, append, cancel and delete leave the cursor, how autoincrement numbers are handed out and
 * given back, how throwing or aborting handlers undo an operation, navigation and bookmarks, and
 * the notifications attached views receive. Each test builds its own table with TeamsTable, fills
 * it through AppendTeam, and reads the results through the support header's column readers, event
 * log and recording views. Every Take empties its record, so each expectation sees only the calls
 * made since the previous Take.
 */
#include "MemDataSetTestSupport.h"

#include "base/Exceptions.h"
#include "support/NumberedName.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

namespace {

// A fresh open table whose TeamID is filled by the table itself (the tests see 1, 2, 3 on
// successive appends) and whose TeamValue holds the text under test.
std::unique_ptr<TMemDataSet> TeamsTable()
{
    return OpenTable({ "TeamID;14;0;0", "TeamValue;1;40;0" }, "TeamsData");
}

// Sets only TeamValue, so TeamID comes from the table's counter; the append and post fire their
// events on any log wired to the table.
void AppendTeam(TMemDataSet& table, const std::string& name)
{
    AppendRow(table, { { "TeamValue", name } });
}

using TStrings = std::vector<std::string>;

} // namespace

TEST(MemDataSetEdit, EventsFireInTheirOrder)
{
    auto table = TeamsTable();
    AppendTeam(*table, "A");
    TEventLog log;
    log.Wire(*table);

    // The cursor moves onto the new row, so BeforeScroll comes between the before-event and
    // OnNewRecord, and AfterScroll comes last.
    table->Insert();
    EXPECT_EQ(log.Take(),
        (TStrings { "BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll" }));
    table->FieldByName("TeamValue").SetAsString("B");
    table->Post();
    EXPECT_EQ(log.Take(), (TStrings { "BeforePost", "AfterPost" }));

    table->Edit();
    EXPECT_EQ(log.Take(), (TStrings { "BeforeEdit", "AfterEdit" }));
    table->Edit(); // already editing: nothing
    EXPECT_TRUE(log.Take().empty());
    table->Cancel();
    EXPECT_EQ(log.Take(), (TStrings { "BeforeCancel", "AfterCancel" }));

    table->Append();
    // Take clears the append's own events, so only the cancel's are checked; dropping the new row
    // moves the cursor back, hence the scroll pair.
    log.Take();
    table->Cancel();
    EXPECT_EQ(
        log.Take(), (TStrings { "BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll" }));

    // Deleting the current record also moves the cursor onto a neighbour, so a scroll pair
    // brackets the delete events.
    table->Delete();
    EXPECT_EQ(
        log.Take(), (TStrings { "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll" }));
    table->Insert();
    log.Take();
    table->Delete(); // in the insert state it cancels
    EXPECT_EQ(
        log.Take(), (TStrings { "BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll" }));
}

TEST(MemDataSetEdit, InsertGoesBeforeTheCurrentRecordAndCancelReturnsToIt)
{
    auto table = TeamsTable();
    for (const char* name : { "A", "B", "C" })
        AppendTeam(*table, name);
    table->SetRecNo(2);
    // The pending row takes position 2 and pushes B to 3: RowCount counts it (4), RecordCount
    // counts only posted records (3).
    table->Insert();
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_EQ(table->RecordCount(), 3);
    table->Cancel();
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "B");

    table->Insert();
    table->FieldByName("TeamValue").SetAsString("X");
    table->Post();
    // Inserted at row 2 of A, B, C, the posted X sits between A and B, and the cursor stays on it.
    EXPECT_EQ(TextColumn(*table, "TeamValue"), (TStrings { "A", "X", "B", "C" }));
    EXPECT_EQ(table->RecNo(), 2);

    // Append goes past the last row, to 5 with four posted; Cancel comes back to row 4, the last
    // record C, not to where the cursor stood before.
    table->Append();
    EXPECT_EQ(table->RecNo(), 5);
    table->Cancel();
    EXPECT_EQ(table->RecNo(), 4);
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "C");
}

TEST(MemDataSetEdit, InsertIntoAnOrderedViewUsesTheViewPositionInTheNaturalList)
{
    auto table = TeamsTable();
    for (const char* name : { "D", "C", "B", "A" })
        AppendTeam(*table, name);
    // The view reads A, B, C, D; its row 2 is B, which is third in the natural list D, C, B, A.
    table->SetOrderBy("TeamValue");
    table->SetRecNo(2); // "B", the third natural record
    // The view row number, 2, is used as the natural position too, so Z lands between D and C
    // rather than before B; once posted it sorts last and the cursor follows it to row 5.
    table->Insert();
    table->FieldByName("TeamValue").SetAsString("Z");
    table->Post();
    EXPECT_EQ(table->RecNo(), 5);
    table->SetOrderBy("");
    EXPECT_EQ(TextColumn(*table, "TeamValue"), (TStrings { "D", "Z", "C", "B", "A" }));
}

TEST(MemDataSetEdit, DeleteMakesTheFollowingRecordCurrent)
{
    auto table = TeamsTable();
    for (const char* name : { "A", "B", "C" })
        AppendTeam(*table, name);
    table->SetRecNo(2);
    // With B gone, C follows at row 2; deleting C, the last row, makes A current; deleting A
    // empties the table, leaving Bof and Eof both true and RecNo at 0.
    table->Delete();
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "C");
    table->Delete();
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "A");
    table->Delete();
    EXPECT_TRUE(table->Bof());
    EXPECT_TRUE(table->Eof());
    EXPECT_EQ(table->RecNo(), 0);
    try {
        table->Delete();
        FAIL();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "Cannot perform this operation on an empty dataset");
    }
}

TEST(MemDataSetEdit, AutoincNumbering)
{
    auto table = TeamsTable();
    for (const char* name : { "A", "B", "C" })
        AppendTeam(*table, name);
    EXPECT_EQ(IntColumn(*table, "TeamID"), (std::vector<int> { 1, 2, 3 }));
    // Emptying by deletes keeps the counter at 3, so the next append gets 4.
    while (!table->IsEmpty())
        table->Delete();
    AppendTeam(*table, "D");
    EXPECT_EQ(table->FieldByName("TeamID").AsInteger(), 4); // deleting never lowers it

    // The number is taken as soon as the append starts, before any post.
    table->Append();
    EXPECT_EQ(table->FieldByName("TeamID").AsInteger(), 5);
    table->Cancel(); // the number is given back
    AppendTeam(*table, "E");
    EXPECT_EQ(table->FieldByName("TeamID").AsInteger(), 5);

    // Closing and reopening keeps both the rows and the counter.
    table->Close();
    table->Open();
    EXPECT_EQ(table->AutoIncValue(), 5);
    EXPECT_EQ(table->RecordCount(), 2);

    // EmptyTable, unlike deleting row by row, starts the numbering again from 1.
    table->EmptyTable();
    EXPECT_TRUE(table->Bof() && table->Eof());
    AppendTeam(*table, "F");
    EXPECT_EQ(table->FieldByName("TeamID").AsInteger(), 1);
}

TEST(MemDataSetEdit, HandlersCancelOperations)
{
    auto table = TeamsTable();
    AppendTeam(*table, "A");

    // A failing new-record handler leaves the table browsing without the record.
    table->OnNewRecord = [](TMemDataSet& t) {
        t.FieldByName("TeamValue").SetAsString("new");
        throw TableError("no");
    };
    // The handler's own error comes out of Append, and the half-made record and its number 2 are
    // both dropped: one record, counter still at 1.
    EXPECT_THROW(table->Append(), TableError);
    EXPECT_EQ(table->State(), TDataSetState::Browse);
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->AutoIncValue(), 1);
    table->OnNewRecord = nullptr;

    table->BeforeInsert = [](TMemDataSet&) { Abort(); };
    EXPECT_THROW(table->Insert(), OperationCancelled);
    EXPECT_EQ(table->State(), TDataSetState::Browse);
    table->BeforeInsert = nullptr;

    // Abort throws OperationCancelled; a refused post leaves the edit open, so Cancel can still
    // bring back "A".
    table->BeforePost = [](TMemDataSet&) { Abort(); };
    table->Edit();
    table->FieldByName("TeamValue").SetAsString("B");
    EXPECT_THROW(table->Post(), OperationCancelled);
    EXPECT_EQ(table->State(), TDataSetState::Edit);
    table->Cancel();
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "A");
    table->BeforePost = nullptr;

    table->BeforeDelete = [](TMemDataSet&) { Abort(); };
    EXPECT_THROW(table->Delete(), OperationCancelled);
    EXPECT_EQ(table->RecordCount(), 1);
}

TEST(MemDataSetEdit, FinishingAPendingEditPostsOnlyChanges)
{
    auto table = TeamsTable();
    TRecordingView view;
    table->AttachObserver(&view);
    // A new record that nobody typed into is dropped by the next move.
    table->OnNewRecord = [](TMemDataSet& t) { t.FieldByName("TeamValue").SetAsString("x"); };
    // The only value here was set by the handler, so First drops the record instead of posting it:
    // RecordCount stays 0.
    table->Append();
    table->First();
    EXPECT_EQ(table->RecordCount(), 0);

    // A view writes its pending value when the edit is finished.
    view.OnUpdateRecord = [](TMemDataSet& t) { t.FieldByName("TeamValue").SetAsString("typed"); };
    // Moving asks each view to write its pending value first; that write counts as a change, so
    // this record is posted. Both moves called UpdateRecord, hence at least 2.
    table->Append();
    table->First();
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "typed");
    EXPECT_GE(view.UpdateRecordCalls, 2);
    table->DetachObserver(&view);

    // Post while browsing throws; once closed, even a move throws the closed-dataset error.
    EXPECT_THROW(table->Post(), TableError);
    table->Close();
    try {
        table->First();
        FAIL();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "Cannot perform this operation on a closed dataset");
    }
}

TEST(MemDataSetNavigation, BofEofAndMoveBy)
{
    auto table = TeamsTable();
    EXPECT_TRUE(table->Bof() && table->Eof());
    for (const char* name : { "A", "B", "C" })
        AppendTeam(*table, name);
    table->First();
    EXPECT_TRUE(table->Bof());
    EXPECT_FALSE(table->Eof());
    TStrings seen;
    while (!table->Eof()) {
        seen.push_back(table->FieldByName("TeamValue").AsString());
        table->Next();
    }
    EXPECT_EQ(seen, (TStrings { "A", "B", "C" }));
    EXPECT_EQ(table->RecNo(), 3);
    // From row 3, MoveBy(-5) stops at row 1 and returns the distance actually moved, -2.
    EXPECT_EQ(table->MoveBy(-5), -2);
    EXPECT_TRUE(table->Bof());
    // Last sets Eof even though the cursor stands on a record; Prior clears both flags.
    table->Last();
    EXPECT_TRUE(table->Eof());
    table->Prior();
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_FALSE(table->Bof() || table->Eof());
}

TEST(MemDataSetBookmark, BookmarksArePositions)
{
    auto table = TeamsTable();
    for (int i = 1; i <= 10; ++i)
        AppendTeam(*table, NumberedName('T', i));
    table->SetRecNo(5);
    // The bookmark is a four-character string for position 5, the same position GetBookmark
    // returns as a number.
    const std::string mark = table->Bookmark();
    EXPECT_EQ(mark.size(), 4u);
    EXPECT_EQ(table->GetBookmark(), 5);

    // After two deletes from the front, position 5 holds T7: the bookmark follows the place, not
    // the record.
    for (int i = 0; i < 2; ++i) {
        table->First();
        table->Delete();
    }
    table->SetBookmark(mark);
    EXPECT_EQ(table->FieldByName("TeamValue").AsString(), "T7");
    table->SetBookmark(""); // does nothing
    EXPECT_EQ(table->RecNo(), 5);

    // With four rows left, position 5 is no longer valid and SetBookmark throws.
    while (table->RecordCount() > 4)
        table->Delete();
    EXPECT_FALSE(table->BookmarkValid(5));
    try {
        table->SetBookmark(mark);
        FAIL();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "Record not found");
    }
    EXPECT_EQ(TMemDataSet::CompareBookmarks(2, 5), -1);
}

TEST(MemDataSetNotify, DisableControlsNests)
{
    auto table = TeamsTable();
    AppendTeam(*table, "A");
    TRecordingView view;
    table->AttachObserver(&view);

    // Two disables need two enables; the first leaves controls disabled and sends nothing, and the
    // second sends one DataSetChange that covers the held-back append.
    table->DisableControls();
    table->DisableControls();
    AppendTeam(*table, "B");
    table->EnableControls();
    EXPECT_TRUE(view.Take().empty());
    EXPECT_TRUE(table->ControlsDisabled());
    table->EnableControls();
    EXPECT_EQ(view.Take(), (TStrings { "DataSetChange" }));
    table->EnableControls(); // at zero: nothing
    EXPECT_TRUE(view.Take().empty());

    // A state that differs from the one at the first disable is reported first.
    table->DisableControls();
    // The state at re-enable (Edit) differs from the one at the first disable (Browse), so
    // StateChange comes before DataSetChange.
    table->Edit();
    table->EnableControls();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange", "DataSetChange" }));
    table->Cancel();
    view.Take();
    table->DisableControls();
    // A closed table reports only its change of state.
    table->Close();
    table->EnableControls();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange" }));
}

TEST(MemDataSetNotify, EditCycleNotifications)
{
    auto table = TeamsTable();
    AppendTeam(*table, "A");
    TRecordingView view;
    table->AttachObserver(&view);

    // Append changes the rows, so it sends DataSetChange; Edit and Cancel leave the rows as they
    // are and send only RecordChange, and setting a field sends FieldChange with the field's name.
    table->Append();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange", "DataSetChange" }));
    table->FieldByName("TeamValue").SetAsString("B");
    EXPECT_EQ(view.Take(), (TStrings { "FieldChange:TeamValue" }));
    table->Post();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange", "DataSetChange" }));
    table->Edit();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange", "RecordChange" }));
    table->Cancel();
    EXPECT_EQ(view.Take(), (TStrings { "StateChange", "RecordChange" }));
    table->Prior();
    EXPECT_EQ(view.Take(), (TStrings { "DataSetScroll" }));
    table->Prior(); // no move, no scroll
    EXPECT_TRUE(view.Take().empty());
    table->DetachObserver(&view);
}

// Each row change names the rows exactly: a view that applies it to its own copy of the rows
// sees what the table shows, before and after, under an order and a filter.
TEST(MemDataSetNotify, RowChangesNameTheRowsThatChange)
{
    auto table = TeamsTable();
    TField& team = table->FieldByName("TeamValue");
    TRowFollowingView view(*table, "TeamValue");
    table->AttachObserver(&view);
    const auto edit = [&](int row, const std::string& name) {
        table->SetRecNo(row);
        table->Edit();
        team.SetAsString(name);
        table->Post();
    };

    AppendTeam(*table, "C");
    AppendTeam(*table, "A");
    // Each append shows a pending row (Inserted) and, when posted, reports that row as Changed.
    EXPECT_EQ(view.Take(), (TStrings { "Inserted 1", "Changed 1", "Inserted 2", "Changed 2" }));
    table->First();
    table->Insert(); // natural order: the new row stays where it was inserted
    team.SetAsString("Z");
    table->Post();
    EXPECT_EQ(view.Take(), (TStrings { "Inserted 1", "Changed 1" }));
    table->Delete();
    EXPECT_EQ(view.Take(), (TStrings { "Removed 1" }));

    // Switching the order renumbers every row, so it comes as one Reset.
    table->SetOrderBy("TeamValue");
    EXPECT_EQ(view.Take(), (TStrings { "Reset" }));
    table->First();
    table->Insert(); // shown above A, placed after C
    team.SetAsString("D");
    table->Post();
    EXPECT_EQ(table->RecNo(), 3);
    edit(3, "B"); // moves up between A and C
    edit(2, "Bb"); // stays
    table->Append();
    table->Cancel();
    // The insert shows D at row 1 and the post moves it to 3, after C; "B" moves it from 3 to 2,
    // "Bb" leaves it there; an appended and cancelled row comes and goes at 4.
    EXPECT_EQ(view.Take(),
        (TStrings {
            "Inserted 1", "Moved 1>3", "Moved 3>2", "Changed 2", "Inserted 4", "Removed 4" }));
    EXPECT_EQ(view.Rows, (TStrings { "A", "Bb", "C" }));

    // Records the filter refuses leave the rows when posted.
    table->OnFilterRecord = [&](TMemDataSet&, bool& accept) { accept = team.AsString()[0] != 'x'; };
    table->SetFiltered(true);
    view.Take();
    // xray is shown at row 4 and removed when posted; "xa" takes A's row out; Delete then removes
    // Bb, now at row 1, leaving C.
    AppendTeam(*table, "xray");
    edit(1, "xa");
    table->Delete();
    EXPECT_EQ(view.Take(), (TStrings { "Inserted 4", "Removed 4", "Removed 1", "Removed 1" }));
    EXPECT_EQ(view.Rows, (TStrings { "C" }));

    // A new record that its handler refuses goes again.
    table->OnNewRecord = [](TMemDataSet&) { Abort(); };
    // The pending row at 2 is shown before the handler aborts, so it is reported as inserted and
    // then removed.
    EXPECT_THROW(table->Append(), OperationCancelled);
    EXPECT_EQ(view.Take(), (TStrings { "Inserted 2", "Removed 2" }));
    table->OnNewRecord = nullptr;

    // Held back changes come as one reset.
    table->DisableControls();
    AppendTeam(*table, "E");
    table->First();
    table->Delete();
    // Changes made while controls are disabled are not named one by one; the view rereads
    // everything on the Reset.
    table->EnableControls();
    EXPECT_EQ(view.Take(), (TStrings { "Reset" }));
    EXPECT_EQ(view.Rows, (TStrings { "E" }));
    EXPECT_TRUE(view.Mismatches.empty()) << view.Mismatches.front();
    table->DetachObserver(&view);
}

TEST(MemDataSetNotify, ViewsReadAnyRowWithoutMovingTheCursor)
{
    auto table = TeamsTable();
    for (const char* name : { "A", "B", "C" })
        AppendTeam(*table, name);
    TField& team = table->FieldByName("TeamValue");
    // A text handler reads the row being shown.
    team.OnGetText = [](TField& field, std::string& text, bool display) {
        text = (display ? "<" : "") + field.AsString() + (display ? ">" : "");
    };
    table->SetRecNo(2);
    // Row 3 is read without moving the cursor; a row past the end (4) reads as empty text.
    EXPECT_EQ(table->DisplayTextAt(3, team), "<C>");
    EXPECT_EQ(table->DisplayTextAt(4, team), "");
    EXPECT_EQ(std::get<int>(table->ValueAt(1, table->FieldByName("TeamID"))), 1);
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(team.Text(), "B");

    table->Edit();
    team.SetAsString("b");
    // The edit buffer is shown at the cursor's row while other rows read their stored values.
    EXPECT_EQ(TextColumn(*table, "TeamValue"), (TStrings { "<A>", "<b>", "<C>" }));
    table->Cancel();
    table->Insert(); // the new row shows at the cursor's row
    team.SetAsString("new");
    EXPECT_EQ(TextColumn(*table, "TeamValue"), (TStrings { "<A>", "<new>", "<B>", "<C>" }));
    // While another row is read, the table does not pretend to edit it.
    TDataSetState seen = TDataSetState::Insert;
    team.OnGetText = [&](TField& field, std::string& text, bool) {
        seen = field.DataSet().State();
        text = field.AsString();
    };
    table->DisplayTextAt(3, team);
    EXPECT_EQ(seen, TDataSetState::Browse);
    table->Cancel();
}
