/*
 * Tests searching and filtering in TMemDataSet over GamesTable, five games with teams B, A, B, C,
 * B. Locate is checked for the scroll events it fires, the match it picks under different orders,
 * and its options; Lookup is checked to read without moving or firing events. The filter fixture
 * accepts records whose Team equals `wanted`, counts the callback's calls, and collects error
 * texts in a fake prompter. That lets the tests see how SetFiltered, appends, edits, order
 * switches, Refilter and a closed table affect the filtered view.
 */
#include "MemDataSetTestSupport.h"

#include "base/Platform.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

namespace {

using TStrings = std::vector<std::string>;

// Games 1..5 with the teams B, A, B, C, B.
std::unique_ptr<TMemDataSet> GamesTable()
{
    auto table = OpenTable({ "GameNo;3;0;0", "Team;1;10;0" });
    const char* teams[] = { "B", "A", "B", "C", "B" };
    for (int game = 1; game <= 5; ++game)
        AppendRow(*table, { { "GameNo", game }, { "Team", std::string(teams[game - 1]) } });
    return table;
}

int Game(TMemDataSet& table)
{
    return table.FieldByName("GameNo").AsInteger();
}

// Answers WarningOkCancel with true, ignores WarningOk, and keeps every ErrorBox text for the
// tests to inspect.
class TFakePrompt : public Prompter {
public:
    TStrings Errors;
    bool WarningOkCancel(const std::string&) override { return true; }
    void ErrorBox(const std::string& text) override { Errors.push_back(text); }
    void WarningOk(const std::string&, int) override { }
};

} // namespace

TEST(MemDataSetSearch, LocateMissStaysWithoutAfterScroll)
{
    auto table = GamesTable();
    table->SetRecNo(2);
    TEventLog log;
    log.Wire(*table);
    // A miss fires BeforeScroll but no AfterScroll and stays on record 2; a hit fires both.
    EXPECT_FALSE(table->Locate("Team", std::string("Z")));
    EXPECT_EQ(log.Take(), (TStrings { "BeforeScroll" }));
    EXPECT_EQ(table->RecNo(), 2);

    EXPECT_TRUE(table->Locate("Team", std::string("C")));
    EXPECT_EQ(log.Take(), (TStrings { "BeforeScroll", "AfterScroll" }));
    EXPECT_EQ(Game(*table), 4);
    EXPECT_THROW(table->Locate("Nope", 1), TableError);
}

TEST(MemDataSetSearch, LocateFindsTheFirstMatchOfTheRuleThatApplies)
{
    auto table = GamesTable();
    // No fitting order: the first match in view order.
    table->SetOrderBy("GameNo");
    ASSERT_TRUE(table->Locate("Team", std::string("B")));
    EXPECT_EQ(Game(*table), 1);
    table->SetOrderBy("");

    // The view's order leads with the key: binary search, then back to the first equal.
    table->SetOrderBy("Team;GameNo");
    ASSERT_TRUE(table->Locate("Team", std::string("B")));
    // In Team;GameNo order, A2 is first, so B1 sits at position 2 and B5 at position 4.
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(Game(*table), 1);
    ASSERT_TRUE(table->Locate("Team;GameNo", std::vector<TVariant> { std::string("B"), 5 }));
    EXPECT_EQ(table->RecNo(), 4);
    table->SetOrderBy("");

    // Another order over exactly the key: its first equal record, wherever the view has it.
    // The order's creation sort put the natural B1, B3, B5 as B5, B3, B1.
    table->AddIndex("ByTeam", "Team");
    ASSERT_TRUE(table->Locate("Team", std::string("B")));
    EXPECT_EQ(Game(*table), 5);
    // The view is back in insertion order, so game 5 is at position 5.
    EXPECT_EQ(table->RecNo(), 5);
}

TEST(MemDataSetSearch, LocateOptionsAndAutomaticOrder)
{
    auto table = GamesTable();
    table->First();
    table->Edit();
    table->FieldByName("Team").SetAsString("Banana");
    table->Post();
    // loPartialKey matches a prefix; without loCaseInsensitive, "banana" does not match "Banana".
    EXPECT_TRUE(table->Locate("Team", std::string("Ban"), loPartialKey));
    EXPECT_EQ(Game(*table), 1);
    EXPECT_FALSE(table->Locate("Team", std::string("banana")));
    EXPECT_TRUE(table->Locate("Team", std::string("banana"), loCaseInsensitive));

    // With moAddIndexOnLocate, Locate creates an order named from its field text as given,
    // semicolon included, but does not select it.
    table->Options |= moAddIndexOnLocate;
    EXPECT_TRUE(table->Locate("Team;GameNo", std::vector<TVariant> { std::string("C"), 4 }));
    EXPECT_EQ(table->IndexNames(), (TStrings { "@ORDERBY_Team;GameNo" }));
    EXPECT_EQ(table->IndexName(), ""); // created, not selected
}

TEST(MemDataSetSearch, LookupReadsWithoutMoving)
{
    auto table = GamesTable();
    table->SetRecNo(3);
    TEventLog log;
    log.Wire(*table);
    // Lookup returns the result field of the first match, or null on a miss, with no events and no
    // move.
    EXPECT_EQ(std::get<std::string>(table->Lookup("GameNo", 4, "Team")), "C");
    EXPECT_TRUE(VarIsNull(table->Lookup("GameNo", 9, "Team")));
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(table->RecNo(), 3);
    EXPECT_THROW(table->Lookup("GameNo", 4, "Nope"), TableError);
}

class MemDataSetFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = GamesTable();
        table->ErrorPrompt = &m_prompt;
        // Each call is counted, so tests can see how many records the filter tested.
        table->OnFilterRecord = [this](TMemDataSet& t, bool& accept) {
            ++calls;
            accept = t.FieldByName("Team").AsString() == wanted;
        };
    }
    std::unique_ptr<TMemDataSet> table;
    std::string wanted = "B";
    int calls = 0;
    TFakePrompt m_prompt;
};

TEST_F(MemDataSetFilter, CountsAndPositionsFollowTheFilteredView)
{
    table->SetRecNo(4);
    table->SetFiltered(true);
    // All five records are tested once; B games 1, 3 and 5 remain, and the current position moves
    // to the first of them even though game 4 was current.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->RecNo(), 1);
    table->Next();
    EXPECT_EQ(Game(*table), 3);
    EXPECT_EQ(table->RecNo(), 2);

    // A refused record is stored and the first record becomes current.
    AppendRow(*table, { { "GameNo", 6 }, { "Team", std::string("A") } });
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->RecNo(), 1);
    EXPECT_EQ(Game(*table), 1);
    // An accepted record joins the view and becomes current at its end, position 4.
    AppendRow(*table, { { "GameNo", 7 }, { "Team", std::string("B") } });
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 1, 3, 5, 7 }));
    EXPECT_EQ(table->RecNo(), 4);

    table->SetFiltered(false);
    EXPECT_EQ(table->RecordCount(), 7);
    // Turning the filter off shows all seven records and moves to the first.
    EXPECT_EQ(table->RecNo(), 1);
}

TEST_F(MemDataSetFilter, EditedRecordsAreTestedAgainOnlyWhenAFilterOrderFieldChanged)
{
    // Built over the natural order, the filter order has no fields: the record stays.
    table->SetFiltered(true);
    table->Edit();
    table->FieldByName("Team").SetAsString("A");
    table->Post();
    EXPECT_EQ(table->RecordCount(), 3);
    table->SetFiltered(false);

    // Built over an order by team, a changed team is tested again.
    table->SetOrderBy("Team;GameNo");
    table->SetFiltered(true);
    // Game 1 became team A above, so only games 3 and 5 pass.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3, 5 }));
    table->Last();
    table->Edit();
    table->FieldByName("Team").SetAsString("C");
    table->Post();
    // Game 5, now C, is tested again and dropped, and the view moves to its first record.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 3 }));
    EXPECT_EQ(table->RecNo(), 1);
}

TEST_F(MemDataSetFilter, SwitchingOrdersAndRefilteringBuildItAgain)
{
    table->SetFiltered(true);
    table->SetOrderBy("GameNo");
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 1, 3, 5 }));
    table->Options |= moSetOrderByDescending;
    table->SetOrderBy("Team;GameNo");
    // Setting an order while filtered rebuilds the view; with the descending option, Team;GameNo
    // gives B5, B3, B1.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 5, 3, 1 }));
    EXPECT_EQ(table->IndexName(), "@ORDERBY_Team_GameNo");

    wanted = "A";
    // Refilter tests every record again with the new team.
    table->Refilter();
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 2 }));
    EXPECT_TRUE(table->Filtered());
}

TEST_F(MemDataSetFilter, ErrorsInTheCallbackAreShownAndTheAcceptValueStays)
{
    table->OnFilterRecord = [](TMemDataSet& t, bool& accept) {
        const int game = t.FieldByName("GameNo").AsInteger();
        accept = game != 2;
        if (game == 2 || game == 3)
            throw TableError("bad game " + std::to_string(game));
        if (game == 4) {
            accept = false;
            Abort();
        }
    };
    table->SetFiltered(true);
    // A TableError goes to ErrorBox and the accept value set before the throw stands: game 2 is
    // refused and game 3 kept. Abort shows no error and game 4's false stands.
    EXPECT_EQ(IntColumn(*table, "GameNo"), (std::vector<int> { 1, 3, 5 }));
    EXPECT_EQ(m_prompt.Errors, (TStrings { "bad game 2", "bad game 3" }));
}

TEST_F(MemDataSetFilter, AClosedTableRemembersTheFilter)
{
    table->Close();
    table->SetFiltered(true);
    // On a closed table the filter is only remembered; it runs when the table opens.
    EXPECT_EQ(calls, 0);
    table->Open();
    EXPECT_EQ(table->RecordCount(), 3);
}
