/*
 * Builds an iCalendar file from the rows of the schedule view. BuildLines checks the duration,
 * collects unfolded content lines for the calendar and one VEVENT per qualifying game, then folds
 * each line with FoldICalLine. ExportICS and Write hand the folded lines to the shared writers of
 * ExportRows. ICalText escapes each free-text value before it goes into a line, and UidPart puts
 * the schedule name into every UID. The clock's UTC time is read once per build, so all events of
 * one export share one DTSTAMP.
 */
#include "reports/ExportICal.h"

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "reports/ExportRows.h"

#include <cstdio>

namespace tallivoranda::reports {

namespace {

constexpr std::size_t MaxLineOctets = 75;

std::string TwoDigits(int value)
{
    char text[3];
    // Example: 7 gives "07"; the buffer holds two digits and the terminator.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// 20040306
std::string DateValue(DateTime date)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return std::to_string(year) + TwoDigits(month) + TwoDigits(day);
}

// 170000, seconds dropped: schedules keep whole minutes.
std::string TimeValue(DateTime time)
{
    int hour = 0, minute = 0, second = 0, ms = 0;
    DecodeTime(time, hour, minute, second, ms);
    // Example: 17:05:30 gives "170500".
    return TwoDigits(hour) + TwoDigits(minute) + "00";
}

// PT90M, P1D
std::string MinutesDuration(int minutes)
{
    // Only exactly 24 * 60 minutes becomes a day; 1439 gives PT1439M.
    return minutes == 24 * 60 ? "P1D" : "PT" + std::to_string(minutes) + "M";
}

// The schedule name in a UID: letters, digits, "-" and "." as they are, every other byte as _XX,
// so that two different names never give the same UID. (Not %XX: calendar parsers are known to
// decode that in values where it has no meaning.)
std::string UidPart(const std::string& text)
{
    std::string part;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.') {
            part += static_cast<char>(c);
        } else {
            char hex[4];
            // Example: a space becomes _20 and "_" itself becomes _5F, so an underscore in the
            // name cannot be mistaken for an escape.
            std::snprintf(hex, sizeof hex, "_%02X", c);
            part += hex;
        }
    }
    return part;
}

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the top two bits 10; the first byte of a character never does.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string ICalText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        // Backslash, semicolon and comma are the TEXT value's special characters.
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\r':
            // CR LF is one break.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break;
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // Bytes 0x80 and up pass through, so UTF-8 text stays whole. Tab becomes a space;
            // other control bytes and DEL are dropped.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                escaped += c;
            else if (c == '\t')
                escaped += ' ';
        }
    }
    return escaped;
}

std::vector<std::string> FoldICalLine(const std::string& line)
{
    std::vector<std::string> lines;
    // Every line but the first starts with a space. Appended rather than added to a literal:
    // GCC 12 -O3 warns falsely (-Wrestrict) on that.
    const auto add = [&lines, &line](std::size_t start, std::size_t count) {
        std::string folded(lines.empty() ? 0 : 1, ' ');
        folded.append(line, start, count);
        lines.push_back(std::move(folded));
    };
    std::size_t start = 0;
    // A continuation line's leading space counts against its 75 octets.
    std::size_t room = MaxLineOctets;
    // Example: a 200-octet ASCII line gives pieces of 75, 74 and 51 octets, the last two each led
    // by a space, so no printed line exceeds 75.
    while (line.size() - start > room) {
        std::size_t end = start + room;
        // line[end] lies inside the line, because the loop runs only while more than room octets
        // remain. Stepping back over continuation bytes puts the cut before a character's first
        // byte.
        while (end > start && IsContinuationByte(line[end]))
            --end;
        add(start, end - start);
        start = end;
        room = MaxLineOctets - 1;
    }
    add(start, std::string::npos);
    return lines;
}

ICalExport::ICalExport(ScheduleDocument& data)
    : m_data(data)
{
}

void ICalExport::ExportICS(const std::string& path)
{
    WriteExportFile(path, BuildLines());
}

void ICalExport::Write(std::ostream& out)
{
    WriteExportLines(out, BuildLines());
}

std::vector<std::string> ICalExport::BuildLines()
{
    // Checked before anything is built, so a bad duration writes no file.
    if (DurationMinutes < 1 || DurationMinutes > MaxDurationMinutes)
        throw RangeError(
            translate("ExportICal", "the duration of a game is 1 to %1 minutes, not %2")
                .Arg(MaxDurationMinutes)
                .Arg(DurationMinutes));
    const std::string name = Trim(m_data.ScheduleName);
    // Appended rather than added to a literal: GCC 12 -O3 warns falsely (-Wrestrict) on that.
    std::string uidName;
    // With an empty name the UIDs read like r2g5@tallivoranda; otherwise a dot and the escaped
    // name follow the numbers.
    if (!name.empty())
        uidName.append(1, '.').append(UidPart(name));
    const DateTime utc = m_data.Ports().Clock.UtcNow();
    // Example: 6 March 2004 at 17:05 UTC gives 20040306T170500Z.
    const std::string stamp = DateValue(utc) + "T" + TimeValue(utc) + "Z";

    std::vector<std::string> content = { "BEGIN:VCALENDAR", "VERSION:2.0",
        "PRODID:-//Tallivoranda//Tallivoranda//EN", "CALSCALE:GREGORIAN", "METHOD:PUBLISH" };
    if (!name.empty())
        content.push_back("X-WR-CALNAME:" + ICalText(name));

    ForEachScheduleRow(m_data, [&](const ScheduleRow& row) {
        const int round = row.RoundNo;
        const int game = row.GameNo;
        const DateTime date = m_data.Games.GetDate(round, game);
        const GameStatus status = m_data.Games.GetStatus(round, game);
        // The game's own data decides which rows get no event: those with no date, those deleted,
        // those missing a team, and byes.
        if (date == 0 || status == GameStatus::Deleted || m_data.Games.GetHomeTeam(round, game) == 0
            || m_data.Games.GetAwayTeam(round, game) == 0 || m_data.Games.IsByeGame(round, game))
            return;
        const std::string home = Trim(row.HomeTeam);
        const std::string away = Trim(row.AwayTeam);
        const std::string location = Trim(row.Location);
        const DateTime time = m_data.Games.GetTime(round, game);

        content.emplace_back("BEGIN:VEVENT");
        content.push_back("UID:r" + std::to_string(round) + "g" + std::to_string(game) + uidName
            + "@tallivoranda");
        content.push_back("DTSTAMP:" + stamp);
        // Time 0 means no time: the game becomes a one-day all-day event and DurationMinutes does
        // not apply.
        if (time == 0) {
            content.push_back("DTSTART;VALUE=DATE:" + DateValue(date));
            content.emplace_back("DURATION:P1D");
        } else {
            // There is no Z and no TZID, so the start is a floating local time.
            content.push_back("DTSTART:" + DateValue(date) + "T" + TimeValue(time));
            content.push_back("DURATION:" + MinutesDuration(DurationMinutes));
        }
        content.push_back("SUMMARY:" + ICalText(home + " v " + away));
        if (!location.empty())
            content.push_back("LOCATION:" + ICalText(location));
        // Example: round 2, game 5 of "Spring" gives "Round 2, game 5 of Spring"; an empty name
        // drops the " of" part.
        content.push_back("DESCRIPTION:"
            + ICalText("Round " + std::to_string(round) + ", game " + std::to_string(game)
                + (name.empty() ? "" : " of " + name)));
        if (status == GameStatus::Cancelled)
            content.emplace_back("STATUS:CANCELLED");
        content.emplace_back("END:VEVENT");
    });
    content.emplace_back("END:VCALENDAR");

    std::vector<std::string> lines;
    // Folding comes last, on whole lines, so property names and escapes count toward the 75
    // octets.
    for (const std::string& line : content)
        for (std::string& folded : FoldICalLine(line))
            lines.push_back(std::move(folded));
    return lines;
}

} // namespace tallivoranda::reports
