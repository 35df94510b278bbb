// The [Locks] block: the games kept where they are when the schedule is generated again.

#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "storage/DataFile.h"
#include "storage/ExtraBlocks.h"

#include <string>
#include <vector>

namespace tallivoranda::storage {

namespace {

[[noreturn]] void BadLockLine(const DataFile& file, const std::string& what)
{
    throw InvalidScheduleError("Error in schedule file.\r\n" + what + file.WhereLastLine() + ".");
}

} // namespace

bool HasLockedGames(const ScheduleDocument& data)
{
    return data.Games.HasLockedGames();
}

// The count, then one line "round,game" per locked game, in round and game order.
void WriteLockBlock(DataFile& file, const ScheduleDocument& data)
{
    file.WriteSection("Locks");
    const GameStore& games = data.Games;
    const int rounds = games.RoundCount;
    std::vector<std::string> lines;
    for (int round = 1; round <= rounds; ++round)
        for (int game = 1; game <= games.GamesPerRound; ++game)
            if (games.GetLocked(round, game)) {
                std::string line = std::to_string(round);
                line += FieldSeparator;
                line += std::to_string(game);
                lines.push_back(std::move(line));
            }
    file.WriteInteger(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        file.WriteString(line);
}

// Each line names a game of the schedule's rounds, once; the game is locked as read.
void ReadLockBlock(DataFile& file, ScheduleDocument& data)
{
    file.ReadSection("Locks");
    GameStore& games = data.Games;
    const int count = file.ReadInteger();
    const int most = games.RoundCount * games.GamesPerRound;
    if (count < 0 || count > most)
        BadLockLine(file,
            std::to_string(count) + " locked games; the schedule has " + std::to_string(most)
                + " games");
    for (int i = 0; i < count; ++i) {
        StringRecord record { file.ReadString() };
        const int round = file.DecodeInteger(NextField(record));
        const int game = file.DecodeInteger(NextField(record));
        if (record.Position <= static_cast<int>(record.Text.size()) + 1)
            BadLockLine(file, "A locked game is given as round,game, nothing more");
        if (round < 1 || round > games.RoundCount)
            BadLockLine(file,
                "Locked game round " + std::to_string(round) + " is not 1 to "
                    + std::to_string(games.RoundCount));
        if (game < 1 || game > games.GamesPerRound)
            BadLockLine(file,
                "Locked game " + std::to_string(game) + " of round " + std::to_string(round)
                    + " is not 1 to " + std::to_string(games.GamesPerRound));
        if (games.GetLocked(round, game))
            BadLockLine(file,
                "Game " + std::to_string(game) + " of round " + std::to_string(round)
                    + " is locked twice");
        games.SetLocked(round, game, true);
    }
}

} // namespace tallivoranda::storage
