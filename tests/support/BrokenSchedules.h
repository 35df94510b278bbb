/*
 * Maps each file name in the broken-schedule folder to the exact error text that opening it must
 * produce, so a test can open every file and compare messages. Most entries start with a heading
 * followed by CR LF. The two range-check entries have neither that heading nor a closing full
 * stop, so each text must be matched exactly as written.
 */
#pragma once

#include <filesystem>
#include <map>
#include <string>

// The corpus of broken schedule files in tests/data/broken: each file is a valid schedule with
// one fault, and opening it must give exactly this message (line breaks as CR LF).
inline const std::filesystem::path BrokenSchedulesFolder
    = std::filesystem::path(TALLIVORANDA_TEST_DATA) / "broken";

// Returns a reference to one shared map rather than a copy. Because the keys are std::string,
// iterating it visits files in byte order of their names (for example "calendar-too-large.tvd"
// before "game-count-too-large.tvd"), not in the folder's listing order.
inline const std::map<std::string, std::string>& BrokenSchedules()
{
    // The map is a function-local static, so it is built once on the first call and kept for the
    // program's life, and the returned reference never dangles. The two game-count entries test
    // the int limits 2147483647 and -2147483648 against the allowed range -1 to 127.
    static const std::map<std::string, std::string> messages = {
        { "calendar-too-large.tvd",
            "Error in schedule file.\r\nThe calendar sets game counts for more than 500000 "
            "dates and times (line 294, in the [Calendar] block)." },
        { "game-count-too-large.tvd",
            "Range check error: game count 2147483647 is not -1 to 127 (line 37, in the "
            "[Calendar] block)" },
        { "game-count-too-small.tvd",
            "Range check error: game count -2147483648 is not -1 to 127 (line 37, in the "
            "[Calendar] block)" },
        { "game-date-negative.tvd",
            "Error in schedule file.\r\nThe day number -2 is not a date of the years 1980 to "
            "2079 (line 50, in the [Schedule] block)." },
        { "game-team-zero.tvd",
            "Error in schedule file.\r\nGame 1 of round 2: team number 0 is not 1 to 4 (line "
            "51, in the [Schedule] block)." },
        { "games-per-round-not-half.tvd",
            "Error in schedule file.\r\n4 teams play 2 games per round, not 1 (line 48, in the "
            "[Schedule] block)." },
        { "period-after-9999.tvd",
            "Error in schedule file.\r\nThe day number 3652060 is not a date of the years 1980 "
            "to 2079 (line 31, in the [Calendar] block)." },
        { "period-before-1980.tvd",
            "Error in schedule file.\r\nThe day number -10 is not a date of the years 1980 to "
            "2079 (line 30, in the [Calendar] block)." },
        { "periods-negative.tvd",
            "Error in schedule file.\r\nThe count -1 is negative (line 29, in the [Calendar] "
            "block)." },
        { "rounds-negative.tvd",
            "Error in schedule file.\r\nThe schedule has -1 rounds; a schedule holds 0 to 99 "
            "(line 46, in the [Schedule] block)." },
        { "rounds-overflow.tvd",
            "Error in schedule file.\r\nThe schedule has 2147483647 rounds; a schedule holds 0 "
            "to 99 (line 46, in the [Schedule] block)." },
        { "rounds-without-schedule-teams.tvd",
            "Error in schedule file.\r\n3 rounds need at least 2 teams, not 1 (line 48, in the "
            "[Schedule] block)." },
        { "rounds-without-teams.tvd",
            "Error in schedule file.\r\nThe schedule has 1000000 rounds; a schedule holds 0 to "
            "99 (line 73, in the [Schedule] block)." },
        { "schedule-teams-not-listed.tvd",
            "Error in schedule file.\r\nThe schedule was made for 6 teams, but the [Teams] "
            "block lists 4 (line 48, in the [Schedule] block)." },
        { "team-location-location.tvd",
            "Error in schedule file.\r\nLocation number 3 is not 0 to 2 (line 44, in the team "
            "locations block)." },
        { "team-location-team.tvd",
            "Error in schedule file.\r\nTeam number 5 is not 0 to 4 (line 44, in the team "
            "locations block)." },
        { "teams-negative.tvd",
            "Error in schedule file.\r\nThe count -4 is negative (line 15, in the [Teams] "
            "block)." },
    };
    // Callers must not assume that a file in the folder has an entry here; a missing key would
    // make find() fail or make at() throw.
    return messages;
}
