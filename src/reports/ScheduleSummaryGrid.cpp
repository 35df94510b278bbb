/*
 * Builds the schedule summary grid of per-team game tallies, plus the key lookup for its rows. Two
 * passes fill one TeamCounters. CountHomeAndAway walks the game store by round for home, away and
 * clash tallies. CountStreaks walks the schedule table in date order for runs. ScheduleSummaryGrid
 * then writes a row per team, a summed last row and, with blackout dates, the document's conflict
 * counts.
 */
#include "reports/ScheduleSummaryGrid.h"

#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

#include <algorithm>
#include <array>

namespace tallivoranda::reports {

namespace {

// Indexed by team number; team numbers are 8-bit, so every number in the store has a place
// even when the teams table has changed since the schedule was made.
using TeamCounts = std::array<int, 256>;

struct TeamCounters {
    TeamCounts Home {}, Away {}, Clashes {}, Streaks {}, Longest {};
};

// A game with team number 0 on either side adds to no tally, even when the store marks it counted.
bool Counts(const GameStore& games, int round, int game)
{
    const Game& g = games(round, game);
    return games.IsCounted(round, game) && g.HomeTeam != 0 && g.AwayTeam != 0;
}

void CountHomeAndAway(ScheduleDocument& data, TeamCounters& counters)
{
    for (int round = 1; round <= data.Games.RoundCount; ++round) {
        for (int game = 1; game <= data.Games.GamesPerRound; ++game) {
            if (!Counts(data.Games, round, game))
                continue;
            const Game& g = data.Games(round, game);
            // Each side is judged on its own flags: a game flagged only on the home side adds a
            // clash to the home team alone.
            if (g.HomeClash || g.HomeTwice)
                ++counters.Clashes[g.HomeTeam];
            if (g.AwayClash || g.AwayTwice)
                ++counters.Clashes[g.AwayTeam];
            ++counters.Home[g.HomeTeam];
            ++counters.Away[g.AwayTeam];
        }
    }
}

// Runs of home games and of away games follow the calendar, not the rounds, so the games are
// taken from the schedule's rows in date order. A game that does not count neither breaks nor
// extends a run.
void CountStreaks(ScheduleDocument& data, TeamCounters& counters)
{
    ScheduleView& table = data.Schedule;
    TeamCounts homeRun {}, awayRun {};
    const bool filtered = table.Filtered();
    const std::string order = table.OrderBy();
    const bool descending = table.Descending();
    data.ScheduleDisable();
    // Runs on both the normal and the thrown exit, so the table's order and filter are put back
    // before the schedule is enabled again.
    const auto restore = [&] {
        table.SetOrderBy(order, descending);
        table.SetFiltered(filtered);
        data.ScheduleEnable();
    };
    try {
        table.SetFiltered(false);
        table.SetOrderBy("Date;IntTime;RoundNo");
        const int games = data.Games.RoundCount * data.Games.GamesPerRound;
        for (int i = 0; i < games && i < table.Count(); ++i) {
            const int round = table[i].RoundNo;
            const int game = table[i].GameNo;
            // Rows whose round or game lies outside the store are skipped like uncounted games, so
            // they never index past it.
            if (round < 1 || round > data.Games.RoundCount || game < 1
                || game > data.Games.GamesPerRound || !Counts(data.Games, round, game))
                continue;
            const int h = data.Games(round, game).HomeTeam;
            const int w = data.Games(round, game).AwayTeam;
            // Example for team 4 playing home, home, away, home, home, home: homeRun goes 1, 2, 0,
            // 1, 2, 3, so only the last game is a streak game and Longest becomes 3; four home
            // games in a row give two streak games.
            ++homeRun[h];
            ++awayRun[w];
            homeRun[w] = 0;
            awayRun[h] = 0;
            if (homeRun[h] >= 3) {
                ++counters.Streaks[h];
                // Longest is set only from runs of three or more, so a team whose runs never reach
                // three shows 0.
                counters.Longest[h] = std::max(counters.Longest[h], homeRun[h]);
            }
            if (awayRun[w] >= 3) {
                ++counters.Streaks[w];
                counters.Longest[w] = std::max(counters.Longest[w], awayRun[w]);
            }
        }
    } catch (...) {
        // A failure while restoring is swallowed so that the original exception is the one
        // rethrown.
        try {
            restore();
        } catch (...) {
        }
        throw;
    }
    restore();
}

void WriteRow(SummaryGrid& grid, int row, int home, int away, int clashes, int streaks, int longest)
{
    const int values[] = { home, away, home + away, clashes, streaks, longest };
    for (int c = 1; c <= 6; ++c)
        grid.Cell(c, row) = IntToStrPadded(values[c - 1], 4);
}

} // namespace

SummaryGrid ScheduleSummaryGrid(ScheduleDocument& data, const Translator& translator)
{
    // The clamp keeps at least the header and All teams rows even for a negative team count.
    const int teams = std::clamp(data.Games.TeamCount, 0, MaxTeams);
    // The blackouts' column stands last, and only when the schedule has blackout dates.
    const bool blackouts = !data.Blackouts.Empty();
    SummaryGrid grid(blackouts ? 8 : 7, teams + 2, " ");
    const Text headers[] = { "", translate("SummaryGrid", "Home"), translate("SummaryGrid", "Away"),
        translate("SummaryGrid", "Games"), translate("SummaryGrid", "Clashes"),
        translate("SummaryGrid", "Streaks"), translate("SummaryGrid", "Longest") };
    for (int c = 0; c < 7; ++c)
        grid.Cell(c, 0) = headers[c].Translated(translator);

    TeamCounters counters;
    CountHomeAndAway(data, counters);
    CountStreaks(data, counters);

    for (int c = 1; c <= 6; ++c)
        grid.ColWidths[c] = SummaryColumnChars;
    int home = 0, away = 0, clashes = 0, streaks = 0, longest = 0;
    for (int r = 1; r <= teams; ++r) {
        grid.Cell(0, r) = data.TeamNameAt(r);
        WriteRow(grid, r, counters.Home[r], counters.Away[r], counters.Clashes[r],
            counters.Streaks[r], counters.Longest[r]);
        home += counters.Home[r];
        away += counters.Away[r];
        clashes += counters.Clashes[r];
        streaks += counters.Streaks[r];
        // The All teams row sums every column but Longest, which takes the longest run of any
        // team.
        longest = std::max(longest, counters.Longest[r]);
    }
    grid.Cell(0, teams + 1) = translate("SummaryGrid", "All teams").Translated(translator);
    WriteRow(grid, teams + 1, home, away, clashes, streaks, longest);

    if (blackouts) {
        grid.Cell(7, 0)
            = Text::Translatable("SummaryGrid", BlackoutsColumnTitle).Translated(translator);
        grid.ColWidths[7] = SummaryColumnChars;
        const BlackoutConflicts conflicts = data.CountBlackoutConflicts();
        int all = 0;
        for (int r = 1; r <= teams; ++r) {
            grid.Cell(7, r) = IntToStrPadded(conflicts.PerTeam[r], 4);
            all += conflicts.PerTeam[r];
        }
        grid.Cell(7, teams + 1) = IntToStrPadded(all, 4);
    }
    return grid;
}

int ScheduleSummaryGridKey(ScheduleDocument& data, int row)
{
    // Row 0 is the header and TeamCount + 1 the All teams row, so both give -1.
    if (row < 1 || row > data.Games.TeamCount)
        return -1;
    return data.TeamKeyAt(row);
}

} // namespace tallivoranda::reports
