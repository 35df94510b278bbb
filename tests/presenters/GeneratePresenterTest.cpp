/*
 * Exercises the generate dialog's presenter against a league fixture. Show loads the dialog from
 * the document's stored generate settings, setters stand in for the user's clicks and edits, and
 * Request or Accept read back what generating would be asked for. The fixture's scripted prompts
 * collect each notice and its help context, so a test can check exactly which warnings a step
 * raised. The stored settings are only read here: the method test shows they stay as they were
 * until a schedule is actually generated.
 */
#include "presenters/GeneratePresenter.h"
#include "base/Exceptions.h"
#include "document/CalendarPeriod.h"
#include "document/GameTimeList.h"
#include "support/LeagueFixture.h"

#include <string>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::presenters;

using Strings = std::vector<std::string>;

class GenerateDialogRules : public LeagueFixture {
protected:
    GeneratePresenter Dialog { Data, User.Prompts };
};

// Five teams leave one team idle each round, which is what enables the skip-byes box.
TEST_F(GenerateDialogRules, AutomaticRoundsFollowAutoAndSkipByes)
{
    Teams(5);
    Data.Games.GenerateSettings.Rounds = 8;
    Saturdays(10, 4);
    Dialog.Show();
    // With automatic rounds on, the presenter's own count of 14 replaces the stored 8.
    EXPECT_EQ(Dialog.Request().Rounds, 14);
    EXPECT_FALSE(Dialog.RoundsEnabled());
    EXPECT_TRUE(Dialog.RoundsGreyed());
    EXPECT_TRUE(Dialog.SkipByesEnabled());
    Dialog.SetSkipByes(true);
    // Skipping byes raises the automatic count from 14 to 20.
    EXPECT_EQ(Dialog.Request().Rounds, 20);
    Dialog.SetAutoRounds(false);
    EXPECT_TRUE(Dialog.RoundsEnabled());
    EXPECT_FALSE(Dialog.RoundsGreyed());
    // Once automatic rounds are off, the request falls back to the stored 8 and the box becomes
    // editable.
    EXPECT_EQ(Dialog.Request().Rounds, 8) << "the stored setting";
    EXPECT_FALSE(Dialog.Request().AutoRounds);
}

// The stored SkipByes is true, yet with four teams the box is disabled and the request drops the
// choice.
TEST_F(GenerateDialogRules, SkipByesNeedsAByeTeam)
{
    Teams(4);
    Data.Games.GenerateSettings.SkipByes = true;
    Dialog.Show();
    EXPECT_FALSE(Dialog.SkipByesEnabled());
    EXPECT_FALSE(Dialog.Request().SkipByes);
}

TEST_F(GenerateDialogRules, EditsAreHeldToTheUpDownRanges)
{
    Teams(4);
    Dialog.Show();
    // Text above the up-down's range is held to its top of 99; non-numeric text also comes back as
    // 99 here.
    EXPECT_EQ(Dialog.RoundsEntered("150"), "99");
    EXPECT_EQ(Dialog.RoundsEntered("abc"), "99");
    EXPECT_EQ(Dialog.RoundsEntered(" 7 "), "7");
    // Days between games are held to 0..6, so 9 becomes 6 and -1 becomes 0.
    EXPECT_EQ(Dialog.DaysBetweenGamesEntered("9"), "6");
    EXPECT_EQ(Dialog.DaysBetweenGamesEntered("-1"), "0");
    // Accept reports the last values the edits settled on: 7 rounds, 0 days.
    EXPECT_EQ(Dialog.Accept().Rounds, 7);
    EXPECT_EQ(Dialog.Accept().DaysBetweenGames, 0);
}

TEST_F(GenerateDialogRules, MethodsWithoutTheirDetailsWarn)
{
    Teams(4);
    Dialog.Show();
    // Four method choices raise three notices: Fair times without dates, Home locations without
    // team locations, and InOrder without locations. Manual locations raise none.
    Dialog.SetTimeMethod(static_cast<int>(TimeAssignment::Fair));
    Dialog.SetLocationMethod(static_cast<int>(LocationAssignment::Home));
    Dialog.SetLocationMethod(static_cast<int>(LocationAssignment::InOrder));
    Dialog.SetLocationMethod(static_cast<int>(LocationAssignment::Manual));
    EXPECT_EQ(User.Prompts.Notices(),
        (Strings { "Playing dates and times have not been entered yet.\nClick on Help for more "
                   "information.",
            "Team locations have not been entered yet.\nClick on Help for more information.",
            "Locations have not been entered yet.\nClick on Help for more information." }));
    // The help contexts come in the same order as the notices they belong to.
    EXPECT_EQ(User.Prompts.HelpContexts(), (std::vector<int> { 43, 46, 44 }));
    EXPECT_EQ(Dialog.Accept().LocationMethod, LocationAssignment::Manual);
    EXPECT_EQ(Dialog.Accept().TimeMethod, TimeAssignment::Fair);
    // Accept holds the chosen methods, while the stored time type is still Manual.
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::Manual)
        << "only generating writes the settings";
}

TEST_F(GenerateDialogRules, AHandModifiedGameWarnsWhenShown)
{
    Teams(4);
    Dialog.Show();
    // The first Show finds no schedule, so it warns about nothing.
    EXPECT_TRUE(User.Prompts.Notices().empty()) << "no schedule yet";
    EngineObjects engine { Data };
    ASSERT_TRUE(GenerateSchedule(engine, Dialog.Accept(), {}, User.Ports()).Succeeded());
    // Marking one generated game Cancelled by hand is enough to make the next Show warn that
    // regenerating deletes it.
    Data.Games.SetStatus(2, 1, GameStatus::Cancelled);
    Dialog.Show();
    EXPECT_EQ(User.Prompts.Notices(),
        Strings { "Some games have been manually modified. These will be "
                  "deleted \nif you regenerate the schedule." });
    EXPECT_EQ(User.Prompts.HelpContexts(), std::vector<int> { 0 });
}

// A playing time at midnight would merge with "Any Time": the dialog does not open on it.
TEST_F(GenerateDialogRules, AMidnightPlayingTimeRefusesTheDialog)
{
    Teams(4);
    Saturdays(4, 2);
    // Sets the first period's first playing time to midnight and rebuilds the dates from it, so
    // Show meets the midnight time and throws before raising any notice.
    Data.Periods().Items(0)->Times(1) = 0;
    Data.BuildDates();
    EXPECT_THROW(Dialog.Show(), Error);
    EXPECT_TRUE(User.Prompts.Notices().empty());
}
