#pragma once

#include "base/DateTime.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "support/DocumentFixture.h"

#include <initializer_list>
#include <string>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

// A document that the test fills with a small league: numbered teams, a calendar period of
// Saturdays, or a finished three-round schedule. The period being edited is program-wide, so
// each test starts and ends without it.
class LeagueFixture : public DocumentFixture {
protected:
    ~LeagueFixture() override { Data.Periods().FreeEditPeriod(); }

    // count teams "Team 1", "Team 2" ... as they are typed in.
    void NumberedTeams(int count)
    {
        for (int t = 1; t <= count; ++t)
            Data.AppendTeam("Team " + std::to_string(t));
    }
    // The numbered teams and the bye team when the count is odd, as the teams window leaves them.
    void Teams(int count)
    {
        NumberedTeams(count);
        Data.BalanceByeTeam();
    }

    // The period being edited, made afresh: weeks whole weeks from the first day, with the times
    // of day. The test sets the game days and their counts, then records it.
    CalendarPeriod& NewPeriod(DateTime first, int weeks, std::initializer_list<DateTime> times)
    {
        Data.Periods().CreateEditPeriod();
        CalendarPeriod& p = *Data.Periods().EditPeriod();
        p.FromDate = first;
        p.ToDate = first + 7 * (weeks - 1);
        p.SetTimeCount(static_cast<int>(times.size()));
        int slot = 0;
        for (const DateTime time : times)
            p.Times(++slot) = time;
        return p;
    }
    // Adds the period being edited to the calendar.
    void RecordPeriod() { Data.AppendEditPeriod(); }

    // Saturdays from 6 March 2004, perSaturday games at 17:00 on each.
    void Saturdays(int weeks, int perSaturday)
    {
        AddTimes({ "17:00" });
        CalendarPeriod& p = NewPeriod(EncodeDate(2004, 3, 6), weeks, { EncodeTime(17, 0, 0, 0) });
        p.GameCounts(7, 1) = perSaturday;
        p.GameDays.Include(7);
        RecordPeriod();
    }

    // Seven teams and the bye on Saturdays from 6 March 2004 for 40 weeks, eight places a
    // Saturday (four at 10:00, four at 14:00), with the locations Park and Field. Recorded, so
    // the test can go on to generate.
    void SevenTeamsOnSaturdaysAtTenAndTwo()
    {
        Teams(7);
        AddLocations({ "Park", "Field" });
        AddTimes({ "10:00", "14:00" });
        CalendarPeriod& p = NewPeriod(
            EncodeDate(2004, 3, 6), 40, { EncodeTime(10, 0, 0, 0), EncodeTime(14, 0, 0, 0) });
        p.GameCounts(7, 1) = 4;
        p.GameCounts(7, 2) = 4;
        p.GameCounts(1, 0) = 0;
        p.GameDays.Include(7);
        RecordPeriod();
    }

    // The four teams already in the teams table over three rounds, every game on a Wednesday at
    // 17:00 from 5 May 2004, Auto, at the home team's ground (locations North and South).
    void ThreeWednesdayRounds()
    {
        AddLocations({ "North", "South" });
        AddTimes({ "17:00", "18:30" });
        Data.Games.TeamCount = 4;
        Data.Games.GamesPerRound = 2;
        Data.Games.RoundCount = 3;
        const int pairs[3][2][2]
            = { { { 1, 2 }, { 3, 4 } }, { { 1, 3 }, { 2, 4 } }, { { 4, 1 }, { 3, 2 } } };
        for (int r = 1; r <= 3; ++r) {
            for (int g = 1; g <= 2; ++g) {
                GameStore::InitGame(
                    Data.Games(r, g), pairs[r - 1][g - 1][0], pairs[r - 1][g - 1][1]);
                Data.Games.SetDate(r, g, EncodeDate(2004, 5, 5) + 7 * (r - 1));
                Data.Games.SetTime(r, g, EncodeTime(17, 0, 0, 0));
                Data.Games.SetLocation(r, g, g);
            }
        }
        Data.SetScheduleExists(true);
    }
};
