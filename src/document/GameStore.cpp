/*
 * Implements the game store: one block of Capacity games, allocated in the constructor and kept
 * for the store's life, read and written through the range-checked Index, with the counts and
 * settings beside it. Copies take the whole block, the counts and the settings, but keep the
 * target's own name lookups. The bye tests depend on those lookups through TeamName.
 */
#include "document/GameStore.h"

#include "base/Utf8.h"
#include "base/Values.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <utility>

namespace tallivoranda::document {

GameStore::GameStore()
    : m_games(std::make_unique<Game[]>(Capacity))
{
}

GameStore::~GameStore() = default;

GameStore::GameStore(const GameStore& other)
    : GameStore()
{
    *this = other;
}

GameStore& GameStore::operator=(const GameStore& other)
{
    if (this == &other)
        return *this;
    TeamCount = other.TeamCount;
    GamesPerRound = other.GamesPerRound;
    RoundCount = other.RoundCount;
    GenerateSettings = other.GenerateSettings;
    SharedPairCount = other.SharedPairCount;
    std::copy_n(other.m_games.get(), Capacity, m_games.get());
    return *this;
}

int GameStore::StoredRounds() const
{
    if (TeamCount < 2)
        return 0;
    const int cycle = TeamCount - 1;
    // Rounds up to whole cycles of TeamCount - 1. With 6 teams, 7 rounds give ((7 - 1) / 5 + 1) *
    // 5 = 10, and 10 rounds stay 10.
    return ((RoundCount - 1) / cycle + 1) * cycle;
}

void GameStore::OutOfRange()
{
    throw RangeError();
}

void GameStore::SwapRounds(int round1, int round2)
{
    Game* const first1 = m_games.get() + Index(round1, 1);
    Game* const first2 = m_games.get() + Index(round2, 1);
    // Whole rows of MaxGamesPerRound games are exchanged, and swapping a round with itself does
    // nothing; Index has already refused either round outside the capacity.
    if (first1 != first2)
        std::swap_ranges(first1, first1 + MaxGamesPerRound, first2);
}

void GameStore::Clear()
{
    RoundCount = 0;
    GamesPerRound = 0;
    TeamCount = 0;
    std::fill_n(m_games.get(), Capacity, Game {});
}

void GameStore::SetNameSources(NameLookup teamName, NameLookup locationName)
{
    m_teamNames = std::move(teamName);
    m_locationNames = std::move(locationName);
}

bool GameStore::IsByeGame(int round, int game) const
{
    const Game& g = (*this)(round, game);
    // Without an installed team lookup both names are empty, so no game counts as a bye.
    return TeamName(g.HomeTeam) == ByeTeamName || TeamName(g.AwayTeam) == ByeTeamName;
}

int GameStore::CountUndatedGames() const
{
    int undated = 0;
    for (int round = 1; round <= RoundCount; ++round)
        for (int game = 1; game <= GamesPerRound; ++game)
            if (const Game& g = (*this)(round, game); g.Date == 0 && g.HomeTeam != 0
                && g.AwayTeam != 0 && IsCounted(round, game) && !IsByeGame(round, game))
                ++undated;
    return undated;
}

bool GameStore::IsAssignable(int round, int game) const
{
    // Only Auto games qualify, and byes are left out only when the settings say to skip them.
    return (*this)(round, game).Status == GameStatus::Auto
        && !(GenerateSettings.SkipByes && IsByeGame(round, game));
}

bool GameStore::HasLockedGames() const
{
    for (int round = 1; round <= RoundCount; ++round)
        for (int game = 1; game <= GamesPerRound; ++game)
            if ((*this)(round, game).Locked)
                return true;
    return false;
}

int GameStore::FindTeamGame(int round, int team) const
{
    for (int game = 1; game <= GamesPerRound; ++game) {
        const Game& g = (*this)(round, game);
        if (g.HomeTeam == team || g.AwayTeam == team)
            return game;
    }
    return 0;
}

void GameStore::InitGame(Game& game, int home, int away)
{
    // Both teams are checked before the game is touched, so a refused number leaves the game
    // unchanged.
    const uint8_t homeTeam = CheckedTeam(home);
    const uint8_t awayTeam = CheckedTeam(away);
    game = Game {};
    game.HomeTeam = homeTeam;
    game.AwayTeam = awayTeam;
}

std::string GameStore::StatusText(int round, int game) const
{
    const GameStatus status = (*this)(round, game).Status;
    // A status outside the four names (possible only from a damaged file) shows like Auto.
    if (status == GameStatus::Auto || status > GameStatus::Deleted)
        return " ";
    return Utf8Left(StatusNames[static_cast<std::size_t>(status)], 1);
}

} // namespace tallivoranda::document
