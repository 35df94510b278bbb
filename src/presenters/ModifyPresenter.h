#pragma once

#include "base/DateTime.h"
#include "base/Platform.h"
#include "commands/ModifyGame.h"
#include "presenters/Namespace.h"

#include <functional>
#include <string>
#include <vector>

namespace tallivoranda::engine {
class TimeAssigner;
}

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::presenters {

// The modify dialog's rules without the window: what is read from a game of the store, how the
// date box and the date picker follow each other, how a typed time is read, and what goes back
// into the store on OK. The window shows these values in its controls and hands each user
// event here.
//
// Teams: the store holds team numbers (positions in the teams list), the team boxes hold
// team keys. Locations: the store and the location box both hold location keys.
class ModifyPresenter {
public:
    static constexpr int HelpContext = 102;

    // The game comes from the document's store; the prompt shows the dialog's errors; the
    // clock gives the picker today's date.
    ModifyPresenter(ScheduleDocument& data, const PortSet& ports)
        : m_data(data)
        , m_ports(ports)
    {
    }

    // The keys the location box reacts to.
    enum class Keystroke { Backspace, Delete, Other };

    // Lists (LoadCombos).
    std::vector<std::string> TimeItems; // an empty item, then the times table's texts
    std::vector<std::string> StatusItems; // StatusNames; the item index is the status
    bool LocationEnabled = false; // the location box and its label: the table has locations

    // The date box and the picker. The picker's date may carry a time of day (today's date is
    // taken with the time of taking it); the store gets whole days.
    bool DateChecked = false;
    DateTime PickerDate = 0;
    DateTime PickerMinDate = 0; // 0 or MinDate; the latest date is always MaxDate
    bool PickerBlank = true; // the picker shows a single blank instead of its date

    // The time box's text when the values were loaded, and the dialog's time of day (0 for
    // none), which OK replaces by the time the box's text reads as.
    std::string TimeText;
    DateTime Time = 0;

    int LocationKey = 0; // 0 and -1 name no location
    int HomeTeamKey = -1; // -1: the game's team is not a row of the teams list
    int AwayTeamKey = -1;
    int StatusIndex = 0;
    bool Locked = false; // the Locked box

    // Refills the time and status lists and enables the location box.
    void LoadCombos();
    // Loads the game's values. An Auto game is shown as Manual: a game changed by hand becomes a
    // manual game unless the user picks Auto again.
    void GetValues(int round, int game);

    // The user ticked or cleared the date box.
    void DateBoxToggled(bool checked);
    // A click on the picker: a ticked box with an empty picker takes the current date.
    void DatePickerClicked();
    // Entering the picker ticks the box, so an empty picker takes today's date.
    void DatePickerEntered();
    // The user chose or typed a date in the picker.
    void DatePickerChanged(DateTime date);
    // Backspace and Delete empty the location box (key 0, no location); true when the key did.
    bool LocationKeyPressed(Keystroke key);

    // Whether the dialog may close. Cancel always may; otherwise the time box's text must be
    // blank (no time) or read as a time of day, else the time format error is shown and the
    // dialog stays open (the window then puts the focus on the time box); and the two teams
    // must differ, else SameTeamMessage is shown, TeamsRefused is set and the dialog stays
    // open (the window then puts the focus on the away team).
    bool MayClose(bool cancelled, const std::string& timeText);
    bool TeamsRefused = false;
    static constexpr const char* SameTeamMessage = MarkText(
        "ModifyPresenter", "A team cannot play itself: choose another home or away team.");

    // OK: what goes back into the game, the teams as positions of the teams list.
    GameEdit Edit() const;

    // The key of the team at a position of the teams list, -1 outside the list.
    int TeamKeyAt(int position) const;
    // The position of the team with the key, 0 when there is none.
    int TeamPositionOfKey(int key) const;

    ScheduleDocument& Document() const { return m_data; }

private:
    bool TeamsDiffer();

    ScheduleDocument& m_data;
    PortSet m_ports;
};

// Modifies the game of the schedule table's current row as the program's Modify command does:
// nothing happens without a game to modify (GameToModify); otherwise the dialog's lists and the
// game's values are loaded from the dialog's document and showDialog shows the dialog for that
// round and game (true for OK). On OK the edit goes into the document (ModifyGameDocument). Returns
// true when the game was modified.
bool ModifyCurrentGame(TimeAssigner& times, ModifyPresenter& dialog,
    const std::function<bool(ModifyPresenter&, int round, int game)>& showDialog);

} // namespace tallivoranda::presenters
