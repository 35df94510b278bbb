#pragma once

#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {

class StreakOptimiser;
class TimeAssigner;
class VenueAssigner;

// What a generation is asked to do; the teams come from the document. The window's dialog and
// the command-line tool's options both end in one of these.
struct GenerateRequest {
    static constexpr int MaxRounds = MaxRoundsSetting;
    static constexpr int MaxDaysBetweenGames = 6;

    bool AutoRounds = true; // the rounds worked out from the calendar's game places
    int Rounds = 0; // the rounds to generate without AutoRounds, 0..99
    bool SkipByes = false;
    LocationAssignment LocationMethod = LocationAssignment::Manual;
    TimeAssignment TimeMethod = TimeAssignment::Manual;
    int DaysBetweenGames = 0; // 0..6
    RoundOrder Order = RoundOrder::FewestStreaks;

    // The generation settings the document keeps (and a saved file records) for this request,
    // the numbers held to their ranges; under AutoRounds the driver puts in the rounds.
    GenerationSettings Settings() const;

    static int ClampRounds(int rounds);
    static int ClampDaysBetweenGames(int days);
};

enum class GenerateStop {
    Completed,
    Cancelled, // the user did not ask after all: nothing generated, nothing changed
    Refused, // the document cannot be generated as it stands; Reason says why
    Failed, // a pass failed; Reason holds its message, Failure the error itself
};

struct GenerateResult {
    GenerateStop Stop = GenerateStop::Completed;
    std::string Reason;
    std::exception_ptr Failure;
    // The progress lines as the progress window shows them at the end, warnings included
    // ("Warning - " + text), and the warnings' own texts.
    std::vector<std::string> ProgressLines;
    std::vector<std::string> Warnings;
    // Counted on the finished schedule; 0 unless Completed.
    int Clashes = 0;
    int DoubleBookings = 0;
    // What the best methods proved: the fewest clashes, double bookings and breaks that any
    // arrangement of these rounds' places (of this pairing's rounds) can have; -1 when the run
    // used no method that proves one.
    int FewestClashes = -1;
    int FewestDoubleBookings = -1;
    int Breaks = -1;
    int FewestBreaks = -1;

    bool Succeeded() const { return Stop == GenerateStop::Completed; }
    // Reports a refusal or failure the way every other command's error travels: the pass's own
    // exception again, or the refusal's text as the core's message. Nothing for the others.
    void RethrowError() const;
};

// The engine objects that the main window (or the command-line tool) creates once, for the
// document they work on.
struct EngineObjects {
    explicit EngineObjects(ScheduleDocument& data);
    ~EngineObjects();
    EngineObjects(const EngineObjects&) = delete;
    EngineObjects& operator=(const EngineObjects&) = delete;

    ScheduleDocument& Data;
    std::unique_ptr<StreakOptimiser> Optimiser;
    std::unique_ptr<TimeAssigner> Times;
    std::unique_ptr<VenueAssigner> Venues;
};

// TeamCount and GamesPerRound from the document's teams: what a request is worked out against.
void CountTeams(ScheduleDocument& data);

// The rounds that use up the calendar's game places, one single round robin without them; the
// stored number when there are no pairs to place. The teams must have been counted.
int AutomaticRounds(ScheduleDocument& data, bool skipByes);

// The request that the document's own generation settings make, after counting the teams: the
// numbers held to their ranges, Skip byes only with a bye team, the rounds worked out under
// AutoRounds. The generate dialog opens with it.
GenerateRequest StoredGenerateRequest(ScheduleDocument& data);

// The generation driver: the request written into the generation settings (the rounds worked
// out first under AutoRounds, against the teams as they stand), then pairing,
// the streaks optimised, times and locations assigned, with the progress lines written as
// they come. Whatever step fails, the busy cursor ends and the result says Failed. showProgress
// shows the progress window; the lines go to the ports' progress.
GenerateResult GenerateSchedule(EngineObjects& engine, const GenerateRequest& request,
    const std::function<void()>& showProgress, const WorkPorts& ports);

// Games whose home or away team plays at the same time elsewhere, or twice, each side counted.
int CountClashes(const GameStore& games);

} // namespace tallivoranda::engine
