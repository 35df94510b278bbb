/*
 * Drives one generation: the request becomes the store's generation settings, then the rounds are
 * paired, the streaks optimised, the rounds optionally reordered for fewest breaks, locked games
 * restored or given up at the user's word, and times and locations assigned. ProgressCopy sits
 * between the passes and the caller's progress so that the result collects every line in English.
 * Errors from any pass are caught into the result rather than thrown, and a Cancel at the locks
 * prompt puts back the store as it came in.
 */
#include "engine/Generate.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"
#include "engine/FewestBreaks.h"
#include "engine/LockedGames.h"
#include "engine/Pairing.h"
#include "engine/ProgressTexts.h"
#include "engine/ProvenCounts.h"
#include "engine/StreakOptimiser.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"

#include <algorithm>

namespace tallivoranda::engine {

namespace {

// Keeps the progress lines (in English) for the result while the caller's progress shows them; the
// passes are handed the copy in place of the caller's progress.
class ProgressCopy final : public ProgressSink {
public:
    ProgressCopy(GenerateResult& result, ProgressSink& shown)
        : m_result(result)
        , m_shown(shown)
    {
    }
    ProgressCopy(const ProgressCopy&) = delete;
    ProgressCopy& operator=(const ProgressCopy&) = delete;

    // Each line is kept once shown: a line the progress could not show is not reported.
    void AddMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        m_shown.AddMessage(shown);
        m_result.ProgressLines.push_back(text);
    }
    void AppendMessage(const Text& shown) override
    {
        const std::string text = shown.English();
        m_shown.AppendMessage(shown);
        // An append with no line yet starts one, so the text is not dropped when the list is
        // empty.
        if (m_result.ProgressLines.empty())
            m_result.ProgressLines.push_back(text);
        else
            m_result.ProgressLines.back() += text;
    }
    void AddWarning(const Text& shown) override
    {
        const std::string text = shown.English();
        m_shown.AddWarning(shown);
        // Warnings appear twice: prefixed among the lines in their order, and bare in Warnings.
        m_result.ProgressLines.push_back("Warning - " + text);
        m_result.Warnings.push_back(text);
    }
    void ClearMessages() override
    {
        m_shown.ClearMessages();
        // Clearing both keeps ProgressLines matching what the window shows at the end.
        m_result.ProgressLines.clear();
    }

private:
    GenerateResult& m_result;
    ProgressSink& m_shown;
};

} // namespace

GenerationSettings GenerateRequest::Settings() const
{
    GenerationSettings settings;
    settings.AutoRounds = AutoRounds;
    settings.Rounds = ClampRounds(Rounds);
    settings.SkipByes = SkipByes;
    settings.LocationType = LocationMethod;
    settings.TimeType = TimeMethod;
    settings.DaysBetweenGames = ClampDaysBetweenGames(DaysBetweenGames);
    settings.Order = Order;
    return settings;
}

int GenerateRequest::ClampRounds(int rounds)
{
    return std::clamp(rounds, 0, MaxRounds);
}

int GenerateRequest::ClampDaysBetweenGames(int days)
{
    return std::clamp(days, 0, MaxDaysBetweenGames);
}

void GenerateResult::RethrowError() const
{
    // A stored exception comes first, so a failed pass rethrows its own type rather than a plain
    // Error.
    if (Failure)
        std::rethrow_exception(Failure);
    if (Stop == GenerateStop::Refused || Stop == GenerateStop::Failed)
        throw Error(Reason);
}

EngineObjects::EngineObjects(ScheduleDocument& data)
    : Data(data)
    , Optimiser(std::make_unique<StreakOptimiser>(data.Games))
    , Times(std::make_unique<TimeAssigner>(data))
    , Venues(std::make_unique<VenueAssigner>(data))
{
}

EngineObjects::~EngineObjects() = default;

void CountTeams(ScheduleDocument& data)
{
    GameStore& games = data.Games;
    games.TeamCount = data.Teams.Count();
    // Integer division, so 7 teams give 3 games per round.
    games.GamesPerRound = games.TeamCount / 2;
}

int AutomaticRounds(ScheduleDocument& data, bool skipByes)
{
    const GameStore& games = data.Games;
    // No games per round (fewer than two teams): the stored rounds are kept, only clamped.
    if (games.GamesPerRound == 0)
        return GenerateRequest::ClampRounds(games.GenerateSettings.Rounds);
    // Without game places, one single round robin: every team meets every other once in Count - 1
    // rounds.
    int rounds = data.Teams.Count() - 1;
    const GameTimeList* slots = data.GameTimes();
    if (slots && slots->Total() > 0) {
        // With Skip byes the bye game takes no place, so one game fewer per round needs one.
        const int perRound = games.GamesPerRound - (data.HasByeTeam() && skipByes ? 1 : 0);
        // One real team and the bye team under Skip byes need no place at all: keep the
        // single round robin.
        if (perRound > 0)
            rounds = (slots->Total() - 1) / perRound + 1;
    }
    return GenerateRequest::ClampRounds(rounds);
}

GenerateRequest StoredGenerateRequest(ScheduleDocument& data)
{
    CountTeams(data);
    const GenerationSettings& settings = data.Games.GenerateSettings;
    GenerateRequest request;
    request.AutoRounds = settings.AutoRounds;
    request.SkipByes = data.HasByeTeam() && settings.SkipByes;
    request.LocationMethod = settings.LocationType;
    request.TimeMethod = settings.TimeType;
    request.Order = settings.Order;
    // The dialog's up-downs hold their positions within their ranges whatever a file said.
    request.DaysBetweenGames = GenerateRequest::ClampDaysBetweenGames(settings.DaysBetweenGames);
    request.Rounds = request.AutoRounds ? AutomaticRounds(data, request.SkipByes)
                                        : GenerateRequest::ClampRounds(settings.Rounds);
    return request;
}

GenerateResult GenerateSchedule(EngineObjects& engine, const GenerateRequest& request,
    const std::function<void()>& showProgress, const WorkPorts& ports)
{
    GenerateResult result;
    ScheduleDocument& data = engine.Data;
    GameStore& games = data.Games;
    // The locked games of the schedule there is, and that schedule, kept for a Cancel.
    const bool existed = data.ScheduleExists;
    const std::vector<LockedGame> locks
        = existed ? FindLockedGames(games) : std::vector<LockedGame>();
    // The copy is taken only with locks, since only the locks' prompt can cancel; it comes before
    // the settings are written, so restoring it undoes those too.
    const std::unique_ptr<const GameStore> before
        = locks.empty() ? nullptr : std::make_unique<const GameStore>(games);
    CountTeams(data);
    GenerationSettings settings = request.Settings();
    // Worked out after CountTeams, which AutomaticRounds needs.
    if (request.AutoRounds)
        settings.Rounds = AutomaticRounds(data, request.SkipByes);
    games.GenerateSettings = settings;

    ProgressCopy progress(result, ports.Progress);
    const WorkPorts work { progress, ports.PendingEvents, ports.BusyCursor };
    try {
        // Pairing needs an even number of teams; only a hand-edited file can leave it odd.
        if (games.TeamCount % 2 != 0) {
            data.SetScheduleExists(false);
            data.BalanceByeTeam();
            // After rebalancing, the teams are counted again so that pairing sees the even count.
            CountTeams(data);
        }
        games.RoundCount = games.GenerateSettings.Rounds;

        progress.ClearMessages();
        if (showProgress)
            showProgress();
        progress.AddMessage(SchedulingStartedText());

        // The schedule is marked absent while the store is paired anew, and present again before
        // the passes that read it.
        data.SetScheduleExists(false);
        {
            BusyScope busy(work.BusyCursor);
            const ScheduleView::Batch detached(data.Schedule);
            PairAllRounds(data);
            data.SetScheduleExists(true);
            engine.Optimiser->Optimise(progress);
            // A single round robin or less has no order to search, so this step and its progress
            // lines are left out.
            if (settings.Order == RoundOrder::FewestBreaks
                && games.RoundCount > games.TeamCount - 1) {
                progress.AddMessage(OrderingForFewestBreaksText());
                const BreaksResult breaks = OrderForFewestBreaks(games);
                progress.AppendMessage(CompletedText());
                progress.AddMessage(ProvenCountText(
                    translate("Generate", "Breaks"), breaks.Breaks, breaks.FewestPossible));
                result.Breaks = breaks.Breaks;
                result.FewestBreaks = breaks.FewestPossible;
            }
            // Locks are checked after pairing and ordering, since both decide which pairs meet in
            // each round.
            if (!locks.empty()) {
                const std::vector<LockedGame> lost = LocksLostBy(games, locks);
                if (!lost.empty()) {
                    Text question = translate("Generate",
                        "These locked games cannot be kept: %1.\r\nGenerate anyway and unlock "
                        "them?");
                    question.Arg(LockedGamesText(games, lost));
                    if (!data.Ports().Prompt.WarningOkCancel(question)) {
                        // Cancel: the store and its schedule flag go back as they came in; the
                        // document has not yet been marked modified.
                        games = *before;
                        data.SetScheduleExists(existed);
                        result.Stop = GenerateStop::Cancelled;
                        return result;
                    }
                }
                // Confirmed, or nothing lost: the locks whose pairs still meet retake their
                // records, and the lost ones are left as paired.
                KeepLocks(games, locks);
            }
            data.SetModified(true);
            // Times and locations are assigned only once the pairing and the locks are settled.
            engine.Times->AssignTimes(work);
            engine.Venues->AssignLocations(work);
        }
        result.FewestClashes = engine.Times->FewestClashes();
        result.FewestDoubleBookings = engine.Venues->FewestDoubleBookings();
        progress.AddMessage(SchedulingCompletedText());
    } catch (const std::exception& error) {
        result.Stop = GenerateStop::Failed;
        result.Reason = error.what();
        result.Failure = std::current_exception();
    } catch (...) {
        result.Stop = GenerateStop::Failed;
        result.Failure = std::current_exception();
    }
    return result;
}

int CountClashes(const GameStore& games)
{
    int clashes = 0;
    for (int r = 1; r <= games.RoundCount; ++r)
        for (int g = 1; g <= games.GamesPerRound; ++g) {
            const Game& game = games(r, g);
            // Each side counts at most once, however many of its clash and twice marks are set, so
            // a game adds 0, 1 or 2.
            clashes += (game.HomeClash || game.HomeTwice ? 1 : 0)
                + (game.AwayClash || game.AwayTwice ? 1 : 0);
        }
    return clashes;
}

} // namespace tallivoranda::engine
