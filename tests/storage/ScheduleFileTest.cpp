/*
 * Tests loading and saving whole schedule documents through LoadSchedule and SaveSchedule. The
 * ScheduleFile fixture builds on LeagueFixture's document Data and user ports and writes its
 * inputs into a temporary folder. Its helpers Saved, RoundTrip and LoadError let most checks
 * compare the bytes of a save with the example file, or with edited copies made by Replaced, and
 * compare refused loads with their exact messages. Files are written as version 7 unless best
 * methods, the fewest-breaks order, locks or blackouts need version 8 or 9. A refused load leaves
 * the document as it was, which many cases check by counting rows.
 */
#include "storage/ScheduleFile.h"

#include "base/TextUtils.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "engine/Generate.h"
#include "storage/DataFile.h"
#include "support/BrokenSchedules.h"
#include "support/LeagueFixture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::storage;

namespace fs = std::filesystem;

namespace {

// The reference schedule under the folder the build defines as TALLIVORANDA_TEST_DATA; it keeps CR
// LF line ends.
const fs::path ExampleFile = fs::path(TALLIVORANDA_TEST_DATA) / "schedules" / "example.tvd";

} // namespace

class ScheduleFile : public LeagueFixture {
protected:
    // Every file a test writes goes into the fixture's temporary folder.
    std::string PathOf(const std::string& name) const { return m_folder.PathOf(name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode, so CR LF and single non-UTF-8 bytes reach the file unchanged.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }
    // Saves the current schedule and returns the file's bytes.
    std::string Saved(const std::string& name = "saved.tvd")
    {
        SaveSchedule(Data, PathOf(name));
        return ReadBytes(PathOf(name));
    }
    // Loads the bytes and saves them again.
    std::string RoundTrip(const std::string& bytes)
    {
        // Reuses in.tvd and out.tvd, so each call overwrites the files of the last one.
        LoadSchedule(Data, Write("in.tvd", bytes));
        return Saved("out.tvd");
    }
    // Returns the message of a refused load; OperationCancelled is caught first and reported as
    // "(silent abort)", and "(loaded)" means nothing was thrown.
    std::string LoadError(const std::string& bytes)
    {
        try {
            LoadSchedule(Data, Write("bad.tvd", bytes));
        } catch (const OperationCancelled&) {
            return "(silent abort)";
        } catch (const Error& e) {
            return e.Message();
        }
        return "(loaded)";
    }
    // Read fresh on each call, so every caller edits its own copy.
    static std::string Example() { return ReadBytes(ExampleFile); }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        // Only the first occurrence is replaced. A missing pattern is recorded as a failure, and
        // the text comes back unchanged so the test goes on.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    void Generate(int teams, int weeks, int perSaturday, LocationAssignment locations)
    {
        // Builds a league of the given size with three locations and two times, then generates it
        // with the chosen location method and fair times.
        Teams(teams);
        AddLocations({ "North Park", "South Park", "Riverside" });
        AddTimes({ "17:00", "18:30" });
        CalendarPeriod& p = NewPeriod(
            EncodeDate(2026, 3, 7), weeks, { EncodeTime(17, 0, 0, 0), EncodeTime(18, 30, 0, 0) });
        // Weekday 7 gets perSaturday games in each of the two slots, and slot 0 of weekday 1 is
        // set to none.
        p.GameCounts(7, 1) = perSaturday;
        p.GameCounts(7, 2) = perSaturday;
        p.GameCounts(1, 0) = 0;
        p.GameDays.Include(7);
        RecordPeriod();
        // The first teams, up to six, get locations 1, 2, 3, 1, 2, 3 in turn, from (t - 1) % 3 +
        // 1.
        for (int t = 1; t <= std::min(teams, 6); ++t)
            AddPreference(t, (t - 1) % 3 + 1);
        GenerateRequest request = StoredGenerateRequest(Data);
        request.LocationMethod = locations;
        request.TimeMethod = TimeAssignment::Fair;
        GenerateSchedule(m_engine, request, {}, User.Ports());
    }

private:
    TempFolder m_folder { "tallivoranda-schedule" };
    // Engine objects built over Data; GenerateSchedule runs on them and the games end up in Data.
    EngineObjects m_engine { Data };
};

TEST_F(ScheduleFile, ExampleLoadsAndWritesBackByteForByte)
{
    const std::string bytes = Example();
    // Byte equality on save relies on the example keeping the CR LF ends the writer uses.
    ASSERT_NE(bytes.find("\r\n"), std::string::npos) << "the example keeps its CR LF line ends";
    LoadSchedule(Data, ExampleFile.string());

    EXPECT_EQ(Data.ScheduleName, "Spring League");
    EXPECT_EQ(Data.Games.GenerateSettings.Rounds, 3);
    EXPECT_TRUE(Data.Games.GenerateSettings.AutoRounds);
    EXPECT_EQ(Data.Games.GenerateSettings.LocationType, LocationAssignment::Fair);
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::Fair);
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Red", "Blue", "Green", "Gold" }));
    EXPECT_EQ(PreferenceTeams(), (std::vector<std::string> { "Red", "Blue" }));
    EXPECT_EQ(PreferenceLocations(), (std::vector<std::string> { "North Park", "South Park" }));
    ASSERT_EQ(Data.Periods().Count(), 1);
    const CalendarPeriod& period = *Data.Periods().Items(0);
    EXPECT_EQ(period.FromDate, EncodeDate(2004, 3, 6));
    EXPECT_EQ(period.ToDate, EncodeDate(2004, 4, 24));
    EXPECT_EQ(period.GameCounts(7, 2), 1);
    // Counts for a weekday and slot that no line names read as -1.
    EXPECT_EQ(period.GameCounts(6, 2), -1) << "counts no line names stay unset";
    EXPECT_EQ(Data.PlayingDates.Count(), 8) << "the playing dates were rebuilt";
    EXPECT_EQ(Data.Games.RoundCount, 3);
    EXPECT_EQ(Data.Games(2, 1).HomeTeam, 4);
    EXPECT_EQ(Data.Games(2, 1).Date, EncodeDate(2004, 3, 13));
    EXPECT_EQ(Data.Games(3, 2).Location, 2);
    EXPECT_TRUE(Data.Modified) << "appending rows marks the schedule; the caller clears it";

    // Saving writes back the very bytes read and clears Modified.
    EXPECT_EQ(Saved(), bytes);
    EXPECT_FALSE(Data.Modified);
}

TEST_F(ScheduleFile, GeneratedSchedulesRoundTrip)
{
    struct Case {
        int teams, weeks, perSaturday;
        LocationAssignment locations;
    };
    // The largest case, 254 teams, is the most teams a schedule holds.
    for (const Case& c :
        { Case { 4, 6, 1, LocationAssignment::Fair }, Case { 5, 10, 1, LocationAssignment::Home },
            Case { 17, 20, 4, LocationAssignment::Shared },
            Case { 254, 40, 64, LocationAssignment::InOrder } }) {
        // Each case starts from an empty document.
        ResetScheduleDocument(Data);
        Generate(c.teams, c.weeks, c.perSaturday, c.locations);
        ASSERT_GT(Data.Games.RoundCount, 0) << c.teams;
        const std::string first = Saved("first.tvd");
        EXPECT_EQ(RoundTrip(first), first) << c.teams << " teams";
        // An odd team count is made even: 5 becomes 6 and 17 becomes 18.
        EXPECT_EQ(Data.Games.TeamCount, c.teams + c.teams % 2);
    }
}

TEST_F(ScheduleFile, AwkwardNamesRoundTrip)
{
    // Leading and trailing blanks, commas, quotes, a bracketed name like a section line, and
    // characters outside the Basic Multilingual Plane must all survive a save and a load.
    Data.ScheduleName = "  Vårserien, division 1  ";
    AddTeams({ "Smith, Jones & Co", "  padded  ", "Åsa IF", "Ölme BK", "Ĳssel 🏆" });
    Data.AppendTeam(""); // a team without a name
    AddLocations({ "Park \"North\"", "[Table]" });
    AddTimes({ "5:00pm", "6:30pm" });
    const std::string first = Saved();
    EXPECT_NE(first.find("\r\n \r\n"), std::string::npos) << "a name without a value is a blank";
    const std::string again = RoundTrip(first);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Data.ScheduleName, "  Vårserien, division 1  ");
    // The empty team name, written as a blank line, reads back as one blank, not as empty.
    EXPECT_EQ(Data.TeamNames().at(5), " ");
    // Am/pm times set the time display format.
    EXPECT_EQ(Data.Formats.Time, "HH:MMam/pm");
}

// The teams are saved as names in their order and the team locations by position: a team's key
// read from a file is its row number, whatever key it had when saved, and a new team takes the
// next key after them.
TEST_F(ScheduleFile, TeamKeysReadFromAFileAreTheRowNumbers)
{
    // Deleting the first team leaves keys above 1. After the round trip Ants and Bees are numbered
    // 1 and 2, and the preference follows Bees to key 2.
    AddTeams({ "Gone", "Ants", "Bees" });
    AddLocations({ "Hall" });
    Data.DeleteTeam(0);
    AddPreference(3, 1); // Bees
    const std::string first = Saved();
    EXPECT_EQ(RoundTrip(first), first);
    EXPECT_EQ(Data.TeamKeys(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(Data.Preferences.Rows(), (std::vector<PreferenceRow> { { 2, 1 } }));
    EXPECT_EQ(PreferenceTeams(), (std::vector<std::string> { "Bees" }));
    // A new team takes the next key after the renumbered ones.
    EXPECT_EQ(Data.AppendTeam("Cats"), 3);
}

TEST_F(ScheduleFile, ScheduleBlockOfUngeneratedAndCancelledSchedules)
{
    AddTeams({ "Red", "Blue", "Green", "Gold" });
    std::string never = Saved();
    // An ungenerated schedule ends with the round count, games per round and team count, all 0,
    // and no game lines.
    EXPECT_TRUE(never.ends_with("[Schedule]\r\n0\r\n0\r\n0\r\n"));
    EXPECT_EQ(RoundTrip(never), never);

    // The generate dialog opened and cancelled: the counts are set, no round was generated.
    Data.Games.GamesPerRound = 2;
    Data.Games.TeamCount = 4;
    Data.Games.RoundCount = 0;
    const std::string cancelled = Saved();
    // With 4 teams and 2 games per round, three rounds of two cleared games are written although
    // no round exists. A cleared game has two zero teams, an empty date and time, and zero
    // location and status.
    EXPECT_TRUE(cancelled.ends_with("[Schedule]\r\n0\r\n2\r\n4\r\n"
                                    "0,0,,,0,0\r\n0,0,,,0,0\r\n0,0,,,0,0\r\n"
                                    "0,0,,,0,0\r\n0,0,,,0,0\r\n0,0,,,0,0\r\n"));
    EXPECT_EQ(RoundTrip(cancelled), cancelled);
    // Three stored rounds, one full cycle for four teams.
    EXPECT_EQ(Data.Games.StoredRounds(), 3);
}

TEST_F(ScheduleFile, StoredRoundsAreWholeCycles)
{
    LoadSchedule(Data, ExampleFile.string());
    // Four rounds are stored as two whole cycles of three: 6 rounds of 2 games make 12 game lines,
    // plus the section line and three counts.
    Data.Games.RoundCount = 4;
    const std::string four = Saved();
    const std::string schedule = four.substr(four.find("[Schedule]"));
    EXPECT_EQ(std::count(schedule.begin(), schedule.end(), '\n'), 4 + 12);
    EXPECT_TRUE(schedule.ends_with("0,0,,,0,0\r\n")) << "the rounds past 3 are cleared games";

    // Fewer than two teams: no game lines and no division by zero.
    Data.Games.TeamCount = 1;
    Data.Games.GamesPerRound = 0;
    EXPECT_TRUE(Saved().ends_with("[Schedule]\r\n4\r\n0\r\n1\r\n"));
}

TEST_F(ScheduleFile, LocationsOfGamesAreWrittenAsPositions)
{
    LoadSchedule(Data, ExampleFile.string());
    // Zero, an unknown key and -1 all end up as position 0; the first three games' lines are
    // expected in order.
    Data.Games(1, 1).Location = 0;
    Data.Games(1, 2).Location = 99; // a key no longer in the table
    Data.Games(2, 1).Location = -1; // the home team has no location
    const std::string bytes = Saved();
    EXPECT_NE(bytes.find("1,4,731646,17:00,0,0\r\n2,3,731646,18:30,0,0\r\n4,2,731653,17:00,0,0"),
        std::string::npos);
}

TEST_F(ScheduleFile, Version6FileHasNoTimeMethod)
{
    // Version 6 has no time method line; dropping the 1 after the location method 3 turns the
    // example into one.
    std::string v6 = Replaced(Example(), "\r\n7\r\n", "\r\n6\r\n");
    v6 = Replaced(v6, "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n[Teams]");
    LoadSchedule(Data, Write("v6.tvd", v6));
    EXPECT_EQ(Data.Games.GenerateSettings.LocationType, LocationAssignment::Fair);
    // With no time method in the file, times read as Manual.
    EXPECT_EQ(Data.Games.GenerateSettings.TimeType, TimeAssignment::Manual);
    // The file is saved as version 7 again, with the time method written as 0. find and replace
    // act on separate copies of the same text, so the position still fits.
    EXPECT_EQ(Saved(), Example().replace(Example().find("1\r\n[Teams]"), 1, "0"));
}

// A best method or the fewest-breaks order makes a version 8 file, whose identification block
// ends with the round order; everything else stays a version 7 file (the example above).
TEST_F(ScheduleFile, BestSettingsWriteVersion8WithTheRoundOrder)
{
    struct Case {
        const char* what;
        LocationAssignment locations;
        TimeAssignment times;
        RoundOrder order;
        const char* tail; // location method, time method, round order
    };
    // Each case loads the example and changes the settings. It then checks the version line, the
    // tail of the identification block and a round trip into an emptied document.
    for (const Case& c : {
             Case { "best locations", LocationAssignment::Best, TimeAssignment::Fair,
                 RoundOrder::FewestStreaks, "\r\n5\r\n1\r\n0\r\n[Teams]" },
             Case { "best times", LocationAssignment::Fair, TimeAssignment::Best,
                 RoundOrder::FewestStreaks, "\r\n3\r\n3\r\n0\r\n[Teams]" },
             Case { "fewest breaks", LocationAssignment::Fair, TimeAssignment::Fair,
                 RoundOrder::FewestBreaks, "\r\n3\r\n1\r\n1\r\n[Teams]" },
         }) {
        LoadSchedule(Data, ExampleFile.string());
        GenerationSettings& settings = Data.Games.GenerateSettings;
        settings.LocationType = c.locations;
        settings.TimeType = c.times;
        settings.Order = c.order;
        const std::string bytes = Saved();
        // The first 35 bytes are the signature line (14), the section line (18) and the version
        // line (3).
        EXPECT_EQ(bytes.substr(0, 35), "Tallivoranda\r\n[Identification]\r\n8\r\n") << c.what;
        EXPECT_NE(bytes.find(c.tail), std::string::npos) << c.what;

        ResetScheduleDocument(Data);
        EXPECT_EQ(RoundTrip(bytes), bytes) << c.what;
        EXPECT_EQ(Data.Games.GenerateSettings.LocationType, c.locations) << c.what;
        EXPECT_EQ(Data.Games.GenerateSettings.TimeType, c.times) << c.what;
        EXPECT_EQ(Data.Games.GenerateSettings.Order, c.order) << c.what;
    }

    // Going back to today's methods writes the older version again, byte for byte.
    Data.Games.GenerateSettings.Order = RoundOrder::FewestStreaks;
    // The document still holds the last case, fair methods with fewest breaks; with the order set
    // back, nothing needs version 8.
    EXPECT_EQ(Saved(), Example());

    // A version 8 file whose round order line holds 2, which is refused on the file's fourteenth
    // line.
    const std::string v8 = Replaced(Replaced(Example(), "\r\n7\r\n", "\r\n8\r\n"),
        "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n1\r\n2\r\n[Teams]");
    EXPECT_EQ(LoadError(v8),
        "Error in schedule file.\r\nRound order 2 is not 0 or 1 (line 14, in the "
        "[Identification] block).");
}

// A version 9 file carries the round order like version 8, and after its games the locked games'
// and the blackout dates' blocks; empty, it reads as the same schedule, which is written as the
// version it needs.
TEST_F(ScheduleFile, Version9ReadsItsBlocksAfterTheGames)
{
    // The example turned into version 9: a round order line of 0, plus empty Locks and Blackouts
    // blocks after the games.
    const std::string v9 = Replaced(Replaced(Example(), "\r\n7\r\n", "\r\n9\r\n"),
                               "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n1\r\n0\r\n[Teams]")
        + "[Locks]\r\n0\r\n[Blackouts]\r\n0\r\n";
    LoadSchedule(Data, Write("v9.tvd", v9));
    // Nothing in it needs version 9, so it saves as the version 7 example.
    EXPECT_EQ(Saved(), Example());
    // Cutting 14 bytes from the 16 of "[Blackouts]\r\n0\r\n" leaves the line "[B", which fails the
    // section check.
    EXPECT_EQ(LoadError(v9.substr(0, v9.size() - 14)),
        "Error in schedule file.\r\n[Blackouts] section expected");
}

// Locked games go into the [Locks] block as "round,game" lines, which makes the file version 9;
// they read back locked, and a schedule whose last lock is taken off writes the older version
// again, byte for byte.
TEST_F(ScheduleFile, LockedGamesRoundTripInTheLocksBlock)
{
    LoadSchedule(Data, ExampleFile.string());
    Data.Games.SetLocked(3, 1, true);
    Data.Games.SetLocked(1, 2, true);
    const std::string locked = Saved();
    EXPECT_TRUE(locked.starts_with("Tallivoranda\r\n[Identification]\r\n9\r\n"));
    // Locks are listed by round, then by game, whatever order they were set in: 1,2 comes before
    // 3,1.
    const std::string tail = "[Locks]\r\n2\r\n1,2\r\n3,1\r\n[Blackouts]\r\n0\r\n";
    ASSERT_GE(locked.size(), tail.size());
    EXPECT_EQ(locked.substr(locked.size() - tail.size()), tail);

    // Reading back into an emptied document shows that the locks come from the file.
    ResetScheduleDocument(Data);
    EXPECT_EQ(RoundTrip(locked), locked);
    for (int round = 1; round <= 3; ++round)
        for (int game = 1; game <= 2; ++game)
            EXPECT_EQ(Data.Games.GetLocked(round, game),
                (round == 1 && game == 2) || (round == 3 && game == 1))
                << round << "," << game;
    EXPECT_EQ(Data.Games(1, 2).Status, GameStatus::Auto) << "a lock leaves the status alone";

    // With both locks off, the file falls back to the example's version 7 bytes.
    Data.Games.SetLocked(1, 2, false);
    Data.Games.SetLocked(3, 1, false);
    EXPECT_EQ(Saved(), Example());
}

TEST_F(ScheduleFile, BadLockLinesAreRefusedNamingTheLine)
{
    const std::string v9 = Replaced(Replaced(Example(), "\r\n7\r\n", "\r\n9\r\n"),
        "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n1\r\n0\r\n[Teams]");
    // The [Locks] line is the file's last line but for the one ending it.
    const int locksLine = static_cast<int>(std::count(v9.begin(), v9.end(), '\n')) + 1;
    // Builds the place part of a message for a line some way below the end of the games: 1 is the
    // count line and 2 the first lock line.
    const auto where = [locksLine](int below) {
        return " (line " + std::to_string(locksLine + below) + ", in the [Locks] block)";
    };
    struct Case {
        const char* lines;
        std::string message;
    };
    // The example has 3 rounds of 2 games, so a count of -1 or 7 is outside 0 to 6, rounds must be
    // 1 to 3 and games 1 to 2. A bad integer uses the integer message, with no heading and no
    // final period.
    const std::vector<Case> cases = {
        { "-1\r\n",
            "Error in schedule file.\r\n-1 locked games; the schedule has 6 games" + where(1)
                + "." },
        { "7\r\n",
            "Error in schedule file.\r\n7 locked games; the schedule has 6 games" + where(1)
                + "." },
        { "1\r\n4,1\r\n",
            "Error in schedule file.\r\nLocked game round 4 is not 1 to 3" + where(2) + "." },
        { "1\r\n0,1\r\n",
            "Error in schedule file.\r\nLocked game round 0 is not 1 to 3" + where(2) + "." },
        { "2\r\n1,1\r\n2,3\r\n",
            "Error in schedule file.\r\nLocked game 3 of round 2 is not 1 to 2" + where(3) + "." },
        { "2\r\n2,1\r\n2,1\r\n",
            "Error in schedule file.\r\nGame 1 of round 2 is locked twice" + where(3) + "." },
        { "1\r\n2,1,0\r\n",
            "Error in schedule file.\r\nA locked game is given as round,game, nothing more"
                + where(2) + "." },
        { "1\r\nx,1\r\n", "'x' is not a valid integer value" + where(2) },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(v9 + "[Locks]\r\n" + c.lines + "[Blackouts]\r\n0\r\n"), c.message)
            << c.lines;
        // The document was empty before each load and stays so.
        EXPECT_EQ(Data.Games.RoundCount, 0) << "the schedule before the load is kept: " << c.lines;
    }
}

// Blackout dates make the file version 9 and are kept by position and day number, so a team
// moved in its list keeps its rows; a row not yet given its team stays out of the file, and a
// schedule without rows is written as before.
TEST_F(ScheduleFile, BlackoutDatesAreWrittenByPositionAndReadBack)
{
    LoadSchedule(Data, ExampleFile.string());
    const std::string example = Example();
    // The day number 731650 and, for the location, six days after it, 731656.
    const DateTime day = DayNumberToDate("731650");
    Data.AppendBlackout({ BlackoutSubject::Team, Data.TeamKeyAt(2), day, day });
    Data.AppendBlackout({ BlackoutSubject::Location, Data.LocationKeyAt(1), day, day + 6 });
    // A team row with key 0 has no team yet and is left out, so the count written is 2.
    Data.AppendBlackout({ BlackoutSubject::Team, 0, day, day });
    const std::string saved = Saved();
    const std::string v9 = Replaced(Replaced(example, "\r\n7\r\n", "\r\n9\r\n"),
                               "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n1\r\n0\r\n[Teams]")
        + "[Locks]\r\n0\r\n[Blackouts]\r\n2\r\nT,2,731650,731650\r\nL,1,731650,731656\r\n";
    EXPECT_EQ(saved, v9);

    // After the move, the team blackout is written at whatever position Blue then has, and it
    // reads back as Blue.
    Data.Teams.Move(1, 0);
    EXPECT_EQ(RoundTrip(Saved("moved.tvd")), Saved("again.tvd"));
    EXPECT_EQ(Data.Blackouts.Count(), 2);
    EXPECT_EQ(Data.TeamNameOfKey(Data.Blackouts[0].Key), "Blue");
    EXPECT_EQ(Data.LocationNameOfKey(Data.Blackouts[1].Key), "North Park");
    EXPECT_DOUBLE_EQ(Data.Blackouts[1].To, day + 6);

    // With the rows deleted and the example loaded again, the save is the version 7 example.
    while (!Data.Blackouts.Empty())
        Data.DeleteBlackout(0);
    LoadSchedule(Data, ExampleFile.string());
    EXPECT_EQ(Saved(), example);
}

// A bad blackout line is refused with a message naming it, and the schedule before stays.
TEST_F(ScheduleFile, BadBlackoutLinesAreNamed)
{
    const std::string head = Replaced(Replaced(Example(), "\r\n7\r\n", "\r\n9\r\n"),
                                 "\r\n3\r\n1\r\n[Teams]", "\r\n3\r\n1\r\n0\r\n[Teams]")
        + "[Locks]\r\n0\r\n[Blackouts]\r\n";
    // The blackout line is the file's sixtieth line, and its count is on the fifty-ninth.
    const std::string where = " (line 60, in the [Blackouts] block).";
    const std::string error = "Error in schedule file.\r\nBlackout date ";
    struct Case {
        const char* lines;
        std::string message;
    };
    // Named refusals cover a bad kind, a team above 4, a location below 1, too few or too many
    // fields, and a to day before the from day. A bad integer keeps the integer message without
    // the final period. A negative count names the count line, and a missing second row is an
    // early end.
    const Case cases[] = {
        { "1\r\nX,1,731650,731650\r\n", error + "kind 'X' is not T or L" + where },
        { "1\r\nT,5,731650,731650\r\n", error + "team 5 is not 1 to 4" + where },
        { "1\r\nL,0,731650,731650\r\n", error + "location 0 is not 1 to 2" + where },
        { "1\r\nT,1,731650\r\n", error + "needs a from day and a to day" + where },
        { "1\r\nT,1,731650,731649\r\n", error + "ends before it starts" + where },
        { "1\r\nT,1,731650,731650,9\r\n", error + "has more than four fields" + where },
        { "1\r\nT,one,731650,731650\r\n",
            "'one' is not a valid integer value" + where.substr(0, where.size() - 1) },
        { "-1\r\n",
            "Error in schedule file.\r\nBlackout date count -1 is negative (line 59, in the "
            "[Blackouts] block)." },
        { "2\r\nT,1,731650,731650\r\n",
            "The schedule file ends too early: line 61 is missing, in the [Blackouts] block." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(head + c.lines), c.message) << c.lines;
        // No teams: the empty document from before the load is kept.
        EXPECT_EQ(Data.Teams.Count(), 0) << c.lines;
    }
}

TEST_F(ScheduleFile, TeamLocationLinesWithoutTeamAreSkipped)
{
    // The first team location line is given team 0 and is skipped; the second names Blue and
    // stays.
    LoadSchedule(Data, Write("prefs.tvd", Replaced(Example(), "1,1,0\r\n2,2,0", "0,1,0\r\n2,2,7")));
    EXPECT_EQ(PreferenceTeams(), (std::vector<std::string> { "Blue" }));
}

TEST_F(ScheduleFile, AmPmTimesAreWrittenInTheirFormatAndReadBack)
{
    // The times list and one game are changed to am/pm; the game's time carries a leading zero.
    const std::string ampm = Replaced(
        Replaced(Example(), "17:00\r\n18:30\r\n[Calendar]", "5:00pm\r\n6:30pm\r\n[Calendar]"),
        "1,4,731646,17:00,1,0", "1,4,731646,05:00pm,1,0");
    LoadSchedule(Data, Write("ampm.tvd", ampm));
    EXPECT_EQ(Data.Formats.Time, "HH:MMam/pm");
    // 05:00pm reads as 17:00.
    EXPECT_DOUBLE_EQ(Data.Games(1, 1).Time, EncodeTime(17, 0, 0, 0));
    const std::string saved = Saved();
    EXPECT_NE(saved.find("1,4,731646,05:00pm,1,0"), std::string::npos);
    // Game times and calendar slot times are both written in the am/pm format with two-digit
    // hours.
    EXPECT_NE(saved.find("\r\n06:30pm\r\n7,2,1"), std::string::npos) << "calendar slot times too";
}

TEST_F(ScheduleFile, FailuresAndTheirMessages)
{
    const std::string example = Example();
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    // Most messages name the file line, counted from 1, and the block read last. "Error in
    // schedule file." heads the value checks and "Range check error:" the calendar ranges, while a
    // file cut short before a game line names the first missing line.
    const std::vector<Case> cases = {
        { "version 4", Replaced(example, "\r\n7\r\n", "\r\n4\r\n"),
            "Schedule files created with version 4.x\r\nor earlier cannot be used" },
        { "version 10", Replaced(example, "\r\n7\r\n", "\r\n10\r\n"),
            "Schedule file was created\r\nusing a later version of Tallivoranda" },
        { "section", Replaced(example, "[Table]", "[Locations]"),
            "Error in schedule file.\r\n[Table] section expected" },
        { "integer", Replaced(example, "[Teams]\r\n4", "[Teams]\r\nfour"),
            "'four' is not a valid integer value (line 15, in the [Teams] block)" },
        { "day set", Replaced(example, "------S", "--S"),
            "Range check error: the playing days '--S' need seven characters (line 32, in the "
            "[Calendar] block)" },
        { "weekday", Replaced(example, "7,1,1", "8,1,1"),
            "Range check error: day 8 is not 1 to 7 (line 37, in the [Calendar] block)" },
        { "slot", Replaced(example, "7,1,1", "7,101,1"),
            "Range check error: time index 101 is not 0 to 100 (line 37, in the [Calendar] "
            "block)" },
        { "ends early", example.substr(0, example.find("2,4,731660")),
            "The schedule file ends too early: line 54 is missing, in the [Schedule] block." },
        { "team number", Replaced(example, "1,4,731646", "1,5,731646"),
            "Error in schedule file.\r\nGame 1 of round 1: team number 5 is not 1 to 4 (line "
            "49, in the [Schedule] block)." },
        { "status", Replaced(example, "18:30,2,0\r\n4,2", "18:30,2,4\r\n4,2"),
            "Error in schedule file.\r\nGame 2 of round 1: status 4 is not 0 to 3 (line 50, in "
            "the [Schedule] block)." },
        { "location", Replaced(example, "17:00,2,0", "17:00,-2,0"),
            "Error in schedule file.\r\nGame 1 of round 2: location -2 is negative (line 51, in "
            "the [Schedule] block)." },
        { "games per round",
            Replaced(example, "[Schedule]\r\n3\r\n2\r\n4", "[Schedule]\r\n3\r\n200\r\n4"),
            "Error in schedule file.\r\n200 games per round; a schedule holds 0 to 127 (line "
            "47, in the [Schedule] block)." },
        { "teams of the schedule",
            Replaced(example, "[Schedule]\r\n3\r\n2\r\n4", "[Schedule]\r\n3\r\n2\r\n300"),
            "Error in schedule file.\r\nThe schedule was made for 300 teams; a schedule holds 0 "
            "to 254 (line 48, in the [Schedule] block)." },
        { "rounds", Replaced(example, "[Schedule]\r\n3\r\n2\r\n4", "[Schedule]\r\n400\r\n2\r\n4"),
            "Error in schedule file.\r\nThe schedule has 400 rounds; a schedule holds 0 to 99 "
            "(line 46, in the [Schedule] block)." },
        { "periods", Replaced(example, "[Calendar]\r\n1", "[Calendar]\r\n100"),
            "The schedule file lists 100 calendar periods; a schedule holds at most 99 (line 29, "
            "in the [Calendar] block)." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(c.bytes), c.message) << c.what;

    // A hand-made version 7 file up to a team count of 255, one above the most allowed.
    std::string teams = "Tallivoranda\r\n[Identification]\r\n7\r\nBig\r\n-\r\n0\r\n1\r\n-\r\n-\r\n"
                        "0\r\n0\r\n0\r\n0\r\n[Teams]\r\n255\r\n";
    EXPECT_EQ(LoadError(teams),
        "The schedule file lists 255 teams; a schedule holds at most 254 teams (line 15, in the "
        "[Teams] block).");
    EXPECT_EQ(Data.Teams.Count(), 0) << "refused before a row was added";
}

TEST_F(ScheduleFile, ABadTimeStopsTheLoadAfterItsMessage)
{
    // An unreadable time is reported through the user's error prompt, and the load then stops
    // without a message of its own.
    EXPECT_EQ(LoadError(Replaced(Example(), "18:30\r\n[Calendar]", "half past six\r\n[Calendar]")),
        "(silent abort)");
    EXPECT_EQ(User.Prompts.Errors(),
        (std::vector<std::string> { "Enter times as hh:mm e.g. 17:00 or 5:00pm" }));
    EXPECT_EQ(Data.Teams.Count(), 0) << "the schedule before the open is back";
    EXPECT_EQ(Data.Times.Count(), 0);
    EXPECT_FALSE(Data.Modified);
}

TEST_F(ScheduleFile, ANonScheduleFileLeavesTheScheduleUntouched)
{
    LoadSchedule(Data, ExampleFile.string());
    Data.SetModified(false);
    // The reset callback records whether the load got as far as clearing the document.
    bool reset = false;
    const std::string path = Write("notes.txt", "tallivoranda notes\r\n");
    EXPECT_THROW(LoadSchedule(Data, path, [&] { reset = true; }), InvalidScheduleError);
    EXPECT_THROW(LoadSchedule(Data, PathOf("missing.tvd"), [&] { reset = true; }), FileError);
    // Neither a wrong signature nor a missing file reaches the reset, and the loaded example stays
    // unmodified.
    EXPECT_FALSE(reset);
    EXPECT_EQ(Data.Teams.Count(), 4);
    EXPECT_EQ(Data.Games.RoundCount, 3);
    EXPECT_FALSE(Data.Modified);
}

TEST_F(ScheduleFile, AWindows1252FileOpens)
{
    // The byte 0xF6 alone is not valid UTF-8, so the line is read as Windows-1252 and gives Grön.
    LoadSchedule(Data, Write("old.tvd", Replaced(Example(), "Green", "Gr\xF6n")));
    EXPECT_EQ(Data.TeamNames().at(2), "Grön");
    EXPECT_NE(Saved().find("\r\nGrön\r\n"), std::string::npos) << "written back as UTF-8";
}

TEST_F(ScheduleFile, EachLineIsDecodedOnItsOwn)
{
    // A UTF-8 file to which an older program added one line in Windows-1252.
    const std::string bytes = Replaced(Replaced(Example(), "Red", "Røde"), "Green", "Gr\xF6n");
    LoadSchedule(Data, Write("mixed.tvd", bytes));
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Røde", "Blue", "Grön", "Gold" }));
    // Only the Windows-1252 line changes on saving; the UTF-8 line is written as it was read.
    EXPECT_EQ(Saved(), Replaced(bytes, "Gr\xF6n", "Grön"));
}

TEST_F(ScheduleFile, BrokenFilesAreRefusedWithTheirMessages)
{
    std::set<std::string> files;
    // The broken corpus and the message list must name the same files, so an added file without a
    // message, or a listed file that is gone, fails.
    for (const auto& entry : fs::directory_iterator(BrokenSchedulesFolder))
        files.insert(entry.path().filename().string());
    std::set<std::string> listed;
    for (const auto& [name, message] : BrokenSchedules())
        listed.insert(name);
    EXPECT_EQ(files, listed) << "every file of the corpus has its message";

    for (const auto& [name, message] : BrokenSchedules()) {
        // A file that loads is reported as "(loaded)" and fails the comparison.
        std::string error = "(loaded)";
        try {
            LoadSchedule(Data, (BrokenSchedulesFolder / name).string());
        } catch (const Error& e) {
            error = e.Message();
        }
        EXPECT_EQ(error, message) << name;
    }
}

TEST_F(ScheduleFile, EveryGoodFileSavesAndOpensAgainToTheSameBytes)
{
    std::vector<fs::path> files;
    // Every .tvd under the test data and example folders, outside the broken corpus.
    for (const fs::path& folder :
        { fs::path(TALLIVORANDA_TEST_DATA), fs::path(TALLIVORANDA_EXAMPLES) })
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".tvd"
                && entry.path().parent_path() != BrokenSchedulesFolder)
                files.push_back(entry.path());
    // At least three files, so a wrong folder does not pass with nothing to check.
    ASSERT_GE(files.size(), 3u);
    for (const fs::path& file : files) {
        LoadSchedule(Data, file.string());
        const std::string first = Saved("first.tvd");
        LoadSchedule(Data, PathOf("first.tvd"));
        // The second save is compared with the first, not with the original, since an older
        // version or a Windows-1252 file is written differently from how it was read.
        EXPECT_EQ(Saved("second.tvd"), first) << file;
    }
}

TEST_F(ScheduleFile, APeriodThatFailsNamesItsLineAndLeavesTheScheduleAsItWas)
{
    // Two periods; the second one's weekday is out of range. The periods read before it do not
    // survive the failed read: the schedule open before (none) comes back whole.
    std::string bytes = Replaced(Example(), "[Calendar]\r\n1\r\n", "[Calendar]\r\n2\r\n");
    // A second period is put in just before the team location count line, ending with a weekday 8
    // line.
    bytes.insert(bytes.find("2\r\n1,1,0"), "731702\r\n731723\r\n------S\r\n0\r\n\r\n8,0,1\r\n");
    EXPECT_EQ(LoadError(bytes),
        "Range check error: day 8 is not 1 to 7 (line 47, in the [Calendar] block)");
    // The first period was read before the failure, yet none remain.
    EXPECT_EQ(Data.Periods().Count(), 0);
    EXPECT_EQ(Data.PlayingDates.Count(), 0);
    EXPECT_EQ(Data.Teams.Count(), 0);
}

// A crafted or damaged file may carry escape sequences and NULs in its names; they must not
// reach a terminal, an export or the window, and the user learns where they were.
TEST_F(ScheduleFile, ControlCharactersAreReadAsBlanksAndTheFirstPlaceIsNamed)
{
    // An escape sequence ended by BEL in the schedule name.
    std::string bytes = Replaced(Example(), "Spring League\r\n", "Spring\x1B]0;owned\aLeague\r\n");
    // The explicit length 11 keeps the NUL, where a plain C string would end; NUL, tab and DEL
    // follow in Blue.
    bytes = Replaced(bytes, "Blue\r\n", std::string("Bl\0ue\tFC\x7F\r\n", 11));
    LoadSchedule(Data, Write("controls.tvd", bytes));
    // Each control byte becomes a single blank, and the printable characters between them stay.
    EXPECT_EQ(Data.ScheduleName, "Spring ]0;owned League");
    EXPECT_EQ(Data.TeamNameAt(2), "Bl ue FC ");
    // A single notice names only the first place, the schedule name on the file's fourth line.
    EXPECT_EQ(User.Prompts.Notices(),
        (std::vector<std::string> { "The schedule file holds control characters, which were "
                                    "read as blanks (line 4, in the [Identification] block)." }));
    EXPECT_EQ(Saved(),
        Replaced(Replaced(Example(), "Spring League\r\n", "Spring ]0;owned League\r\n"), "Blue\r\n",
            "Bl ue FC \r\n"));

    // A file without them opens without a word.
    LoadSchedule(Data, ExampleFile.string());
    // Loading the clean example adds no notice.
    EXPECT_EQ(User.Prompts.Notices().size(), 1u);
}
