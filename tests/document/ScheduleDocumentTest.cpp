/*
 * Tests the schedule document: its keyed lists of teams, times, locations, preferences and
 * blackout dates, and the change flags each edit sets. It tests the warnings that ask before an
 * edit would clear an existing schedule, and the refusals raised as OperationCancelled through the
 * document's own prompt port. It covers calendar periods, which build the game-time slots and
 * playing dates, and copying or assigning whole documents. The DocumentFixture supplies Data and a
 * FakeUser whose prompts can be scripted and whose shown warnings and errors are recorded. The
 * Calendar fixture adds periods through the document's single edit period.
 */
#include "document/ScheduleDocument.h"
#include "base/DateFormat.h"
#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/CalendarText.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "support/DocumentFixture.h"
#include "support/TestClock.h"

#include <functional>
#include <memory>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

using Strings = std::vector<std::string>;

namespace {

DateTime Date(int y, int m, int d)
{
    // Gives a date with no time of day.
    return EncodeDate(y, m, d);
}

} // namespace

using DataModule = DocumentFixture;

TEST_F(DataModule, ResetLeavesEveryTableOpenAndEmptyAndTheFlagsCleared)
{
    AddTeams({ "A", "B" });
    AddTimes({ "17:00" });
    AddLocations({ "Park" });
    AddPreference(1, 1);
    Data.ScheduleExists = true;
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Fair;
    // Reset empties every list, clears every flag and returns the generate settings to their
    // defaults.
    Data.ResetDocument();
    EXPECT_EQ(Data.Teams.Count(), 0);
    // The key counter goes back to 0, so the next team gets key 1 again.
    EXPECT_EQ(Data.LastTeamKey(), 0);
    EXPECT_TRUE(Data.Locations.Empty());
    EXPECT_EQ(Data.LastLocationKey(), 0);
    EXPECT_TRUE(Data.Preferences.Empty());
    EXPECT_TRUE(Data.PlayingDates.Empty());
    EXPECT_EQ(Data.Schedule.Count(), 0);
    EXPECT_TRUE(Data.Times.Empty());
    EXPECT_TRUE(Data.Calendar.Empty());
    EXPECT_FALSE(Data.TimesChanged);
    EXPECT_FALSE(Data.Modified);
    EXPECT_FALSE(Data.TeamsChanged);
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_EQ(Data.Games.GenerateSettings.LocationType, LocationAssignment::Manual);
    EXPECT_TRUE(Data.Games.GenerateSettings.AutoRounds);
    // Numbering starts again at 1.
    EXPECT_EQ(Data.AppendTeam("C"), 1);
    EXPECT_EQ(Data.AppendTime("18:00"), 1);
}

TEST_F(DataModule, TwoDocumentsKeepGamesSlotsAndNamesOfTheirOwn)
{
    AddTeams({ "A", "B" });
    // A second document, built on the same user's ports, starts with lists, games and slots of its
    // own.
    auto other = std::make_unique<ScheduleDocument>(User.Ports());
    EXPECT_EQ(Data.Games.TeamName(1), "A");
    EXPECT_EQ(other->Games.TeamName(1), "");
    EXPECT_NE(Data.GameTimes(), other->GameTimes());
    GameTimeList* slots = Data.GameTimes();

    Data.Games.TeamCount = 4;
    Data.Games.GamesPerRound = 2;
    Data.Games.RoundCount = 3;
    Data.Games.GenerateSettings.TimeType = TimeAssignment::Fair;
    // InitGame sets the home and away teams of round 1, game 1; each document gets a different
    // pair.
    GameStore::InitGame(Data.Games(1, 1), 1, 2);
    GameStore::InitGame(other->Games(1, 1), 3, 4);
    other->Games.RoundCount = 7;

    EXPECT_EQ(Data.Games.GetHomeTeam(1, 1), 1);
    EXPECT_EQ(other->Games.GetHomeTeam(1, 1), 3);
    EXPECT_EQ(Data.Games.RoundCount, 3);
    EXPECT_EQ(other->Games.TeamCount, 0);
    EXPECT_EQ(other->Games.GenerateSettings.TimeType, TimeAssignment::Manual);

    other->ResetDocument();
    other->Games.Clear();
    // Destroying the other document leaves this document's games, settings and slot list
    // untouched, and the slot list stays at the same address.
    other.reset();
    EXPECT_EQ(Data.Games.GetHomeTeam(1, 1), 1);
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::Fair);
    EXPECT_EQ(Data.GameTimes(), slots);
    EXPECT_EQ(Data.Games.TeamName(2), "B");
}

TEST_F(DataModule, ListEditsSetTheirOwnChangeFlag)
{
    AddLocations({ "Park" });
    // Each list has its own flag; an edit to locations leaves the times flag alone.
    EXPECT_TRUE(Data.LocationsChanged);
    EXPECT_FALSE(Data.TimesChanged);
    AddTimes({ "17:00" });
    EXPECT_TRUE(Data.TimesChanged);
    EXPECT_FALSE(Data.TeamsChanged);
    Data.ScheduleExists = true;
    AddTeams({ "A" }); // no schedule warning answers here: the default is OK
    EXPECT_TRUE(Data.TeamsChanged);
    EXPECT_TRUE(Data.Modified);
    // Adding a team while a schedule exists clears the schedule once the warning is accepted.
    EXPECT_FALSE(Data.ScheduleExists);
    // Only the per-list flags are checked as cleared here.
    Data.ClearChangeFlags();
    EXPECT_FALSE(Data.TeamsChanged || Data.TimesChanged || Data.LocationsChanged);
}

TEST_F(DataModule, AddingATeamToAScheduleAsksFirst)
{
    AddTeams({ "A", "B" });
    Data.ScheduleExists = true;

    Data.Modified = false;
    Data.ClearChangeFlags();
    const std::string question
        = "Adding or deleting a team will delete all games in the existing schedule";
    // Declining keeps the list, the schedule and the flags, whether adding or deleting.
    for (const bool adding : { true, false }) {
        // The scripted prompt answers the next warning with Cancel.
        User.Prompts.Script({ false });
        if (adding)
            EXPECT_THROW(Data.InsertTeam(1, "C"), OperationCancelled);
        else
            EXPECT_THROW(Data.DeleteTeam(0), OperationCancelled);
        EXPECT_EQ(Data.TeamNames(), (Strings { "A", "B" })) << adding;
        EXPECT_TRUE(Data.ScheduleExists) << adding;
        EXPECT_FALSE(Data.Modified || Data.TeamsChanged) << adding;
        EXPECT_EQ(User.Prompts.Warnings().back(), question);
    }
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
    // The refused insert did not use up a key, so the counter still stands at 2.
    EXPECT_EQ(Data.LastTeamKey(), 2) << "a refused row takes no key";

    // OK clears the schedule and inserts the row at its place.
    User.Prompts.Script({ true });
    // InsertTeam takes a 0-based index and returns the new key, 3.
    EXPECT_EQ(Data.InsertTeam(1, "C"), 3);
    EXPECT_EQ(Data.TeamNames(), (Strings { "A", "C", "B" }));
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_TRUE(Data.Modified && Data.TeamsChanged);
}

TEST_F(DataModule, DeletingATeamOfAScheduleAsksAndClearsIt)
{
    AddTeams({ "A", "B", "C" });
    Data.ScheduleExists = true;
    Data.Modified = false;
    Data.ClearChangeFlags();
    User.Prompts.Script({ true });
    Data.DeleteTeam(1);
    EXPECT_EQ(Data.TeamNames(), (Strings { "A", "C" }));
    // Keys are not renumbered: deleting key 2 leaves keys 1 and 3.
    EXPECT_EQ(Data.TeamKeys(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(User.Prompts.Warnings().size(), 1u);
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_TRUE(Data.Modified && Data.TeamsChanged);
}

TEST_F(DataModule, RenamingATeamKeepsTheScheduleAndAsksNothing)
{
    AddTeams({ "A", "B" });
    Data.ScheduleExists = true;
    Data.Modified = false;
    Data.ClearChangeFlags();
    // Renaming to the name a team already has sets no flag.
    Data.SetTeamName(1, "B"); // the same name: no change
    EXPECT_FALSE(Data.Modified || Data.TeamsChanged);
    Data.SetTeamName(1, "Bees");
    EXPECT_EQ(Data.TeamNames(), (Strings { "A", "Bees" }));
    EXPECT_EQ(Data.TeamKeys(), (std::vector<int> { 1, 2 }));
    EXPECT_TRUE(Data.Modified && Data.TeamsChanged);
    // A rename leaves the games in place, because a team keeps its key.
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_TRUE(User.Prompts.Warnings().empty());
}

TEST_F(DataModule, TeamNamesAreOneLineOfFortyCharacters)
{
    const auto repeated = [](const std::string& piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        { "Ajax", "Ajax" },
        { "Line\tone\r\ntwo", "Line one  two" },
        { repeated("x", 41), repeated("x", 40) },
        // Forty characters, not bytes.
        { repeated("Ø", 45), repeated("Ø", 40) },
    };
    AddTeams({ "First" });
    for (const auto& c : cases) {
        Data.AppendTeam(c.typed);
        EXPECT_EQ(Data.TeamNames().back(), c.kept) << c.typed;
        // Renaming applies the same cleaning and cut as appending.
        Data.SetTeamName(0, c.typed);
        EXPECT_EQ(Data.TeamNames().front(), c.kept) << c.typed;
    }
}

TEST_F(DataModule, TeamLookupsByKeyAndPosition)
{
    AddTeams({ "A", "B", "C" });
    Data.DeleteTeam(0);
    // Keys 2 and 3 at positions 1 and 2.
    const struct {
        int n;
        std::string name;
        int key;
    } positions[] = { { 0, "", -1 }, { 1, "B", 2 }, { 2, "C", 3 }, { 3, "", -1 } };
    for (const auto& p : positions) {
        EXPECT_EQ(Data.TeamNameAt(p.n), p.name) << p.n;
        EXPECT_EQ(Data.TeamKeyAt(p.n), p.key) << p.n;
    }
    const struct {
        int key;
        std::string name;
        int position;
    } keys[] = { { 0, "", 0 }, { 1, "", 0 }, { 2, "B", 1 }, { 3, "C", 2 }, { 4, "", 0 } };
    for (const auto& k : keys) {
        EXPECT_EQ(Data.TeamNameOfKey(k.key), k.name) << k.key;
        EXPECT_EQ(Data.TeamPositionOfKey(k.key), k.position) << k.key;
    }
    EXPECT_EQ(Data.AppendTeam("D"), 4) << "keys are never used again";
}

TEST_F(DataModule, WithoutAScheduleTeamChangesNeverAsk)
{
    AddTeams({ "A", "B" });
    Data.DeleteTeam(0);
    EXPECT_TRUE(User.Prompts.Warnings().empty());
    // With no schedule, deleting still marks the document and the teams list.
    EXPECT_TRUE(Data.TeamsChanged);
    EXPECT_TRUE(Data.Modified);
}

TEST_F(DataModule, DeletingALocationAsksOnlyUnderSharedLocations)
{
    AddLocations({ "Park", "Hall" });
    Data.ScheduleExists = true;
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Fair;
    Data.DeleteLocation(0);
    // Under fair locations a location delete does not touch the schedule, so nothing is asked.
    EXPECT_TRUE(User.Prompts.Warnings().empty());
    EXPECT_TRUE(Data.ScheduleExists);

    Data.Games.GenerateSettings.LocationType = LocationAssignment::Shared;
    Data.SetLocationName(0, "Hall B");
    Data.AppendLocation("Field");
    EXPECT_TRUE(User.Prompts.Warnings().empty()) << "only deleting asks";
    User.Prompts.Script({ false });
    EXPECT_THROW(Data.DeleteLocation(0), OperationCancelled);
    EXPECT_EQ(Data.Locations.Count(), 2);
    EXPECT_TRUE(Data.ScheduleExists);
    ASSERT_EQ(User.Prompts.Warnings().size(), 1u);
    EXPECT_EQ(User.Prompts.Warnings()[0],
        "Deleting a location when using shared locations will "
        "delete all games in the existing schedule");
}

TEST_F(DataModule, ChangingTeamLocationsAsksUnderSharedLocations)
{
    AddTeams({ "A", "B" });
    AddLocations({ "Park" });
    AddPreference(1, 1);
    Data.ScheduleExists = true;
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Shared;
    // The three preference edits (append, replace, delete) each ask under shared locations.
    const std::function<void()> changes[] = {
        [&] {
            Data.AppendPreference(PreferenceRow { 2, 1 });
        },
        [&] {
            Data.SetPreference(0, PreferenceRow { 2, 1 });
        },
        [&] { Data.DeletePreference(0); },
    };
    for (const auto& change : changes) {
        Data.Modified = false;
        Data.ClearChangeFlags();
        User.Prompts.Script({ false });
        EXPECT_THROW(change(), OperationCancelled);
        // A declined edit leaves the rows, Modified and PreferencesChanged as they were.
        EXPECT_EQ(Data.Preferences.Rows(), (std::vector<PreferenceRow> { { 1, 1 } }));
        EXPECT_FALSE(Data.Modified || Data.PreferencesChanged);
        EXPECT_EQ(User.Prompts.Warnings().back(),
            "Changing team locations when using shared "
            "locations will delete all games in the existing "
            "schedule");
    }
    EXPECT_EQ(User.Prompts.Warnings().size(), 3u);
    EXPECT_TRUE(Data.ScheduleExists);

    // Setting a row to what it holds is no change and asks nothing; OK lets the change through
    // and the games go.
    Data.SetPreference(0, PreferenceRow { 1, 1 });
    EXPECT_EQ(User.Prompts.Warnings().size(), 3u);
    User.Prompts.Script({ true });
    Data.SetPreference(0, PreferenceRow { 2, 1 });
    EXPECT_FALSE(Data.ScheduleExists);
    EXPECT_TRUE(Data.Modified && Data.PreferencesChanged);
    EXPECT_EQ(Data.Preferences[0], (PreferenceRow { 2, 1 }));
}

TEST_F(DataModule, TypedTimesAreValidated)
{
    const std::string formatMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";
    struct Case {
        const char* text;
        std::string refusal; // empty: accepted
    };
    // Midnight is the value of "no time": a game there would lose its time.
    const Case cases[] = { { "5:00pm", "" }, { "17:00", "" }, { "   ", "" }, { "0:01", "" },
        { "23:59", "" }, { "25:00", formatMessage }, { "abc", formatMessage },
        { "0:00", MidnightTimeMessage }, { "00:00:00", MidnightTimeMessage },
        { "12:00am", MidnightTimeMessage }, { " 0:00 ", MidnightTimeMessage } };
    AddTimes({ "18:00" });
    for (const Case& c : cases) {
        // Errors are counted before each case, so each case checks only the messages it added.
        const std::size_t errors = User.Prompts.Errors().size();
        // Typed over a time, and as a new one.
        if (c.refusal.empty()) {
            // An accepted text is stored as typed, not normalised; "   " is accepted and kept as
            // three spaces.
            Data.SetTimeText(0, c.text);
            EXPECT_EQ(Data.Times[0].Text, c.text);
            Data.InsertTime(1, c.text);
            EXPECT_EQ(Data.Times[1].Text, c.text);
            Data.DeleteTime(1);
            EXPECT_EQ(User.Prompts.Errors().size(), errors);
        } else {
            // Earlier accepted cases left their text in row 0, so it is set back before the
            // refusals.
            Data.SetTimeText(0, "18:00");
            EXPECT_THROW(Data.SetTimeText(0, c.text), OperationCancelled) << c.text;
            EXPECT_THROW(Data.InsertTime(1, c.text), OperationCancelled) << c.text;
            // One refused text shows two errors, one for the overwrite and one for the insert.
            ASSERT_EQ(User.Prompts.Errors().size(), errors + 2) << c.text;
            EXPECT_EQ(User.Prompts.Errors().back(), c.refusal);
            EXPECT_EQ(Data.TimeTexts(), Strings { "18:00" }) << "the old value stays";
        }
    }
}

// The times list's own rules: keys in the order rows were added, never given twice; the text
// cut to 20 characters without control characters; every change marking the document; the
// lookups by key and position; and a copy keeping the rows and the next key.
TEST_F(DataModule, TheTimesListKeysMarksAndCopiesItsRows)
{
    // Keys follow the order of adding, whatever the position: the insert at 0 still takes key 2.
    EXPECT_EQ(Data.AppendTime("17:00"), 1);
    EXPECT_EQ(Data.InsertTime(0, "16:00"), 2);
    EXPECT_EQ(Data.AppendTime("18:00"), 3);
    // DeleteTime takes a 0-based index; index 2 is 18:00, with key 3.
    Data.DeleteTime(2);
    EXPECT_EQ(Data.AppendTime("19:00"), 4) << "a deleted row's key is not given again";
    EXPECT_EQ(Data.TimeTexts(), (Strings { "16:00", "17:00", "19:00" }));
    // TimeKeyAt is 1-based: position 1 is 16:00, key 2, and position 4 is past the three rows.
    EXPECT_EQ(Data.TimeKeyAt(1), 2);
    EXPECT_EQ(Data.TimeKeyAt(4), -1);
    EXPECT_EQ(Data.TimePositionOfKey(4), 3);
    EXPECT_EQ(Data.TimePositionOfKey(3), 0);
    EXPECT_EQ(Data.TimeNameOfKey(1), "17:00");
    EXPECT_EQ(Data.TimeNameOfKey(3), "");
    // The combo list starts with an empty item before the texts in list order.
    EXPECT_EQ(Data.TimeComboItems(), (Strings { "", "16:00", "17:00", "19:00" }));

    std::string typed = "19:00\t ";
    typed.append(30, ' ');
    // The tab becomes a space, so the text is "19:00" followed by 32 spaces. It is cut to 20
    // characters, which leaves 15 trailing spaces, and trailing spaces are not trimmed.
    Data.SetTimeText(2, typed);
    std::string kept = "19:00";
    kept.append(15, ' ');
    EXPECT_EQ(Data.Times[2].Text, kept);

    const auto flags = [&] { return std::pair { Data.Modified, Data.TimesChanged }; };
    const std::function<void()> changes[] = {
        [&] { Data.AppendTime("20:00"); },
        [&] { Data.SetTimeText(0, "16:30"); },
        [&] { Data.DeleteTime(0); },
    };
    for (const auto& change : changes) {
        Data.Modified = false;
        Data.ClearChangeFlags();
        change();
        EXPECT_EQ(flags(), std::pair(true, true));
    }

    ScheduleDocument copy(Data);
    EXPECT_EQ(copy.Times.Rows(), Data.Times.Rows());
    // The copy carries the key counter, so both documents give the same next key.
    EXPECT_EQ(copy.AppendTime("21:00"), Data.AppendTime("21:00"));
    Data.ResetDocument();
    Data = copy;
    EXPECT_EQ(Data.Times.Rows(), copy.Times.Rows());
    // Assigning the copy back restores the key counter with the rows.
    EXPECT_EQ(Data.LastTimeKey(), copy.LastTimeKey());
}

// The locations list's own rules: keys as rows are added, never given twice; the name cut to 40
// characters without control characters; only a real change marking the document; the lookups;
// and a copy keeping the rows, the team locations and the next key.
TEST_F(DataModule, TheLocationsListKeysMarksAndCopiesItsRows)
{
    EXPECT_EQ(Data.AppendLocation("Park"), 1);
    EXPECT_EQ(Data.InsertLocation(0, "Hall"), 2);
    EXPECT_EQ(Data.AppendLocation("Field"), 3);
    // Index 2 is Field, key 3; Green then takes the fresh key 4.
    Data.DeleteLocation(2);
    EXPECT_EQ(Data.AppendLocation("Green"), 4) << "a deleted row's key is not given again";
    EXPECT_EQ(Data.LocationNames(), (Strings { "Hall", "Park", "Green" }));
    EXPECT_EQ(Data.LocationKeys(), (std::vector<int> { 2, 1, 4 }));
    EXPECT_EQ(Data.LocationKeyAt(1), 2);
    // The key lookups are 1-based, so position 0 gives -1 like a position past the end.
    EXPECT_EQ(Data.LocationKeyAt(0), -1);
    EXPECT_EQ(Data.LocationKeyAt(4), -1);
    EXPECT_EQ(Data.LocationPositionOfKey(4), 3);
    EXPECT_EQ(Data.LocationPositionOfKey(3), 0);
    EXPECT_EQ(Data.LocationNameOfKey(1), "Park");
    EXPECT_EQ(Data.LocationNameOfKey(3), "");
    EXPECT_EQ(Data.LocationNameOfKey(-1), "");

    std::string typed = "North\tPark\r\n";
    for (int i = 0; i < 40; ++i)
        typed += "\xC3\xA9"; // one character in two bytes
    // The cleaned prefix "North Park  " has 12 characters. That leaves room for 28 of the two-byte
    // characters within the 40-character limit.
    Data.SetLocationName(2, typed);
    std::string kept = "North Park  ";
    for (int i = 0; i < 28; ++i)
        kept += "\xC3\xA9";
    EXPECT_EQ(Data.Locations[2].Name, kept);

    const auto flags = [&] { return std::pair { Data.Modified, Data.LocationsChanged }; };
    Data.Modified = false;
    Data.ClearChangeFlags();
    Data.SetLocationName(0, "Hall");
    // Setting the name that a location already holds sets neither flag.
    EXPECT_EQ(flags(), std::pair(false, false)) << "the same name is no change";
    const std::function<void()> changes[] = {
        [&] { Data.AppendLocation("Lane"); },
        [&] { Data.SetLocationName(0, "Hall 2"); },
        [&] { Data.DeleteLocation(0); },
    };
    for (const auto& change : changes) {
        Data.Modified = false;
        Data.ClearChangeFlags();
        change();
        EXPECT_EQ(flags(), std::pair(true, true));
    }

    AddTeams({ "A" });
    // Team 1 prefers location key 4, Green, so the copy must carry preferences that point into its
    // own locations.
    AddPreference(1, 4);
    ScheduleDocument copy(Data);
    EXPECT_EQ(copy.Locations.Rows(), Data.Locations.Rows());
    EXPECT_EQ(copy.Preferences.Rows(), Data.Preferences.Rows());
    EXPECT_EQ(copy.AppendLocation("Moor"), Data.AppendLocation("Moor"));
    Data.ResetDocument();
    Data = copy;
    EXPECT_EQ(Data.Locations.Rows(), copy.Locations.Rows());
    EXPECT_EQ(Data.Preferences.Rows(), copy.Preferences.Rows());
    EXPECT_EQ(Data.LastLocationKey(), copy.LastLocationKey());
}

// Each document asks through the ports it was created with: a second document, alive at the
// same time with a user of its own, neither takes the first one's prompt and clock nor lends
// it its own.
TEST_F(DataModule, EachDocumentUsesThePortsItWasCreatedWith)
{
    FakeUser other;
    // The other user's clock reads 9:00 on 1 June 2030.
    other.Clock.Set(Date(2030, 6, 1) + EncodeTime(9, 0, 0, 0));
    {
        ScheduleDocument second(other.Ports());
        // NextPeriodDate starts at the date of the document's own clock, without the time of day.
        EXPECT_EQ(second.NextPeriodDate, Date(2030, 6, 1)) << "its own clock";
        EXPECT_EQ(Data.NextPeriodDate, TestClock::Today());

        // Each refusal goes to the prompt of the document that raised it, as the two error lists
        // below show.
        EXPECT_THROW(Data.AppendTime("abc"), OperationCancelled);
        EXPECT_THROW(second.AppendTime("0:00"), OperationCancelled);

        // A full teams list is refused through the document's own prompt.
        for (int i = 0; i < 254; ++i)
            second.AppendTeam("T");
        EXPECT_THROW(second.AppendTeam("One more"), OperationCancelled);
    }
    EXPECT_EQ(User.Prompts.Errors(), Strings { "Enter times as hh:mm e.g. 17:00 or 5:00pm" });
    EXPECT_EQ(other.Prompts.Errors(), (Strings { MidnightTimeMessage, TeamsFullMessage }));
}

// A file of an older build may hold midnight in its Times list or its periods: generating
// names it instead of giving games no time.
TEST_F(DataModule, MidnightPlayingTimesAreNamed)
{
    EXPECT_EQ(MidnightPlayingTimeProblem(Data), "");
    AddTimes({ "17:00" });
    // AcceptMidnightTimes lets a midnight text into the list, so the check below has something to
    // report.
    Data.AcceptMidnightTimes = true;
    AddTimes({ "12:00am" });
    Data.AcceptMidnightTimes = false;
    EXPECT_EQ(MidnightPlayingTimeProblem(Data),
        "Time 2 of the times list, 12:00am, is midnight, which a schedule cannot tell from no "
        "time: its games would get no time. Change it, for example to 23:59 or 0:01.");

    Data.SetTimeText(1, "23:59");
    EXPECT_EQ(MidnightPlayingTimeProblem(Data), "");

    // A period keeps the times it took from the list.
    Data.Periods().CreateEditPeriod();
    Data.Periods().EditPeriod()->FromDate = Date(2004, 3, 6);
    Data.Periods().EditPeriod()->ToDate = Date(2004, 3, 13);
    Data.Periods().EditPeriod()->SetTimeCount(2);
    Data.Periods().EditPeriod()->Times(1) = EncodeTime(17, 0, 0, 0);
    // A time of 0 in a period's own list is reported even after the times list has been put right.
    Data.Periods().EditPeriod()->Times(2) = 0;
    Data.AppendEditPeriod();
    Data.Periods().FreeEditPeriod();
    EXPECT_EQ(MidnightPlayingTimeProblem(Data),
        "The playing dates from 06 Mar 2004 to 13 Mar 2004 have a playing time at midnight "
        "(0:00), which a schedule cannot tell from no time: its games would get no time. Put "
        "the times list right, then press Reset in their Playing Days window.");
}

TEST_F(DataModule, ScheduleRowsDeriveTheirNumericTime)
{
    ScheduleRow row;
    row.Time = "5:00pm";
    Data.Schedule.Append(row);
    // IntTime is computed from the Time text when a row is appended or replaced: "5:00pm" gives
    // 17:00, and an empty text gives 0.
    EXPECT_EQ(Data.Schedule[0].IntTime, EncodeTime(17, 0, 0, 0));
    row.Time = "";
    Data.Schedule.Replace(0, row);
    EXPECT_EQ(Data.Schedule[0].IntTime, 0.0);
}

TEST_F(DataModule, DatesShowInTheDisplayFormatAndZeroAsBlank)
{
    ScheduleRow row;
    row.Date = Date(2004, 3, 6) + EncodeTime(17, 0, 0, 0);
    Data.Schedule.Append(row);
    // The display text shows the date without its time of day.
    EXPECT_EQ(Data.ScheduleDisplayText(Data.Schedule[0], ScheduleField::Date), "06 Mar 2004");
    Data.Schedule.Append(ScheduleRow {});
    // A zero date shows as blank.
    EXPECT_EQ(Data.ScheduleDisplayText(Data.Schedule[1], ScheduleField::Date), "");
}

TEST_F(DataModule, ByeTeamKeepsTheTeamsEven)
{
    AddTeams({ "1", "2", "3", "4", "5", "6", "7" });
    // Seven teams are odd, so a bye team named "--bye--" is appended as the eighth.
    Data.BalanceByeTeam();
    EXPECT_EQ(Data.Teams.Count(), 8);
    EXPECT_TRUE(Data.HasByeTeam());
    EXPECT_EQ(Data.TeamNames().back(), "--bye--");

    Data.BalanceByeTeam(); // even: nothing changes
    EXPECT_EQ(Data.Teams.Count(), 8);

    Data.DeleteTeam(0); // seven teams, one of them the bye team
    Data.BalanceByeTeam();
    // With the bye team, deleting one real team leaves seven rows. The bye team is removed, which
    // leaves six real teams and no bye.
    EXPECT_EQ(Data.Teams.Count(), 6);
    EXPECT_FALSE(Data.HasByeTeam());
}

TEST_F(DataModule, TheTeamsListRefusesMoreThanTheStoreHolds)
{
    for (int i = 1; i <= 253; ++i)
        Data.AppendTeam("Team " + std::to_string(i));
    // Here 253 real teams plus the bye team make 254 rows.
    Data.BalanceByeTeam();
    ASSERT_EQ(Data.Teams.Count(), 254);
    // The bye team leaves again when the count becomes even, so one more real team fits.
    Data.AppendTeam("Team 254");
    Data.BalanceByeTeam();
    EXPECT_EQ(Data.Teams.Count(), 254);
    EXPECT_FALSE(Data.HasByeTeam());

    // At 254 real teams the next append is refused and the count is unchanged.
    EXPECT_THROW(Data.AppendTeam("Team 255"), OperationCancelled);
    EXPECT_EQ(Data.Teams.Count(), 254);
    ASSERT_FALSE(User.Prompts.Errors().empty());
    EXPECT_EQ(User.Prompts.Errors().back(), TeamsFullMessage);
}

TEST_F(DataModule, PreferredLocationAndRefreshAfterListChanges)
{
    AddTeams({ "A", "B", "C" });
    AddLocations({ "Park", "Hall" });
    AddPreference(1, 2);
    AddPreference(3, 1);
    AddPreference(2, 0);
    // PreferredLocation takes a team key and returns the location key of that team's first row. A
    // team with no row gives -1, and a row with no location gives 0.
    EXPECT_EQ(Data.PreferredLocation(1), 2);
    EXPECT_EQ(Data.PreferredLocation(2), 0);
    EXPECT_EQ(Data.PreferredLocation(4), -1);
    Data.AppendPreference(PreferenceRow { 3 });
    Data.AppendPreference(PreferenceRow { 3, 2 });
    EXPECT_EQ(Data.PreferredLocation(3), 1) << "the team's first row";

    // Team 3 and location 1 go: its rows are dropped, the location of team 1 stays.
    Data.DeleteTeam(2);
    Data.DeleteLocation(0);
    AddPreference(1, 1); // a second row pointing at the deleted location
    // Appending a row with only a team gives location 0.
    Data.AppendPreference(PreferenceRow { 2 }); // a row without a location
    EXPECT_EQ(Data.PreferredLocation(2), 0);
    Data.Modified = false;
    Data.ClearChangeFlags();
    // Refresh keeps the rows of existing teams and sets locations that no longer exist to 0. Here
    // the location row for team 1 that pointed at deleted key 1 becomes {1, 0}.
    Data.RefreshPreferences();
    EXPECT_EQ(Data.Preferences.Rows(),
        (std::vector<PreferenceRow> { { 1, 2 }, { 2, 0 }, { 1, 0 }, { 2, 0 } }));
    EXPECT_TRUE(Data.Modified && Data.PreferencesChanged);
    std::vector<std::string> lines;
    Data.PreferenceList(lines, 1);
    // A width of 1 is smaller than the names, which are printed in full followed by two spaces;
    // location 0 prints nothing.
    EXPECT_EQ(lines, (Strings { "A  Hall", "B  ", "A  ", "B  " }));
}

class Calendar : public DocumentFixture {
protected:
    // The fixture frees the edit period after each test, so a test that leaves one open leaks
    // nothing.
    ~Calendar() override { Data.Periods().FreeEditPeriod(); }

    // A period from..to with one time at 17:00 and the given counts per weekday (-1: blank).
    void AddPeriod(
        DateTime from, DateTime to, int saturday, int sunday = -1, int saturdayAnyTime = -1)
    {
        Data.Periods().CreateEditPeriod();
        CalendarPeriod& p = *Data.Periods().EditPeriod();
        p.FromDate = from;
        p.ToDate = to;
        // GameCounts takes a day from 1 to 7 (1 for Sunday, 7 for Saturday) and column 0 for any
        // time or 1 for the first listed time.
        p.SetTimeCount(1);
        p.Times(1) = EncodeTime(17, 0, 0, 0);
        p.GameCounts(7, 1) = saturday;
        p.GameCounts(1, 1) = sunday;
        p.GameCounts(7, 0) = saturdayAnyTime;
        for (int d = 1; d <= 7; ++d)
            for (int t = 0; t <= 1; ++t)
                if (p.GameCounts(d, t) > 0)
                    p.GameDays.Include(d);
        // Appending the edit period adds a calendar row and rebuilds the slots and playing dates.
        Data.AppendEditPeriod();
    }

    // Slots as "key=count".
    Strings Slots()
    {
        Strings slots;
        const GameTimeList& list = *Data.GameTimes();
        for (int i = 0; i < list.Count(); ++i)
            slots.push_back(list.Keys(i) + "=" + std::to_string(list.Items(i).Count));
        return slots;
    }

    // The playing dates as "Sat 2004-03-06".
    Strings PlayingDays()
    {
        Strings days;
        for (const PlayingDate& day : Data.PlayingDates) {
            std::string text = DayName(day.Date);
            text += ' ';
            text += FormatDateTime("yyyy-mm-dd", day.Date);
            days.push_back(text);
        }
        return days;
    }
};

TEST_F(Calendar, RowsFileTheirPeriodAndBuildThePlayingDates)
{
    // Saturdays 6 and 13 March 2004, two games each at 17:00.
    AddPeriod(Date(2004, 3, 6), Date(2004, 3, 13), 2);
    EXPECT_EQ(Data.Periods().Count(), 1);
    ASSERT_EQ(Data.Calendar.Count(), 1);
    ASSERT_NE(Data.PeriodOfRow(0), nullptr);
    // Each calendar row and its period share an ID, which PeriodOfRow matches.
    EXPECT_EQ(Data.PeriodOfRow(0)->ID, Data.Calendar[0].ID);
    EXPECT_EQ(Data.Calendar[0].GameDays, "Sa");
    EXPECT_EQ(Data.Calendar[0].FromDate, Date(2004, 3, 6));
    EXPECT_EQ(Data.Calendar[0].ToDate, Date(2004, 3, 13));
    EXPECT_EQ(Slots(), (Strings { "200403061700=2", "200403131700=2" }));
    // Two Saturdays with two games each make a total of 4.
    EXPECT_EQ(Data.GameTimes()->Total(), 4);
    EXPECT_EQ(PlayingDays(), (Strings { "Sat 2004-03-06", "Sat 2004-03-13" }));
    EXPECT_TRUE(Data.Modified);

    Data.Modified = false;
    // Deleting the row also removes its period, its slots and its playing dates.
    Data.DeleteCalendarRow(0);
    EXPECT_TRUE(Data.Calendar.Empty());
    EXPECT_TRUE(Data.Modified);
    EXPECT_EQ(Data.Periods().Count(), 0);
    EXPECT_EQ(Data.GameTimes()->Total(), 0);
    EXPECT_TRUE(Data.PlayingDates.Empty());
}

TEST_F(Calendar, OverlappingPeriodsResolveCellByCell)
{
    struct Case {
        int laterCount;
        Strings slots;
    };
    const Case cases[] = {
        { -1, { "200403061700=2" } }, // a blank cell keeps the earlier count
        { 0, {} }, // a zero removes the slot
        { 3, { "200403061700=3" } }, // a count replaces it
    };
    for (const Case& c : cases) {
        Data.ResetDocument();
        AddPeriod(Date(2004, 3, 6), Date(2004, 3, 6), 2);
        // Both periods cover the same Saturday at 17:00, and the later period's cell decides the
        // result.
        AddPeriod(Date(2004, 3, 6), Date(2004, 3, 6), c.laterCount);
        EXPECT_EQ(Slots(), c.slots) << c.laterCount;
        // A playing date remains only while a slot with games is left on it.
        EXPECT_EQ(Data.PlayingDates.Count(), c.slots.empty() ? 0 : 1);
    }
}

TEST_F(Calendar, AnyTimeComesBeforeTheTimedSlotsOfItsDay)
{
    AddPeriod(Date(2004, 3, 6), Date(2004, 3, 7), 2, 1, 4);
    // The any-time slot has time 0000 and sorts before the 17:00 slot of the same day.
    EXPECT_EQ(Slots(), (Strings { "200403060000=4", "200403061700=2", "200403071700=1" }));
    EXPECT_EQ(PlayingDays(), (Strings { "Sat 2004-03-06", "Sun 2004-03-07" }));
}

TEST_F(Calendar, APeriodEndingBeforeItStartsGivesNoDates)
{
    AddPeriod(Date(2004, 3, 13), Date(2004, 3, 6), 2);
    // A period that ends before it starts is still stored, but it produces no slots.
    EXPECT_EQ(Data.Periods().Count(), 1);
    EXPECT_TRUE(Slots().empty());
}

// A time renamed in the times list is renamed in the periods that play at it, so that the
// places keep a time the assignment knows; adding a time or typing a new one renames nothing.
TEST_F(Calendar, ARenamedTimeIsRenamedInThePeriodsAndTheirPlaces)
{
    AddTimes({ "17:00", "18:30" });
    AddPeriod(Date(2004, 3, 6), Date(2004, 3, 6), 2);
    AddPeriod(Date(2004, 3, 13), Date(2004, 3, 13), 1);
    Data.Periods().Items(1)->SetTimeCount(2);
    // The second period already plays at 18:00 in its second time.
    Data.Periods().Items(1)->Times(2) = EncodeTime(18, 0, 0, 0); // has the new time already
    Data.BuildDates();
    ASSERT_EQ(Slots(), (Strings { "200403061700=2", "200403131700=1" }));

    Data.SetTimeText(0, "6:00pm");
    EXPECT_EQ(Data.Periods().Items(0)->Times(1), EncodeTime(18, 0, 0, 0));
    // Renaming would give the second period two times at 18:00, so it keeps 17:00.
    EXPECT_EQ(Data.Periods().Items(1)->Times(1), EncodeTime(17, 0, 0, 0)) << "two rows at 18:00";
    EXPECT_EQ(Slots(), (Strings { "200403061800=2", "200403131700=1" }));

    // A new time, and a refused one: nothing more is renamed.
    AddTimes({ "20:00" });
    EXPECT_ANY_THROW(Data.SetTimeText(0, "bad"));
    EXPECT_EQ(Slots(), (Strings { "200403061800=2", "200403131700=1" }));
}

TEST_F(Calendar, NextPeriodFollowsThePeriodThatStartsLast)
{
    EXPECT_EQ(Data.NextPeriodDate, TestClock::Today()) << "today, without the time of day";
    AddPeriod(Date(2004, 3, 1), Date(2004, 3, 7), 1);
    AddPeriod(Date(2004, 2, 1), Date(2004, 2, 14), 1);
    // The March period starts last, though it was added first, so the next date is the day after
    // it ends, 7 March.
    EXPECT_EQ(Data.NextPeriodDate, Date(2004, 3, 8));
    // Kept in the order of their from dates.
    ASSERT_EQ(Data.Calendar.Count(), 2);
    EXPECT_EQ(Data.Calendar[0].FromDate, Date(2004, 2, 1));
    EXPECT_EQ(Data.Calendar[1].FromDate, Date(2004, 3, 1));
}

// The rows stay in the order of their from dates, equal dates in the order they were added,
// through additions and posts; every period follows its row.
TEST_F(Calendar, RowsKeepTheOrderOfTheirFromDatesThenKeys)
{
    const DateTime day = Date(2004, 3, 1);
    for (const int offset : { 7, 0, 7, 3 })
        AddPeriod(day + offset, day + offset, 1);
    const auto order = [this] {
        std::vector<int> ids;
        for (const CalendarRow& row : Data.Calendar)
            ids.push_back(row.ID);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int> { 2, 4, 1, 3 }));

    struct Case {
        int row; // the row posted
        int fromOffset;
        std::vector<int> order;
    };
    // Each case posts the row at the index the previous case left it. ID 2 is at index 0, then at
    // index 3, then at index 2.
    for (const Case& c : {
             Case { 0, 10, { 4, 1, 3, 2 } }, // the latest start goes last
             Case { 3, 7, { 4, 1, 2, 3 } }, // an equal start goes by key
             Case { 2, -1, { 2, 4, 1, 3 } }, // the earliest goes first
         }) {
        CalendarRow edited = Data.Calendar[c.row];
        edited.FromDate = day + c.fromOffset;
        edited.ToDate = day + 20;
        // PostCalendarRow re-sorts the rows and returns the edited row's new index.
        const int at = Data.PostCalendarRow(c.row, edited);
        EXPECT_EQ(order(), c.order) << c.row << " from " << c.fromOffset;
        EXPECT_EQ(Data.Calendar[at].ID, edited.ID);
        for (int row = 0; row < Data.Calendar.Count(); ++row)
            ASSERT_EQ(Data.PeriodOfRow(row)->ID, Data.Calendar[row].ID);
    }
    // The last row is ID 3, from and to offset 7. The edited ID 2 ends later at offset 20 but no
    // longer starts last.
    EXPECT_EQ(Data.NextPeriodDate, day + 7 + 1) << "the day after the last row ends";
}

TEST_F(Calendar, TypedYearsFoldIntoTheAcceptedRange)
{
    AddPeriod(Date(2004, 3, 6), Date(2004, 3, 6), 1);
    EXPECT_EQ(
        Data.CalendarDateText(Date(1905, 3, 20)), DateToText(Date(2005, 3, 20), Data.Formats));
    // A zero date gives an empty text.
    EXPECT_EQ(Data.CalendarDateText(0), "");
    CalendarRow edited = Data.Calendar[0];
    edited.ToDate = Date(1905, 3, 20);
    Data.PostCalendarRow(0, edited);
    EXPECT_EQ(Data.Calendar[0].ToDate, Date(2005, 3, 20));
}

TEST_F(Calendar, AHundredthPeriodIsRefusedBeforeAnythingChanges)
{
    for (int i = 0; i < PeriodList::MaxPeriods; ++i)
        AddPeriod(Date(2004, 1, 1) + i * 7, Date(2004, 1, 1) + i * 7, 1);
    // PeriodList::MaxPeriods is 99.
    ASSERT_EQ(Data.Periods().Count(), 99);
    // The refusal comes before any row or period is added, so both counts stay at 99.
    EXPECT_THROW(Data.AddCalendarRow(Date(2010, 1, 1), Date(2010, 1, 1), ""), OperationCancelled);
    EXPECT_EQ(Data.Calendar.Count(), 99);
    EXPECT_EQ(Data.Periods().Count(), 99);
    EXPECT_EQ(User.Prompts.Errors().back(), CalendarFullMessage);
}

TEST_F(Calendar, AsTextShowsEachPeriodsGrid)
{
    AddPeriod(Date(2004, 3, 6), Date(2004, 3, 27), 2);
    Strings lines;
    CalendarToText(Data, lines);
    EXPECT_EQ(lines,
        (Strings {
            "        From 06 Mar 2004 to 27 Mar 2004",
            "         Sun Mon Tue Wed Thu Fri Sat ",
            "Any Time   .   .   .   .   .   .   .",
            "   17:00   .   .   .   .   .   .   2",
            "",
        }));
}

TEST_F(DataModule, ACopyAssignedBackIsTheScheduleItWas)
{
    AddTeams({ "A", "B" });
    AddTimes({ "17:00" });
    Data.Periods().CreateEditPeriod();
    Data.Periods().EditPeriod()->FromDate = Date(2004, 3, 6);
    Data.Periods().EditPeriod()->ToDate = Date(2004, 3, 13);
    Data.Periods().EditPeriod()->SetTimeCount(1);
    Data.Periods().EditPeriod()->Times(1) = EncodeTime(17, 0, 0, 0);
    Data.AppendEditPeriod();
    Data.Periods().FreeEditPeriod();
    Data.Games.TeamCount = 2;
    Data.Games.GamesPerRound = 1;
    Data.Games.RoundCount = 1;
    GameStore::InitGame(Data.Games(1, 1), 1, 2);
    Data.ScheduleName = "Spring";
    Data.Modified = true;
    Data.TeamsChanged = true;
    ScheduleRow game;
    game.RoundNo = game.GameNo = 1;
    Data.Schedule.Append(game);
    Data.Schedule.SetOrderBy("Location;Date;IntTime");
    const int periods = Data.Periods().Count();
    // Gives -1 when the document has no slot list, so the two states can still be compared.
    const int slots = Data.GameTimes() ? Data.GameTimes()->Count() : -1;

    // The const copy keeps its own teams and games, so later changes to Data cannot alter it.
    const ScheduleDocument saved(Data);
    // The copy is a schedule of its own: its names come from its own teams table.
    EXPECT_EQ(saved.Games.TeamName(1), "A");

    Data.SetTeamName(1, "Renamed");
    AddTeams({ "C" });
    Data.ResetDocument();
    Data.ScheduleName = "Other";
    Data.AcceptMidnightTimes = true;
    Data.Schedule.SetOrderBy("");
    EXPECT_EQ(saved.Games.TeamName(2), "B");

    // Assigning back restores the lists, games, periods, slots, name, flags, AcceptMidnightTimes
    // and the schedule's sort order.
    Data = saved;
    EXPECT_EQ(Data.Teams.Count(), 2);
    EXPECT_EQ(Data.TeamNames(), (Strings { "A", "B" }));
    EXPECT_EQ(Data.Games.TeamName(2), "B");
    ASSERT_EQ(Data.Calendar.Count(), 1);
    EXPECT_EQ(Data.Calendar[0].FromDate, Date(2004, 3, 6));
    EXPECT_EQ(Data.PeriodOfRow(0)->ID, Data.Calendar[0].ID);
    EXPECT_EQ(Data.Periods().Count(), periods);
    EXPECT_EQ(Data.GameTimes() ? Data.GameTimes()->Count() : -1, slots);
    EXPECT_EQ(Data.Games.RoundCount, 1);
    EXPECT_EQ(Data.Games(1, 1).AwayTeam, 2);
    EXPECT_EQ(Data.ScheduleName, "Spring");
    EXPECT_TRUE(Data.Modified);
    EXPECT_TRUE(Data.TeamsChanged);
    EXPECT_FALSE(Data.AcceptMidnightTimes);
    EXPECT_EQ(Data.Schedule.Count(), 1);
    EXPECT_EQ(Data.Schedule.OrderBy(), "Location;Date;IntTime");
    // New rows number on from where the copy stood.
    EXPECT_EQ(Data.AppendTeam("D"), 3);
}

// The blackout dates: every change marks the document, a row ending before it starts is refused
// with its message and leaves the list alone, deleting a team or a location takes its rows with
// it (the other subject's rows with the same key stay), and a copy keeps the rows.
TEST_F(DataModule, BlackoutRowsFollowTheirTeamsAndLocations)
{
    AddTeams({ "Reds", "Blues" });
    AddLocations({ "Park", "Hall" });
    const DateTime may3 = EncodeDate(2026, 5, 3);
    const auto team = [](int key, DateTime from, DateTime to) {
        return BlackoutRow { BlackoutSubject::Team, key, from, to };
    };
    const auto location = [](int key, DateTime from, DateTime to) {
        return BlackoutRow { BlackoutSubject::Location, key, from, to };
    };

    Data.Modified = false;
    // Each append, replacement or deletion of a blackout row sets Modified.
    Data.AppendBlackout(team(1, may3, may3));
    EXPECT_TRUE(Data.Modified);
    Data.AppendBlackout(location(1, may3, may3 + 6));
    Data.AppendBlackout(team(2, may3 + 1, may3 + 1));
    Data.Modified = false;
    Data.SetBlackout(2, team(2, may3 + 1, may3 + 2));
    EXPECT_TRUE(Data.Modified);

    // A row that ends before it starts is refused with BlackoutBackwardsMessage, for an append and
    // for a replacement alike.
    EXPECT_THROW(Data.AppendBlackout(team(1, may3, may3 - 1)), OperationCancelled);
    EXPECT_THROW(Data.SetBlackout(0, team(1, may3 + 2, may3)), OperationCancelled);
    EXPECT_EQ(User.Prompts.Errors(), (Strings(2, BlackoutBackwardsMessage())));
    EXPECT_EQ(Data.Blackouts.Count(), 3);
    EXPECT_EQ(Data.Blackouts[0], team(1, may3, may3));

    ScheduleDocument copy(Data);
    // Deleting team key 1 removes only team rows with key 1; the location row with key 1 stays.
    Data.DeleteTeam(0);
    EXPECT_EQ(Data.Blackouts.Rows(),
        (std::vector<BlackoutRow> { location(1, may3, may3 + 6), team(2, may3 + 1, may3 + 2) }))
        << "the Reds' row goes, the location with the same key stays";
    Data.DeleteLocation(0);
    EXPECT_EQ(Data.Blackouts.Rows(), (std::vector<BlackoutRow> { team(2, may3 + 1, may3 + 2) }));
    Data.Modified = false;
    Data.DeleteBlackout(0);
    EXPECT_TRUE(Data.Modified);
    EXPECT_TRUE(Data.Blackouts.Empty());

    Data = copy;
    EXPECT_EQ(Data.Blackouts.Count(), 3);
    // Reset empties the blackout list too.
    Data.ResetDocument();
    EXPECT_TRUE(Data.Blackouts.Empty());
}

// The lookup answers by whole days, over ranges given in any order, overlapping or touching,
// and keeps teams and locations apart; a game without a date is never out.
TEST(BlackoutLookup, AnswersByDayOverMergedRanges)
{
    const DateTime d = EncodeDate(2026, 5, 1);
    // The team 1 ranges touch or overlap, so they merge into day 0 and days 10 to 16. Location key
    // 2 is closed on days 3 and 4.
    const BlackoutDays days({
        { BlackoutSubject::Team, 1, d + 10, d + 12 },
        { BlackoutSubject::Team, 1, d, d },
        { BlackoutSubject::Team, 1, d + 11, d + 15 },
        { BlackoutSubject::Team, 1, d + 16, d + 16 },
        { BlackoutSubject::Location, 2, d + 3, d + 4 },
    });
    struct Case {
        int key;
        double offset;
        bool team;
        bool location;
    };
    const Case cases[] = {
        { 1, 0, true, false },
        { 1, 0.75, true, false }, // a time of day changes nothing
        { 1, 1, false, false },
        { 1, 9, false, false },
        { 1, 10, true, false },
        { 1, 14, true, false },
        { 1, 16, true, false },
        { 1, 17, false, false },
        { 2, 3, false, true },
        { 2, 4.5, false, true },
        { 2, 5, false, false },
        { 2, 0, false, false },
        { 3, 0, false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(days.TeamOut(c.key, d + c.offset), c.team) << c.key << " +" << c.offset;
        EXPECT_EQ(days.LocationClosed(c.key, d + c.offset), c.location)
            << c.key << " +" << c.offset;
    }
    // Date 0 is never out, even for a key with ranges.
    EXPECT_FALSE(days.TeamOut(1, 0));
    EXPECT_TRUE(BlackoutDays().Empty());
    EXPECT_FALSE(days.Empty());
}
