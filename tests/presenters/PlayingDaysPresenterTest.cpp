/*
 * Tests the playing-days grid presenter, which edits one calendar period's game counts by day and
 * time. Row 0 holds the day titles and row 1 is "Any Time"; each later row is one playing time,
 * with column 0 for titles and columns 1 to 7 for Sunday to Saturday. Cell (col, row) therefore
 * maps to GameCounts(col, row - 1), and a blank cell stands for -1. Show fills the grid from the
 * period and the document's times list, SetCell edits it, and Store checks every cell with
 * CheckCount before writing into the period it is given. The presenter works on its own copy,
 * which Period() returns.
 */
#include "presenters/PlayingDaysPresenter.h"
#include "base/Exceptions.h"
#include "document/CalendarPeriod.h"
#include "support/DocumentFixture.h"

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::presenters;

using Strings = std::vector<std::string>;

class PlayingDays : public DocumentFixture {
protected:
    PlayingDaysPresenter Logic(const CalendarPeriod& period)
    {
        // Builds the presenter from the period and the document's times and formats, which the
        // tests fill through the fixture.
        return PlayingDaysPresenter(period, Data.Times, Data.Formats);
    }
    // One grid row as its cells joined by "|".
    static std::string Row(const PlayingDaysPresenter& logic, int row)
    {
        std::string text;
        // Column 0 comes first with no separator in front; every later cell is preceded by "|".
        for (int col = 0; col < PlayingDaysPresenter::ColCount; ++col)
            text += (col ? "|" : "") + logic.Cells(col, row);
        return text;
    }
};

TEST_F(PlayingDays, APeriodWithoutTimesTakesTheTimesListAndShowsItsCounts)
{
    AddTimes({ "17:00", "5:30pm" });
    CalendarPeriod period;
    // A count of 0 shows as "0" in the Any Time row's Saturday cell, while unset counts show
    // blank.
    period.GameCounts(7, 0) = 0;
    period.GameCounts(1, 2) = 3; // kept for the second time once the times are taken
    PlayingDaysPresenter logic = Logic(period);
    logic.Show();

    ASSERT_EQ(logic.RowCount(), 4);
    EXPECT_EQ(Row(logic, 0), "|Sun|Mon|Tue|Wed|Thu|Fri|Sat");
    EXPECT_EQ(Row(logic, 1), "Any Time|||||||0");
    EXPECT_EQ(Row(logic, 2), "17:00|||||||");
    // The list's "5:30pm" is shown in the grid's own 17:30 form.
    EXPECT_EQ(Row(logic, 3), "17:30|3||||||");
    // The period now holds the list's two times, the second stored as 17:30.
    EXPECT_EQ(logic.Period().TimeCount, 2);
    EXPECT_EQ(logic.Period().Times(2), EncodeTime(17, 30, 0, 0));
}

TEST_F(PlayingDays, APeriodKeepsItsTimesUntilReset)
{
    AddTimes({ "17:00" });
    CalendarPeriod period;
    period.SetTimeCount(2);
    period.Times(1) = EncodeTime(10, 0, 0, 0);
    period.Times(2) = EncodeTime(11, 0, 0, 0);
    period.GameCounts(7, 0) = 4;
    period.GameCounts(7, 2) = 2;
    PlayingDaysPresenter logic = Logic(period);
    logic.Show();
    ASSERT_EQ(logic.RowCount(), 4);
    EXPECT_EQ(Row(logic, 2), "10:00|||||||");
    // The period's own two times replace the one in the list, and its Saturday count of 2 at the
    // second time shows in row 3.
    EXPECT_EQ(Row(logic, 3), "11:00|||||||2");

    // Reset takes the list's times and clears their counts; "Any Time" keeps its numbers, the
    // ones typed since showing too.
    logic.SetCell(1, 1, "5");
    logic.Reset();
    // Only the list's single time remains, so there are three rows, and the period's second time
    // and its count go back to 0 and -1.
    ASSERT_EQ(logic.RowCount(), 3);
    EXPECT_EQ(Row(logic, 1), "Any Time|5||||||4");
    EXPECT_EQ(Row(logic, 2), "17:00|||||||");
    EXPECT_EQ(logic.Period().Times(2), 0);
    EXPECT_EQ(logic.Period().GameCounts(7, 2), -1);
}

TEST_F(PlayingDays, WithoutTimesInTheListOnlyTheAnyTimeRowIsShown)
{
    CalendarPeriod period;
    period.SetTimeCount(1);
    period.Times(1) = EncodeTime(17, 0, 0, 0);
    period.GameCounts(7, 0) = 2;
    period.GameCounts(7, 1) = 5;
    PlayingDaysPresenter logic = Logic(period);
    logic.Show();
    ASSERT_EQ(logic.RowCount(), 2);
    // With the list empty, the period's own 17:00 is dropped along with its count of 5; only the
    // Any Time count of 2 remains.
    EXPECT_EQ(Row(logic, 1), "Any Time|||||||2");
    EXPECT_EQ(logic.Period().TimeCount, 0);
}

TEST_F(PlayingDays, CountsAreBlankOrWholeNumbersOfZeroOrMore)
{
    // Blank text means no count, and surrounding spaces and a leading plus sign are accepted.
    for (const char* good : { "", "   ", "0", "7", " 12 ", "+3" })
        EXPECT_NO_THROW(PlayingDaysPresenter::CheckCount(good)) << good;
    const std::pair<const char*, const char*> bad[] = {
        { "x", "'x' is not a valid integer value" },
        { "1.5", "'1.5' is not a valid integer value" },
        { "2 3", "'2 3' is not a valid integer value" },
        { "-1", "'-1' is not a valid number of games: enter 0 or more" },
    };
    for (const auto& [text, message] : bad) {
        try {
            PlayingDaysPresenter::CheckCount(text);
            ADD_FAILURE() << text << " accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST_F(PlayingDays, StoringMakesTheGameDaysAndLeavesThePeriodAloneUntilThen)
{
    AddTimes({ "17:00" });
    CalendarPeriod period;
    period.GameCounts(4, 1) = 9; // Wednesday, cleared below
    PlayingDaysPresenter logic = Logic(period);
    logic.Show();
    // Column 7, row 2 is Saturday at the first time, which becomes GameCounts(7, 1).
    logic.SetCell(7, 2, "2"); // Saturday 17:00
    logic.SetCell(1, 1, " 1 "); // Sunday, any time
    logic.SetCell(2, 2, "0"); // Monday: a slot removed, not a game day
    logic.SetCell(4, 2, "  "); // Wednesday: not set
    logic.SetCell(0, 2, "ignored"); // titles stay
    // Edits stay in the grid until Store, so the period is still unset there.
    EXPECT_EQ(period.GameCounts(7, 1), -1) << "the period changes only when stored";

    CalendarPeriod stored = period;
    logic.Store(stored);
    // Only Sunday and Saturday get a count above zero, so only they become game days; Monday's 0
    // keeps a slot without making one.
    EXPECT_EQ(DaysToCodes(stored.GameDays), "SuSa");
    EXPECT_EQ(stored.GameCounts(7, 1), 2);
    EXPECT_EQ(stored.GameCounts(1, 0), 1);
    EXPECT_EQ(stored.GameCounts(2, 1), 0);
    // The blank Wednesday cell clears the 9 loaded from the period back to -1.
    EXPECT_EQ(stored.GameCounts(4, 1), -1);
    EXPECT_EQ(stored.TimeCount, 1);
    EXPECT_EQ(stored.Times(1), EncodeTime(17, 0, 0, 0));
    // The title cell edited above still reads the time.
    EXPECT_EQ(logic.Cells(0, 2), "17:00");

    // A bad cell stores nothing.
    logic.SetCell(3, 1, "abc");
    CalendarPeriod untouched = period;
    // A bad cell throws before anything is written, so the copy still equals the period.
    EXPECT_THROW(logic.Store(untouched), ConversionError);
    EXPECT_EQ(untouched, period);
}

TEST_F(PlayingDays, ATimeTheGridCannotReadKeepsTheDialogShut)
{
    AddTimes({ "17:00", "" });
    CalendarPeriod period;
    PlayingDaysPresenter logic = Logic(period);
    try {
        logic.Show();
        ADD_FAILURE() << "a blank time was taken";
    } catch (const ConversionError& error) {
        // Times are counted from 1, so the blank second entry of the list is named "Time 2".
        EXPECT_EQ(error.Message(),
            "Time 2 of the times list is blank: enter a time there or "
            "delete it.");
    }
    // A refused Show leaves the presenter's period without times.
    EXPECT_EQ(logic.Period().TimeCount, 0);
}

// A list kept from an older build may hold midnight, which would merge with "Any Time".
TEST_F(PlayingDays, AMidnightTimeOfAnOlderFileKeepsTheDialogShut)
{
    // The flag lets the list take midnight while it is being filled; it is cleared again before
    // the dialog loads it.
    Data.AcceptMidnightTimes = true;
    AddTimes({ "17:00", "12:00am" });
    Data.AcceptMidnightTimes = false;
    CalendarPeriod period;
    PlayingDaysPresenter logic = Logic(period);
    try {
        logic.Show();
        ADD_FAILURE() << "midnight was taken";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(),
            "Time 2 of the times list is midnight (0:00), which a schedule cannot tell from no "
            "time: change it there, for example to 23:59 or 0:01.");
    }
    EXPECT_EQ(logic.Period().TimeCount, 0);
}
