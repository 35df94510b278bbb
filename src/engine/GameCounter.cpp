/*
 * Moves a round and game cursor in schedule order, wrapping into the next round after
 * GamesPerRound; First and Next then pass skipped games, stopping on one to visit or past the end.
 */
#include "engine/GameCounter.h"

#include "document/GameStore.h"

namespace tallivoranda::engine {

bool GameCounter::First()
{
    m_round = 1;
    m_game = 1;
    return SkipForward();
}

bool GameCounter::Next()
{
    // At the end the cursor stays where it is.
    if (Eof())
        return true;
    if (++m_game > m_games.GamesPerRound) {
        ++m_round;
        m_game = 1;
    }
    return SkipForward();
}

bool GameCounter::Eof() const
{
    return m_game > m_games.GamesPerRound || m_round > m_games.RoundCount;
}

bool GameCounter::Skipped() const
{
    return (AutoOnly && m_games.GetStatus(m_round, m_game) != GameStatus::Auto)
        || (SkipByes && m_games.IsByeGame(m_round, m_game));
}

bool GameCounter::SkipForward()
{
    while (!Eof() && Skipped()) {
        if (++m_game > m_games.GamesPerRound) {
            ++m_round;
            m_game = 1;
        }
    }
    return Eof();
}

} // namespace tallivoranda::engine
