/*
 * Runs the time pass over a ScheduleDocument. It clears the dates of Auto games and hands out the
 * document's places in game order. Fair then rebalances each round by time column, repairs clashes
 * between neighbouring rounds by swapping pairings, and sorts each round by date and time; InOrder
 * only fills and repairs. The TeamTotals grid has one row per team plus an all-teams row, and one
 * column per playing time plus an Any Time column. It exists only while AssignTimes runs, so
 * CountTimes, AddGame and FairRebalance work only when called from inside AssignTimes.
 */
#pragma once

// The time pass written step by step over the game store, as the rules read, with no shortcut:
// every team's game found by scanning its round, every bye by its team names, every variance by
// walking its column, the totals counted again from round 1 for every round. The yardstick that
// TimeAssigner must agree with exactly. Header-only so that the benchmark can time it too.
//
// It makes the same choices where the rules leave room: the times list holds every row of the
// times table, and a counted game whose time is no playing time is left out of the totals.

#include "base/Platform.h"
#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"
#include "engine/GameCounter.h"
#include "engine/ScheduleTable.h"
#include "engine/TeamTotals.h"

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

class ReferenceTimeSummary {
public:
    explicit ReferenceTimeSummary(ScheduleDocument& data)
        : m_data(data)
    {
    }

    // Holds the clashes left after the final repair pass, not the lowest count seen. It stays 0
    // when no repair runs: under Manual, or when there are no places or no rounds.
    int ClashCount = 0;
    int RepairPasses = 0;

    void AssignTimes(const WorkPorts& ports)
    {
        ClashCount = 0;
        RepairPasses = 0;
        const int T = m_data.Times.Count();
        // Column T + 1 collects games with no time of day, matching TimeIndex(0).
        m_totals = std::make_unique<TeamTotals>(m_data.Games.TeamCount + 1, T + 1);
        m_totals->Clear();
        GameTimeList& slots = *m_data.GameTimes();
        slots.Reset();
        LoadTimes();

        GameCounter counter(m_data.Games);
        counter.AutoOnly = true;
        // With AutoOnly set, only Auto games are walked, so hand-set and other non-Auto games keep
        // their dates and times.
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            m_data.Games.SetDate(counter.Round(), counter.Game(), 0);
            m_data.Games.SetTime(counter.Round(), counter.Game(), 0);
        }

        // With no places or no rounds, nothing is placed and no progress line appears. Manual
        // still shows the line, but neither branch runs.
        if (slots.Total() != 0 && m_data.Games.RoundCount > 0) {
            ports.PendingEvents.ProcessPendingEvents();
            ports.BusyCursor.BeginBusy();
            ports.Progress.AddMessage("Assigning times...");
            if (m_data.Games.GenerateSettings.TimeType == TimeAssignment::Fair) {
                InOrderFill();
                FairRebalance();
                RepairClashes();
                ReorderRounds();
            } else if (m_data.Games.GenerateSettings.TimeType == TimeAssignment::InOrder) {
                InOrderFill();
                RepairClashes();
            }
            ports.BusyCursor.EndBusy();
            ports.Progress.AppendMessage(" completed.");
        }
        m_totals.reset();

        if (ClashCount > 0)
            ports.Progress.AddWarning(std::to_string(ClashCount) + " time clash"
                + (ClashCount == 1 ? " was" : "es were") + " detected.");
        // Games to be played, no byes, left without a date by a method that places games.
        if (slots.Total() != 0 && m_data.Games.RoundCount > 0
            && m_data.Games.GenerateSettings.TimeType != TimeAssignment::Manual) {
            int undated = 0;
            for (int r = 1; r <= m_data.Games.RoundCount; ++r)
                for (int g = 1; g <= m_data.Games.GamesPerRound; ++g)
                    if (m_data.Games.GetDate(r, g) == 0 && m_data.Games.GetHomeTeam(r, g) != 0
                        && m_data.Games.GetAwayTeam(r, g) != 0 && m_data.Games.IsCounted(r, g)
                        && !m_data.Games.IsByeGame(r, g))
                        ++undated;
            if (undated > 0)
                ports.Progress.AddWarning(std::to_string(undated) + " game"
                    + (undated == 1 ? " has" : "s have") + " no playing date.");
        }
    }

    void MarkClashes()
    {
        // The last round has no next round to compare with, so its flags are left as they were.
        for (int r = 1; r <= m_data.Games.RoundCount - 1; ++r) {
            for (int g = 1; g <= m_data.Games.GamesPerRound; ++g) {
                m_data.Games.SetHomeClash(
                    r, g, Clashes(r, g, m_data.Games.GetHomeTeam(r, g), r + 1));
                m_data.Games.SetAwayClash(
                    r, g, Clashes(r, g, m_data.Games.GetAwayTeam(r, g), r + 1));
            }
        }
    }

private:
    void LoadTimes()
    {
        // Slot 0 is a placeholder, so index k matches times-table row k. A row whose text yields 0
        // is never found by TimeIndex, because a zero time is answered before the search.
        m_times.assign(1, 0);
        for (const TimeRow& row : m_data.Times)
            m_times.push_back(StrToTimeOrZero(row.Text));
    }

    // Maps a time to its column: 0 goes to the Any Time column T + 1, a listed time to its first
    // matching row, and anything else to 0, meaning no column. With rows 10:00, blank and 14:00, T
    // is 3, so 14:00 gives 3, 0 gives 4 and 16:00 gives 0.
    int TimeIndex(DateTime t) const
    {
        const int T = static_cast<int>(m_times.size()) - 1;
        if (t == 0)
            return T + 1;
        for (int k = 1; k <= T; ++k)
            if (m_times[k] == t)
                return k;
        return 0;
    }

    // Books a game into its home row, its away row and the all-teams row past the teams. An amount
    // of -1 undoes a +1, which lets FairRebalance try a game and take it back.
    void AddGame(int round, int game, int amount, int column)
    {
        m_totals->Add(m_data.Games.GetHomeTeam(round, game), column, amount);
        m_totals->Add(m_data.Games.GetAwayTeam(round, game), column, amount);
        m_totals->Add(m_data.Teams.Count() + 1, column, amount);
    }

    void CountTimes(int lastRound)
    {
        m_totals->Clear();
        LoadTimes();
        GameCounter counter(m_data.Games);
        // The loop stops at the first game past lastRound, so it relies on the counter walking
        // rounds in ascending order. Dated games whose time has no column are skipped.
        for (bool eof = counter.First(); !eof && counter.Round() <= lastRound;
             eof = counter.Next()) {
            if (m_data.Games.GetDate(counter.Round(), counter.Game()) > 0) {
                const int column = TimeIndex(m_data.Games.GetTime(counter.Round(), counter.Game()));
                if (column != 0)
                    AddGame(counter.Round(), counter.Game(), +1, column);
            }
        }
    }

    // A team clashes when its game in round r has a date or time and the team also plays in r2.
    // The games must then either share one nonzero time at the same moment, or lie fewer than
    // DaysBetweenGames (D) days apart when D is positive. With D = 2, Saturday against Sunday
    // differs by 1 and clashes; Saturday against Monday differs by 2 and does not.
    bool Clashes(int r, int g, int team, int r2) const
    {
        const int g2 = m_data.Games.FindTeamGame(r2, team);
        if (m_data.Games.GetDateTime(r, g) == 0 || g2 == 0)
            return false;
        const int D = m_data.Games.GenerateSettings.DaysBetweenGames;
        return (m_data.Games.GetTime(r, g) != 0
                   && m_data.Games.GetDateTime(r, g) == m_data.Games.GetDateTime(r2, g2))
            || (D > 0 && std::abs(m_data.Games.GetDate(r, g) - m_data.Games.GetDate(r2, g2)) < D);
    }

    void InOrderFill()
    {
        GameTimeList& slots = *m_data.GameTimes();
        GameCounter counter(m_data.Games);
        counter.SkipByes = m_data.Games.GenerateSettings.SkipByes;
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            // Every game the counter yields takes the next place, even a non-Auto one, so a Manual
            // game uses up a place without taking its date.
            slots.Next();
            if (m_data.Games.GetStatus(counter.Round(), counter.Game()) == GameStatus::Auto) {
                m_data.Games.SetDate(counter.Round(), counter.Game(), slots.current().Date);
                m_data.Games.SetTime(counter.Round(), counter.Game(), slots.current().Time);
            }
        }
    }

    void FairRebalance()
    {
        const int G = m_data.Games.GamesPerRound;
        m_poolTimes.assign(G + 1, 0);
        m_poolDates.assign(G + 1, 0);
        // For each round, the assignable games give up their date and time to a pool indexed by
        // game number. The totals are then recounted over rounds 1..r with those games undated,
        // and the pool is handed back one entry at a time.
        for (int r = 1; r <= m_data.Games.RoundCount; ++r) {
            for (int g = 1; g <= G; ++g) {
                m_poolTimes[g] = 0;
                m_poolDates[g] = 0;
                if (m_data.Games.IsAssignable(r, g)) {
                    m_poolTimes[g] = m_data.Games.GetTime(r, g);
                    m_poolDates[g] = m_data.Games.GetDate(r, g);
                    m_data.Games.SetDate(r, g, 0);
                    m_data.Games.SetTime(r, g, 0);
                }
            }
            CountTimes(r);
            for (int g = 1; g <= G; ++g) {
                if (!m_data.Games.IsAssignable(r, g))
                    continue;
                int entry = 0;
                double largest = -1;
                // Picks the pool entry whose time column is most uneven so far. largest starts at
                // -1 so that any variance wins, and ties keep the lowest entry. Entries with no
                // date or no column are never picked, so their games stay undated.
                for (int k = 1; k <= G; ++k) {
                    if (m_poolDates[k] != 0 && TimeIndex(m_poolTimes[k]) != 0) {
                        const double v = m_totals->VarianceByRows(TimeIndex(m_poolTimes[k]));
                        if (v > largest) {
                            largest = v;
                            entry = k;
                        }
                    }
                }
                if (entry == 0)
                    continue;
                const int c = TimeIndex(m_poolTimes[entry]);
                int chosen = 0;
                double smallest = 1.7e308;
                // Tries each undated game of the round in the chosen column, adding it and then
                // removing it, and keeps the game that leaves the lowest variance. Ties keep the
                // lowest game, and a variance of zero ends the search early.
                for (int h = 1; h <= G; ++h) {
                    if (m_data.Games.GetDate(r, h) != 0
                        || (m_data.Games.GenerateSettings.SkipByes && m_data.Games.IsByeGame(r, h)))
                        continue;
                    AddGame(r, h, +1, c);
                    const double v = m_totals->VarianceByRows(c);
                    AddGame(r, h, -1, c);
                    if (v < smallest) {
                        smallest = v;
                        chosen = h;
                        if (v == 0)
                            break;
                    }
                }
                if (chosen != 0) {
                    // The chosen game is booked into the totals before the next pick, so later
                    // choices see it.
                    AddGame(r, chosen, +1, c);
                    m_data.Games.SetTime(r, chosen, m_poolTimes[entry]);
                    m_data.Games.SetDate(r, chosen, m_poolDates[entry]);
                    m_poolTimes[entry] = 0;
                    m_poolDates[entry] = 0;
                }
            }
        }
    }

    void RepairClashes()
    {
        ClashCount = 0;
        int best = INT_MAX;
        int repeats = 0;
        int passes = 0;
        for (;;) {
            ++passes;
            RepairPass();
            int count = 0;
            for (int r = 1; r <= m_data.Games.RoundCount - 1; ++r) {
                for (int g = 1; g <= m_data.Games.GamesPerRound; ++g) {
                    count += Clashes(r, g, m_data.Games.GetHomeTeam(r, g), r + 1) ? 1 : 0;
                    count += Clashes(r, g, m_data.Games.GetAwayTeam(r, g), r + 1) ? 1 : 0;
                }
            }
            ClashCount = count;
            // A count equal to the best adds a repeat, and a higher count leaves repeats
            // unchanged. So counts 2, 2, 2, 2 stop at pass 4 (repeats 0 to 3); 2, 3, 2, 3, 2, 3, 2
            // stop at pass 7; and 3, 2, 1, 1, 1, 1 stop at pass 6. The test passes > 100 caps the
            // loop at 101 passes.
            if (count == best) {
                ++repeats;
            } else if (count < best) {
                best = count;
                repeats = 0;
            }
            if (count == 0 || (count == best && repeats == 3) || passes > 100)
                break;
        }
        RepairPasses = passes;
    }

    void RepairPass()
    {
        const int G = m_data.Games.GamesPerRound;
        // Walks pairs of rounds from the last one down. When a team's game in round b clashes with
        // its game e in round a = b - 1, the pairing and location of e are swapped with those of
        // the first assignable game after moved and before e. That game keeps its date and time,
        // so the clashing pairing takes an earlier game's moment.
        for (int b = m_data.Games.RoundCount; b >= 2; --b) {
            const int a = b - 1;
            // Records the last game of round a that received a pairing in this pass. Later swaps
            // start after it, so no game receives two pairings, and moved == G leaves no room for
            // another swap.
            int moved = 0;
            for (int i = 1; i <= G; ++i) {
                for (int side = 0; side < 2; ++side) {
                    const int team = side == 0 ? m_data.Games.GetHomeTeam(b, i)
                                               : m_data.Games.GetAwayTeam(b, i);
                    const int e = m_data.Games.FindTeamGame(a, team);
                    if (!Clashes(b, i, team, a))
                        continue;
                    if (!m_data.Games.IsAssignable(a, e) || moved == G)
                        continue;
                    for (int f = moved + 1; f <= e - 1; ++f) {
                        if (!m_data.Games.IsAssignable(a, f))
                            continue;
                        const int home = m_data.Games.GetHomeTeam(a, e);
                        const int away = m_data.Games.GetAwayTeam(a, e);
                        const int location = m_data.Games.GetLocation(a, e);
                        m_data.Games.SetHomeTeam(a, e, m_data.Games.GetHomeTeam(a, f));
                        m_data.Games.SetAwayTeam(a, e, m_data.Games.GetAwayTeam(a, f));
                        m_data.Games.SetLocation(a, e, m_data.Games.GetLocation(a, f));
                        m_data.Games.SetHomeTeam(a, f, home);
                        m_data.Games.SetAwayTeam(a, f, away);
                        m_data.Games.SetLocation(a, f, location);
                        moved = f;
                        break;
                    }
                }
            }
        }
    }

    void ReorderRounds()
    {
        ScheduleView& table = m_data.Schedule;
        // Fills the table from the games and sorts it by round, date and time for the reorder
        // below. The rows are then read from row 0 onward, taking each round's GamesPerRound rows
        // in turn.
        GamesToTable(m_data);
        const std::string previous = table.OrderBy();
        table.SetOrderBy("RoundNo;Date;IntTime");
        int row = 0;
        for (int r = 1; r <= m_data.Games.RoundCount; ++r) {
            // Copies the round before overwriting it, since the table rows refer to games by their
            // original game number.
            std::vector<Game> round(m_data.Games.GamesPerRound + 1);
            for (int g = 1; g <= m_data.Games.GamesPerRound; ++g)
                round[g] = m_data.Games(r, g);
            for (int i = 1; i <= m_data.Games.GamesPerRound; ++i) {
                m_data.Games(r, i) = round[table[row++].GameNo];
            }
        }
        table.SetOrderBy(previous);
    }

    ScheduleDocument& m_data;
    std::vector<DateTime> m_times;
    // Holds, by game number 1..G of the round being rebalanced, the date handed back with each
    // pooled time. A zero date marks an empty entry.
    std::vector<DateTime> m_poolTimes;
    std::vector<DateTime> m_poolDates;
    std::unique_ptr<TeamTotals> m_totals;
};
