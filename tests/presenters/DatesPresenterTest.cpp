#include "presenters/DatesPresenter.h"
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
    CalendarEditing() { Data.Periods().CreateEditPeriod(); }
    ~CalendarEditing() override { Data.Periods().FreeEditPeriod(); }

    // The current row's dates and game days, as "from..to codes" of day numbers.
    std::string RowText()
    {
        return std::to_string(static_cast<int>(Data.CalendarFromDate->AsDateTime())) + ".."
            + std::to_string(static_cast<int>(Data.CalendarToDate->AsDateTime())) + " "
            + Data.CalendarGameDays->AsString();
    }
    // Two games on Saturdays at any time, through the game-days steps as the dialog does it.
    void PlaySaturdays(bool accepted)
    {
        Editing.BeginGameDays();
        Data.Periods().EditPeriod()->GameCounts(7, 0) = 2;
        Data.Periods().EditPeriod()->GameDays.Include(7);
        Editing.EndGameDays(accepted);
    }

    DatesPresenter Editing { Data };
};

TEST_F(CalendarEditing, AddingToAnEmptyCalendarDatesThePeriodToday)
{
    Editing.AddPeriod();
    ASSERT_EQ(Data.CalendarData.RecordCount(), 1);
    EXPECT_EQ(Data.CalendarData.State(), TDataSetState::Browse);
    const DateTime today = TestClock::Today();
    EXPECT_EQ(Data.CalendarFromDate->AsDateTime(), today);
    EXPECT_EQ(Data.CalendarToDate->AsDateTime(), today);
    const CalendarPeriod* period = Data.CurrentPeriod();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->FromDate, today);
    EXPECT_EQ(period->ToDate, today);
    EXPECT_TRUE(period->GameDays.Empty());
    EXPECT_EQ(Data.NextPeriodDate, today + 1);
}

TEST_F(CalendarEditing, OneInsertAddsOnePeriodStartingTheDayAfterTheLast)
{
    Editing.AddPeriod();
    Editing.SetPeriodDate(true, EncodeDate(2004, 3, 1));
    Editing.SetPeriodDate(false, EncodeDate(2004, 3, 31));
    PlaySaturdays(true);
    Data.CalendarData.Post();

    // The navigator's own insert comes first and is still untouched when the period is added.
    Data.CalendarData.Insert();
    Editing.AddPeriod();

    ASSERT_EQ(Data.CalendarData.RecordCount(), 2);
    EXPECT_EQ(Data.Periods().Count(), 2);
    EXPECT_EQ(Data.CalendarData.RecNo(), 2);
    const DateTime april1 = EncodeDate(2004, 4, 1);
    EXPECT_EQ(RowText(),
        std::to_string(static_cast<int>(april1)) + ".." + std::to_string(static_cast<int>(april1))
            + " ");
    // What the last edit left in EditPeriod does not reach the new period.
    const CalendarPeriod* added = Data.CurrentPeriod();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->FromDate, april1);
    EXPECT_EQ(added->GameCounts(7, 0), -1);
    EXPECT_TRUE(added->GameDays.Empty());
}

TEST_F(CalendarEditing, PickedDatesReachTheRowAndItsPeriodAndThePostRebuildsTheDates)
{
    Editing.AddPeriod();
    PlaySaturdays(true);
    Data.CalendarData.Post();
    ASSERT_EQ(Data.CalendarGameDays->AsString(), "Sa");

    EXPECT_EQ(Editing.PickerDate(true), TestClock::Today());
    Editing.SetPeriodDate(true, EncodeDate(2004, 3, 6));
    Editing.SetPeriodDate(false, EncodeDate(2004, 3, 13));
    EXPECT_EQ(Data.CalendarData.State(), TDataSetState::Edit);
    EXPECT_EQ(Data.CurrentPeriod()->FromDate, EncodeDate(2004, 3, 6));
    EXPECT_EQ(Data.CurrentPeriod()->ToDate, EncodeDate(2004, 3, 13));
    Data.CalendarData.Post();
    EXPECT_EQ(Data.PlayingDates.Count(), 2);
    EXPECT_EQ(Data.GameTimes()->Total(), 4);

    // An empty cell offers the day after the next period's date.
    Data.CalendarData.Edit();
    Data.CalendarToDate->Clear();
    EXPECT_EQ(Editing.PickerDate(false), Data.NextPeriodDate + 1);
    Data.CalendarData.Cancel();
}

TEST_F(CalendarEditing, CancelledGameDaysLeaveTheRowAsItWas)
{
    Editing.AddPeriod();
    PlaySaturdays(false);
    EXPECT_EQ(Data.CalendarData.State(), TDataSetState::Browse);
    EXPECT_EQ(Data.CalendarGameDays->AsString(), "");
}

TEST_F(CalendarEditing, TheCalendarCountsAsChangedOnlyWhenItsSlotsChanged)
{
    Editing.AddPeriod();
    Editing.Show();
    Editing.SetPeriodDate(false, Data.CalendarToDate->AsDateTime() + 7);
    Data.CalendarData.Post();
    Editing.Close();
    EXPECT_FALSE(Editing.CalendarChanged) << "new dates without games change no slot";

    Editing.Show();
    PlaySaturdays(true);
    Data.CalendarData.Post();
    Editing.Close();
    EXPECT_TRUE(Editing.CalendarChanged);
    Editing.Show();
    EXPECT_FALSE(Editing.CalendarChanged);
}

TEST_F(CalendarEditing, APeriodEndingBeforeItStartsIsRefusedAndTakesItsDatesBack)
{
    const DateTime march1 = EncodeDate(2004, 3, 1);
    Editing.AddPeriod();
    Editing.SetPeriodDate(true, march1);
    Editing.SetPeriodDate(false, march1 + 30);
    PlaySaturdays(true);
    Data.CalendarData.Post();
    const std::string before = RowText();

    for (const DateTime to : { march1 - 1, march1 - 20 }) {
        Editing.SetPeriodDate(false, to);
        EXPECT_ANY_THROW(Data.CalendarData.Post());
        ASSERT_FALSE(User.Prompts.Errors().empty());
        EXPECT_EQ(User.Prompts.Errors().back(), PeriodBackwardsMessage(march1, to, Data.Formats));
        EXPECT_NE(
            User.Prompts.Errors().back().find(DateToText(march1, Data.Formats)), std::string::npos)
            << "names the period";
        Data.CalendarData.Cancel();
        EXPECT_EQ(RowText(), before);
        ASSERT_NE(Data.CurrentPeriod(), nullptr);
        EXPECT_EQ(Data.CurrentPeriod()->ToDate, march1 + 30) << "the period follows its row";
    }

    // One day is a period.
    Editing.SetPeriodDate(false, march1);
    EXPECT_NO_THROW(Data.CalendarData.Post());
    EXPECT_EQ(User.Prompts.Errors().size(), 2u);

    // A file that holds such a period still opens: its reader appends the rows.
    Data.Periods().EditPeriod()->Clear();
    Data.Periods().EditPeriod()->FromDate = march1;
    Data.Periods().EditPeriod()->ToDate = march1 - 1;
    Data.CalendarData.Append();
    Data.PeriodToRecord(*Data.Periods().EditPeriod());
    EXPECT_NO_THROW(Data.CalendarData.Post());
    EXPECT_EQ(User.Prompts.Errors().size(), 2u);
}
