#pragma once

#include "base/DateTime.h"
#include "document/Namespace.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tallivoranda::document {

// The games of a schedule by round and game number, with the counts and the generation settings
// around them.

enum class GameStatus : uint8_t {
    Auto = 0,
    Manual = 1,
    Cancelled = 2,
    Deleted = 3,
};

// The location methods, in the order of the generate dialog's list; the numbers are the file's.
enum class LocationAssignment : uint8_t {
    Manual = 0,
    Home = 1,
    Shared = 2,
    Fair = 3,
    InOrder = 4,
    Best = 5, // no needless double booking, then team locations, then even use
};

// The time methods, in the order of the generate dialog's list; the numbers are the file's.
enum class TimeAssignment : uint8_t {
    Manual = 0,
    Fair = 1,
    InOrder = 2,
    Best = 3, // fewest clashes, then the most even spread over the times
};

// How the rounds of the pairing are ordered before dates are given: for the fewest streak
// games (three or more home or away in a row), or for a double or longer round robin the fewest
// breaks (two home or two away games in a row) with no streak game. The numbers are the file's.
enum class RoundOrder : uint8_t {
    FewestStreaks = 0,
    FewestBreaks = 1,
};

// One game. Teams are team numbers (0 = none); Location is a location key (0 = none, -1 = the
// home team has no location). A zero-filled record is a cleared game.
struct Game {
    uint8_t HomeTeam = 0;
    uint8_t AwayTeam = 0;
    DateTime Date = 0;
    DateTime Time = 0; // time of day only
    int32_t Location = 0;
    GameStatus Status = GameStatus::Auto;
    bool HomeClash = false; // the home team's next-round game is too close to this one
    bool AwayClash = false;
    // The home (away) team has another game to play at this same date and time, in any round.
    bool HomeTwice = false;
    bool AwayTwice = false;
    // Another game is at the same location on the same date at the same time.
    bool DoubleBooked = false;
    // Kept where it is, teams, date, time and location, when the schedule is generated again.
    bool Locked = false;
};

struct GenerationSettings {
    bool AutoRounds = true;
    int32_t Rounds = 0; // 0..99
    bool SkipByes = false;
    LocationAssignment LocationType = LocationAssignment::Manual;
    TimeAssignment TimeType = TimeAssignment::Manual;
    int32_t DaysBetweenGames = 0; // 0..6
    RoundOrder Order = RoundOrder::FewestStreaks;

    // Whether a best method or the fewest-breaks order is chosen: only such settings need the
    // newer file version, which older programs refuse.
    bool UsesBestMethods() const
    {
        return LocationType == LocationAssignment::Best || TimeType == TimeAssignment::Best
            || Order == RoundOrder::FewestBreaks;
    }
};

// The largest number of teams, the bye team included; team numbers are 8-bit.
constexpr int MaxTeams = 254;
constexpr int MaxGamesPerRound = MaxTeams / 2;
constexpr int MaxRoundsSetting = 99;
// The largest number of rounds that pairing fills: 99 rounded up to whole cycles.
constexpr int MaxStoredRounds = MaxRoundsSetting + MaxTeams - 2;

// The name of the bye team; a game against it is a bye.
inline constexpr const char* ByeTeamName = "--bye--";

// A name by team number (1-based position in the teams list) or by location key.
using NameLookup = std::function<std::string(int)>;

// The game store of one schedule: every game by round and game number, the counts and the
// generation settings around it, and the name lookups through which it tells a bye. The schedule
// document owns one; the passes reach it through the reference they are given.
//
// Rounds 1..MaxStoredRounds of games 1..MaxGamesPerRound sit in one block allocated once (about
// 1.4 MB, on the heap); every index outside that capacity raises RangeError. The accessors by
// 1-based round and game number stay inline: the passes call them in their innermost loops.
// Callers keep within StoredRounds and GamesPerRound; only the capacity is checked.
class GameStore {
public:
    GameStore();
    ~GameStore();
    // A copy holds the games, the counts and the settings; the name lookups stay behind, so
    // that a copy put back into a document keeps that document's names.
    GameStore(const GameStore& other);
    GameStore& operator=(const GameStore& other);

    int32_t TeamCount = 0; // rows of the teams list, the bye team included
    int32_t GamesPerRound = 0; // TeamCount div 2
    int32_t RoundCount = 0; // rounds of the schedule

    // The generation settings and the number of team pairs sharing a location. The document
    // resets them with every new or loaded schedule; they live here, beside the games they
    // shape, so that the passes reach them without the tables.
    GenerationSettings GenerateSettings;
    int32_t SharedPairCount = 0;

    Game& operator()(int round, int game) { return m_games[Index(round, game)]; }
    const Game& operator()(int round, int game) const { return m_games[Index(round, game)]; }

    // RoundCount rounded up to whole cycles of TeamCount - 1 rounds: the rounds that pairing
    // fills and the schedule file saves. 0 when there are fewer than two teams.
    int StoredRounds() const;

    int GetHomeTeam(int round, int game) const { return (*this)(round, game).HomeTeam; }
    int GetAwayTeam(int round, int game) const { return (*this)(round, game).AwayTeam; }
    DateTime GetDate(int round, int game) const { return (*this)(round, game).Date; }
    DateTime GetTime(int round, int game) const { return (*this)(round, game).Time; }
    DateTime GetDateTime(int round, int game) const
    {
        const Game& g = (*this)(round, game);
        return g.Date + g.Time;
    }
    int GetLocation(int round, int game) const { return (*this)(round, game).Location; }
    GameStatus GetStatus(int round, int game) const { return (*this)(round, game).Status; }
    bool GetHomeClash(int round, int game) const { return (*this)(round, game).HomeClash; }
    bool GetAwayClash(int round, int game) const { return (*this)(round, game).AwayClash; }
    bool GetLocked(int round, int game) const { return (*this)(round, game).Locked; }
    // Either clash flag or either team's second game at the same date and time: what "!" marks.
    bool HasClash(int round, int game) const
    {
        const Game& g = (*this)(round, game);
        return g.HomeClash || g.AwayClash || g.HomeTwice || g.AwayTwice;
    }

    // The team setters refuse a team number outside 0..MaxTeams with RangeError.
    void SetHomeTeam(int round, int game, int team)
    {
        (*this)(round, game).HomeTeam = CheckedTeam(team);
    }
    void SetAwayTeam(int round, int game, int team)
    {
        (*this)(round, game).AwayTeam = CheckedTeam(team);
    }
    void SetDate(int round, int game, DateTime date) { (*this)(round, game).Date = date; }
    void SetTime(int round, int game, DateTime time) { (*this)(round, game).Time = time; }
    void SetLocation(int round, int game, int key) { (*this)(round, game).Location = key; }
    void SetStatus(int round, int game, GameStatus status) { (*this)(round, game).Status = status; }
    void SetHomeClash(int round, int game, bool flag) { (*this)(round, game).HomeClash = flag; }
    void SetAwayClash(int round, int game, bool flag) { (*this)(round, game).AwayClash = flag; }
    void SetLocked(int round, int game, bool flag) { (*this)(round, game).Locked = flag; }

    // Counted in summaries and streaks: Auto or Manual.
    bool IsCounted(int round, int game) const
    {
        const GameStatus status = (*this)(round, game).Status;
        return status == GameStatus::Auto || status == GameStatus::Manual;
    }
    // Against the bye team, judged by the team names.
    bool IsByeGame(int round, int game) const;
    // The games of rounds 1..RoundCount that are to be played (Auto or Manual, no bye) and have
    // no date: too few places for them, or places at a time the times list no longer has.
    int CountUndatedGames() const;
    // Takes part in the automatic date, time and location assignment.
    bool IsAssignable(int round, int game) const;
    // The first game of the round in which the team plays, 0 when none.
    int FindTeamGame(int round, int team) const;
    // Exchanges every game position of the two rounds, the unused ones included.
    void SwapRounds(int round1, int round2);

    // The store and the passes name teams and locations through lookups that the document
    // installs, so that they do not depend on its tables. Until a lookup is installed (an empty
    // one puts that back) every name of its kind is empty.
    void SetNameSources(NameLookup teamName, NameLookup locationName);
    // The name of the team row at that position: empty when there is no such row, a single space
    // when the row's name is empty.
    std::string TeamName(int team) const { return m_teamNames ? m_teamNames(team) : std::string(); }
    // The name of the location with that key: empty for 0, negative or unknown keys.
    std::string LocationName(int key) const
    {
        return m_locationNames ? m_locationNames(key) : std::string();
    }
    // Whether any game of rounds 1..RoundCount is locked.
    bool HasLockedGames() const;
    // Zeroes the three counts and clears every game; the settings stay.
    void Clear();

    // The status part of the schedule table's Status field: " " for Auto, else the first letter
    // of the status name.
    std::string StatusText(int round, int game) const;

    // Sets the teams (range-checked like the setters) and clears every other field.
    static void InitGame(Game& game, int home, int away);

private:
    static std::size_t Index(int round, int game)
    {
        if (round < 1 || round > MaxStoredRounds || game < 1 || game > MaxGamesPerRound)
            OutOfRange();
        return static_cast<std::size_t>(round - 1) * MaxGamesPerRound + (game - 1);
    }
    static uint8_t CheckedTeam(int team)
    {
        if (team < 0 || team > MaxTeams)
            OutOfRange();
        return static_cast<uint8_t>(team);
    }
    [[noreturn]] static void OutOfRange();

    static constexpr std::size_t Capacity
        = static_cast<std::size_t>(MaxStoredRounds) * MaxGamesPerRound;
    std::unique_ptr<Game[]> m_games;
    NameLookup m_teamNames;
    NameLookup m_locationNames;
};

} // namespace tallivoranda::document
