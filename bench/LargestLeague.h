#pragma once

// The largest league the program takes, shared by the benchmarks: 254 rows in the teams table,
// 40 locations, four times, 99 weekly periods of six days with 40 places at each time, and a
// team location for every team. Generated with 99 rounds and Fair times and locations.

#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"

#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace bench {

// Clears the games and enters the details of the largest league into data.
inline void EnterLargestLeague(ScheduleDocument& data)
{
    data.Games.Clear();
    data.ResetDocument();
    for (int t = 1; t <= MaxTeams; ++t)
        data.AppendTeam("Team " + std::to_string(t));
    for (int n = 1; n <= 40; ++n)
        data.AppendLocation("Ground " + std::to_string(n));
    for (const char* time : { "10:00", "12:00", "14:00", "4:00pm" })
        data.AppendTime(time);
    data.Periods().CreateEditPeriod();
    for (int period = 0; period < PeriodList::MaxPeriods; ++period) {
        CalendarPeriod& p = *data.Periods().EditPeriod();
        p.FromDate = EncodeDate(2027, 1, 4) + 7 * period;
        p.ToDate = p.FromDate + 5;
        p.SetTimeCount(4);
        for (int i = 1; i <= 4; ++i)
            p.Times(i) = EncodeTime(8 + 2 * i, 0, 0, 0);
        for (int d = 1; d <= 7; ++d) {
            p.GameDays.Include(d);
            for (int i = 1; i <= 4; ++i)
                p.GameCounts(d, i) = 40;
        }
        data.AppendEditPeriod();
    }
    for (int t = 1; t <= MaxTeams; ++t) {
        data.AppendPreference(PreferenceRow { t, (t - 1) % 40 + 1 });
    }
}

// The generate dialog's answers: 99 rounds, Fair times and locations.
inline GenerateRequest NinetyNineFairRounds(ScheduleDocument& data)
{
    GenerateRequest request = StoredGenerateRequest(data);
    request.AutoRounds = false;
    request.Rounds = 99;
    request.TimeMethod = TimeAssignment::Fair;
    request.LocationMethod = LocationAssignment::Fair;
    return request;
}

} // namespace bench
