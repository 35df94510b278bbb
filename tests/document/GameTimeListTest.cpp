/*
 * Tests GameTimeList, a list of date-and-time slots that each carry a count of games and are kept
 * sorted by the twelve-digit text that SlotKey builds. AddItem and AddItems insert, replace or
 * remove slots and keep Total in step with the stored counts. Reset, Next and Last walk the slots:
 * each Next uses one game of the current slot, and past the end the walk returns the shared
 * EmptySlot. CheckSum codes each slot's key and count through Coder. The last test shows
 * ScheduleDocument holding a list through its Free, Renew and Set calls.
 */
#include "document/GameTimeList.h"
#include "base/Exceptions.h"
#include "document/Coder.h"
#include "document/ScheduleDocument.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

// Plain numbers: the date functions are not ready while globals are being initialised.
constexpr DateTime Sat = 38052; // 6 March 2004
// Sun is the day after Sat, so its keys differ only in the day digits and sort after every Sat
// slot.
constexpr DateTime Sun = 38053;
// Times are fractions of a day, the form EncodeTime returns: 17/24 is 17:00 and 9.5/24 is 09:30,
// as the first test asserts.
constexpr DateTime T17 = 17.0 / 24;
constexpr DateTime T9 = 9.5 / 24;

// Rebuilds the total from the stored slots, so a test can check Total against it after any change.
int SumOfCounts(const GameTimeList& list)
{
    int sum = 0;
    for (int i = 0; i < list.Count(); ++i)
        sum += list.Items(i).Count;
    return sum;
}

} // namespace

// The key is the year, month, day, hour and minute as fixed-width digits, for example 2004-03-06
// 17:00 gives "200403061700"; seconds and milliseconds are dropped.
TEST(GameTime, SlotKeyIsDateThenTime)
{
    ASSERT_EQ(Sat, EncodeDate(2004, 3, 6));
    ASSERT_EQ(T17, EncodeTime(17, 0, 0, 0));
    ASSERT_EQ(T9, EncodeTime(9, 30, 0, 0));
    EXPECT_EQ(SlotKey(Sat, T17), "200403061700");
    EXPECT_EQ(SlotKey(Sat, 0), "200403060000");
    // 23:59:59.999 is cut to 2359 rather than rounded, so the key stays on 31 December.
    EXPECT_EQ(SlotKey(EncodeDate(1999, 12, 31), EncodeTime(23, 59, 59, 999)), "199912312359");
    // A date carrying a time of day keys by its date alone.
    EXPECT_EQ(SlotKey(Sat + EncodeTime(14, 0, 0, 0), T9), "200403060930");
}

// A positive count adds or replaces the slot with that key, zero removes it or adds nothing, and
// -1 leaves the list unchanged.
TEST(GameTime, AddItemAddsReplacesRemovesAndIgnoresUnset)
{
    GameTimeList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Total(), 0);
    // Before any slot is visited, current() is the EmptySlot object itself, which is why addresses
    // are compared.
    EXPECT_EQ(&list.current(), &list.EmptySlot());

    list.AddItem(2, Sat, T17);
    list.AddItem(0, Sun, T17); // a zero adds nothing
    list.AddItem(-1, Sun, T9); // not set
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Total(), 2);

    // The same key replaces the count instead of adding to it, so Total goes from 2 to 5, not 7.
    list.AddItem(5, Sat, T17); // replaces
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Count, 5);
    EXPECT_EQ(list.Total(), 5);

    list.AddItem(-1, Sat, T17); // leaves it
    EXPECT_EQ(list.Items(0).Count, 5);

    list.AddItem(0, Sat, T17); // removes
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Total(), 0);
}

// Fixed-width digit keys make text order the same as date-then-time order, and a time of 0 gives
// "0000", so the "Any Time" slot comes first in its day.
TEST(GameTime, SlotsSortByDateThenTimeWithAnyTimeFirst)
{
    GameTimeList list;
    list.AddItem(1, Sun, T9);
    list.AddItem(1, Sat, T17);
    list.AddItem(3, Sat, 0); // "Any Time"
    list.AddItem(1, Sat, T9);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Keys(0), "200403060000");
    EXPECT_EQ(list.Keys(1), "200403060930");
    EXPECT_EQ(list.Keys(2), "200403061700");
    EXPECT_EQ(list.Keys(3), "200403070930");
    EXPECT_EQ(list.Items(0).Time, 0);
    EXPECT_EQ(list.Items(0).Count, 3);
    EXPECT_EQ(list.Items(3).Date, Sun);
    // Items and Keys accept only 0 to Count-1 and throw IndexError outside that range.
    EXPECT_THROW(list.Items(4), IndexError);
    EXPECT_THROW(list.Keys(-1), IndexError);
}

// A fixed seed keeps the run repeatable; 10 days by 4 times give 40 keys, so the 3000 steps hit
// many replacements and removals.
TEST(GameTime, TotalFollowsAnySequenceOfAddItem)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> day(0, 9);
    std::uniform_int_distribution<int> hour(0, 3);
    std::uniform_int_distribution<int> count(-2, 4); // -1 unset, 0 removes, -2 stored as given
    GameTimeList list;
    for (int step = 0; step < 3000; ++step) {
        const int h = hour(random);
        // h of 0 gives the "Any Time" slot; 1 to 3 give 09:00, 10:00 and 11:00.
        list.AddItem(count(random), Sat + day(random), h == 0 ? 0 : EncodeTime(8 + h, 0, 0, 0));
        ASSERT_EQ(list.Total(), SumOfCounts(list)) << "step " << step;
    }
    // Strictly rising keys show that no key is ever stored twice.
    for (int i = 1; i < list.Count(); ++i)
        ASSERT_LT(list.Keys(i - 1), list.Keys(i));
    for (int i = 0; i < list.Count(); ++i)
        ASSERT_NE(list.Items(i).Count, 0);
}

// AddItems over a batch must end exactly as AddItem applied in order, so a later setting for a key
// overrides an earlier one in the same batch.
TEST(GameTime, AddItemsGivesWhatAddItemGivesSettingBySetting)
{
    std::mt19937 random(29);
    std::uniform_int_distribution<int> day(0, 9);
    std::uniform_int_distribution<int> hour(0, 3);
    std::uniform_int_distribution<int> minute(0, 1);
    std::uniform_int_distribution<int> count(-2, 4);
    // Two rounds, the second one over a list that already holds slots.
    GameTimeList oneByOne;
    GameTimeList merged;
    for (int round = 0; round < 2; ++round) {
        std::vector<SlotSetting> settings;
        for (int step = 0; step < 2000; ++step) {
            const int h = hour(random);
            // Times of one minute's key but other seconds: the later one's time is kept.
            const DateTime time = h == 0 ? 0 : EncodeTime(8 + h, 0, minute(random) * 30, 0);
            settings.push_back({ count(random), Sat + day(random), time });
        }
        for (const SlotSetting& s : settings)
            oneByOne.AddItem(s.Count, s.Date, s.Time);
        // In the second round the batch merges into slots that are already there.
        merged.AddItems(settings);
        ASSERT_EQ(merged.Count(), oneByOne.Count());
        EXPECT_EQ(merged.Total(), oneByOne.Total());
        for (int i = 0; i < merged.Count(); ++i) {
            ASSERT_EQ(merged.Keys(i), oneByOne.Keys(i));
            EXPECT_EQ(merged.Items(i).Count, oneByOne.Items(i).Count);
            EXPECT_EQ(merged.Items(i).Date, oneByOne.Items(i).Date);
            EXPECT_EQ(merged.Items(i).Time, oneByOne.Items(i).Time);
        }
    }
    // AddItems does not move the iteration, so current() is still the EmptySlot.
    EXPECT_EQ(&merged.current(), &merged.EmptySlot());
}

// Total stops at 2147483647 rather than wrapping; this is checked for both AddItem and AddItems.
TEST(GameTime, ATotalPast32BitsStaysAtTheLargestValue)
{
    GameTimeList list;
    list.AddItem(2147483647, Sat, T17);
    list.AddItem(5, Sun, T17);
    EXPECT_EQ(list.Total(), 2147483647);
    list.AddItems({ { 2147483647, Sat, T9 } });
    EXPECT_EQ(list.Total(), 2147483647);
}

TEST(GameTime, NextHandsOutEachPlaceOnce)
{
    GameTimeList list;
    list.AddItem(2, Sat, T17);
    list.AddItem(1, Sun, T17);

    list.Reset();
    EXPECT_EQ(list.Index(), 0);
    EXPECT_EQ(list.Remaining(), 2);
    EXPECT_EQ(list.current().Date, Sat);

    // Reset places the walk on Sat without using a game; each Next then uses one: two for Sat, one
    // for Sun, then the EmptySlot for every further call.
    const DateTime expected[] = { Sat, Sat, Sun, 0, 0 };
    for (DateTime date : expected) {
        list.Next();
        EXPECT_EQ(list.current().Date, date);
    }
    EXPECT_EQ(&list.current(), &list.EmptySlot());
    EXPECT_EQ(list.current().Time, 0);
    EXPECT_EQ(list.current().Count, 0);
    // Past the end, Index equals Count (2) and Remaining is 0.
    EXPECT_EQ(list.Index(), 2);
    EXPECT_EQ(list.Remaining(), 0);

    // Reset starts over.
    list.Reset();
    list.Next();
    EXPECT_EQ(list.current().Date, Sat);
}

TEST(GameTime, IterationOverAnEmptyListGivesTheEmptySlot)
{
    GameTimeList list;
    list.Reset();
    EXPECT_EQ(&list.current(), &list.EmptySlot());
    EXPECT_EQ(list.Remaining(), 0);
    list.Next();
    EXPECT_EQ(&list.current(), &list.EmptySlot());
    // On an empty list Last tries index Count-1, which is -1, and throws.
    try {
        list.Last();
        FAIL();
    } catch (const IndexError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
    }
}

TEST(GameTime, NegativeCountsAreStoredAsGiven)
{
    // A negative slot serves one game when the iteration moves onto it and none as the first
    // slot after Reset.
    GameTimeList list;
    list.AddItem(-3, Sat, 0);
    list.AddItem(1, Sat, T17);
    list.AddItem(-2, Sun, T17);
    // Negative counts enter the total as given: -3 + 1 - 2 = -4.
    EXPECT_EQ(list.Total(), -4);
    list.Reset();
    list.Next();
    EXPECT_EQ(list.current().Time, T17);
    list.Next();
    EXPECT_EQ(list.current().Date, Sun);
    list.Next();
    EXPECT_EQ(&list.current(), &list.EmptySlot());
}

// Last goes to the final slot in key order, Sun, which was added first, and leaves nothing
// remaining, so the next Next leaves the list.
TEST(GameTime, LastPositionsOnTheLastSlot)
{
    GameTimeList list;
    list.AddItem(4, Sun, T9);
    list.AddItem(1, Sat, T17);
    list.Last();
    EXPECT_EQ(list.Index(), 1);
    EXPECT_EQ(list.Remaining(), 0);
    EXPECT_EQ(list.current().Date, Sun);
    list.Next();
    EXPECT_EQ(&list.current(), &list.EmptySlot());
}

// A count replaced on the current slot shows through current(); removing that slot moves current()
// to the EmptySlot.
TEST(GameTime, CurrentNeverPointsAtAFreedSlot)
{
    GameTimeList list;
    list.AddItem(2, Sat, T17);
    list.Reset();
    list.AddItem(3, Sat, T17);
    EXPECT_EQ(list.current().Count, 3);
    list.AddItem(0, Sat, T17);
    EXPECT_EQ(&list.current(), &list.EmptySlot());
}

// An empty list gives 0. Otherwise, for each slot in key order, the key and then the count are fed
// to Coder as text, and the absolute value of the 32-bit code is returned.
TEST(GameTime, CheckSumCodesKeysAndCounts)
{
    GameTimeList list;
    EXPECT_EQ(list.CheckSum(), 0);

    list.AddItem(2, Sat, T17);
    list.AddItem(1, Sun, 0);
    Coder coder;
    coder.AddText("200403061700");
    coder.AddText("2");
    coder.AddText("200403070000");
    coder.AddText("1");
    const auto code = static_cast<int32_t>(coder.Code());
    EXPECT_EQ(list.CheckSum(), code < 0 ? -code : code);
    EXPECT_GE(list.CheckSum(), 0);

    const int32_t before = list.CheckSum();
    list.AddItem(3, Sat, T17);
    EXPECT_NE(list.CheckSum(), before);
    // Restoring the count restores the sum, so CheckSum depends only on the contents.
    list.AddItem(2, Sat, T17);
    EXPECT_EQ(list.CheckSum(), before);
    list.AddItem(0, Sun, 0);
    EXPECT_NE(list.CheckSum(), before);
}

// FreeGameTimes leaves no list, RenewGameTimes creates an empty list and returns the pointer the
// document holds, and SetGameTimes takes over a list built elsewhere.
TEST(GameTime, TheDocumentsList)
{
    QuietPorts quiet;
    ScheduleDocument data(quiet.Ports());
    data.FreeGameTimes();
    EXPECT_EQ(data.GameTimes(), nullptr);
    GameTimeList* list = data.RenewGameTimes();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(data.GameTimes(), list);
    EXPECT_EQ(list->Total(), 0);

    auto built = std::make_unique<GameTimeList>();
    built->AddItem(2, Sat, T17);
    GameTimeList* raw = built.get();
    data.SetGameTimes(std::move(built));
    EXPECT_EQ(data.GameTimes(), raw);
    EXPECT_EQ(data.GameTimes()->Total(), 2);
    data.FreeGameTimes();
    EXPECT_EQ(data.GameTimes(), nullptr);
}
