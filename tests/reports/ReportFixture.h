#pragma once

#include "document/GameStore.h"
#include "engine/ScheduleTable.h"
#include "support/DocumentFixture.h"

#include <string>
#include <vector>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

// A schedule of three teams and the bye over six rounds, laid out by hand so that the date
// order differs from the round order:
//
//   round game  home   away   date  time   location  status
//     1    1    Beta   Alpha  D2    17:00  Park      Cancelled
//     1    2    bye    Gamma  D2    17:00  -         Deleted
//     2    1    Alpha  Beta   D4    18:00  North     (18:00 is no playing time)
//     2    2    (no teams)
//     3    1    Alpha  Gamma  D1    17:00  Park      both clash flags
//     3    2    Beta   bye    D1    17:00  North
//     4    1    Gamma  Alpha  D5    -      -1        away clash flag
//     4    2    bye    Beta   D5    -      -
//     5    1    Alpha  bye    D3    19:00  North
//     5    2    Beta   Gamma  D3    19:00  -
//     6    1    Alpha  Beta   -     17:00  -
//     6    2    bye    Gamma  -     17:00  -
class ReportFixture : public DocumentFixture {
protected:
    ReportFixture()
    {
        AddTeams({ "Alpha", "Beta", "Gamma", "--bye--" });
        AddLocations({ "North Field", "Park" });
        AddTimes({ "17:00", "19:00" });
        Data.Games.TeamCount = 4;
        Data.Games.GamesPerRound = 2;
        Data.Games.RoundCount = 6;
        const DateTime t17 = EncodeTime(17, 0, 0, 0);
        SetGame(1, 1, 2, 1, Day(2), t17, 2, GameStatus::Cancelled).HomeClash = true;
        SetGame(1, 2, 4, 3, Day(2), t17, 0, GameStatus::Deleted);
        SetGame(2, 1, 1, 2, Day(4), EncodeTime(18, 0, 0, 0), 1);
        Game& clashing = SetGame(3, 1, 1, 3, Day(1), t17, 2);
        clashing.HomeClash = clashing.AwayClash = true;
        SetGame(3, 2, 2, 4, Day(1), t17, 1);
        SetGame(4, 1, 3, 1, Day(5), 0, -1).AwayClash = true;
        SetGame(4, 2, 4, 2, Day(5), 0, 0);
        SetGame(5, 1, 1, 4, Day(3), EncodeTime(19, 0, 0, 0), 1);
        SetGame(5, 2, 2, 3, Day(3), EncodeTime(19, 0, 0, 0), 0);
        SetGame(6, 1, 1, 2, 0, t17, 0);
        SetGame(6, 2, 4, 3, 0, t17, 0);
        GamesToTable(Data);
    }

    static DateTime Day(int n) { return EncodeDate(2004, 3, n); }

    Game& SetGame(int round, int game, int home, int away, DateTime date, DateTime time,
        int location, GameStatus status = GameStatus::Auto)
    {
        Game& g = Data.Games(round, game);
        g = Game {};
        g.HomeTeam = static_cast<uint8_t>(home);
        g.AwayTeam = static_cast<uint8_t>(away);
        g.Date = date;
        g.Time = time;
        g.Location = location;
        g.Status = status;
        return g;
    }
};
