/*
 * Captures a schedule document when it is constructed and writes that capture back on Restore. The
 * constructor stores the seven tables' snapshots with the enabled switch of each matching data
 * source, deep copies of the periods and the slot list, the game store, the name, the time format
 * and the flags. They are kept in a State behind a pointer, so the header need not name these
 * types. Restore sets the plain values first and the tables last, so views woken by a table's
 * restore already see the store and the formats as they were.
 */
#include "storage/ScheduleSnapshot.h"

#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"

#include <string>
#include <utility>
#include <vector>

namespace tallivoranda::storage {

// State holds the document by reference, so a snapshot must not outlive the document it was taken
// from.
struct ScheduleSnapshot::State {
    explicit State(ScheduleDocument& data)
        : Data(data)
    {
    }

    ScheduleDocument& Data;
    // Each table paired with the snapshot it took, held as const and only read by Restore, which
    // is why Restore can run again and give the same result.
    std::vector<std::pair<TMemDataSet*, std::shared_ptr<const TMemDataSetSnapshot>>> Tables;
    // Each data source with whether it was enabled when the snapshot was taken.
    std::vector<std::pair<TDataSource*, bool>> Sources;

    PeriodList Periods;
    std::unique_ptr<GameTimeList> Slots; // null when there was no slot list

    GameStore Games; // the games with their counts and settings
    std::string Name;
    std::string TimeFormat;

    bool Modified = false;
    bool TeamsChanged = false;
    bool TimesChanged = false;
    bool LocationsChanged = false;
    bool PreferencesChanged = false;
    bool ScheduleExists = false;
    DateTime NextPeriodDate = 0;
    std::string ScheduleBookmark;
};

ScheduleSnapshot::ScheduleSnapshot(ScheduleDocument& data)
    : m_state(std::make_unique<State>(data))
{
    State& s = *m_state;
    // Tables and sources are both listed from locations to calendar, and Restore walks each list
    // in that same order.
    for (TMemDataSet* table : { &data.LocationsData, &data.TeamsData, &data.TimesData,
             &data.PreferencesData, &data.ScheduleData, &data.DatesData, &data.CalendarData })
        s.Tables.emplace_back(table, table->TakeSnapshot());
    for (TDataSource* source :
        { &data.LocationsSource, &data.TeamsSource, &data.TimesSource, &data.PreferencesSource,
            &data.ScheduleSource, &data.DatesSource, &data.CalendarSource })
        s.Sources.emplace_back(source, source->Enabled());

    s.Periods.Assign(data.Periods());
    // Without a slot list Slots stays null, and Restore then frees the document's list rather than
    // leaving a later one in place.
    if (const GameTimeList* slots = data.GameTimes()) {
        s.Slots = std::make_unique<GameTimeList>();
        s.Slots->Assign(*slots);
    }

    // The store is copy-assigned, so its counts and generation settings come with it and later
    // edits to the document's store do not reach the copy.
    s.Games = data.Games;
    s.Name = data.ScheduleName;
    s.TimeFormat = data.Formats.Time;

    s.Modified = data.Modified;
    s.TeamsChanged = data.TeamsChanged;
    s.TimesChanged = data.TimesChanged;
    s.LocationsChanged = data.LocationsChanged;
    s.PreferencesChanged = data.PreferencesChanged;
    s.ScheduleExists = data.ScheduleExists;
    s.NextPeriodDate = data.NextPeriodDate;
    s.ScheduleBookmark = data.ScheduleBookmark;
}

ScheduleSnapshot::~ScheduleSnapshot() = default;

void ScheduleSnapshot::Restore()
{
    State& s = *m_state;
    ScheduleDocument& data = s.Data;

    // The values first: the tables tell their views, which may read the store and the formats.
    data.Periods().Assign(s.Periods);
    // Each Restore hands the document a fresh copy, so the snapshot keeps its own list for any
    // further Restore.
    if (s.Slots) {
        auto slots = std::make_unique<GameTimeList>();
        slots->Assign(*s.Slots);
        data.SetGameTimes(std::move(slots));
    } else {
        data.FreeGameTimes();
    }

    data.Games = s.Games;
    data.ScheduleName = s.Name;
    data.Formats.Time = s.TimeFormat;

    data.Modified = s.Modified;
    data.TeamsChanged = s.TeamsChanged;
    data.TimesChanged = s.TimesChanged;
    data.LocationsChanged = s.LocationsChanged;
    data.PreferencesChanged = s.PreferencesChanged;
    data.ScheduleExists = s.ScheduleExists;
    data.NextPeriodDate = s.NextPeriodDate;
    data.ScheduleBookmark = s.ScheduleBookmark;

    // The sources take back their old switches before any table changes, so each table's restore
    // reaches its views through sources already set as they were.
    for (const auto& [source, enabled] : s.Sources)
        source->SetEnabled(enabled);
    for (const auto& [table, snapshot] : s.Tables)
        table->RestoreSnapshot(*snapshot);
}

} // namespace tallivoranda::storage
