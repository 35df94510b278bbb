#include "engine/GameCounter.h"

#include "document/GameStore.h"

bool TGameCounter::First()
{
    m_round = 1;
    m_game = 1;
    return SkipForward();
}

bool TGameCounter::Next()
{
    if (Eof())
        return true;
    if (++m_game > m_games.GamesPerRound) {
        ++m_round;
        m_game = 1;
    }
    return SkipForward();
}

bool TGameCounter::Eof() const
{
    return m_game > m_games.GamesPerRound || m_round > m_games.RoundCount;
}

bool TGameCounter::Skipped() const
{
    return (AutoOnly && m_games.GetStatus(m_round, m_game) != GameStatus::Auto)
        || (SkipByes && m_games.IsByeGame(m_round, m_game));
}

bool TGameCounter::SkipForward()
{
    while (!Eof() && Skipped()) {
        if (++m_game > m_games.GamesPerRound) {
            ++m_round;
            m_game = 1;
        }
    }
    return Eof();
}
