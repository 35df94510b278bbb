/*
 * Tests the calendar's period types. Days is a one-byte set of weekdays numbered 1 to 7, with 1 as
 * Sunday and 7 as Saturday in its text forms, and it converts to and from two-letter codes and a
 * seven-character mask. CalendarPeriod holds a date range, the playing times and a grid of game
 * counts by weekday and time slot, where -1 marks a cell not set. PeriodList owns the filed
 * periods and an optional edit period; AddEditPeriod files the edit period under an ID and starts
 * a cleared one in its place. Every index is range-checked and throws RangeError or IndexError.
 */
#include "document/CalendarPeriod.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

// Builds a Days set from day numbers; a duplicate is harmless, and a number outside 1 to 7 throws.
Days DaysOf(std::initializer_list<int> days)
{
    Days set;
    for (int day : days)
        set.Include(day);
    return set;
}

// A period list with an edit period, as while the dates window is open.
class DatePeriod : public ::testing::Test {
protected:
    // Starts with an edit period, which AddEditPeriod files on each call.
    DatePeriod() { list.CreateEditPeriod(); }
    PeriodList list;
};

} // namespace

TEST(DatePeriodDays, SetOperationsAndRange)
{
    Days days;
    EXPECT_TRUE(days.Empty());
    days.Include(1);
    days.Include(7);
    // Including a day that is already there leaves the set unchanged.
    days.Include(7);
    EXPECT_TRUE(days.Contains(1));
    EXPECT_TRUE(days.Contains(7));
    EXPECT_FALSE(days.Contains(4));
    EXPECT_FALSE(days.Contains(0));
    EXPECT_FALSE(days.Contains(8));
    days.Exclude(1);
    EXPECT_FALSE(days.Contains(1));
    EXPECT_EQ(days, DaysOf({ 7 }));
    EXPECT_EQ(sizeof(Days), 1u);
    // Out-of-range days throw, and the check below shows that a refused call leaves the set as it
    // was.
    EXPECT_THROW(days.Include(0), RangeError);
    EXPECT_THROW(days.Include(8), RangeError);
    EXPECT_THROW(days.Exclude(-1), RangeError);
    EXPECT_EQ(days, DaysOf({ 7 }));
}

TEST(DatePeriodDays, TextForms)
{
    struct Case {
        Days days;
        const char* codes;
        const char* mask;
    };
    // Codes list the included days in Sunday-to-Saturday order, two letters each. The mask has
    // seven places, holding the day's initial or "-"; for example, days 2 and 4 give "MoWe" and
    // "-M-W---".
    const Case cases[] = {
        { Days(), "", "-------" },
        { DaysOf({ 2, 4 }), "MoWe", "-M-W---" },
        { DaysOf({ 7 }), "Sa", "------S" },
        { DaysOf({ 1, 7 }), "SuSa", "S-----S" },
        { DaysOf({ 1, 2, 3, 4, 5, 6, 7 }), "SuMoTuWeThFrSa", "SMTWTFS" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(DaysToCodes(c.days), c.codes);
        EXPECT_EQ(DaysToMask(c.days), c.mask);
        // Every mask maps back to the same set, so the two text forms round-trip.
        EXPECT_EQ(MaskToDays(c.mask), c.days);
    }
    // The calendar table's GameDays field holds 14 characters.
    EXPECT_EQ(DaysToCodes(DaysOf({ 1, 2, 3, 4, 5, 6, 7 })).size(), 14u);

    // DayCode gives the code only for a day in the set, and "" for a day that is absent or out of
    // range, without throwing.
    EXPECT_EQ(DayCode(1, DaysOf({ 1 })), "Su");
    EXPECT_EQ(DayCode(2, DaysOf({ 1 })), "");
    EXPECT_EQ(DayCode(0, DaysOf({ 1, 2, 3, 4, 5, 6, 7 })), "");
    EXPECT_EQ(DayCode(8, DaysOf({ 1, 2, 3, 4, 5, 6, 7 })), "");
}

TEST(DatePeriodDays, MaskReadsAnyMarkAmongTheFirstSeven)
{
    // A mark need not be the day's initial: any character other than "-" includes the day, as "x"
    // does here.
    EXPECT_EQ(MaskToDays("x-x----"), DaysOf({ 1, 3 }));
    // Characters past the seventh are ignored; characters, not bytes, are counted.
    EXPECT_EQ(MaskToDays("-------SSS"), Days());
    // Each two-byte UTF-8 character counts as one place, so the first and seventh places are
    // marked.
    EXPECT_EQ(MaskToDays("\xC3\xA9-----\xC3\xA9"), DaysOf({ 1, 7 }));
    EXPECT_THROW(MaskToDays("------"), RangeError);
    EXPECT_THROW(MaskToDays(""), RangeError);
    // Fewer than seven characters throw, however many bytes they take.
    EXPECT_THROW(MaskToDays("\xC3\xA9\xC3\xA9\xC3\xA9"), RangeError); // 6 bytes, 3 characters
}

TEST_F(DatePeriod, ClearedPeriodAndAssign)
{
    CalendarPeriod period;
    EXPECT_EQ(period.ID, 0);
    EXPECT_EQ(period.FromDate, 0);
    EXPECT_EQ(period.ToDate, 0);
    EXPECT_EQ(period.TimeCount, 0);
    EXPECT_TRUE(period.GameDays.Empty());
    // A new period has -1 in every count cell, meaning not set, across time slots 0 to MaxTimes
    // inclusive.
    for (int day = 1; day <= 7; ++day) {
        for (int t = 0; t <= CalendarPeriod::MaxTimes; ++t)
            ASSERT_EQ(period.GameCounts(day, t), -1);
    }
    for (int t = 0; t <= CalendarPeriod::MaxTimes; ++t)
        ASSERT_EQ(period.Times(t), 0);

    period.ID = 12;
    period.FromDate = EncodeDate(2004, 3, 6);
    period.ToDate = EncodeDate(2004, 3, 27);
    period.SetTimeCount(2);
    period.Times(1) = EncodeTime(17, 0, 0, 0);
    // Slot 100 can be written although TimeCount is 2, because indexes are checked against
    // MaxTimes and not against TimeCount.
    period.Times(100) = EncodeTime(9, 0, 0, 0);
    period.GameCounts(7, 1) = 2;
    period.GameCounts(1, 100) = 0;
    period.GameDays.Include(7);

    CalendarPeriod copy;
    // Assign copies every field, including ID and cells beyond TimeCount.
    copy.Assign(period);
    EXPECT_EQ(copy, period);
    EXPECT_EQ(copy.ID, 12);
    EXPECT_EQ(copy.GameCounts(7, 1), 2);
    EXPECT_EQ(copy.GameCounts(1, 100), 0);
    EXPECT_EQ(copy.Times(100), EncodeTime(9, 0, 0, 0));

    period.Clear();
    EXPECT_EQ(period, CalendarPeriod());
}

TEST_F(DatePeriod, GridIndexesAreChecked)
{
    CalendarPeriod period;
    // Valid weekdays are 1 to 7 and valid time slots 0 to 100, through const access as well.
    EXPECT_THROW(period.GameCounts(0, 1), RangeError);
    EXPECT_THROW(period.GameCounts(8, 1), RangeError);
    EXPECT_THROW(period.GameCounts(1, -1), RangeError);
    EXPECT_THROW(period.GameCounts(1, 101), RangeError);
    EXPECT_THROW(period.Times(-1), RangeError);
    EXPECT_THROW(period.Times(101), RangeError);
    const CalendarPeriod& constant = period;
    EXPECT_THROW(constant.GameCounts(8, 0), RangeError);
    EXPECT_THROW(constant.Times(101), RangeError);

    period.SetTimeCount(100);
    EXPECT_EQ(period.TimeCount, 100);
    // A refused count leaves the previous TimeCount of 100 in place.
    EXPECT_THROW(period.SetTimeCount(101), RangeError);
    EXPECT_THROW(period.SetTimeCount(-1), RangeError);
    EXPECT_EQ(period.TimeCount, 100);
}

TEST_F(DatePeriod, AddEditPeriodFilesTheEditedPeriodAndStartsAClearedOne)
{
    CalendarPeriod* edited = list.EditPeriod();
    edited->FromDate = EncodeDate(2004, 3, 6);
    edited->GameCounts(7, 0) = 4;

    // The edit period itself moves into the list under the given ID, and a fresh cleared edit
    // period replaces it.
    EXPECT_TRUE(list.AddEditPeriod(5));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), edited); // the very object, not a copy
    EXPECT_EQ(list.Items(0)->ID, 5);
    EXPECT_EQ(list.Items(0)->GameCounts(7, 0), 4);
    ASSERT_NE(list.EditPeriod(), nullptr);
    EXPECT_NE(list.EditPeriod(), edited);
    EXPECT_EQ(*list.EditPeriod(), CalendarPeriod());

    EXPECT_TRUE(list.AddEditPeriod(9));
    // A repeated ID is accepted, and IndexOfID returns the first index holding it.
    EXPECT_TRUE(list.AddEditPeriod(5));
    EXPECT_EQ(list.IndexOfID(5), 0); // the first one
    EXPECT_EQ(list.IndexOfID(9), 1);
    EXPECT_EQ(list.IndexOfID(7), -1);

    // Deleting shifts later periods down one index.
    list.Delete(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOfID(9), 0);
    EXPECT_EQ(list.IndexOfID(5), 1);
    EXPECT_THROW(list.Delete(2), IndexError);
    EXPECT_THROW(list.Items(-1), IndexError);
    try {
        list.Items(2);
        FAIL();
    } catch (const IndexError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (2)");
    }
}

TEST_F(DatePeriod, TheListRefusesTheHundredthPeriod)
{
    // MaxPeriods is 99; each call files the current edit period and makes a new one.
    for (int id = 1; id <= PeriodList::MaxPeriods; ++id)
        ASSERT_TRUE(list.AddEditPeriod(id));
    EXPECT_EQ(list.Count(), 99);

    CalendarPeriod* edited = list.EditPeriod();
    edited->GameCounts(2, 1) = 3;
    // A full list refuses the period and returns false without touching the edit period.
    EXPECT_FALSE(list.AddEditPeriod(100));
    EXPECT_EQ(list.Count(), 99);
    EXPECT_EQ(list.IndexOfID(100), -1);
    // EditPeriod is left as it was, edits included.
    EXPECT_EQ(list.EditPeriod(), edited);
    EXPECT_EQ(list.EditPeriod()->GameCounts(2, 1), 3);
    EXPECT_EQ(list.EditPeriod()->ID, 0);

    // Deleting one period makes room, and the next period goes to the end, at index 98.
    list.Delete(98);
    EXPECT_TRUE(list.AddEditPeriod(100));
    EXPECT_EQ(list.IndexOfID(100), 98);
}

TEST(DatePeriodList, WithoutAnEditPeriodTheRowStillGetsAPeriod)
{
    PeriodList list;
    // With no edit period, AddEditPeriod still files a new cleared period under the ID, and no
    // edit period is created.
    EXPECT_TRUE(list.AddEditPeriod(3));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->ID, 3);
    EXPECT_EQ(list.Items(0)->GameCounts(1, 0), -1);
    EXPECT_EQ(list.EditPeriod(), nullptr);
}

TEST_F(DatePeriod, AssigningAListCopiesItsEditPeriodToo)
{
    list.EditPeriod()->FromDate = EncodeDate(2004, 3, 6);
    list.EditPeriod()->GameCounts(7, 0) = 4;
    PeriodList copy;
    // Assign gives the copy its own edit period object with equal contents.
    copy.Assign(list);
    ASSERT_NE(copy.EditPeriod(), nullptr);
    EXPECT_NE(copy.EditPeriod(), list.EditPeriod());
    EXPECT_EQ(*copy.EditPeriod(), *list.EditPeriod());

    // Assigning a list without an edit period leaves the copy without one too.
    copy.Assign(PeriodList());
    EXPECT_EQ(copy.EditPeriod(), nullptr);
}
