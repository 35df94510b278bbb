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

// Declared noreturn, so each check in ReadLockBlock ends the load when it fails, and later checks
// may rely on the earlier ones.
[[noreturn]] void BadLockLine(const DataFile& file, Text what)
{
    throw InvalidScheduleError(translate("ScheduleFile", "Error in schedule file.\r\n%1%2.")
                                   .Arg(std::move(what))
                                   .Arg(file.WhereLastLine()));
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
    // The lines are gathered first because the count must stand before them in the file.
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
    // The store's RoundCount and GamesPerRound must already be set, because every limit below is
    // read from them.
    file.ReadSection("Locks");
    GameStore& games = data.Games;
    const int count = file.ReadInteger();
    // Each locked game is a distinct slot, so a count above rounds times games per round cannot be
    // valid. With no rounds, only a count of 0 passes.
    const int most = games.RoundCount * games.GamesPerRound;
    if (count < 0 || count > most)
        BadLockLine(file,
            translate("ScheduleFile", "%1 locked games; the schedule has %2 games")
                .Arg(count)
                .Arg(most));
    for (int i = 0; i < count; ++i) {
        StringRecord record { file.ReadString() };
        const int round = file.DecodeInteger(NextField(record));
        const int game = file.DecodeInteger(NextField(record));
        // After the two fields, a Position still within Text.size() + 1 means the line holds more
        // than round,game, and the line is refused.
        if (record.Position <= static_cast<int>(record.Text.size()) + 1)
            BadLockLine(file,
                translate("ScheduleFile", "A locked game is given as round,game, nothing more"));
        // Both numbers count from 1, matching the loops of WriteLockBlock.
        if (round < 1 || round > games.RoundCount)
            BadLockLine(file,
                translate("ScheduleFile", "Locked game round %1 is not 1 to %2")
                    .Arg(round)
                    .Arg(games.RoundCount));
        if (game < 1 || game > games.GamesPerRound)
            BadLockLine(file,
                translate("ScheduleFile", "Locked game %1 of round %2 is not 1 to %3")
                    .Arg(game)
                    .Arg(round)
                    .Arg(games.GamesPerRound));
        // Games are locked as they are read, so a game named on two lines is caught at its second
        // line.
        if (games.GetLocked(round, game))
            BadLockLine(file,
                translate("ScheduleFile", "Game %1 of round %2 is locked twice")
                    .Arg(game)
                    .Arg(round));
        games.SetLocked(round, game, true);
    }
}

} // namespace tallivoranda::storage
