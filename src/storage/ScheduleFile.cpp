#include "storage/ScheduleFile.h"

#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "storage/CalendarList.h"
#include "storage/DataFile.h"
#include "storage/DetailLists.h"
#include "storage/ExtraBlocks.h"

#include <algorithm>
#include <unordered_map>

namespace tallivoranda::storage {

namespace {

[[noreturn]] void BadGameLine(const DataFile& file, int round, int game, Text what)
{
    throw InvalidScheduleError(
        translate("ScheduleFile", "Error in schedule file.\r\nGame %1 of round %2: %3%4.")
            .Arg(game)
            .Arg(round)
            .Arg(std::move(what))
            .Arg(file.WhereLastLine()));
}

[[noreturn]] void BadCount(const DataFile& file, Text what)
{
    throw InvalidScheduleError(translate("ScheduleFile", "Error in schedule file.\r\n%1%2.")
                                   .Arg(std::move(what))
                                   .Arg(file.WhereLastLine()));
}

} // namespace

int ScheduleFileVersionFor(const ScheduleDocument& data)
{
    if (HasLockedGames(data) || HasBlackouts(data))
        return ScheduleFileVersion;
    return data.Games.GenerateSettings.UsesBestMethods() ? BestScheduleFileVersion
                                                         : BasicScheduleFileVersion;
}

void WriteIdentification(DataFile& file, ScheduleDocument& data)
{
    file.WriteString(FileSignature);
    const GenerationSettings& settings = data.Games.GenerateSettings;
    const int version = ScheduleFileVersionFor(data);
    const bool best = version > BasicScheduleFileVersion;
    file.WriteSection("Identification");
    file.WriteInteger(version);
    file.WriteString(data.ScheduleName);
    file.WriteSeparator();
    file.WriteInteger(data.Games.GenerateSettings.Rounds);
    file.WriteBoolean(data.Games.GenerateSettings.AutoRounds);
    file.WriteSeparator();
    file.WriteSeparator();
    file.WriteInteger(data.Games.GenerateSettings.DaysBetweenGames);
    file.WriteBoolean(data.Games.GenerateSettings.SkipByes);
    file.WriteInteger(static_cast<int>(data.Games.GenerateSettings.LocationType));
    file.WriteInteger(static_cast<int>(data.Games.GenerateSettings.TimeType));
    if (best)
        file.WriteInteger(static_cast<int>(settings.Order));
}

int ReadIdentification(DataFile& file, ScheduleDocument& data)
{
    file.ReadString();
    file.ReadSection("Identification");
    const int version = file.ReadInteger();
    if (version < OldestScheduleFileVersion)
        throw InvalidScheduleError(translate("ScheduleFile",
            "Schedule files created with version 4.x\r\nor earlier cannot be used"));
    if (version > ScheduleFileVersion)
        throw InvalidScheduleError(translate(
            "ScheduleFile", "Schedule file was created\r\nusing a later version of Tallivoranda"));
    data.ScheduleName = file.ReadString();
    file.SkipLine();
    data.Games.GenerateSettings.Rounds = file.ReadInteger();
    data.Games.GenerateSettings.AutoRounds = file.ReadBoolean();
    file.SkipLine();
    file.SkipLine();
    data.Games.GenerateSettings.DaysBetweenGames = file.ReadInteger();
    data.Games.GenerateSettings.SkipByes = file.ReadBoolean();
    // The method numbers are kept as read, like the file's other settings; the generate
    // dialog's lists hold them to their ranges.
    data.Games.GenerateSettings.LocationType = static_cast<LocationAssignment>(file.ReadInteger());
    if (version > 6)
        data.Games.GenerateSettings.TimeType = static_cast<TimeAssignment>(file.ReadInteger());
    if (version > BasicScheduleFileVersion) {
        const int order = file.ReadInteger();
        if (order != static_cast<int>(RoundOrder::FewestStreaks)
            && order != static_cast<int>(RoundOrder::FewestBreaks))
            BadCount(file, translate("ScheduleFile", "Round order %1 is not 0 or 1").Arg(order));
        data.Games.GenerateSettings.Order = static_cast<RoundOrder>(order);
    }
    return version;
}

std::string GameToText(
    ScheduleDocument& data, int round, int game, const std::function<int(int)>& locationPosition)
{
    const Game& g = data.Games(round, game);
    const std::string& sep = FieldSeparator;
    return std::to_string(g.HomeTeam) + sep + std::to_string(g.AwayTeam) + sep
        + DateToDayNumber(g.Date) + sep + TimeToText(g.Time, data.Formats) + sep
        + std::to_string(g.Location == 0 ? 0 : locationPosition(g.Location)) + sep
        + std::to_string(static_cast<int>(g.Status));
}

void TextToGame(
    DataFile& file, ScheduleDocument& data, int round, int game, const std::string& text)
{
    StringRecord record { text };
    const int home = file.DecodeInteger(NextField(record));
    const int away = file.DecodeInteger(NextField(record));
    const DateTime date = file.DecodeDate(NextField(record));
    const DateTime time = DataFile::DecodeTime(NextField(record));
    const int location = file.DecodeInteger(NextField(record));
    const int status = file.DecodeInteger(NextField(record));

    // The record holds 8-bit team numbers and four statuses: a line outside them is refused
    // rather than stored wrapped. The rounds of the schedule pair real teams; only the rounds
    // stored past them (whole cycles, or a generation that was cancelled) hold cleared games.
    const int firstTeam = round <= data.Games.RoundCount ? 1 : 0;
    for (const int team : { home, away })
        if (team < firstTeam || team > data.Games.TeamCount)
            BadGameLine(file, round, game,
                translate("ScheduleFile", "team number %1 is not %2 to %3")
                    .Arg(team)
                    .Arg(firstTeam)
                    .Arg(data.Games.TeamCount));
    if (location < 0)
        BadGameLine(
            file, round, game, translate("ScheduleFile", "location %1 is negative").Arg(location));
    if (status < static_cast<int>(GameStatus::Auto)
        || status > static_cast<int>(GameStatus::Deleted))
        BadGameLine(
            file, round, game, translate("ScheduleFile", "status %1 is not 0 to 3").Arg(status));

    Game& g = data.Games(round, game);
    g.HomeTeam = static_cast<uint8_t>(home);
    g.AwayTeam = static_cast<uint8_t>(away);
    g.Date = date;
    g.Time = time;
    g.Location = location;
    g.Status = static_cast<GameStatus>(status);
    g.HomeClash = false;
    g.AwayClash = false;
}

void SaveGames(DataFile& file, ScheduleDocument& data)
{
    file.WriteSection("Schedule");
    file.WriteInteger(data.Games.RoundCount);
    file.WriteInteger(data.Games.GamesPerRound);
    file.WriteInteger(data.Games.TeamCount);

    // Location keys to positions, once: the same answer as a search of the table per game.
    std::unordered_map<int, int> positions;
    int row = 0;
    for (const LocationRow& location : data.Locations)
        positions.emplace(location.Key, ++row);
    const auto position = [&positions](int key) {
        const auto found = positions.find(key);
        return found == positions.end() ? 0 : found->second;
    };

    const int rounds = data.Games.StoredRounds();
    file.Lines.reserve(file.Lines.size()
        + static_cast<std::size_t>(std::max(rounds, 0))
            * static_cast<std::size_t>(std::max(data.Games.GamesPerRound, 0)));
    for (int r = 1; r <= rounds; ++r)
        for (int g = 1; g <= data.Games.GamesPerRound; ++g)
            file.WriteString(GameToText(data, r, g, position));
}

void LoadGames(DataFile& file, ScheduleDocument& data)
{
    file.ReadSection("Schedule");
    // Each count is checked as it is read, before anything is stored: the store's capacity is
    // fixed, and every pass over the rounds trusts the three counts.
    const int roundCount = file.ReadInteger();
    if (roundCount < 0 || roundCount > MaxRoundsSetting)
        BadCount(file,
            translate("ScheduleFile", "The schedule has %1 rounds; a schedule holds 0 to %2")
                .Arg(roundCount)
                .Arg(MaxRoundsSetting));
    const int gamesPerRound = file.ReadInteger();
    if (gamesPerRound < 0 || gamesPerRound > MaxGamesPerRound)
        BadCount(file,
            translate("ScheduleFile", "%1 games per round; a schedule holds 0 to %2")
                .Arg(gamesPerRound)
                .Arg(MaxGamesPerRound));
    const int teamCount = file.ReadInteger();
    if (teamCount < 0 || teamCount > MaxTeams)
        BadCount(file,
            translate(
                "ScheduleFile", "The schedule was made for %1 teams; a schedule holds 0 to %2")
                .Arg(teamCount)
                .Arg(MaxTeams));
    // Generated rounds pair the teams of the list read above, half of them per game. Without
    // rounds the counts may be left over from a cancelled generation and are kept as they are.
    if (roundCount > 0) {
        const int listed = data.Teams.Count();
        if (teamCount < 2)
            BadCount(file,
                translate("ScheduleFile", "%1 rounds need at least 2 teams, not %2")
                    .Arg(roundCount)
                    .Arg(teamCount));
        if (teamCount != listed)
            BadCount(file,
                translate("ScheduleFile",
                    "The schedule was made for %1 teams, but the [Teams] block lists %2")
                    .Arg(teamCount)
                    .Arg(listed));
        if (gamesPerRound != teamCount / 2)
            BadCount(file,
                translate("ScheduleFile", "%1 teams play %2 games per round, not %3")
                    .Arg(teamCount)
                    .Arg(teamCount / 2)
                    .Arg(gamesPerRound));
    }

    data.Games.RoundCount = roundCount;
    data.Games.GamesPerRound = gamesPerRound;
    data.Games.TeamCount = teamCount;
    const int rounds = data.Games.StoredRounds();
    for (int r = 1; r <= rounds; ++r)
        for (int g = 1; g <= gamesPerRound; ++g)
            TextToGame(file, data, r, g, file.ReadString());
}

void SaveSchedule(ScheduleDocument& data, const std::string& path)
{
    DataFile file;
    WriteIdentification(file, data);
    SaveLists(file, data);
    CalendarToList(file, data);
    SavePreferences(file, data);
    SaveGames(file, data);
    if (ScheduleFileVersionFor(data) == ScheduleFileVersion) {
        WriteLockBlock(file, data);
        WriteBlackoutBlock(file, data);
    }
    file.SaveToFile(path);
    data.SetModified(false);
}

void LoadSchedule(
    ScheduleDocument& data, const std::string& path, const std::function<void()>& resetWindows)
{
    DataFile file;
    // Read whole before the schedule is touched, so that a file that cannot be read or is none
    // leaves it alone.
    file.LoadFromFile(path);
    // The file is read into the live schedule; until its last line has been read, the schedule
    // it replaces is kept aside and comes back whole when anything fails.
    const ScheduleDocument previous(data);
    try {
        ResetScheduleDocument(data);
        const int version = ReadIdentification(file, data);
        LoadLists(file, data);
        SetTimeFormat(data);
        CalendarFromList(file, data);
        LoadPreferences(file, data);
        LoadGames(file, data);
        if (version >= ScheduleFileVersion) {
            ReadLockBlock(file, data);
            ReadBlackoutBlock(file, data);
        }
    } catch (...) {
        data = previous;
        throw;
    }
    if (resetWindows)
        resetWindows();
    // The file opens, but not quite as it was written; the place lets the user look.
    const Text& place = file.ControlCharactersLine();
    if (!place.Empty())
        data.Ports().Prompt.WarningOk(translate("ScheduleFile",
                                          "The schedule file holds control characters, which "
                                          "were read as blanks%1.")
                                          .Arg(place),
            0);
}

} // namespace tallivoranda::storage
