#pragma once

#include "base/DateTime.h"
#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <functional>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {

class TeamTotals;

// The column of a time of day in a 1-based list of playing times (entry 0 unused): T + 1 for
// 0, else the first playing time equal to it, 0 when none is.
int TimeIndexIn(const std::vector<DateTime>& times, DateTime time);

// Gives the games of the schedule their playing dates and times from the slot list, by the
// time method of the generation settings, repairs time clashes by exchanging pairings within a
// round, reports the clashes that remain, and marks every game's clash flags. Also counts games
// per team and playing time for the time summary.
//
// A team's two games in consecutive rounds clash when both have the same moment (date + time,
// the first game having a time of day), or when their dates lie fewer than DaysBetweenGames
// days apart. Status does not matter: cancelled and deleted games take part.
//
// Time columns: 1..T are the rows of the times table (T = its number of rows), T + 1 counts the
// games that have a date but no time. A time that is no playing time has no column (0); such
// games are left out of every count. A blank or unreadable row of the times table stands for a
// time 0, which never matches a game's time.
class TimeAssigner {
public:
    explicit TimeAssigner(ScheduleDocument& data);

    // Shows the progress window at the start of every pass; set by the GUI.
    std::function<void()> OnShowProgress;
    // Called after each pass of the clash repair, before its clashes are counted, with the
    // number of passes so far; the repair reads the store again afterwards. For diagnostics
    // and tests.
    std::function<void(int pass)> AfterRepairPass;

    // One pass of the time method chosen in GenerateSettings over rounds 1..RoundCount. The
    // store must hold the pairings and the slot list must be built from the current calendar.
    // Writes "Assigning times..." + " completed." when there are places and rounds, then
    // "n time clash(es) was/were detected." as a warning when clashes remain, and, when a
    // method other than Manual found places to hand out but games are left without a date
    // (CountUndatedGames), "n game(s) has/have no playing date." as a warning.
    // The Fair method finally orders each round's games by date and time, so game numbers
    // change; it reads and writes no table.
    void AssignTimes(const WorkPorts& ports);

    // How the Fair method orders the games of a round that share date and time: true keeps
    // them in game order, false gives them the order that a sort made afresh over every game of
    // the schedule gives them. The grid's table makes its date order with such a sort the first
    // time and keeps it by placing rows after their equals afterwards, so the caller says which
    // of the two the table will show.
    bool StableRoundTies = false;
    // Called by the Fair method once every game has its time, just before it orders the
    // rounds; for a caller that keeps the grid's table in step.
    std::function<void()> BeforeOrderingRounds;

    // The time summary's table: the caller creates it with TeamCount + 1 rows and T + 1
    // columns, hands it over here, calls CountTimes, reads it and frees it (handing nullptr
    // back). The pass itself keeps its counts elsewhere.
    void SetTotals(TeamTotals* totals) { m_totals = totals; }
    TeamTotals* Totals() const { return m_totals; }

    // Clears the handed-over totals, reloads the times list and counts every game of rounds
    // 1..lastRound whose date is above 0, byes and every status included. Without totals it
    // does nothing.
    void CountTimes(int lastRound);

    // Adds amount to the column in the rows of the game's two teams and in the all-teams row
    // (the table's last row) of the handed-over totals, if any. Raises RangeError outside the
    // table.
    void AddGame(int round, int game, int amount, int column);

    // Sets each game's HomeClash and AwayClash of rounds 1..RoundCount - 1 to whether that team's
    // game in the next round clashes with it. Games of the last round keep their flags. Then
    // MarkTeamsTwice.
    void MarkClashes();
    // Sets each game's HomeTwice and AwayTwice, in every round, to whether that team has another
    // game at the same date and time of day. Only games to be played count (Auto or Manual, not
    // byes), and only those with a date and a time: "Any Time" games may follow each other.
    void MarkTeamsTwice();

    // Reads the times list from the times table, in table order.
    void LoadTimes();
    // The column of a time of day in the times list last loaded: T + 1 for 0, else the first
    // playing time equal to it, 0 when none is.
    int TimeIndex(DateTime time) const;
    int TimeCount() const { return static_cast<int>(m_times.size()) - 1; }

    // The clashes counted by the last pass (0 until the repair has counted).
    int ClashCount() const { return m_clashCount; }
    // The fewest clashes that the Best method proved no arrangement of the rounds' places can
    // go below in the last pass; -1 after the other methods.
    int FewestClashes() const { return m_fewestClashes; }
    // Passes of the clash repair in the last pass of AssignTimes; 0 when it did not run.
    int RepairPasses() const { return m_repairPasses; }

private:
    ScheduleDocument& m_data;
    GameStore& m_store; // the document's
    std::vector<DateTime> m_times { 0 }; // 1-based; m_times[0] is unused
    std::vector<DateTime> m_poolTimes; // by game number 1..GamesPerRound; 0 = empty entry
    std::vector<DateTime> m_poolDates;
    int m_clashCount = 0;
    int m_repairPasses = 0;
    int m_fewestClashes = -1;
    TeamTotals* m_totals = nullptr;
};

} // namespace tallivoranda::engine
