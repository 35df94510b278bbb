/*
 * Rebuilds every location in the game store inline, without VenueAssigner. It first empties the
 * location of every Auto game. It then fills locations by the procedure named in the generation
 * settings, and every procedure works from one TeamTotals table that counts games per team row and
 * location column. It finishes the progress line, warns when Shared found no pair, and counts
 * double bookings by walking dated games in schedule order.
 */
#pragma once

// The location pass written step by step over the game store and the document's lookups, as
// the rules read, with no shortcut: the yardstick that VenueAssigner must agree with
// exactly. Header-only so that the benchmark can time it too.

#include "base/Platform.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/GameCounter.h"
#include "engine/TeamTotals.h"

#include <map>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;

// Runs the whole pass on the store and writes the same progress lines; returns the number of
// double bookings (0 when the check does not run).
inline int ReferenceAssignLocations(ScheduleDocument& data, const WorkPorts& ports)
{
    const bool skipByes = data.Games.GenerateSettings.SkipByes;
    const int R = data.Games.RoundCount;
    const int G = data.Games.GamesPerRound;

    {
        // This counter does not set SkipByes, so an Auto bye loses its location even when byes are
        // skipped later.
        GameCounter counter(data.Games);
        counter.AutoOnly = true;
        for (bool eof = counter.First(); !eof; eof = counter.Next())
            data.Games.SetLocation(counter.Round(), counter.Game(), 0);
    }

    // Rows are team numbers 1..TeamCount plus one more row for all teams together. Columns are
    // location positions, the 1-based numbers of rows in the locations table, not location keys.
    TeamTotals totals(data.Games.TeamCount + 1, data.Locations.Count());
    totals.Clear();
    // The busy cursor turns on before the first progress line and stays on until the function
    // returns or throws.
    BusyScope busy(ports.BusyCursor);
    ports.Progress.AddMessage("Assigning locations...");

    // Adds amount to the home team's row, the away team's row and the all-teams row. The all-teams
    // row is placed by the teams table's count, not the store's TeamCount, so a teams table longer
    // than the store reaches past the totals.
    auto addGame = [&](int round, int game, int amount, int column) {
        totals.Add(data.Games.GetHomeTeam(round, game), column, amount);
        totals.Add(data.Games.GetAwayTeam(round, game), column, amount);
        totals.Add(data.Teams.Count() + 1, column, amount);
    };
    // Rebuilds the totals from nothing over rounds 1..lastRound. It counts games of every status,
    // byes included, and leaves out any key with no location row (position below 1).
    auto countLocations = [&](int lastRound) {
        totals.Clear();
        GameCounter counter(data.Games);
        // The counter walks rounds in order, so the loop stops at the first game past lastRound.
        for (bool eof = counter.First(); !eof && counter.Round() <= lastRound;
             eof = counter.Next()) {
            const int number = data.LocationPositionOfKey(
                data.Games.GetLocation(counter.Round(), counter.Game()));
            if (number >= 1)
                addGame(counter.Round(), counter.Game(), +1, number);
        }
    };
    // k advances on every game the counter visits, even one that is not Auto, so a hand-set game
    // uses up its turn. With three locations and the second game Manual, the third game still gets
    // the third location.
    auto inOrder = [&]() {
        int k = 1;
        GameCounter counter(data.Games);
        counter.SkipByes = skipByes;
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            if (data.Games.GetStatus(counter.Round(), counter.Game()) == GameStatus::Auto)
                data.Games.SetLocation(counter.Round(), counter.Game(), data.LocationKeyAt(k));
            // Without locations k wraps back to 1 on every game, so LocationKeyAt is asked for a
            // row that does not exist.
            if (++k > data.Locations.Count())
                k = 1;
        }
    };
    // Converts the home team's number to its key and copies that team's preferred location onto
    // the game.
    auto home = [&]() {
        GameCounter counter(data.Games);
        counter.SkipByes = skipByes;
        counter.AutoOnly = true;
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            const int teamID
                = data.TeamKeyAt(data.Games.GetHomeTeam(counter.Round(), counter.Game()));
            data.Games.SetLocation(counter.Round(), counter.Game(), data.PreferredLocation(teamID));
        }
    };
    // Reworks each round on top of In order. The locations left on the round's assignable games
    // form a pool, and those games are emptied. Each pooled location is then placed again on the
    // free game that keeps its spread across team rows lowest, given all earlier rounds.
    auto fair = [&]() {
        std::vector<int> pool(G + 1, 0);
        for (int r = 1; r <= R; ++r) {
            for (int g = 1; g <= G; ++g) {
                pool[g] = 0;
                // The pool holds positions, indexed by the game that gave them up. A game that is
                // not assignable leaves its slot at 0.
                if (data.Games.IsAssignable(r, g)) {
                    pool[g] = data.LocationPositionOfKey(data.Games.GetLocation(r, g));
                    data.Games.SetLocation(r, g, 0);
                }
            }
            // Runs after the emptying, so this round's assignable games add nothing yet and only
            // its hand-set games with known locations count.
            countLocations(r);
            for (int g = 1; g <= G; ++g) {
                if (!data.Games.IsAssignable(r, g))
                    continue;
                // Takes the pooled location whose spread is largest. Because largest starts at -1
                // and the test is a strict >, any variance wins the first comparison and the
                // earliest slot wins a tie.
                int entry = 0;
                double largest = -1;
                for (int i = 1; i <= G; ++i) {
                    if (pool[i] != 0 && totals.VarianceByRows(pool[i]) > largest) {
                        largest = totals.VarianceByRows(pool[i]);
                        entry = i;
                    }
                }
                // An empty pool leaves this pass of the loop with nothing to place.
                if (entry == 0)
                    continue;
                const int L = pool[entry];
                int chosen = 0;
                // Starts above any variance that can occur, so the first free game always becomes
                // the candidate.
                double smallest = 1.7e308;
                for (int h = 1; h <= G; ++h) {
                    // A candidate is any game of the round still holding key 0, whatever its
                    // status, unless it is a bye and byes are skipped.
                    if (data.Games.GetLocation(r, h) != 0
                        || (skipByes && data.Games.IsByeGame(r, h)))
                        continue;
                    // Probes the location on game h and then takes it back, so the totals are
                    // unchanged after the probe. A spread of 0 ends the search at once; otherwise
                    // the first game with the smallest spread wins.
                    addGame(r, h, +1, L);
                    const double variance = totals.VarianceByRows(L);
                    addGame(r, h, -1, L);
                    if (variance == 0) {
                        chosen = h;
                        break;
                    }
                    if (variance < smallest) {
                        smallest = variance;
                        chosen = h;
                    }
                }
                // The choice is added to the totals so that later picks in the same round see it.
                if (chosen != 0) {
                    addGame(r, chosen, +1, L);
                    data.Games.SetLocation(r, chosen, data.LocationKeyAt(L));
                    pool[entry] = 0;
                }
            }
        }
    };

    // Home and Shared run the same procedure and differ only in the warning below. Fair starts
    // from In order's result. Any other method, Manual among them, keeps only the clearing done
    // above.
    switch (data.Games.GenerateSettings.LocationType) {
    case LocationAssignment::Home:
    case LocationAssignment::Shared:
        home();
        break;
    case LocationAssignment::Fair:
        inOrder();
        fair();
        break;
    case LocationAssignment::InOrder:
        inOrder();
        break;
    default:
        break;
    }

    // Extends the opening line, giving the single line "Assigning locations... completed."
    ports.Progress.AppendMessage(" completed.");
    if (data.Games.GenerateSettings.LocationType == LocationAssignment::Shared
        && data.Games.SharedPairCount == 0)
        ports.Progress.AddWarning("No shared locations were found.");

    // The check runs only when the table has at least one location. A game counts when the last
    // game seen at the same key during the current date run had the same time, so three games at
    // once count 2.
    int count = 0;
    if (data.Locations.Count() >= 1) {
        std::map<int, DateTime> lastTime;
        DateTime date = 0;
        GameCounter counter(data.Games);
        counter.SkipByes = skipByes;
        for (bool eof = counter.First(); !eof; eof = counter.Next()) {
            const Game& game = data.Games(counter.Round(), counter.Game());
            // Undated games are passed over without ending the current date run.
            if (game.Date == 0)
                continue;
            // A new date forgets every time seen so far, so returning to an earlier date later in
            // schedule order starts afresh.
            if (game.Date != date) {
                lastTime.clear();
                date = game.Date;
            }
            // Keys are not looked up in the table: only keys of 0 or below and games without a
            // time are passed over.
            if (game.Location <= 0 || game.Time <= 0)
                continue;
            if (lastTime[game.Location] == game.Time)
                ++count;
            lastTime[game.Location] = game.Time;
        }
        // The text is "1 location is double-booked." for one booking and "N locations are
        // double-booked." for more.
        if (count > 0)
            ports.Progress.AddWarning(std::to_string(count) + " location"
                + (count == 1 ? " is" : "s are") + " double-booked.");
    }
    return count;
}
