/*
 * Turns a blackout file into BlackoutLine records, then matches each record's name to a team or a
 * location of an opened document and appends it as a blackout. ReadBlackoutFile checks only the
 * shape and dates of each line, since it runs before any document is open. AddBlackoutLines needs
 * the document and uses the same path only for its messages. Both stop at the first bad line with
 * a UsageError from BadLine, which names the file and the line's number as counted in the file,
 * blank lines included.
 */
#include "cli/BlackoutFile.h"

#include "base/TextUtils.h"
#include "cli/Console.h"
#include "document/ScheduleDocument.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tallivoranda::cli {

namespace {

// Builds "--blackouts PATH line N: WHAT" and throws it, so callers need no code after a failed
// check.
[[noreturn]] void BadLine(const std::string& path, int number, const std::string& what)
{
    std::string message = "--blackouts ";
    message += path;
    message += " line ";
    message += std::to_string(number);
    message += ": ";
    message += what;
    throw UsageError(message);
}

// A date written YYYY-MM-DD; false for anything else.
bool ReadIsoDate(const std::string& text, DateTime& date)
{
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // The length test turns away short forms such as 2026-3-7 that sscanf alone would read. The
    // trailing %c makes sscanf return 4 when anything follows the day, so only a count of exactly
    // 3 passes. TryEncodeDate then refuses days that do not exist, such as a 30th of February.
    return text.size() == 10
        && std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3
        && TryEncodeDate(year, month, day, date);
}

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // When no comma is left, comma is npos and comma - start wraps to a huge count, so substr
        // takes the rest of the line. Empty fields stay in the list, so "Red,," gives three
        // fields.
        fields.push_back(Trim(line.substr(start, comma - start)));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::vector<BlackoutLine> ReadBlackoutFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string message = "--blackouts cannot read ";
        message += path;
        throw UsageError(message);
    }
    std::vector<BlackoutLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // A three-byte marker at the very start of the file is dropped so it does not become part
        // of the first name.
        if (number == 1 && StartsWith(text, "\xEF\xBB\xBF"))
            text.erase(0, 3);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // Blank lines are skipped only after being counted, so the numbers in messages stay those
        // of the file.
        if (Trim(text).empty())
            continue;
        const std::vector<std::string> fields = SplitFields(text);
        if (fields.size() < 2 || fields.size() > 3)
            BadLine(path, number, "write name,from or name,from,to");
        BlackoutLine line;
        line.Number = number;
        line.Name = fields[0];
        if (line.Name.empty())
            BadLine(path, number, "the name is empty");
        if (!ReadIsoDate(fields[1], line.From))
            BadLine(path, number, "'" + fields[1] + "' is no date as YYYY-MM-DD");
        line.To = line.From;
        // An empty third field, as in "Red,2026-03-07,", leaves To equal to From, a single day.
        if (fields.size() == 3 && !fields[2].empty() && !ReadIsoDate(fields[2], line.To))
            BadLine(path, number, "'" + fields[2] + "' is no date as YYYY-MM-DD");
        if (line.To < line.From)
            BadLine(path, number, "the to date comes before the from date");
        lines.push_back(line);
    }
    return lines;
}

void AddBlackoutLines(document::ScheduleDocument& data, const std::vector<BlackoutLine>& lines,
    const std::string& path)
{
    using document::BlackoutSubject;
    // Returns the key at the same index as the first exact, case-sensitive match, or 0 when no
    // name matches; the callers read 0 as not found.
    const auto keyOf = [](const std::vector<std::string>& names, const std::vector<int>& keys,
                           const std::string& name) {
        for (std::size_t n = 0; n < names.size(); ++n)
            if (names[n] == name)
                return keys[n];
        return 0;
    };
    const std::vector<std::string> teamNames = data.TeamNames();
    const std::vector<int> teamKeys = data.TeamKeys();
    const std::vector<std::string> locationNames = data.LocationNames();
    const std::vector<int> locationKeys = data.LocationKeys();
    for (const BlackoutLine& line : lines) {
        std::string name = line.Name;
        bool teams = true, locations = true;
        if (StartsWith(name, "team:")) {
            name = Trim(name.substr(5));
            locations = false;
        } else if (StartsWith(name, "location:")) {
            name = Trim(name.substr(9));
            teams = false;
        }
        const int team = teams ? keyOf(teamNames, teamKeys, name) : 0;
        const int location = locations ? keyOf(locationNames, locationKeys, name) : 0;
        if (team != 0 && location != 0)
            BadLine(path, line.Number,
                "'" + name + "' is a team and a location: write team:" + name
                    + " or location:" + name);
        if (team == 0 && location == 0)
            BadLine(path, line.Number, "no team or location is named '" + name + "'");
        // Lines before a failing one have already been appended when it throws.
        data.AppendBlackout({ team != 0 ? BlackoutSubject::Team : BlackoutSubject::Location,
            team != 0 ? team : location, line.From, line.To });
    }
}

} // namespace tallivoranda::cli
