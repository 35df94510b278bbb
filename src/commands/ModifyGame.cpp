#include "commands/ModifyGame.h"

#include "base/DateFormat.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/DMTable.h"
#include "document/GameStore.h"
#include "document/Tables.h"
#include "engine/LocationAssignment.h"
#include "engine/ScheduleTable.h"
#include "engine/TimeAssignment.h"

#include <algorithm>

void TModifyGameLogic::LoadCombos()
{
    TimeItems = TimeLookups().FillCombo();
    StatusItems.assign(StatusNames.begin(), StatusNames.end());
    LocationEnabled = LocationLookups().Count() > 0;
}

void TModifyGameLogic::GetValues(int round, int game)
{
    const TDateTime date = GetDate(round, game);
    DateChecked = date > 0;
    if (DateChecked) {
        PickerMinDate = MinDate;
        PickerBlank = false;
        PickerDate = date;
    } else {
        PickerMinDate = 0;
        PickerBlank = true;
        PickerDate = 0;
    }

    Time = GetTime(round, game);
    TimeText = TimeToText(Time, TallivorandaData->Formats);

    LocationKey = GetLocation(round, game);
    HomeTeamKey = TeamKeyAt(GetHomeTeam(round, game));
    AwayTeamKey = TeamKeyAt(GetAwayTeam(round, game));

    const TGameStatus status = GetStatus(round, game);
    StatusIndex = status == gsAuto ? gsManual : status;
}

void TModifyGameLogic::chkDateClick(bool checked)
{
    DateChecked = checked;
    if (!checked) {
        PickerBlank = true;
        PickerMinDate = 0;
        PickerDate = 0;
    }
    DateTimePickerClick();
}

void TModifyGameLogic::DateTimePickerClick()
{
    if (DateChecked && DateOf(PickerDate) == 0)
        PickerDate = Clock().Now();
    if (DateOf(PickerDate) != 0) {
        PickerMinDate = MinDate;
        PickerBlank = false;
    } else {
        PickerBlank = true;
        PickerMinDate = 0;
    }
}

void TModifyGameLogic::DateTimePickerEnter()
{
    if (!DateChecked)
        chkDateClick(true);
}

void TModifyGameLogic::DateTimePickerChange(TDateTime date)
{
    PickerDate = date;
}

bool TModifyGameLogic::cboLocationKeyDown(TKey key)
{
    if (key != TKey::Backspace && key != TKey::Delete)
        return false;
    LocationKey = 0;
    return true;
}

bool TModifyGameLogic::FormCloseQuery(bool cancelled, const std::string& timeText)
{
    if (cancelled)
        return true;
    TimeText = timeText;
    TeamsRefused = false;
    if (Trim(timeText).empty()) {
        Time = 0;
        return TeamsDiffer();
    }
    // Any time of day may be typed, not only one of the list, read as the times table reads it.
    TDateTime time = 0;
    if (!TryStrToTime(timeText, time)) {
        ShowTimeFormatError();
        return false;
    }
    Time = time;
    return TeamsDiffer();
}

bool TModifyGameLogic::TeamsDiffer()
{
    TeamsRefused = HomeTeamKey != -1 && HomeTeamKey == AwayTeamKey;
    if (TeamsRefused)
        Prompt().ErrorBox(SameTeamMessage);
    return !TeamsRefused;
}

void TModifyGameLogic::SetValues(int round, int game) const
{
    SetDate(round, game, DateChecked ? DateOf(PickerDate) : 0);
    SetTime(round, game, Time);
    SetLocation(round, game, LocationKey);
    SetHomeTeam(round, game, TeamPositionOfKey(HomeTeamKey));
    SetAwayTeam(round, game, TeamPositionOfKey(AwayTeamKey));
    SetStatus(round, game, static_cast<TGameStatus>(std::clamp(StatusIndex, 0, 3)));
}

int TModifyGameLogic::TeamKeyAt(int position)
{
    return TeamLookups().KeyAt(position);
}

int TModifyGameLogic::TeamPositionOfKey(int key)
{
    return TeamLookups().PositionOfKey(key);
}

bool ModifyGameDocument(TTimeSummary& times, TModifyGameLogic& dialog,
    const std::function<bool(TModifyGameLogic&, int round, int game)>& showDialog)
{
    TTallivorandaData& data = *TallivorandaData;
    TMemDataSet& table = data.ScheduleData;
    if (data.TeamsData.RecordCount() == 0 || GamesPerRound == 0 || !table.Active()
        || table.RecNo() == 0)
        return false;
    const int round = data.SchedRoundNo->AsInteger();
    const int game = data.SchedGameNo->AsInteger();
    if (round < 1 || round > RoundCount || game < 1 || game > GamesPerRound)
        return false;

    dialog.LoadCombos();
    dialog.GetValues(round, game);
    if (!showDialog(dialog, round, game))
        return false;
    dialog.SetValues(round, game);
    data.SetModified(true);

    // A new date or team can make or end a clash with the game of the round before as well as
    // the round after, or a double booking anywhere, so every game whose marks moved is
    // rewritten with the modified one: the double-booking mark is no text of the row, but
    // rewriting the row redraws it in the grid.
    const auto marks
        = [](int r, int g) { return std::pair(HasClash(r, g), Games(r, g).DoubleBooked); };
    std::vector<std::pair<bool, bool>> before;
    before.reserve(static_cast<std::size_t>(RoundCount) * GamesPerRound);
    for (int r = 1; r <= RoundCount; ++r)
        for (int g = 1; g <= GamesPerRound; ++g)
            before.push_back(marks(r, g));
    times.MarkClashes();
    MarkDoubleBookings();
    std::vector<std::pair<int, int>> rows { { round, game } };
    auto flags = before.begin();
    for (int r = 1; r <= RoundCount; ++r) {
        for (int g = 1; g <= GamesPerRound; ++g, ++flags) {
            if (marks(r, g) != *flags && !(r == round && g == game))
                rows.emplace_back(r, g);
        }
    }
    RewriteGameRows(rows);
    return true;
}

void RewriteGameRows(const std::vector<std::pair<int, int>>& games)
{
    TTallivorandaData& data = *TallivorandaData;
    TMemDataSet& table = data.ScheduleData;
    if (games.empty() || !table.Active())
        return;
    const bool hasCurrent = table.RecNo() > 0;
    const std::vector<TVariant> current = hasCurrent
        ? std::vector<TVariant> { data.SchedRoundNo->AsInteger(), data.SchedGameNo->AsInteger() }
        : std::vector<TVariant> {};
    // The current game alone is written where it stands; others may be hidden by the filter.
    const bool onlyCurrent = hasCurrent && games.size() == 1
        && TVariant(games.front().first) == current[0]
        && TVariant(games.front().second) == current[1];
    const bool unfilter = table.Filtered() && !onlyCurrent;

    table.DisableControls();
    const auto restore = [&] {
        if (unfilter)
            table.SetFiltered(true);
        if (hasCurrent && !table.Locate("RoundNo;GameNo", current))
            table.First();
        table.EnableControls();
    };
    try {
        if (unfilter)
            table.SetFiltered(false);
        for (const auto& [round, game] : games) {
            if (!table.Locate("RoundNo;GameNo", std::vector<TVariant> { round, game }))
                continue;
            table.Edit();
            GameToRow(round, game);
            table.Post();
        }
    } catch (...) {
        table.Cancel();
        restore();
        throw;
    }
    restore();
}
