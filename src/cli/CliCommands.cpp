// The schedule commands: generate, save and info.

#include "cli/CliCommands.h"

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "cli/BlackoutFile.h"
#include "cli/Options.h"
#include "cli/Session.h"
#include "commands/DocumentCommands.h"
#include "commands/ModifyGame.h"
#include "document/GameStore.h"
#include "engine/BestTimes.h"
#include "engine/FewestBreaks.h"
#include "engine/ProvenCounts.h"
#include "engine/VenueAssigner.h"
#include "presenters/GeneratePresenter.h"

#include <iostream>

namespace tallivoranda::cli {

namespace {

const std::vector<std::string> LocationMethods
    = { "manual", "home", "shared", "fair", "in-order", "best" };
const std::vector<std::string> TimeMethods = { "manual", "fair", "in-order", "best" };
const std::vector<std::string> RoundOrders = { "fewest-streaks", "fewest-breaks" };

const char* const NoTeamsToGenerateMessage
    = "Teams have not been entered yet: a schedule without teams cannot be generated.";

int MethodIndex(
    const std::string& option, const std::string& value, const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value)
            return static_cast<int>(i);
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    throw UsageError("option " + option + " takes one of " + list + ", not '" + value + "'");
}

int RoundsOption(const std::string& text)
{
    return RangedOption("--rounds", text, 0, GenerateRequest::MaxRounds, "rounds");
}

int DaysBetweenOption(const std::string& text)
{
    return RangedOption("--days-between", text, 0, GenerateRequest::MaxDaysBetweenGames, "days");
}

// The in-file and the out-file of a command that writes a schedule.
struct InOut {
    std::string In;
    std::string Out;
};

InOut InAndOut(const Arguments& arguments, const std::string& command)
{
    if (arguments.Positional.size() != 1)
        throw UsageError(command + " takes one schedule file");
    if (!arguments.Has("-o"))
        throw UsageError(command + " needs -o OUT.tvd");
    return { arguments.Positional[0], arguments.Value("-o") };
}

// The generate command's options over the request the dialog opens with. The boxes and
// lists come first, each in the order given, as a user would set them; then the numbers. A
// number of rounds is the user's own, so it unticks Auto; under Auto the generation works the
// rounds out from the Skip byes that stands.
GenerateRequest RequestFromOptions(
    GenerateRequest request, const Arguments& arguments, ScheduleDocument& data, Prompter& prompt)
{
    for (const auto& [name, value] : arguments.Options) {
        if (name == "--auto") {
            request.AutoRounds = true;
        } else if (name == "--locations") {
            request.LocationMethod
                = static_cast<LocationAssignment>(MethodIndex(name, value, LocationMethods));
            WarnOfMissingDetails(data, request.LocationMethod, prompt);
        } else if (name == "--times") {
            request.TimeMethod = static_cast<TimeAssignment>(MethodIndex(name, value, TimeMethods));
            WarnOfMissingDetails(data, request.TimeMethod, prompt);
        } else if (name == "--order") {
            request.Order = static_cast<RoundOrder>(MethodIndex(name, value, RoundOrders));
        } else if (name == "--skip-byes" || name == "--no-skip-byes") {
            // Byes are skipped only where there is a bye team.
            if (data.HasByeTeam())
                request.SkipByes = name == "--skip-byes";
        }
    }
    for (const auto& [name, value] : arguments.Options) {
        if (name == "--rounds") {
            request.AutoRounds = false;
            request.Rounds = RoundsOption(value);
        } else if (name == "--days-between") {
            request.DaysBetweenGames = DaysBetweenOption(value);
        }
    }
    return request;
}

void CheckOptions(const Arguments& arguments)
{
    // Wrong method names and numbers are usage errors before the file is read; a number the
    // dialog's up-down would narrow is refused rather than changed.
    if (arguments.Has("--locations"))
        MethodIndex("--locations", arguments.Value("--locations"), LocationMethods);
    if (arguments.Has("--times"))
        MethodIndex("--times", arguments.Value("--times"), TimeMethods);
    if (arguments.Has("--order"))
        MethodIndex("--order", arguments.Value("--order"), RoundOrders);
    if (arguments.Has("--rounds"))
        RoundsOption(arguments.Value("--rounds"));
    if (arguments.Has("--days-between"))
        DaysBetweenOption(arguments.Value("--days-between"));
    // --rounds unticks Auto: with both, one of them would be ignored whatever their order.
    if (arguments.Has("--rounds") && arguments.Has("--auto"))
        throw UsageError("options --rounds and --auto exclude each other");
    if (arguments.Has("--skip-byes") && arguments.Has("--no-skip-byes"))
        throw UsageError("options --skip-byes and --no-skip-byes exclude each other");
}

} // namespace

int RunGenerate(const std::vector<std::string>& args)
{
    const Arguments arguments = ParseCommandLine(args,
        { "-o", "--rounds", "--locations", "--times", "--order", "--days-between", "--blackouts" },
        { "--auto", "--skip-byes", "--no-skip-byes", "--unlock-lost" });
    const InOut files = InAndOut(arguments, "generate");
    CheckOptions(arguments);
    const std::string blackoutPath
        = arguments.Has("--blackouts") ? arguments.Value("--blackouts") : "";
    const std::vector<BlackoutLine> blackouts
        = blackoutPath.empty() ? std::vector<BlackoutLine> {} : ReadBlackoutFile(blackoutPath);
    // Locked games the new pairing cannot keep are unlocked only when asked for; otherwise the
    // question the window would ask ends the command as a usage error, nothing written.
    constexpr int LocksLost = -1;
    std::vector<std::string> declined;
    const int status = RunGuarded([&] {
        Session session;
        session.Open(files.In);
        AddBlackoutLines(session.Data, blackouts, blackoutPath);
        // The window offers no Generate without teams; pairing nothing would save an empty
        // schedule as if it had worked.
        if (session.Data.Teams.Empty())
            throw Error(NoTeamsToGenerateMessage);
        if (const std::string problem = GenerateRefusal(session.Data); !problem.empty())
            throw Error(problem);
        GenerateRequest request = StoredGenerateRequest(session.Data);
        const PortSet ports = session.Ports();
        WarnOfModifiedGames(session.Data, ports.Prompt);
        request = RequestFromOptions(request, arguments, session.Data, ports.Prompt);
        if (!arguments.Has("--unlock-lost"))
            session.Prompt().Declined = &declined;
        const GenerateResult result = GenerateScheduleDocument(session.Engine, request, {}, ports);
        session.Prompt().Declined = nullptr;
        result.RethrowError();
        session.Output.Flush();
        if (result.Stop == GenerateStop::Cancelled)
            return LocksLost;
        SaveScheduleDocument(session.Data, files.Out);
        return 0;
    });
    if (status != LocksLost)
        return status;
    // The question's first line names the games: "These locked games cannot be kept: ...".
    std::string games = declined.empty() ? std::string() : declined.front();
    games = games.substr(0, games.find("\r\n"));
    if (!games.empty() && games.back() == '.')
        games.pop_back();
    const std::size_t colon = games.find(": ");
    games = colon == std::string::npos ? std::string() : games.substr(colon + 2);
    throw UsageError("locked games cannot be kept: " + TerminalText(games)
        + "; give --unlock-lost to generate anyway and unlock them");
}

namespace {

int RunSetLock(const std::vector<std::string>& args, const std::string& command, bool lock)
{
    const Arguments arguments = ParseCommandLine(args, { "-o" }, {});
    if (arguments.Positional.size() != 3)
        throw UsageError(command + " takes a schedule file, a round and a game");
    const std::string in = arguments.Positional[0];
    const int round = IntegerOption("ROUND", arguments.Positional[1]);
    const int game = IntegerOption("GAME", arguments.Positional[2]);
    const std::string out = arguments.Value("-o", in);
    return RunGuarded([&] {
        Session session;
        session.Open(in);
        ScheduleDocument& data = session.Data;
        if (!data.ScheduleExists || round < 1 || round > data.Games.RoundCount || game < 1
            || game > data.Games.GamesPerRound)
            throw Error("The schedule has no game " + std::to_string(game) + " in round "
                + std::to_string(round) + ".");
        SetGameLocked(data, round, game, lock);
        SaveScheduleDocument(data, out);
        return 0;
    });
}

} // namespace

int RunLock(const std::vector<std::string>& args)
{
    return RunSetLock(args, "lock", true);
}

int RunUnlock(const std::vector<std::string>& args)
{
    return RunSetLock(args, "unlock", false);
}

int RunSave(const std::vector<std::string>& args)
{
    const Arguments arguments = ParseCommandLine(args, { "-o" }, {});
    const InOut files = InAndOut(arguments, "save");
    return RunGuarded([&] {
        Session session;
        session.Open(files.In);
        SaveScheduleDocument(session.Data, files.Out);
        return 0;
    });
}

int RunInfo(const std::vector<std::string>& args)
{
    const Arguments arguments = ParseCommandLine(args, {}, {});
    if (arguments.Positional.size() != 1)
        throw UsageError("info takes one schedule file");
    return RunGuarded([&] {
        Session session;
        session.Open(arguments.Positional[0]);
        ScheduleDocument& data = session.Data;
        const int byes = data.HasByeTeam() ? 1 : 0;
        std::cout << "Name: " << TerminalText(data.ScheduleName) << '\n'
                  << "Teams: " << data.Teams.Count() - byes << (byes ? " and the bye team" : "")
                  << '\n'
                  << "Locations: " << data.Locations.Count() << '\n'
                  << "Times: " << data.Times.Count() << '\n'
                  << "Playing dates: " << data.PlayingDates.Count() << '\n'
                  << "Rounds: " << data.Games.RoundCount << '\n'
                  << "Games: " << data.Schedule.Count() << '\n';
        // Only a schedule with games left out of the calendar gets the line.
        if (const int undated = data.Games.CountUndatedGames(); undated > 0)
            std::cout << "Undated games: " << undated << '\n';
        // A schedule made with the best methods also says what was proved about it; the
        // others read as they always did.
        const GenerationSettings& settings = data.Games.GenerateSettings;
        if (settings.UsesBestMethods())
            std::cout << ProvenCountText(
                "Clashes", CountClashes(data.Games), ForcedTimeClashes(data.Games))
                             .English()
                      << '\n';
        else
            std::cout << "Clashes: " << CountClashes(data.Games) << '\n';
        std::cout << "Double bookings: " << session.Engine.Venues->CountDoubleBookings() << '\n';
        // Only a schedule with blackout dates gets their lines, as its overview does.
        if (!data.Blackouts.Empty()) {
            const BlackoutConflicts conflicts = data.CountBlackoutConflicts();
            std::cout << "Blackout conflicts: " << conflicts.TeamGames << '\n'
                      << "Closed location conflicts: " << conflicts.ClosedGames << '\n';
        }
        if (settings.Order == RoundOrder::FewestBreaks) {
            const BreaksResult breaks = CountBreaks(data.Games);
            std::cout << ProvenCountText("Breaks", breaks.Breaks, breaks.FewestPossible).English()
                      << '\n';
        }
        return 0;
    });
}

} // namespace tallivoranda::cli
