#include "engine/ScheduleTable.h"

#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/NameSource.h"
#include "document/ScheduleDocument.h"

std::string StatusColumnText(int round, int game)
{
    // Appended rather than added to a literal: GCC 12 -O3 warns falsely (-Wrestrict) on that.
    std::string text = HasClash(round, game) ? std::string(1, '!') : std::string();
    text += StatusText(round, game);
    return text;
}

void GameToRow(int round, int game)
{
    ScheduleDocument& data = *TallivorandaData;
    const TDateTime date = GetDate(round, game);
    data.SchedStatus->SetAsString(StatusColumnText(round, game));
    data.SchedRoundNo->SetAsInteger(round);
    data.SchedGameNo->SetAsInteger(game);
    data.SchedDay->SetAsString(DayName(date));
    data.SchedDate->SetAsDateTime(date);
    data.SchedTime->SetAsString(TimeToText(GetTime(round, game), data.Formats));
    data.SchedLocation->SetAsString(LocationName(GetLocation(round, game)));
    data.SchedHomeTeam->SetAsString(TeamName(GetHomeTeam(round, game)));
    data.SchedAwayTeam->SetAsString(TeamName(GetAwayTeam(round, game)));
}

void GamesToTable()
{
    TMemDataSet& table = TallivorandaData->ScheduleData;
    table.EmptyTable();
    table.DisableControls();
    try {
        for (int round = 1; round <= RoundCount; ++round) {
            for (int game = 1; game <= GamesPerRound; ++game) {
                table.Append();
                GameToRow(round, game);
                table.Post();
            }
        }
        table.First();
    } catch (...) {
        table.Cancel();
        table.EnableControls();
        throw;
    }
    table.EnableControls();
}
