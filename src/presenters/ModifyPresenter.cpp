/*
 * Moves one game's values between the document's game store and the dialog's fields, keeps the
 * date box and the picker in step, checks the typed time and the two teams before closing, and
 * builds the GameEdit that OK writes back. Teams are changed from store positions to team keys on
 * loading and back on Edit. ModifyCurrentGame runs LoadCombos, GetValues, the dialog and
 * ModifyGameDocument in that order.
 */
#include "presenters/ModifyPresenter.h"

#include "base/DateFormat.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

#include <algorithm>
#include <optional>

namespace tallivoranda::presenters {

void ModifyPresenter::LoadCombos()
{
    TimeItems = m_data.TimeComboItems();
    StatusItems.assign(StatusNames.begin(), StatusNames.end());
    LocationEnabled = m_data.Locations.Count() > 0;
}

void ModifyPresenter::GetValues(int round, int game)
{
    const DateTime date = m_data.Games.GetDate(round, game);
    // A date of 0 means the game has none, so the picker is blank with no minimum.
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

    Time = m_data.Games.GetTime(round, game);
    TimeText = TimeToText(Time, m_data.Formats);

    LocationKey = m_data.Games.GetLocation(round, game);
    HomeTeamKey = TeamKeyAt(m_data.Games.GetHomeTeam(round, game));
    AwayTeamKey = TeamKeyAt(m_data.Games.GetAwayTeam(round, game));

    const GameStatus status = m_data.Games.GetStatus(round, game);
    // An Auto game is shown as Manual.
    StatusIndex = static_cast<int>(status == GameStatus::Auto ? GameStatus::Manual : status);
    Locked = m_data.Games.GetLocked(round, game);
}

void ModifyPresenter::DateBoxToggled(bool checked)
{
    DateChecked = checked;
    if (!checked) {
        PickerBlank = true;
        PickerMinDate = 0;
        PickerDate = 0;
    }
    // The click logic runs next, so ticking the box on an empty picker fills in today's date.
    DatePickerClicked();
}

void ModifyPresenter::DatePickerClicked()
{
    // Now carries the time of taking it; Edit later keeps only the day through DateOf.
    if (DateChecked && DateOf(PickerDate) == 0)
        PickerDate = m_ports.Clock.Now();
    if (DateOf(PickerDate) != 0) {
        PickerMinDate = MinDate;
        PickerBlank = false;
    } else {
        PickerBlank = true;
        PickerMinDate = 0;
    }
}

void ModifyPresenter::DatePickerEntered()
{
    if (!DateChecked)
        DateBoxToggled(true);
}

void ModifyPresenter::DatePickerChanged(DateTime date)
{
    PickerDate = date;
}

bool ModifyPresenter::LocationKeyPressed(Keystroke key)
{
    if (key != Keystroke::Backspace && key != Keystroke::Delete)
        return false;
    LocationKey = 0;
    return true;
}

bool ModifyPresenter::MayClose(bool cancelled, const std::string& timeText)
{
    if (cancelled)
        return true;
    TimeText = timeText;
    TeamsRefused = false;
    // A blank time means no time, but the teams are still checked.
    if (Trim(timeText).empty()) {
        Time = 0;
        return TeamsDiffer();
    }
    // Any time of day may be typed, not only one of the list, read as the times table reads it.
    DateTime time = 0;
    // On a read failure Time keeps its loaded value while TimeText already holds the new text.
    if (!TryStrToTime(timeText, time)) {
        ShowTimeFormatError(m_ports.Prompt);
        return false;
    }
    Time = time;
    return TeamsDiffer();
}

bool ModifyPresenter::TeamsDiffer()
{
    // Two keys of -1 (teams not in the list) are not refused.
    TeamsRefused = HomeTeamKey != -1 && HomeTeamKey == AwayTeamKey;
    if (TeamsRefused)
        m_ports.Prompt.ErrorBox(Text::Translatable("ModifyPresenter", SameTeamMessage));
    return !TeamsRefused;
}

GameEdit ModifyPresenter::Edit() const
{
    GameEdit edit;
    edit.Date = DateChecked ? DateOf(PickerDate) : 0;
    edit.Time = Time;
    edit.Location = LocationKey;
    edit.HomeTeam = TeamPositionOfKey(HomeTeamKey);
    edit.AwayTeam = TeamPositionOfKey(AwayTeamKey);
    // An out-of-range index is clamped to the nearest status; for example, 5 becomes 3.
    edit.Status = static_cast<GameStatus>(std::clamp(StatusIndex, 0, 3));
    edit.Locked = Locked;
    return edit;
}

int ModifyPresenter::TeamKeyAt(int position) const
{
    return m_data.TeamKeyAt(position);
}

int ModifyPresenter::TeamPositionOfKey(int key) const
{
    return m_data.TeamPositionOfKey(key);
}

bool ModifyCurrentGame(TimeAssigner& times, ModifyPresenter& dialog,
    const std::function<bool(ModifyPresenter&, int round, int game)>& showDialog)
{
    ScheduleDocument& data = dialog.Document();
    const std::optional<std::pair<int, int>> target = GameToModify(data);
    // Without a game to modify, the dialog is neither loaded nor shown.
    if (!target)
        return false;
    const auto [round, game] = *target;
    dialog.LoadCombos();
    dialog.GetValues(round, game);
    // Cancel leaves the document unchanged.
    if (!showDialog(dialog, round, game))
        return false;
    ModifyGameDocument(data, times, round, game, dialog.Edit());
    return true;
}

} // namespace tallivoranda::presenters
