#pragma once

#include "engine/Generate.h"
#include "presenters/Namespace.h"

#include <string>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::presenters {

// The warnings the dialog gives, through the prompt, with their help contexts.
void WarnOfModifiedGames(ScheduleDocument& data, Prompter& prompt);
void WarnOfMissingDetails(ScheduleDocument& data, TimeAssignment method, Prompter& prompt);
void WarnOfMissingDetails(ScheduleDocument& data, LocationAssignment method, Prompter& prompt);

// The generate dialog's rules without the window: the window (or a test) shows these values
// in its controls and forwards its events here. Nothing reaches the document's settings until
// the request that Accept makes is generated.
class GeneratePresenter {
public:
    static constexpr int MaxRounds = GenerateRequest::MaxRounds;
    static constexpr int MaxDaysBetweenGames = GenerateRequest::MaxDaysBetweenGames;
    static constexpr int TimesHelpContext = 43;
    static constexpr int LocationsHelpContext = 44;
    static constexpr int TeamLocationsHelpContext = 46;

    GeneratePresenter(ScheduleDocument& data, Prompter& prompt);

    // Counts the teams and loads the document's settings; warns when hand-modified games would
    // be lost. Refuses (throws the core's message) a document that cannot be generated.
    void Show();

    // Control state.
    const GenerateRequest& Request() const { return m_request; }
    bool RoundsEnabled() const { return m_roundsEnabled; }
    bool RoundsGreyed() const { return m_roundsGreyed; } // the edit shows the button-face colour
    bool SkipByesEnabled() const { return m_skipByesEnabled; }

    void SetAutoRounds(bool checked);
    void SetSkipByes(bool checked);
    // The edit's text as the up-down's position; returns the text the edit shows afterwards.
    std::string RoundsEntered(const std::string& text);
    std::string DaysBetweenGamesEntered(const std::string& text);
    void SetTimeMethod(int index);
    void SetLocationMethod(int index);
    // 0 fewest streaks, 1 fewest breaks: the round order list's index.
    void SetRoundOrder(int index);
    // OK: the request to generate.
    GenerateRequest Accept() const { return m_request; }

private:
    void UpdateAutoRounds();

    ScheduleDocument& m_data;
    Prompter& m_prompt;
    GenerateRequest m_request;
    bool m_roundsEnabled = false;
    bool m_roundsGreyed = true;
    bool m_skipByesEnabled = false;
};

} // namespace tallivoranda::presenters
