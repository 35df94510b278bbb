#pragma once

#include "base/DateTime.h"
#include "base/Values.h"

#include <cstdint>
#include <string>

namespace tallivoranda::base {

class Prompter;

// Small text and date helpers shared by the engine, the document, the schedule file and the
// reports. Widths count characters, not bytes.

// The text without the blanks and control characters (bytes up to 32) at either end.
std::string Trim(const std::string& text);

// Right-aligned: spaces in front up to the width; a longer text is returned unchanged.
std::string PadLeft(const std::string& text, int width);
// The trimmed text, padded on the left when it is shorter than the width.
std::string TrimPadLeft(const std::string& text, int width);

// The decimal text of the number. When it fits the width (length L <= width), two spaces are
// put in front of it width - L + 1 times, which lines the digits up in proportional fonts
// where a space is about half a digit wide: IntToStrPadded(7, 3) is six spaces and "7".
std::string IntToStrPadded(int number, int width);

// The program's one reading of integers from text. The whole text must be a decimal integer:
// blanks (the bytes Trim removes) may surround it, a sign '+' or '-' may lead, then one or more
// digits 0-9 and nothing else, and the number must fit the type. Returns false otherwise and
// leaves value as it was.
bool TryStrToInt(const std::string& text, int64_t& value);
bool TryStrToInt(const std::string& text, int32_t& value);

// 0 for blank text; otherwise the text as TryStrToInt reads it into 32 bits. Anything else
// raises ConversionError "'<text>' is not a valid integer value".
int StrToIntOrZero(const std::string& text);

// A line of the schedule file being split into fields. Position is 1-based (in bytes) and
// starts at 1.
struct StringRecord {
    std::string Text;
    int Position = 1;
};

// The text from the position up to the next separator or the end; the position moves past
// the separator. Past the end it returns empty text: "1,,3" gives "1", "", "3", then "".
std::string NextField(StringRecord& record, const std::string& separator = FieldSeparator);

// DayNames of the date's day of the week; empty for date 0.
std::string DayName(DateTime date);

// The time in the time format; empty for 0.
std::string TimeToText(DateTime time, const DisplayFormats& formats);
// 0 for blank text and for text that does not read as a time (TryStrToTime).
DateTime StrToTimeOrZero(const std::string& text);

// The date in the short date format; empty for 0.
std::string DateToText(DateTime date, const DisplayFormats& formats);

// The schedule file's form of a date: its whole days counted from 1 January of year 1 as day 1
// (30 December 1899 is 693594), as decimal text; empty for 0.
std::string DateToDayNumber(DateTime date);
// The inverse: 0 for blank text; raises ConversionError for text that is not an integer.
DateTime DayNumberToDate(const std::string& text);

// Moves the date into the hundred years from firstYear (FirstYear..LastYear unless given)
// keeping month, day and the last two digits of the year (1975 -> 2075, 2085 -> 1985); a moved
// date loses its time of day. A date inside the range, or one with no valid calendar date, is
// returned unchanged.
DateTime FixYear(DateTime date, int firstYear = FirstYear);

// The error box for a typed time that does not read as a time.
void ShowTimeFormatError(Prompter& prompt);

} // namespace tallivoranda::base
