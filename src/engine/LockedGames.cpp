/*
 * Records locked games and puts them back after the engine's passes. FindLockedGames copies each
 * locked record. LockedGamesHold turns those records from Auto to Manual while it lives, and on
 * leaving finds each locked pair again in its round, restores its slot and record, and swaps it
 * back to its game number. LocksLostBy and KeepLocks do the same search after a fresh pairing,
 * where a lock survives only if its pair meets in the same round.
 */
#include "engine/LockedGames.h"

#include <utility>

namespace tallivoranda::engine {

namespace {

// The game of the round in which the two teams meet, either way round; 0 when none.
int FindPair(const GameStore& store, int round, int home, int away)
{
    for (int game = 1; game <= store.GamesPerRound; ++game) {
        const Game& g = store(round, game);
        // Either order matches, since a new pairing may have swapped home and away.
        if ((g.HomeTeam == home && g.AwayTeam == away)
            || (g.HomeTeam == away && g.AwayTeam == home))
            return game;
    }
    return 0;
}

bool SameSlot(const Game& a, const Game& b)
{
    // Status and teams are ignored: only when and where the game is played counts.
    return a.Date == b.Date && a.Time == b.Time && a.Location == b.Location;
}

} // namespace

std::vector<LockedGame> FindLockedGames(const GameStore& store)
{
    std::vector<LockedGame> locked;
    for (int round = 1; round <= store.RoundCount; ++round)
        for (int game = 1; game <= store.GamesPerRound; ++game)
            if (store(round, game).Locked)
                locked.push_back({ round, game, store(round, game) });
    return locked;
}

LockedGamesHold::LockedGamesHold(GameStore& store)
    : m_store(store)
    , m_locked(FindLockedGames(store))
{
    // Only Auto games change; a locked game that is already Manual, or has another status, stays
    // as it is.
    for (const LockedGame& locked : m_locked)
        if (m_store(locked.Round, locked.GameNo).Status == GameStatus::Auto)
            m_store(locked.Round, locked.GameNo).Status = GameStatus::Manual;
}

LockedGamesHold::~LockedGamesHold()
{
    for (const LockedGame& locked : m_locked)
        PutBack(locked);
}

void LockedGamesHold::PutBack(const LockedGame& locked)
{
    const Game& was = locked.Record;
    const int at = FindPair(m_store, locked.Round, was.HomeTeam, was.AwayTeam);
    if (at == 0)
        return; // the passes only move pairings within a round: not reached
    Game& now = m_store(locked.Round, at);
    if (!SameSlot(now, was)) {
        // Another game of the round was handed the locked slot: it takes the one left over.
        for (int game = 1; game <= m_store.GamesPerRound; ++game) {
            Game& other = m_store(locked.Round, game);
            // The first unlocked Auto game holding the locked slot takes the slot the locked pair
            // now has, so the two swap.
            if (game != at && !other.Locked && other.Status == GameStatus::Auto
                && SameSlot(other, was)) {
                other.Date = now.Date;
                other.Time = now.Time;
                other.Location = now.Location;
                break;
            }
        }
    }
    // The check marks are copied out before the whole record is overwritten.
    const Game flags = now;
    now = was;
    // The marks are the checks' to set afresh; they are kept as the pass left them meanwhile.
    now.HomeClash = flags.HomeClash;
    now.AwayClash = flags.AwayClash;
    now.HomeTwice = flags.HomeTwice;
    now.AwayTwice = flags.AwayTwice;
    now.DoubleBooked = flags.DoubleBooked;
    // Swapping returns the locked record to its old game number and gives the pairing that sat
    // there game number at.
    if (at != locked.GameNo)
        std::swap(now, m_store(locked.Round, locked.GameNo));
}

std::vector<LockedGame> LocksLostBy(const GameStore& store, const std::vector<LockedGame>& locks)
{
    std::vector<LockedGame> lost;
    for (const LockedGame& locked : locks)
        if (locked.Round > store.RoundCount
            || FindPair(store, locked.Round, locked.Record.HomeTeam, locked.Record.AwayTeam) == 0)
            lost.push_back(locked);
    return lost;
}

void KeepLocks(GameStore& store, const std::vector<LockedGame>& locks)
{
    for (const LockedGame& locked : locks) {
        if (locked.Round > store.RoundCount)
            continue;
        const int at
            = FindPair(store, locked.Round, locked.Record.HomeTeam, locked.Record.AwayTeam);
        if (at == 0)
            continue;
        Game& game = store(locked.Round, at);
        // The whole record is taken, so the locked home and away order, slot and status replace
        // the new pairing's.
        game = locked.Record;
        // Marks from the old schedule are cleared here.
        game.HomeClash = game.AwayClash = game.HomeTwice = game.AwayTwice = false;
        game.DoubleBooked = false;
    }
}

Text LockedGamesText(const GameStore& store, const std::vector<LockedGame>& locks)
{
    Text text;
    for (const LockedGame& locked : locks) {
        Text game = translate("LockedGames", "Round %1, Game %2 (%3 v %4)")
                        .Arg(locked.Round)
                        .Arg(locked.GameNo)
                        .Arg(store.TeamName(locked.Record.HomeTeam))
                        .Arg(store.TeamName(locked.Record.AwayTeam));
        // A list of any length, each game a text of its own.
        text = text.Empty() ? std::move(game)
                            : Text("%1; %2").Arg(std::move(text)).Arg(std::move(game));
    }
    return text;
}

} // namespace tallivoranda::engine
