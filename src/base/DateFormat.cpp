/*
 * Turns date-time values into text through a format string, and reads a time of day back from
 * text. FormatDateTime decodes the value into its parts once. It then walks the format from left
 * to right: quoted runs and non-letters are copied, and each run of one letter becomes a number or
 * an English name. One remembered token turns m after h into minutes. TryStrToTime trims the text,
 * reads hours, minutes and optional seconds with the digit reader, applies an optional am/pm
 * suffix and leaves range checks to TryEncodeTime.
 */
#include "base/DateFormat.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tallivoranda::base {

namespace {

// Indexed by month - 1, so index 0 is January.
const std::array<const char*, 12> ShortMonthNames
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
const std::array<const char*, 12> LongMonthNames = { "January", "February", "March", "April", "May",
    "June", "July", "August", "September", "October", "November", "December" };
// By day of the week, 1 = Sunday, minus one.
const std::array<const char*, 7> ShortDayNames
    = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
const std::array<const char*, 7> LongDayNames
    = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };

// ASCII only: every other byte, UTF-8 bytes included, comes back unchanged, so case is ignored
// only for a to z.
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when the text at pos begins with the marker, ignoring letter case.
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view marker)
{
    // The caller keeps pos at or below text.size(), because the subtraction is unsigned.
    if (text.size() - pos < marker.size())
        return false;
    for (std::size_t i = 0; i < marker.size(); ++i) {
        if (Upper(text[pos + i]) != Upper(marker[i]))
            return false;
    }
    return true;
}

// The length of the am/pm marker at pos (am/pm, a/p or ampm), 0 when there is none.
std::size_t MarkerLength(std::string_view format, std::size_t pos)
{
    // The returned length lets the caller skip the whole marker in one step.
    if (StartsWithNoCase(format, pos, "am/pm"))
        return 5;
    if (StartsWithNoCase(format, pos, "a/p"))
        return 3;
    if (StartsWithNoCase(format, pos, "ampm"))
        return 4;
    return 0;
}

// True when an am/pm marker appears outside quoted text.
bool HasMarker(std::string_view format)
{
    // Holds the opening quote while inside quoted text, so a quoted 'am' does not switch the hours
    // to a 12-hour clock.
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == 'a' || c == 'A') && MarkerLength(format, i) > 0) {
            return true;
        }
    }
    return false;
}

// Pads with leading zeros and never cuts digits: value 7 with 3 digits gives "007".
void AppendNumber(std::string& out, int value, int digits)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits)
        out.append(static_cast<std::size_t>(digits) - text.size(), '0');
    out += text;
}

// Reads one or two digits at pos into value.
bool ReadNumber(std::string_view text, std::size_t& pos, int& value)
{
    std::size_t digits = 0;
    value = 0;
    // Stops after two digits, so "123:00" reads 12 and then fails at the '3' where a colon must
    // follow.
    while (pos < text.size() && digits < 2 && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks and control characters, as left around a text by a line read from a file.
bool IsTrimmed(char c)
{
    // Compared unsigned, so NUL, tab, CR and LF are trimmed while bytes of 128 and above, as in
    // UTF-8, are kept.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string FormatDateTime(const std::string& format, DateTime value)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    // DayOfWeek gives 1..7; this makes it a 0..6 index into the day names.
    const int weekDay = DayOfWeek(value) - 1;
    // Decided once for the whole format, so a marker anywhere, even after the hours, puts "h" on
    // the 12-hour clock.
    const bool twelveHour = HasMarker(format);

    std::string out;
    // The quote and non-letter branches leave this alone, so in "hh:mm" the m still follows h and
    // gives minutes.
    char lastToken = 0; // the previous letter, upper case, with minutes as 'N'
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // A quote with no closing quote copies the rest of the format: "'at" gives "at".
            const std::size_t end = format.find(c, i + 1);
            const std::size_t stop = end == std::string::npos ? format.size() : end;
            out.append(format, i + 1, stop - i - 1);
            i = stop == format.size() ? stop : stop + 1;
            continue;
        }
        if (!IsLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        char token = Upper(c);
        if (token == 'A') {
            lastToken = 'A';
            // At 15:00, "AM/PM" has length 5 and pm is true, so the 2 characters at i + 3 give
            // "PM". At 09:00, "a/p" writes format[i], which is "a". An 'a' that starts no marker
            // is copied as it stands, and it still resets lastToken.
            const std::size_t length = MarkerLength(format, i);
            const bool pm = hour >= 12;
            if (length == 5)
                out.append(format, pm ? i + 3 : i, 2);
            else if (length == 3)
                out += format[pm ? i + 2 : i];
            else if (length == 4)
                out += pm ? "PM" : "AM";
            else
                out += c;
            i += length > 0 ? length : 1;
            continue;
        }
        std::size_t count = 1;
        // The run ignores case, so "Dd" counts as 2 and gives a two-digit day.
        while (i + count < format.size() && Upper(format[i + count]) == token)
            ++count;
        // Only the token directly before counts: "hh mm" gives minutes, but "hh dd mm" gives the
        // month.
        if (token == 'M' && lastToken == 'H')
            token = 'N';
        lastToken = token;
        switch (token) {
        case 'D':
            // Three letters give the short day name and four or more give the long one; the range
            // check keeps the array index in bounds.
            if (count <= 2)
                AppendNumber(out, day, static_cast<int>(count));
            else if (weekDay >= 0 && weekDay < 7)
                out += count == 3 ? ShortDayNames[weekDay] : LongDayNames[weekDay];
            break;
        case 'M':
            if (count <= 2)
                AppendNumber(out, month, static_cast<int>(count));
            else if (month >= 1 && month <= 12)
                out += count == 3 ? ShortMonthNames[month - 1] : LongMonthNames[month - 1];
            break;
        case 'Y':
            // One or two y's give the year modulo 100 (2024 gives "24"); longer runs pad to four
            // digits (987 gives "0987").
            if (count <= 2)
                AppendNumber(out, year % 100, 2);
            else
                AppendNumber(out, year, 4);
            break;
        case 'H': {
            int h = hour;
            // 0 becomes 12, 13..23 become 1..11, and 12 stays 12.
            if (twelveHour)
                h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
            AppendNumber(out, h, count >= 2 ? 2 : 1);
            break;
        }
        case 'N':
            AppendNumber(out, minute, count >= 2 ? 2 : 1);
            break;
        case 'S':
            AppendNumber(out, second, count >= 2 ? 2 : 1);
            break;
        case 'Z':
            // Any run of two or more gives three digits, so "zz" acts as "zzz"; a single "z" gives
            // 5 ms as "5".
            AppendNumber(out, msec, count >= 2 ? 3 : 1);
            break;
        default:
            // Any other letter is copied as its whole run, so "xx" stays "xx".
            out.append(format, i, count);
            break;
        }
        i += count;
    }
    return out;
}

bool TryStrToTime(const std::string& text, DateTime& result)
{
    // A view, so trimming shrinks it without copying the text.
    std::string_view s = text;
    while (!s.empty() && IsTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsTrimmed(s.back()))
        s.remove_suffix(1);

    std::size_t pos = 0;
    int hour = 0, minute = 0, second = 0;
    // A colon must follow the hours, so "9" and "930" fail.
    if (!ReadNumber(s, pos, hour) || pos >= s.size() || s[pos] != ':')
        return false;
    ++pos;
    if (!ReadNumber(s, pos, minute))
        return false;
    // Seconds are optional: "9:30" gives a second of 0.
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadNumber(s, pos, second))
            return false;
    }
    // Only spaces and tabs may stand before the marker; control characters at the end were already
    // trimmed.
    while (pos < s.size() && IsBlank(s[pos]))
        ++pos;
    if (pos < s.size()) {
        const bool am = StartsWithNoCase(s, pos, "am");
        const bool pm = StartsWithNoCase(s, pos, "pm");
        // The marker must be the final two characters, and an hour outside 1..12 fails: "9:30
        // amx", "0:30 am" and "13:00 pm" are all rejected.
        if ((!am && !pm) || pos + 2 != s.size() || hour < 1 || hour > 12)
            return false;
        // 12am becomes 0, 1pm becomes 13, and 12pm stays 12.
        if (am && hour == 12)
            hour = 0;
        else if (pm && hour < 12)
            hour += 12;
    }
    // This call checks minutes and seconds 0..59 and hours 0..23, so "9:75" fails here.
    return TryEncodeTime(hour, minute, second, 0, result);
}

} // namespace tallivoranda::base
