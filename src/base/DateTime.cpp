/*
 * Converts between calendar dates, times of day and the DateTime day count, with TimeStamp as the
 * split form of whole days and milliseconds. Calendar arithmetic goes through two integer
 * conversions to and from days since 1970-01-01, shifted so that 1 January of year 1 is day 1;
 * DateDelta then moves that count onto the 1899 epoch. Decoding passes through
 * DateTimeToTimeStamp, which rounds to the millisecond, so DecodeDate, DecodeTime and DayOfWeek
 * read the same rounded value.
 */
#include "base/DateTime.h"

#include "base/Exceptions.h"

#include <cmath>

namespace tallivoranda::base {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its counted year; an era is a 400-year cycle of 146097 days.
    y -= m <= 2;
    // Rounds down for negative years, where division would otherwise truncate towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// This count is negative; subtracting it and adding 1 makes 1 January of year 1 day 1.
constexpr int64_t DayOneFromEpoch = DaysFromCivil(1, 1, 1);

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, DateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > DaysInMonth(year, month))
        return false;
    // 30 December 1899 gives dayNumber 693594, which equals DateDelta, so the result is 0; 31
    // December 1899 gives 1.
    const int64_t dayNumber = DaysFromCivil(year, month, day) - DayOneFromEpoch + 1;
    result = static_cast<double>(dayNumber - DateDelta);
    return true;
}

DateTime EncodeDate(int year, int month, int day)
{
    DateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw ConversionError("Invalid argument to date encode");
    return result;
}

void DecodeDate(DateTime date, int& year, int& month, int& day)
{
    const TimeStamp stamp = DateTimeToTimeStamp(date);
    // Values before year 1 decode as year, month and day all 0.
    if (stamp.Date <= 0) {
        year = month = day = 0;
        return;
    }
    CivilFromDays(static_cast<int64_t>(stamp.Date) - 1 + DayOneFromEpoch, year, month, day);
}

bool TryEncodeTime(int hour, int min, int sec, int msec, DateTime& result)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0
        || msec > 999)
        return false;
    // The 1000.0 makes the arithmetic double: 12:00:00 gives 43200000 ms, and dividing by a day
    // gives 0.5.
    result = ((hour * 60 + min) * 60 + sec) * 1000.0 + msec;
    result /= MSecsPerDay;
    return true;
}

DateTime EncodeTime(int hour, int min, int sec, int msec)
{
    DateTime result = 0;
    if (!TryEncodeTime(hour, min, sec, msec, result))
        throw ConversionError("Invalid argument to time encode");
    return result;
}

void DecodeTime(DateTime time, int& hour, int& min, int& sec, int& msec)
{
    // Rounding can carry into the next day, which leaves a time of 0; 0.75 gives 64800000 ms,
    // which is 18:00:00.000.
    int32_t ms = DateTimeToTimeStamp(time).Time;
    hour = ms / 3600000;
    ms %= 3600000;
    min = ms / 60000;
    ms %= 60000;
    sec = ms / 1000;
    msec = ms % 1000;
}

DateTime DateOf(DateTime value)
{
    return std::trunc(value);
}

DateTime TimeOf(DateTime value)
{
    // trunc(-1.25) is -1, so fabs leaves 0.25 as the time of day.
    return std::fabs(value - std::trunc(value));
}

int DayOfWeek(DateTime date)
{
    // Day numbers below 1 (dates before year 1) still give a day of the week.
    const int32_t day = DateTimeToTimeStamp(date).Date % 7;
    // The % operator keeps the sign, so negative day numbers get 7 added. Day 1 (1 January of year
    // 1, a Monday) gives 1 % 7 + 1 = 2, which is Monday.
    return (day < 0 ? day + 7 : day) + 1;
}

TimeStamp DateTimeToTimeStamp(DateTime value)
{
    // Rounded to the millisecond; the time part is taken without its sign so that dates before
    // 1899 keep a positive time of day.
    const int64_t total = std::llround(value * MSecsPerDay);
    TimeStamp stamp {};
    // For -1.25, total is -108000000: the time is 21600000 (06:00), and the date is 693594 + (-1)
    // = 693593, which is 29 December 1899.
    stamp.Time = static_cast<int32_t>((total < 0 ? -total : total) % MSecsPerDayInt);
    stamp.Date = static_cast<int32_t>(DateDelta + total / MSecsPerDayInt);
    return stamp;
}

DateTime TimeStampToDateTime(const TimeStamp& stamp)
{
    const double days = static_cast<double>(stamp.Date - DateDelta);
    const double fraction = stamp.Time / MSecsPerDay;
    // The inverse of the split: date 693593 with 21600000 ms gives -1 - 0.25 = -1.25.
    return days < 0 ? days - fraction : days + fraction;
}

} // namespace tallivoranda::base
