// The [Blackouts] block: the dates a team cannot play or a location is closed. Each row is one
// line "T|L,position,fromDayNumber,toDayNumber": the team's or the location's 1-based position
// in its list, as the games store their locations, and the days as the games' dates are written.

#include "base/TextUtils.h"
#include "document/ScheduleDocument.h"
#include "storage/DataFile.h"
#include "storage/ExtraBlocks.h"

#include <cmath>
#include <string>
#include <vector>

namespace tallivoranda::storage {

namespace {

[[noreturn]] void BadBlackoutLine(const DataFile& file, Text what)
{
    // Throws rather than returns, so a bad line ends the whole read; the message names the fault,
    // then the file position from WhereLastLine.
    throw InvalidScheduleError(
        translate("ScheduleFile", "Error in schedule file.\r\nBlackout date %1%2.")
            .Arg(std::move(what))
            .Arg(file.WhereLastLine()));
}

// The lines of the rows a file keeps: a row still being typed, without its team or location
// or a day, is left out.
std::vector<std::string> BlackoutLines(const ScheduleDocument& data)
{
    std::vector<std::string> lines;
    const std::string& sep = FieldSeparator;
    for (const BlackoutRow& row : data.Blackouts) {
        const bool team = row.Subject == BlackoutSubject::Team;
        const int position
            = team ? data.TeamPositionOfKey(row.Key) : data.LocationPositionOfKey(row.Key);
        // A position of 0 or a zero date marks a row still being typed; skipping it here keeps
        // such rows out of both the written block and HasBlackouts.
        if (position == 0 || row.From == 0 || row.To == 0)
            continue;
        std::string line = team ? "T" : "L";
        line += sep;
        line += std::to_string(position);
        line += sep;
        line += DateToDayNumber(row.From);
        line += sep;
        line += DateToDayNumber(row.To);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

bool HasBlackouts(const ScheduleDocument& data)
{
    // True only when at least one row would be written, so a document holding only unfinished rows
    // counts as having no blackouts.
    return !BlackoutLines(data).empty();
}

void WriteBlackoutBlock(DataFile& file, const ScheduleDocument& data)
{
    const std::vector<std::string> lines = BlackoutLines(data);
    file.WriteSection("Blackouts");
    // The count is of the kept lines, not of every row, so a reader expects exactly the lines that
    // follow.
    file.WriteInteger(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        file.WriteString(line);
}

void ReadBlackoutBlock(DataFile& file, ScheduleDocument& data)
{
    file.ReadSection("Blackouts");
    const int count = file.ReadInteger();
    if (count < 0)
        BadBlackoutLine(file, translate("ScheduleFile", "count %1 is negative").Arg(count));
    // Rows gather here and replace the document's list only at the end, so a throw leaves the
    // existing blackouts untouched.
    std::vector<BlackoutRow> rows;
    for (int n = 0; n < count; ++n) {
        StringRecord record { file.ReadString() };
        const std::string kind = NextField(record);
        const int position = file.DecodeInteger(NextField(record));
        const DateTime from = file.DecodeDate(NextField(record));
        const DateTime to = file.DecodeDate(NextField(record));
        // Four fields must use up the record; a position still at or before one past the end means
        // more text follows.
        if (record.Position <= static_cast<int>(record.Text.size()) + 1)
            BadBlackoutLine(file, translate("ScheduleFile", "has more than four fields"));
        BlackoutRow row;
        int listed = 0;
        if (kind == "T") {
            row.Subject = BlackoutSubject::Team;
            // The key is looked up before the position is checked; a bad position is rejected
            // below before the row is kept.
            row.Key = data.TeamKeyAt(position);
            listed = data.Teams.Count();
        } else if (kind == "L") {
            row.Subject = BlackoutSubject::Location;
            row.Key = data.LocationKeyAt(position);
            listed = data.Locations.Count();
        } else {
            BadBlackoutLine(file, translate("ScheduleFile", "kind '%1' is not T or L").Arg(kind));
        }
        // With 3 teams, "T,4,..." fails here with "team 4 is not 1 to 3"; position 0 fails too.
        if (position < 1 || position > listed)
            BadBlackoutLine(file,
                (kind == "T" ? translate("ScheduleFile", "team %1 is not 1 to %2")
                             : translate("ScheduleFile", "location %1 is not 1 to %2"))
                    .Arg(position)
                    .Arg(listed));
        if (from == 0 || to == 0)
            BadBlackoutLine(file, translate("ScheduleFile", "needs a from day and a to day"));
        // Only whole days are compared: a from day number 45000.75 and a to day number 45000.25
        // share day 45000 and pass.
        if (std::floor(to) < std::floor(from))
            BadBlackoutLine(file, translate("ScheduleFile", "ends before it starts"));
        row.From = from;
        row.To = to;
        rows.push_back(row);
    }
    data.Blackouts.Assign(std::move(rows));
}

} // namespace tallivoranda::storage
