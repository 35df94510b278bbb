#pragma once

#include "base/Text.h"
#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <string>
#include <vector>

namespace tallivoranda::engine {

// One locked game as it stood: its round, its game number and the whole record.
struct LockedGame {
    int Round = 0;
    int GameNo = 0;
    Game Record;
};

// The locked games of rounds 1..RoundCount, in round and game order.
std::vector<LockedGame> FindLockedGames(const GameStore& store);

// Holds the locked games still through a time or location pass. While it lives each locked game
// stands as a Manual game, which the passes neither date nor place; the slots of Manual games
// count as taken where the passes count them. The clash repair and the ordering of a round's
// games may still move a locked pairing to another game number, or hand its date and time to
// another pairing: on leaving, each locked game gets back its game number, date, time,
// location and status, and the game that was handed its slot gets the one the locked pairing
// was left with. Clashes and double bookings this leaves are marked by the checks that follow
// the passes, as for any game edited by hand.
class LockedGamesHold {
public:
    explicit LockedGamesHold(GameStore& store);
    ~LockedGamesHold();
    LockedGamesHold(const LockedGamesHold&) = delete;
    LockedGamesHold& operator=(const LockedGamesHold&) = delete;

    bool Empty() const { return m_locked.empty(); }

private:
    void PutBack(const LockedGame& locked);

    GameStore& m_store;
    std::vector<LockedGame> m_locked;
};

// A new pairing keeps a lock only where the locked pair meets again in the same round, either
// way round: that game takes the locked record whole (the locked home and away order, date, time,
// location and status). Returns the locks that could not be kept and leaves the store alone.
std::vector<LockedGame> LocksLostBy(const GameStore& store, const std::vector<LockedGame>& locks);
void KeepLocks(GameStore& store, const std::vector<LockedGame>& locks);

// "Round 3, Game 2 (Red v Blue)" for each game, "; " between them.
Text LockedGamesText(const GameStore& store, const std::vector<LockedGame>& locks);

} // namespace tallivoranda::engine
