#include "commands/DetailChanges.h"

#include "base/Platform.h"
#include "document/DMTable.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/LocationAssignment.h"
#include "engine/ScheduleTable.h"
#include "engine/SharedSlots.h"
#include "engine/TimeAssignment.h"
#include "storage/ScheduleFile.h"

bool ApplyDetailChanges(TEngineObjects& engine, bool datesChanged)
{
    TTallivorandaData& data = *TallivorandaData;
    if (data.TeamsChanged || data.LocationsChanged)
        data.RefreshPreferences();

    if (data.ScheduleExists) {
        const TLocationType method = GenerateSettings.LocationType;
        if (data.TimesChanged) {
            SetTimeFormat();
            Progress().ClearMessages();
            engine.TimeSummary->AssignTimes();
        }
        if (data.LocationsChanged
            && (method == ltManual || method == ltFair || method == ltInOrder)) {
            Progress().ClearMessages();
            engine.LocationSummary->AssignLocations();
        }
        if (data.PreferencesChanged && (method == ltHome || method == ltShared)) {
            Progress().ClearMessages();
            FillSharedSlots();
            engine.LocationSummary->AssignLocations();
        }
        if (datesChanged) {
            Progress().ClearMessages();
            engine.TimeSummary->AssignTimes();
        }
    }

    if (data.ScheduleExists) {
        RefreshScheduleTable(*engine.TimeSummary);
        return true;
    }
    data.BalanceByeTeam();
    ClearGames();
    RebuildScheduleTable(*engine.TimeSummary);
    return false;
}

void RefreshScheduleTable(TTimeSummary& times)
{
    times.MarkClashes();
    TTallivorandaData& data = *TallivorandaData;
    TMemDataSet& table = data.ScheduleData;
    TBusyScope busy;
    // The rows are rewritten by position, so they are walked in the order GamesToTable wrote
    // them: a sorted or filtered grid would otherwise get games written into the wrong rows.
    const std::string order = table.OrderBy();
    const bool filtered = table.Filtered();
    table.First();
    data.ScheduleDisable();
    const auto restore = [&] {
        table.SetOrderBy(order);
        table.SetFiltered(filtered);
        table.First();
        data.ScheduleEnable();
    };
    try {
        table.SetFiltered(false);
        table.SetOrderBy("");
        table.First();
        for (int r = 1; r <= RoundCount && !table.Eof(); ++r) {
            for (int g = 1; g <= GamesPerRound && !table.Eof(); ++g) {
                table.Edit();
                GameToRow(r, g);
                table.Post();
                table.Next();
            }
        }
    } catch (...) {
        table.Cancel();
        restore();
        throw;
    }
    restore();
}
