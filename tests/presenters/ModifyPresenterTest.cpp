/*
 * Tests the modify-game presenter, which holds one game's values as plain fields for a dialog.
 * LoadCombos fills the team, time, status and location lists, and GetValues(round, game) copies
 * the stored game into the fields. Setters and keystroke handlers then stand in for user actions.
 * MayClose checks the time text and the teams, and Edit hands the result to SetGameValues, which
 * writes it into the game store. ModifyCurrentGame runs the same sequence for the grid's current
 * row, taking a callback in place of the real dialog, and then rewrites the affected grid rows.
 * The fixture's teams have keys that differ from their positions, so the tests can tell the two
 * apart.
 */
#include "presenters/ModifyPresenter.h"

#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssigner.h"
#include "support/LeagueFixture.h"
#include "support/TestClock.h"

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::presenters;

namespace {

// The exact error text MayClose raises for an unreadable time; tests compare against it literally.
const std::string TimeFormatMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";

// Takes the presenter's own message, so the expected errors follow whatever text it holds.
std::string SameTeam()
{
    return ModifyPresenter::SameTeamMessage;
}

} // namespace

// Four teams over three rounds, every game on a Wednesday at 17:00 from 5 May 2004, Auto, at
// the home team's ground; the first team row was deleted once, so TeamID and position differ.
class ModifyGame : public LeagueFixture {
protected:
    ModifyGame()
    {
        AddTeams({ "Gone", "Ajax", "Borussia", "Celtic", "Dynamo" });
        Data.DeleteTeam(0);
        ThreeWednesdayRounds();
        // Clashes are marked before the games go into the table, so the grid rows carry clash
        // flags from the start.
        Engine.Times->MarkClashes();
        GamesToTable(Data);
        // Clearing the flag lets tests check that only an accepted edit marks the document as
        // modified.
        Data.SetModified(false);
    }
    // Makes the game's row the grid's current row.
    void Select(int round, int game)
    {
        // Find gives a negative row when the game is not in the view; the assertion stops the test
        // before SetCurrent is handed that row.
        const int row = Data.Schedule.Find(round, game);
        ASSERT_GE(row, 0);
        Data.Schedule.SetCurrent(row);
    }
    // Returns the grid's current row as "round.game", for example "2.1".
    std::string Current()
    {
        const ScheduleRow& row = Data.Schedule[Data.Schedule.Current()];
        return std::to_string(row.RoundNo) + "." + std::to_string(row.GameNo);
    }
    // The game's row in the schedule's view, without moving the current row; empty when the
    // view does not show it.
    std::string Row(int round, int game)
    {
        const int row = Data.Schedule.Find(round, game);
        if (row < 0)
            return {};
        std::string text;
        using enum ScheduleField;
        // Each shown field is followed by "|", so a full row ends with a trailing "|".
        for (const ScheduleField field : { Status, Day, Time, Location, HomeTeam, AwayTeam })
            text += Data.ScheduleDisplayText(Data.Schedule[row], field) + "|";
        return text;
    }
    // Turns a position in the teams table into that team's key, through the presenter.
    int TeamID(int position) { return Logic.TeamKeyAt(position); }

    // ModifyCurrentGame needs the engine's time assigner to re-mark clashes after an edit.
    EngineObjects Engine { Data };
    ModifyPresenter Logic { Data, User.Ports() };
};

TEST_F(ModifyGame, AGameWithoutADateOpensEmptyAndTakesTodayWhenThePickerIsEntered)
{
    // A date and time of 0 stand for a game that has no date.
    Data.Games.SetDate(2, 1, 0);
    Data.Games.SetTime(2, 1, 0);
    Logic.LoadCombos();
    Logic.GetValues(2, 1);
    EXPECT_FALSE(Logic.DateChecked);
    EXPECT_TRUE(Logic.PickerBlank);
    EXPECT_EQ(Logic.PickerDate, 0);
    EXPECT_EQ(Logic.PickerMinDate, 0);
    EXPECT_EQ(Logic.TimeText, "");

    // Entering the blank picker fills it with the clock's current moment and lifts the minimum
    // date to MinDate.
    Logic.DatePickerEntered();
    EXPECT_TRUE(Logic.DateChecked);
    EXPECT_FALSE(Logic.PickerBlank);
    EXPECT_EQ(Logic.PickerDate, User.Clock.Now()) << "today, with the time of taking it";
    EXPECT_EQ(Logic.PickerMinDate, MinDate);

    // Entering the picker a second time, after a date was chosen, does not replace that date with
    // today.
    Logic.DatePickerEntered();
    Logic.DatePickerChanged(EncodeDate(2004, 6, 1));
    Logic.DatePickerClicked();
    EXPECT_EQ(Logic.PickerDate, EncodeDate(2004, 6, 1)) << "a chosen date stays";
    // An empty time box is accepted, so the game keeps no time.
    ASSERT_TRUE(Logic.MayClose(false, ""));
    SetGameValues(Data.Games, 2, 1, Logic.Edit());
    EXPECT_EQ(Data.Games.GetDate(2, 1), EncodeDate(2004, 6, 1));

    // Ticking the box again keeps the date already chosen; unticking blanks the picker, and the
    // edit then writes both date and time as 0.
    Logic.DateBoxToggled(true);
    Logic.DatePickerEntered();
    EXPECT_EQ(Logic.PickerDate, EncodeDate(2004, 6, 1));
    Logic.DateBoxToggled(false);
    EXPECT_TRUE(Logic.PickerBlank);
    EXPECT_EQ(Logic.PickerDate, 0);
    SetGameValues(Data.Games, 2, 1, Logic.Edit());
    EXPECT_EQ(Data.Games.GetDate(2, 1), 0);
    EXPECT_EQ(Data.Games.GetTime(2, 1), 0);
}

TEST_F(ModifyGame, OkWithoutChangesKeepsTheGameButMakesItManual)
{
    Data.Games.SetStatus(1, 2, GameStatus::Cancelled);
    // Each pair is a stored status and the status the dialog shows. Only Auto changes, to Manual,
    // so accepting an unchanged game still marks it as edited by hand.
    for (const auto& [status, shown] : { std::pair { GameStatus::Auto, GameStatus::Manual },
             std::pair { GameStatus::Manual, GameStatus::Manual },
             std::pair { GameStatus::Cancelled, GameStatus::Cancelled },
             std::pair { GameStatus::Deleted, GameStatus::Deleted } }) {
        SCOPED_TRACE(StatusNames[static_cast<std::size_t>(status)]);
        const Game before = Data.Games(1, 1);
        Data.Games.SetStatus(1, 1, status);
        Logic.LoadCombos();
        Logic.GetValues(1, 1);
        EXPECT_EQ(Logic.StatusIndex, static_cast<int>(shown));
        EXPECT_TRUE(Logic.DateChecked);
        EXPECT_EQ(Logic.PickerDate, EncodeDate(2004, 5, 5));
        EXPECT_EQ(Logic.TimeText, "17:00");
        ASSERT_TRUE(Logic.MayClose(false, Logic.TimeText));
        // Everything except the status is written back unchanged from the copy taken before.
        SetGameValues(Data.Games, 1, 1, Logic.Edit());
        EXPECT_EQ(Data.Games.GetDate(1, 1), before.Date);
        EXPECT_EQ(Data.Games.GetTime(1, 1), before.Time);
        EXPECT_EQ(Data.Games.GetLocation(1, 1), before.Location);
        EXPECT_EQ(Data.Games.GetHomeTeam(1, 1), before.HomeTeam);
        EXPECT_EQ(Data.Games.GetAwayTeam(1, 1), before.AwayTeam);
        EXPECT_EQ(Data.Games.GetStatus(1, 1), shown);
    }
    // The time list starts with a blank entry, for a game without a time, followed by the times in
    // use.
    EXPECT_EQ(Logic.TimeItems, std::vector<std::string>({ "", "17:00", "18:30" }));
    EXPECT_EQ(
        Logic.StatusItems, std::vector<std::string>({ "Auto", "Manual", "Cancelled", "Deleted" }));
}

// The Locked box starts as the game's lock, and OK writes what it says; the rest of the edit
// is a hand edit as ever.
TEST_F(ModifyGame, TheLockIsLoadedAndWrittenBack)
{
    for (const bool locked : { false, true }) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        Data.Games.SetLocked(1, 1, locked);
        Logic.LoadCombos();
        Logic.GetValues(1, 1);
        EXPECT_EQ(Logic.Locked, locked);
        // The lock is flipped before the edit, to check that the written lock follows the box
        // rather than the game.
        Logic.Locked = !locked;
        SetGameValues(Data.Games, 1, 1, Logic.Edit());
        EXPECT_EQ(Data.Games.GetLocked(1, 1), !locked);
        // Writing back still counts as a hand edit, so the Auto game becomes Manual.
        EXPECT_EQ(Data.Games.GetStatus(1, 1), GameStatus::Manual);
    }
}

TEST_F(ModifyGame, TheTimeBoxIsReadAsTheTimesTableReadsTimes)
{
    const struct {
        const char* Text;
        bool Closes;
        DateTime Time;
    } cases[] = {
        { "5:00pm", true, EncodeTime(17, 0, 0, 0) },
        { " 18:30 ", true, EncodeTime(18, 30, 0, 0) },
        { "12am", false, 0 },
        { "", true, 0 },
        { "   ", true, 0 },
        { "25:00", false, 0 },
        { "abc", false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Reloading each time restores the game's 17:00, the time a refused case must leave in
        // place.
        Logic.GetValues(1, 1);
        const auto errors = User.Prompts.Errors().size();
        EXPECT_EQ(Logic.MayClose(false, c.Text), c.Closes);
        if (c.Closes) {
            EXPECT_EQ(Logic.Time, c.Time);
            EXPECT_EQ(User.Prompts.Errors().size(), errors);
        } else {
            EXPECT_EQ(Logic.Time, EncodeTime(17, 0, 0, 0)) << "the game's time is kept";
            ASSERT_EQ(User.Prompts.Errors().size(), errors + 1);
            EXPECT_EQ(User.Prompts.Errors().back(), TimeFormatMessage);
            // With the cancel flag set, MayClose accepts even text it has just refused.
            EXPECT_TRUE(Logic.MayClose(true, c.Text)) << "Cancel is never checked";
        }
    }
}

TEST_F(ModifyGame, ATeamCannotBeSetToPlayItself)
{
    struct Case {
        const char* name;
        int home; // positions in the teams table; 0 names no team of the table
        int away;
        std::string time;
        bool closes;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        { "two teams", 1, 2, "17:00", true, {} },
        { "the same team", 3, 3, "17:00", false, { SameTeam() } },
        { "the same team, no time", 3, 3, "", false, { SameTeam() } },
        { "a bad time first", 3, 3, "25:00", false, { TimeFormatMessage } },
        { "teams outside the table", 0, 0, "17:00", true, {} },
    };
    for (const Case& c : cases) {
        // Fresh prompts for each case, so Errors holds only that case's messages.
        User.Prompts = ScriptedPrompt();
        Logic.GetValues(1, 1);
        Logic.HomeTeamKey = TeamID(c.home);
        Logic.AwayTeamKey = TeamID(c.away);
        EXPECT_EQ(Logic.MayClose(false, c.time), c.closes) << c.name;
        // TeamsRefused is set exactly when the case's only error is the same-team message.
        EXPECT_EQ(Logic.TeamsRefused, c.errors == std::vector<std::string> { SameTeam() })
            << c.name;
        EXPECT_EQ(User.Prompts.Errors(), c.errors) << c.name;
        EXPECT_TRUE(Logic.MayClose(true, c.time)) << c.name << ": Cancel always closes";
    }
}

TEST_F(ModifyGame, TeamsGoFromPositionsToKeysAndBackAndLocationsStayKeys)
{
    ASSERT_NE(TeamID(1), 1) << "keys and positions differ";
    Logic.LoadCombos();
    EXPECT_TRUE(Logic.LocationEnabled);
    Logic.GetValues(2, 2);
    // Game 2.2 has its home team at position 2 and its away team at position 4, so the presenter
    // holds those positions' keys, while the location stays the stored key 2.
    EXPECT_EQ(Logic.HomeTeamKey, TeamID(2));
    EXPECT_EQ(Logic.AwayTeamKey, TeamID(4));
    EXPECT_EQ(Logic.LocationKey, 2);

    Logic.HomeTeamKey = TeamID(3);
    Logic.AwayTeamKey = 999; // no such team
    // Any other keystroke leaves the location alone and returns false; Backspace clears it to 0
    // and returns true.
    EXPECT_FALSE(Logic.LocationKeyPressed(ModifyPresenter::Keystroke::Other));
    EXPECT_EQ(Logic.LocationKey, 2);
    EXPECT_TRUE(Logic.LocationKeyPressed(ModifyPresenter::Keystroke::Backspace));
    EXPECT_EQ(Logic.LocationKey, 0);
    SetGameValues(Data.Games, 2, 2, Logic.Edit());
    // On writing, the key of position 3 turns back into 3, and the unknown key 999 becomes 0.
    EXPECT_EQ(Data.Games.GetHomeTeam(2, 2), 3);
    EXPECT_EQ(Data.Games.GetAwayTeam(2, 2), 0);
    EXPECT_EQ(Data.Games.GetLocation(2, 2), 0);

    // A team number beyond the table has no key; a game without locations keeps its key.
    Data.Games.SetHomeTeam(3, 1, 9);
    Data.Games.SetLocation(3, 1, -1);
    Data.Locations.Clear();
    Logic.LoadCombos();
    EXPECT_FALSE(Logic.LocationEnabled);
    Logic.GetValues(3, 1);
    // Home team 9 lies beyond the four teams, so it has no key (-1) and is written back as 0.
    EXPECT_EQ(Logic.HomeTeamKey, -1);
    SetGameValues(Data.Games, 3, 1, Logic.Edit());
    // After the locations are cleared the location box is disabled, and the game's location of -1
    // is written back untouched.
    EXPECT_EQ(Data.Games.GetLocation(3, 1), -1);
    EXPECT_EQ(Data.Games.GetHomeTeam(3, 1), 0);
}

TEST_F(ModifyGame, OkRewritesTheRowAndTheClashesItMadeKeepingOrderFilterAndCurrentRow)
{
    ScheduleView& table = Data.Schedule;
    table.SetOrderBy("Location;Date;IntTime");
    // Only the games at North (location 1), which are the first of each round.
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.Location == "North"; };
    ASSERT_EQ(Row(1, 2), " |Wed|17:00|South|Celtic|Dynamo|");
    // The filter keeps the three games at North, one in each round.
    table.SetFiltered(true);
    ASSERT_EQ(table.Count(), 3);
    Select(2, 1);

    // Cancel changes nothing.
    int shownRound = 0, shownGame = 0;
    // The callback receives the round and game of the current row; returning false cancels the
    // edit.
    EXPECT_FALSE(ModifyCurrentGame(*Engine.Times, Logic, [&](ModifyPresenter&, int r, int g) {
        shownRound = r;
        shownGame = g;
        return false;
    }));
    EXPECT_EQ(shownRound, 2);
    EXPECT_EQ(shownGame, 1);
    EXPECT_FALSE(Data.Modified);
    EXPECT_EQ(Data.Games.GetStatus(2, 1), GameStatus::Auto);

    // Round 2 game 1 (Ajax - Celtic) moves onto the moment of round 1, a clash for both games
    // of round 1, the second of which (Celtic - Dynamo, at South) the filter hides.
    EXPECT_TRUE(ModifyCurrentGame(*Engine.Times, Logic, [&](ModifyPresenter& dialog, int, int) {
        // Moves game 2.1 onto round 1's date. With the 5:00pm time read as 17:00, it now meets
        // both round 1 games.
        dialog.DatePickerChanged(EncodeDate(2004, 5, 5));
        dialog.StatusIndex = static_cast<int>(GameStatus::Cancelled);
        return dialog.MayClose(false, "5:00pm");
    }));
    EXPECT_TRUE(Data.Modified);
    EXPECT_EQ(Data.Games.GetDate(2, 1), EncodeDate(2004, 5, 5));
    EXPECT_EQ(Data.Games.GetStatus(2, 1), GameStatus::Cancelled);
    EXPECT_EQ(table.OrderBy(), "Location;Date;IntTime");
    EXPECT_TRUE(table.Filtered());
    // Game 2.1 is still at North, so the filtered view keeps three rows, and the current row stays
    // on it.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(Current(), "2.1");
    EXPECT_EQ(table[table.Current()].Status, "C");
    EXPECT_EQ(table[table.Current()].Day, "Wed");

    table.SetFiltered(false);
    // The "!" in the status cell is the clash mark; it is written into row 1.2 even though the
    // filter hid that row during the update.
    EXPECT_EQ(Row(1, 2), "! |Wed|17:00|South|Celtic|Dynamo|") << "a hidden row is rewritten too";
    EXPECT_EQ(Row(2, 1), "C|Wed|17:00|North|Ajax|Celtic|");
}

TEST_F(ModifyGame, NothingIsShownWithoutAGameToModify)
{
    int shown = 0;
    // Counts every call, so a shown total of 0 proves the dialog never opened.
    const auto dialog = [&](ModifyPresenter&, int, int) { return ++shown > 0; };
    // A filter that rejects every row leaves the view without a current row.
    Data.ScheduleFilterTest = [](const ScheduleRow&) { return false; };
    Data.Schedule.SetFiltered(true);
    EXPECT_FALSE(ModifyCurrentGame(*Engine.Times, Logic, dialog)) << "no current row";
    Data.Schedule.SetFiltered(false);
    // With no games in a round there is no game to open.
    Data.Games.GamesPerRound = 0;
    EXPECT_FALSE(ModifyCurrentGame(*Engine.Times, Logic, dialog));
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(Data.Modified);
}
