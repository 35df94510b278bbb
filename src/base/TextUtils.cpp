/*
 * Text trimming, padding and integer parsing helpers, plus conversions between dates or times and
 * their display and schedule-file texts. Zero stands for no date or time: the converters return
 * empty text for it and give it back for blank input. NextField keeps its place in the
 * StringRecord it is given, so successive calls walk one line field by field.
 */
#include "base/TextUtils.h"

#include "base/DateFormat.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/Utf8.h"
#include "base/Values.h"

#include <charconv>

namespace tallivoranda::base {

namespace {

bool IsTrimmed(char c)
{
    // Compared as unsigned so that UTF-8 bytes of 0x80 and above, which are negative in a signed
    // char, are not trimmed.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string Trim(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string PadLeft(const std::string& text, int width)
{
    const std::size_t length = Utf8Length(text);
    // Widths count code points, so "é" (two bytes) pads to width 3 with two spaces.
    if (width <= 0 || length >= static_cast<std::size_t>(width))
        return text;
    return std::string(static_cast<std::size_t>(width) - length, ' ') + text;
}

std::string TrimPadLeft(const std::string& text, int width)
{
    return PadLeft(Trim(text), width);
}

std::string IntToStrPadded(int number, int width)
{
    const std::string digits = std::to_string(number);
    const int length = static_cast<int>(digits.size());
    if (width < length)
        return digits;
    // Width 3 for 7 gives (3 - 1 + 1) * 2 = 6 spaces.
    return std::string(static_cast<std::size_t>(width - length + 1) * 2, ' ') + digits;
}

bool TryStrToInt(const std::string& text, int64_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && IsTrimmed(*first))
        ++first;
    while (last > first && IsTrimmed(last[-1]))
        --last;
    bool negative = false;
    if (first < last && (*first == '+' || *first == '-'))
        negative = *first++ == '-';
    // Unsigned from_chars takes digits only: no second sign, no blank after the sign.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (first == last || error != std::errc() || end != last)
        return false;
    // A minus sign allows one more, so -9223372036854775808 reads; negating in unsigned arithmetic
    // keeps that value from overflowing int64_t.
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (magnitude > limit)
        return false;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool TryStrToInt(const std::string& text, int32_t& value)
{
    int64_t wide = 0;
    if (!TryStrToInt(text, wide) || wide < INT32_MIN || wide > INT32_MAX)
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

int StrToIntOrZero(const std::string& text)
{
    // The blank test trims, but TryStrToInt gets the text as given, so the error quotes it
    // unchanged.
    if (Trim(text).empty())
        return 0;
    int value = 0;
    if (!TryStrToInt(text, value))
        throw ConversionError(
            translate("TextUtils", "'%1' is not a valid integer value").Arg(text));
    return value;
}

std::string NextField(StringRecord& record, const std::string& separator)
{
    const std::size_t start
        = record.Position < 1 ? 0 : static_cast<std::size_t>(record.Position - 1);
    if (start >= record.Text.size()) {
        // Size + 2 keeps later calls past the end: their start, size + 1, fails this test again.
        record.Position = static_cast<int>(record.Text.size()) + 2;
        return std::string();
    }
    std::size_t end = separator.empty() ? std::string::npos : record.Text.find(separator, start);
    if (end == std::string::npos) {
        end = record.Text.size();
        record.Position = static_cast<int>(end) + 2;
    } else {
        // For "1,,3", positions 1, 3, 4 and 6 yield "1", "", "3", then "" from the check above.
        record.Position = static_cast<int>(end + separator.size()) + 1;
    }
    return record.Text.substr(start, end - start);
}

std::string DayName(DateTime date)
{
    if (date == 0)
        return std::string();
    return DayNames[static_cast<std::size_t>(DayOfWeek(date))];
}

std::string TimeToText(DateTime time, const DisplayFormats& formats)
{
    if (time == 0)
        return std::string();
    return FormatDateTime(formats.Time, time);
}

DateTime StrToTimeOrZero(const std::string& text)
{
    DateTime result = 0;
    // Returns 0 on failure rather than whatever TryStrToTime left in result.
    if (Trim(text).empty() || !TryStrToTime(text, result))
        return 0;
    return result;
}

std::string DateToText(DateTime date, const DisplayFormats& formats)
{
    if (date == 0)
        return std::string();
    return FormatDateTime(formats.ShortDate, date);
}

std::string DateToDayNumber(DateTime date)
{
    if (date == 0)
        return std::string();
    return std::to_string(DateTimeToTimeStamp(date).Date);
}

DateTime DayNumberToDate(const std::string& text)
{
    if (Trim(text).empty())
        return 0;
    // Widened before subtracting DateDelta so that the difference is taken in 64 bits.
    return static_cast<DateTime>(static_cast<int64_t>(StrToIntOrZero(text)) - DateDelta);
}

DateTime FixYear(DateTime date, int firstYear)
{
    int year, month, day;
    DecodeDate(date, year, month, day);
    // With firstYear 1980 the kept range is 1980..2079; a month of 0 from DecodeDate leaves the
    // date as it is.
    if (month == 0 || (year >= firstYear && year <= firstYear + 99))
        return date;
    // 1975 gives 75 + 1900 = 1975, below 1980, so 2075; 2085 gives 1985. EncodeDate takes no time
    // of day.
    int fixed = year % 100 + firstYear / 100 * 100;
    if (fixed < firstYear)
        fixed += 100;
    // 29 February always lands on a leap year with the usual range; with another first year it
    // may not, and then the last day of February is taken.
    if (day > DaysInMonth(fixed, month))
        day = DaysInMonth(fixed, month);
    return EncodeDate(fixed, month, day);
}

void ShowTimeFormatError(Prompter& prompt)
{
    prompt.ErrorBox(translate("TextUtils", "Enter times as hh:mm e.g. 17:00 or 5:00pm"));
}

} // namespace tallivoranda::base
