/*
 * Keeps the generate dialog's state as a GenerateRequest loaded from the document at Show, plus
 * the enabled and greyed states of the rounds controls. Show must run first: it refuses an
 * ungeneratable document, loads the stored request and warns about modified games. The auto-rounds
 * and skip-byes boxes recompute the rounds, typed texts are read and clamped, and the returned
 * text is what the edit should show. Choosing a time or location method warns when the document
 * lacks the details that method needs.
 */
#include "presenters/GeneratePresenter.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "commands/DocumentCommands.h"
#include "document/ScheduleDocument.h"
#include "engine/GameCounter.h"

namespace tallivoranda::presenters {

namespace {

// Walks every game the counter yields, byes skipped as the stored settings say, and stops at the
// first game whose status is not Auto. First and Next return true once no games remain.
bool HasModifiedGames(const GameStore& games)
{
    GameCounter counter(games);
    counter.SkipByes = games.GenerateSettings.SkipByes;
    counter.AutoOnly = false;
    bool end = counter.First();
    while (!end) {
        if (games.GetStatus(counter.Round(), counter.Game()) != GameStatus::Auto)
            return true;
        end = counter.Next();
    }
    return false;
}

} // namespace

void WarnOfModifiedGames(ScheduleDocument& data, Prompter& prompt)
{
    // Help context 0 gives this warning no help topic.
    if (HasModifiedGames(data.Games))
        prompt.WarningOk(translate("GeneratePresenter",
                             "Some games have been manually modified. These will be deleted \n"
                             "if you regenerate the schedule."),
            0);
}

void WarnOfMissingDetails(ScheduleDocument& data, TimeAssignment method, Prompter& prompt)
{
    // Only methods that place games on playing dates need the calendar; other methods give no
    // warning.
    if ((method == TimeAssignment::Fair || method == TimeAssignment::InOrder
            || method == TimeAssignment::Best)
        && data.Calendar.Empty())
        prompt.WarningOk(translate("GeneratePresenter",
                             "Playing dates and times have not been entered yet.\n"
                             "Click on Help for more information."),
            GeneratePresenter::TimesHelpContext);
}

void WarnOfMissingDetails(ScheduleDocument& data, LocationAssignment method, Prompter& prompt)
{
    // Home and Shared rely on the teams' preferred locations, while Fair, InOrder and Best rely on
    // the locations table; at most one warning is shown.
    if ((method == LocationAssignment::Home || method == LocationAssignment::Shared)
        && data.Preferences.Empty())
        prompt.WarningOk(translate("GeneratePresenter",
                             "Team locations have not been entered yet.\n"
                             "Click on Help for more information."),
            GeneratePresenter::TeamLocationsHelpContext);
    else if ((method == LocationAssignment::Fair || method == LocationAssignment::InOrder
                 || method == LocationAssignment::Best)
        && data.Locations.Empty())
        prompt.WarningOk(translate("GeneratePresenter",
                             "Locations have not been entered yet.\n"
                             "Click on Help for more information."),
            GeneratePresenter::LocationsHelpContext);
}

GeneratePresenter::GeneratePresenter(ScheduleDocument& data, Prompter& prompt)
    : m_data(data)
    , m_prompt(prompt)
{
}

void GeneratePresenter::Show()
{
    // The refusal is thrown before anything is loaded, so no control state is set.
    if (Text problem = GenerateRefusalText(m_data); !problem.Empty())
        throw Error(std::move(problem));
    m_request = StoredGenerateRequest(m_data);
    // The skip-byes box is enabled only when the document has a bye team.
    m_skipByesEnabled = m_data.HasByeTeam();
    UpdateAutoRounds();
    WarnOfModifiedGames(m_data, m_prompt);
}

void GeneratePresenter::UpdateAutoRounds()
{
    // With no games per round, the rounds and their control states keep their previous values.
    if (m_data.Games.GamesPerRound == 0)
        return;
    m_roundsEnabled = !m_request.AutoRounds;
    m_roundsGreyed = m_request.AutoRounds;
    // Turning auto rounds off restores the document's stored round count, clamped, and not a value
    // typed earlier; with auto on, the count depends on the current SkipByes.
    m_request.Rounds = m_request.AutoRounds
        ? AutomaticRounds(m_data, m_request.SkipByes)
        : GenerateRequest::ClampRounds(m_data.Games.GenerateSettings.Rounds);
}

void GeneratePresenter::SetAutoRounds(bool checked)
{
    m_request.AutoRounds = checked;
    UpdateAutoRounds();
}

void GeneratePresenter::SetSkipByes(bool checked)
{
    m_request.SkipByes = checked;
    UpdateAutoRounds();
}

std::string GeneratePresenter::RoundsEntered(const std::string& text)
{
    int value = 0;
    // Text that does not read as a number keeps the previous value. For example, "abc" returns the
    // old count, and a number above the limit returns the clamped value.
    if (TryStrToInt(text, value))
        m_request.Rounds = GenerateRequest::ClampRounds(value);
    return std::to_string(m_request.Rounds);
}

std::string GeneratePresenter::DaysBetweenGamesEntered(const std::string& text)
{
    int value = 0;
    if (TryStrToInt(text, value))
        m_request.DaysBetweenGames = GenerateRequest::ClampDaysBetweenGames(value);
    return std::to_string(m_request.DaysBetweenGames);
}

void GeneratePresenter::SetTimeMethod(int index)
{
    // The list index is cast straight to the enum, so the list's order must match the enum's
    // order.
    m_request.TimeMethod = static_cast<TimeAssignment>(index);
    WarnOfMissingDetails(m_data, m_request.TimeMethod, m_prompt);
}

void GeneratePresenter::SetLocationMethod(int index)
{
    m_request.LocationMethod = static_cast<LocationAssignment>(index);
    WarnOfMissingDetails(m_data, m_request.LocationMethod, m_prompt);
}

void GeneratePresenter::SetRoundOrder(int index)
{
    m_request.Order = static_cast<RoundOrder>(index);
}

} // namespace tallivoranda::presenters
