/*
 * Tests a generic row list that tells its listeners about each change, through a RowChange that
 * records the kind, the first row, the count or target, and the column. Recorder turns every
 * message into a short text, and Joined joins the rows, so each test can compare one string or one
 * list of strings.
 */
#include "document/RowList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallivoranda::document;

namespace {

// Writes down what a list tells, as a view would meet it.
struct Recorder : RowListener {
    std::vector<std::string> told;
    // Called before the list changes; the text is prefixed with "before".
    void RowsChanging(const RowChange& change) override
    {
        told.push_back("before " + Text(change));
    }
    void RowsChanged(const RowChange& change) override { told.push_back("after " + Text(change)); }
    static std::string Text(const RowChange& c)
    {
        // Each kind shows the fields it uses: a range for insert and remove, from>to for move,
        // row:column for update.
        switch (c.What) {
        case RowChange::Kind::Insert:
            return "insert " + std::to_string(c.First) + "+" + std::to_string(c.Count);
        case RowChange::Kind::Remove:
            return "remove " + std::to_string(c.First) + "+" + std::to_string(c.Count);
        case RowChange::Kind::Move:
            return "move " + std::to_string(c.First) + ">" + std::to_string(c.To);
        case RowChange::Kind::Update:
            return "update " + std::to_string(c.First) + ":" + std::to_string(c.Column);
        case RowChange::Kind::Reset:
            return "reset";
        }
        // Reached only for a kind that no case matches.
        return "?";
    }
};

std::string Joined(const RowList<std::string>& list)
{
    std::string text;
    for (const std::string& row : list)
        text += row;
    return text;
}

} // namespace

TEST(RowList, TellsEachChangeBeforeAndAfterItHappens)
{
    RowList<std::string> list;
    Recorder views;
    list.AddListener(&views);
    list.Append("a");
    list.Append("c");
    list.Insert(1, "b");
    // An update tells only "after", without a "before", and only when the value differs.
    list.Update(2, "C", 0);
    list.Update(2, "C", 0); // unchanged: nothing told
    list.Move(0, 2);
    list.Move(2, 0);
    list.Remove(1, 2);
    // Assign replaces every row and is told as one reset.
    list.Assign({ "x", "y" });
    EXPECT_EQ(Joined(list), "xy");
    EXPECT_EQ(views.told,
        (std::vector<std::string> { "before insert 0+1", "after insert 0+1", "before insert 1+1",
            "after insert 1+1", "before insert 1+1", "after insert 1+1", "after update 2:0",
            "before move 0>2", "after move 0>2", "before move 2>0", "after move 2>0",
            "before remove 1+2", "after remove 1+2", "before reset", "after reset" }));
}

TEST(RowList, MovesARowToWhereItIsAskedToStand)
{
    RowList<std::string> list;
    list.Assign({ "a", "b", "c", "d" });
    // The row ends at the target index: "a" moved from 0 to 3 in abcd gives bcda.
    list.Move(0, 3);
    EXPECT_EQ(Joined(list), "bcda");
    list.Move(3, 1);
    EXPECT_EQ(Joined(list), "bacd");
}

TEST(RowList, CopiesRowsButNotListenersAndRefusesRowsOutOfRange)
{
    RowList<std::string> list;
    Recorder views;
    list.AddListener(&views);
    list.Assign({ "a", "b" });
    // The copy takes the rows but not the listeners, so its append reaches no Recorder.
    RowList<std::string> copy = list;
    copy.Append("c");
    EXPECT_EQ(views.told.size(), 2u) << "the copy tells nobody";
    // Assigning into a list that has listeners is told to them as a reset.
    list = copy;
    EXPECT_EQ(Joined(list), "abc");
    EXPECT_EQ(views.told.back(), "after reset");
    // With three rows, index 4 is past the end. Remove(2, 2) would run past the last row, and Move
    // to 3 has no such target. Each call throws and leaves the rows as they were.
    EXPECT_THROW(list.Insert(4, "x"), std::out_of_range);
    EXPECT_THROW(list.Remove(2, 2), std::out_of_range);
    EXPECT_THROW(list.Move(0, 3), std::out_of_range);
    EXPECT_THROW(list.Update(-1, "x"), std::out_of_range);
    EXPECT_EQ(Joined(list), "abc");
}
