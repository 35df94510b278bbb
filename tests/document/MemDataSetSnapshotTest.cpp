#include "MemDataSetTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Five rows under the order "Key", chosen before the rows came: the four equal keys stand in
// the order they were posted, which a fresh sort would not keep (it gives 3, 4, 1, 2).
std::unique_ptr<TMemDataSet> KeyedTable()
{
    auto table = OpenTable({ "Id;14;0;0", "Key;3;0;0" });
    table->SetOrderBy("Key");
    for (const int key : { 7, 7, 7, 7, 3 })
        AppendRow(*table, { { "Key", key } });
    return table;
}

} // namespace

TEST(MemDataSetSnapshot, RestoreBringsBackRowsKeysOrderFilterAndCursorExactly)
{
    auto table = KeyedTable();
    table->OnFilterRecord
        = [](TMemDataSet& t, bool& accept) { accept = t.FieldByName("Key").AsInteger() >= 5; };
    table->SetFiltered(true);
    table->SetRecNo(3);
    ASSERT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 1, 2, 3, 4 }));
    const auto snapshot = table->TakeSnapshot();

    // Work that fails half-way: rows replaced, the view switched, an insert left open.
    table->SetFiltered(false);
    table->SetOrderBy("");
    table->EmptyTable();
    AppendRow(*table, { { "Key", 1 } });
    table->Append();
    table->FieldByName("Key").SetAsInteger(9);
    TEventLog events;
    events.Wire(*table);
    TRecordingView view;
    table->AttachObserver(&view);

    table->RestoreSnapshot(*snapshot);
    EXPECT_EQ(events.Take(), std::vector<std::string> {}) << "the open insert goes silently";
    EXPECT_EQ(view.Take(), (std::vector<std::string> { "StateChange", "DataSetChange" }));
    EXPECT_EQ(table->State(), TDataSetState::Browse);
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(table->OrderBy(), "Key");
    EXPECT_TRUE(table->Filtered());
    EXPECT_EQ(table->RecNo(), 3);
    EXPECT_EQ(table->FieldByName("Id").AsInteger(), 3);

    // The table goes on as before: the next key, the row placed by order and filter.
    AppendRow(*table, { { "Key", 5 } });
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 6, 1, 2, 3, 4 }));
    table->SetFiltered(false);
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 5, 6, 1, 2, 3, 4 }));
    table->DetachObserver(&view);
}

TEST(MemDataSetSnapshot, APendingInsertIsNotPartOfTheSnapshotAndRestoresRepeat)
{
    auto table = KeyedTable();
    table->Append();
    table->FieldByName("Key").SetAsInteger(1);
    const auto snapshot = table->TakeSnapshot();
    table->Post();
    ASSERT_EQ(table->RecordCount(), 6);

    for (int time = 1; time <= 2; ++time) {
        table->RestoreSnapshot(*snapshot);
        EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 5, 1, 2, 3, 4 })) << time;
        EXPECT_EQ(table->AutoIncValue(), 5) << "the insert's key is given back";
        AppendRow(*table, { { "Key", 2 } });
    }
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 6, 5, 1, 2, 3, 4 }));
}
