/*
 * Tests for DatesPresenter that drive the calendar window as a user would: adding, dating,
 * posting, cancelling and deleting periods. Each test checks both the rows in Data.Calendar and
 * the CalendarPeriod objects that Data.PeriodOfRow pairs with them. Dates set through
 * SetPeriodDate stay pending in the shown row until Post, AddPeriod or a change of current row
 * posts them. A refused post leaves the edit open until Cancel. Errors shown to the user are read
 * back from User.Prompts.
 */
#include "presenters/DatesPresenter.h"
#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "support/DocumentFixture.h"
#include "support/TestClock.h"

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::presenters;

class CalendarEditing : public DocumentFixture {
protected:
    // Creates the shared edit period that PlaySaturdays and AppendEditPeriod write into; the
    // destructor frees it again.
    CalendarEditing() { Data.Periods().CreateEditPeriod(); }
    ~CalendarEditing() override { Data.Periods().FreeEditPeriod(); }

    // The current row as the window shows it, its dates and game days, as "from..to codes" of
    // day numbers.
    std::string RowText()
    {
        // ShownRow includes a pending edit, while Data.Calendar keeps the posted values until the
        // post.
        const CalendarRow row = Editing.ShownRow(Editing.CurrentRow());
        return std::to_string(static_cast<int>(row.FromDate)) + ".."
            + std::to_string(static_cast<int>(row.ToDate)) + " " + row.GameDays;
    }
    CalendarRow Current() { return Editing.ShownRow(Editing.CurrentRow()); }
    // The period is looked up by row index, so after a post reorders rows it still matches the row
    // at that index.
    CalendarPeriod* CurrentPeriod() { return Data.PeriodOfRow(Editing.CurrentRow()); }
    // Two games on Saturdays at any time, through the game-days steps as the dialog does it.
    void PlaySaturdays(bool accepted)
    {
        Editing.BeginGameDays();
        // Two games on day 7 with time slot 0; once posted, the row's game days read "Sa".
        Data.Periods().EditPeriod()->GameCounts(7, 0) = 2;
        Data.Periods().EditPeriod()->GameDays.Include(7);
        // With accepted false the game-days edit is discarded and no edit is left pending.
        Editing.EndGameDays(accepted);
    }

    DatesPresenter Editing { Data };
};

TEST_F(CalendarEditing, AddingToAnEmptyCalendarDatesThePeriodToday)
{
    Editing.AddPeriod();
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_FALSE(Editing.Editing());
    EXPECT_EQ(Editing.CurrentRow(), 0);
    // With no periods yet, the new one runs from today to today and has no game days.
    const DateTime today = TestClock::Today();
    EXPECT_EQ(Data.Calendar[0].FromDate, today);
    EXPECT_EQ(Data.Calendar[0].ToDate, today);
    const CalendarPeriod* period = CurrentPeriod();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->FromDate, today);
    EXPECT_EQ(period->ToDate, today);
    EXPECT_TRUE(period->GameDays.Empty());
    // NextPeriodDate is the day after the latest period end, here today + 1.
    EXPECT_EQ(Data.NextPeriodDate, today + 1);
}

// File > New resets the document under a Dates window made earlier; its first period is then
// added as on any empty calendar.
TEST_F(CalendarEditing, AddingAfterTheScheduleIsMadeNewStartsTheCalendar)
{
    Editing.AddPeriod();
    Data.ResetDocument();
    // ResetDocument keeps the edit period, so the second AddPeriod can use it.
    ASSERT_NE(Data.Periods().EditPeriod(), nullptr);
    Editing.AddPeriod();
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_EQ(Data.Calendar[0].FromDate, TestClock::Today());
    ASSERT_NE(CurrentPeriod(), nullptr);
}

TEST_F(CalendarEditing, OneInsertAddsOnePeriodStartingTheDayAfterTheLast)
{
    Editing.AddPeriod();
    Editing.SetPeriodDate(true, EncodeDate(2004, 3, 1));
    Editing.SetPeriodDate(false, EncodeDate(2004, 3, 31));
    PlaySaturdays(true);
    // Accepted game days leave a pending edit rather than posting it.
    ASSERT_TRUE(Editing.Editing());

    // Adding posts the edit first.
    Editing.AddPeriod();
    EXPECT_FALSE(Editing.Editing());
    EXPECT_EQ(Data.Calendar[0].GameDays, "Sa");
    EXPECT_EQ(Data.Calendar[0].ToDate, EncodeDate(2004, 3, 31));

    ASSERT_EQ(Data.Calendar.Count(), 2);
    EXPECT_EQ(Data.Periods().Count(), 2);
    EXPECT_EQ(Editing.CurrentRow(), 1);
    const DateTime april1 = EncodeDate(2004, 4, 1);
    // The new row runs from 1 April to 1 April with no game days, so the text ends in a space.
    EXPECT_EQ(RowText(),
        std::to_string(static_cast<int>(april1)) + ".." + std::to_string(static_cast<int>(april1))
            + " ");
    // What the last edit left in EditPeriod does not reach the new period.
    const CalendarPeriod* added = CurrentPeriod();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->FromDate, april1);
    // The count stays at -1 rather than taking the 2 written through EditPeriod.
    EXPECT_EQ(added->GameCounts(7, 0), -1);
    EXPECT_TRUE(added->GameDays.Empty());
}

TEST_F(CalendarEditing, PickedDatesReachTheRowAndItsPeriodAndThePostRebuildsTheDates)
{
    Editing.AddPeriod();
    PlaySaturdays(true);
    Editing.Post();
    ASSERT_EQ(Data.Calendar[0].GameDays, "Sa");

    // The from picker offers the row's from date, here today.
    EXPECT_EQ(Editing.PickerDate(true), TestClock::Today());
    Editing.SetPeriodDate(true, EncodeDate(2004, 3, 6));
    Editing.SetPeriodDate(false, EncodeDate(2004, 3, 13));
    EXPECT_TRUE(Editing.Editing());
    EXPECT_EQ(Editing.EditedRow(), 0);
    EXPECT_EQ(Data.Calendar[0].FromDate, TestClock::Today()) << "the list waits for the post";
    EXPECT_EQ(Current().FromDate, EncodeDate(2004, 3, 6));
    EXPECT_EQ(Editing.PickerDate(false), EncodeDate(2004, 3, 13));
    EXPECT_EQ(CurrentPeriod()->FromDate, EncodeDate(2004, 3, 6));
    EXPECT_EQ(CurrentPeriod()->ToDate, EncodeDate(2004, 3, 13));
    // Playing dates are built only by the post.
    EXPECT_EQ(Data.PlayingDates.Count(), 0);
    Editing.Post();
    EXPECT_FALSE(Editing.Editing());
    EXPECT_EQ(Data.Calendar[0].ToDate, EncodeDate(2004, 3, 13));
    // 6 to 13 March 2004 holds two Saturdays, the 6th and the 13th; with two games on each, the
    // game-times total is 4.
    EXPECT_EQ(Data.PlayingDates.Count(), 2);
    EXPECT_EQ(Data.GameTimes()->Total(), 4);

    // An empty cell offers the day after the next period's date.
    Data.Calendar.Update(0, CalendarRow { Data.Calendar[0].ID, EncodeDate(2004, 3, 6), 0, "Sa" });
    // A to-date of 0 counts as an empty cell.
    EXPECT_EQ(Editing.PickerDate(false), Data.NextPeriodDate + 1);
}

TEST_F(CalendarEditing, LeavingAnEditedRowPostsItAndTheRowFollowsItsPeriod)
{
    const DateTime march1 = EncodeDate(2004, 3, 1);
    Editing.AddPeriod();
    Editing.SetPeriodDate(true, march1);
    Editing.SetPeriodDate(false, march1 + 6);
    Editing.AddPeriod();
    ASSERT_EQ(Data.Calendar.Count(), 2);
    // The first period runs from 1 to 7 March, so AddPeriod posts it and starts the next on 8
    // March.
    EXPECT_EQ(Data.Calendar[1].FromDate, march1 + 7);

    // The second period moved before the first: the post puts it in its place.
    Editing.SetPeriodDate(true, march1 - 14);
    Editing.SetPeriodDate(false, march1 - 8);
    const int32_t moved = Current().ID;
    const int32_t first = Data.Calendar[0].ID;
    // Moving to another row posts the pending edit, and the post sorts the moved period to the
    // top.
    Editing.SetCurrentRow(0);
    EXPECT_FALSE(Editing.Editing());
    EXPECT_EQ(Data.Calendar[0].ID, moved);
    EXPECT_EQ(Data.Calendar[0].FromDate, march1 - 14);
    EXPECT_EQ(Data.Calendar[1].FromDate, march1);
    EXPECT_EQ(Current().ID, first) << "the row chosen stays current wherever the post puts it";
    EXPECT_EQ(Editing.CurrentRow(), 1);
    // The latest end is still 7 March, so the next date stays 8 March.
    EXPECT_EQ(Data.NextPeriodDate, march1 + 7);

    // Deleting the last row goes to the one before; the periods follow their rows.
    Editing.Delete();
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_EQ(Data.Periods().Count(), 1);
    EXPECT_EQ(Editing.CurrentRow(), 0);
    EXPECT_EQ(CurrentPeriod()->FromDate, march1 - 14);
    // Only 16 to 22 February remains, so the next date is 23 February (march1 - 7).
    EXPECT_EQ(Data.NextPeriodDate, march1 - 7);
    Editing.SetPeriodDate(false, march1 + 1);
    Editing.Delete();
    EXPECT_FALSE(Editing.Editing()) << "the deleted row's edit goes with it";
    EXPECT_EQ(Editing.CurrentRow(), -1);
    EXPECT_EQ(Data.Periods().Count(), 0);
    // With an empty calendar the next date falls back to today.
    EXPECT_EQ(Data.NextPeriodDate, TestClock::Today());
}

TEST_F(CalendarEditing, CancelledGameDaysLeaveTheRowAsItWas)
{
    Editing.AddPeriod();
    PlaySaturdays(false);
    EXPECT_FALSE(Editing.Editing());
    EXPECT_EQ(Current().GameDays, "");
}

TEST_F(CalendarEditing, TheCalendarCountsAsChangedOnlyWhenItsSlotsChanged)
{
    Editing.AddPeriod();
    Editing.Show();
    // Moving only the end date, with no game days set, leaves CalendarChanged false.
    Editing.SetPeriodDate(false, Current().ToDate + 7);
    Editing.Post();
    Editing.Close();
    EXPECT_FALSE(Editing.CalendarChanged) << "new dates without games change no slot";

    Editing.Show();
    PlaySaturdays(true);
    Editing.Post();
    Editing.Close();
    EXPECT_TRUE(Editing.CalendarChanged);
    Editing.Show();
    // Show clears CalendarChanged.
    EXPECT_FALSE(Editing.CalendarChanged);
}

TEST_F(CalendarEditing, APeriodEndingBeforeItStartsIsRefusedAndTakesItsDatesBack)
{
    const DateTime march1 = EncodeDate(2004, 3, 1);
    Editing.AddPeriod();
    Editing.SetPeriodDate(true, march1);
    Editing.SetPeriodDate(false, march1 + 30);
    PlaySaturdays(true);
    Editing.Post();
    const std::string before = RowText();

    // One end date a day before the start and one twenty days before.
    for (const DateTime to : { march1 - 1, march1 - 20 }) {
        Editing.SetPeriodDate(false, to);
        EXPECT_ANY_THROW(Editing.Post());
        EXPECT_TRUE(Editing.Editing()) << "a refused edit stays";
        // Each pass records two errors, one from Post and one from AddPeriod.
        EXPECT_ANY_THROW(Editing.AddPeriod()) << "adding posts first";
        EXPECT_EQ(Data.Calendar.Count(), 1);
        ASSERT_FALSE(User.Prompts.Errors().empty());
        EXPECT_EQ(User.Prompts.Errors().back(), PeriodBackwardsMessage(march1, to, Data.Formats));
        EXPECT_NE(
            User.Prompts.Errors().back().find(DateToText(march1, Data.Formats)), std::string::npos)
            << "names the period";
        Editing.Cancel();
        EXPECT_FALSE(Editing.Editing());
        EXPECT_EQ(RowText(), before);
        ASSERT_NE(CurrentPeriod(), nullptr);
        EXPECT_EQ(CurrentPeriod()->ToDate, march1 + 30) << "the period follows its row";
    }

    // One day is a period.
    Editing.SetPeriodDate(false, march1);
    EXPECT_NO_THROW(Editing.Post());
    EXPECT_EQ(User.Prompts.Errors().size(), 4u);

    // A file that holds such a period still opens: its reader appends the rows.
    Data.Periods().EditPeriod()->Clear();
    Data.Periods().EditPeriod()->FromDate = march1;
    Data.Periods().EditPeriod()->ToDate = march1 - 1;
    // AppendEditPeriod does not check the order of the dates, so a backwards period is added
    // without a message.
    EXPECT_NO_THROW(Data.AppendEditPeriod());
    EXPECT_EQ(Data.Calendar.Count(), 2);
    EXPECT_EQ(User.Prompts.Errors().size(), 4u);
}

TEST_F(CalendarEditing, AFullCalendarTakesNoPeriodAndSaysSo)
{
    // Each add starts one day after the previous period.
    for (int i = 0; i < PeriodList::MaxPeriods; ++i)
        Editing.AddPeriod();
    ASSERT_EQ(Data.Calendar.Count(), PeriodList::MaxPeriods);
    EXPECT_EQ(Editing.CurrentRow(), PeriodList::MaxPeriods - 1);
    EXPECT_EQ(Data.Calendar[PeriodList::MaxPeriods - 1].FromDate,
        TestClock::Today() + PeriodList::MaxPeriods - 1)
        << "each a day after the last";

    // The extra add throws OperationCancelled, shows one CalendarFullMessage, and leaves the
    // counts and the current row as they were.
    EXPECT_THROW(Editing.AddPeriod(), OperationCancelled);
    EXPECT_EQ(Data.Calendar.Count(), PeriodList::MaxPeriods);
    EXPECT_EQ(Data.Periods().Count(), PeriodList::MaxPeriods);
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().back(), CalendarFullMessage);
    EXPECT_EQ(Editing.CurrentRow(), PeriodList::MaxPeriods - 1);
}
