/*
 * Checks the date formatter and the time parser against fixed expectations. Table-driven tests run
 * FormatDateTime over one sample moment or over several times of day, and run TryStrToTime over
 * strings it must accept or refuse. A last test feeds formatted times back through the parser to
 * see that each hour survives the trip. Every check streams its input, so a failure names the case
 * that broke.
 */
#include "base/DateFormat.h"
#include "base/DateTime.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

namespace {

// One row of the token table: a format string and the exact text it must give for Sample().
struct FormatCase {
    const char* Format;
    const char* Expected;
};

// Saturday 6 March 2004, 17:05:09.042. A function, not a global: EncodeDate must not run
// during static initialisation.
DateTime Sample()
{
    // The day number and the time of day are added, so the time sits in the fraction after the
    // whole days.
    return EncodeDate(2004, 3, 6) + EncodeTime(17, 5, 9, 42);
}

} // namespace

TEST(DateFormat, TokensOnOneValue)
{
    // The expectations show that tokens ignore case ("DD MMM YYYY" gives the same as "dd mmm
    // yyyy"), that "y" prints two digits and "yyy" four, that a lone "z" prints the milliseconds
    // unpadded (42), and that an unclosed quote copies the rest of the format as text.
    const FormatCase cases[] = {
        { "dd mmm yyyy", "06 Mar 2004" },
        { "d/m/yy", "6/3/04" },
        { "dd/mm/yy", "06/03/04" },
        { "dd-mmm-yyyy", "06-Mar-2004" },
        { "mm/dd/yy", "03/06/04" },
        { "m/d/yy", "3/6/04" },
        { "mmm-dd-yyyy", "Mar-06-2004" },
        { "yy/mm/dd", "04/03/06" },
        { "yy/m/d", "04/3/6" },
        { "yyyy-mmm-dd", "2004-Mar-06" },
        { "ddd dddd", "Sat Saturday" },
        { "mmmm", "March" },
        { "DD MMM YYYY", "06 Mar 2004" },
        { "y yyy", "04 2004" },
        { "yyyymmdd", "20040306" },
        // m after an hour token is minutes, also across separators and quoted text.
        { "HH:MM", "17:05" },
        { "hhmm", "1705" },
        { "h:m:s", "17:5:9" },
        { "hh 'at' mm", "17 at 05" },
        { "hh dd mm", "17 06 03" },
        { "hh:nn:ss.zzz", "17:05:09.042" },
        { "h:nn z", "17:05 42" },
        // Quoted text and other characters are copied as they stand.
        { "'dd' \"mm\" dd", "dd mm 06" },
        { "dd 'open", "06 open" },
        { "[dd] #q", "[06] #q" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.Format, Sample()), c.Expected) << c.Format;
}

TEST(DateFormat, TwelveHourClockWithMarkers)
{
    // These values carry no date part, so each is just a fraction of day 0.
    const DateTime five = EncodeTime(17, 0, 0, 0);
    const DateTime morning = EncodeTime(9, 30, 0, 0);
    const DateTime midnight = EncodeTime(0, 15, 0, 0);
    const DateTime noon = EncodeTime(12, 0, 0, 0);
    struct Case {
        const char* Format;
        DateTime Time;
        const char* Expected;
    };
    // A marker switches to the twelve-hour clock: 17:00 prints as 05 with pm, 00:15 as 12 with am
    // and 12:00 as 12 with pm. Each marker letter keeps its own case ("Am/pM" gives "pM"), while
    // "ampm" gives "PM". A lone "a" is not a marker, so the hour stays 17.
    const Case cases[] = {
        { "HH:MM", five, "17:00" },
        { "HH:MMam/pm", five, "05:00pm" },
        { "HH:MMAM/PM", five, "05:00PM" },
        { "HH:MMam/pm", morning, "09:30am" },
        { "h:nn a/p", five, "5:00 p" },
        { "h:nn A/P", morning, "9:30 A" },
        { "h:nn ampm", five, "5:00 PM" },
        { "hh:nn am/pm", midnight, "12:15 am" },
        { "hh:nn am/pm", noon, "12:00 pm" },
        { "hh:nn Am/pM", five, "05:00 pM" },
        // A marker in quotes is text and does not switch the clock.
        { "hh:nn 'am/pm'", five, "17:00 am/pm" },
        { "hh:nn a", five, "17:00 a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.Format, c.Time), c.Expected) << c.Format;
}

TEST(DateFormat, DatesAcrossTheRange)
{
    // 2000 is a leap year, so 29 February exists.
    EXPECT_EQ(FormatDateTime("yyyy-mmm-dd", EncodeDate(2000, 2, 29)), "2000-Feb-29");
    // yyyy pads a one-digit year to four digits, here 0004.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", EncodeDate(4, 1, 5)), "05/01/0004");
    EXPECT_EQ(
        FormatDateTime("dddd d mmmm yyyy", EncodeDate(1899, 12, 30)), "Saturday 30 December 1899");
    // A plain 0 is midnight of the origin day, so "hhmm" gives "0000".
    EXPECT_EQ(FormatDateTime("yyyymmdd", EncodeDate(2004, 3, 6)) + FormatDateTime("hhmm", 0),
        "200403060000");
}

TEST(DateFormat, TimeParserAccepts)
{
    struct Case {
        const char* Text;
        int Hour, Minute, Second;
    };
    // Accepted: 12am reads as hour 0 and 12pm as hour 12; a marker may be in any case and may
    // follow one space; blanks around the text and a trailing carriage return are skipped; a
    // one-digit minute such as "07:5" is read.
    const Case cases[] = {
        { "17:00", 17, 0, 0 },
        { "5:00pm", 17, 0, 0 },
        { "5:00 PM", 17, 0, 0 },
        { "5:00Pm", 17, 0, 0 },
        { "17:00:00", 17, 0, 0 },
        { "17:30:45", 17, 30, 45 },
        { "9:05am", 9, 5, 0 },
        { "12:00am", 0, 0, 0 },
        { "12:30pm", 12, 30, 0 },
        { "0:00", 0, 0, 0 },
        { "23:59", 23, 59, 0 },
        { "  07:5  ", 7, 5, 0 },
        { "05:00pm\r", 17, 0, 0 },
        { "11:15:30 am", 11, 15, 30 },
    };
    for (const auto& c : cases) {
        // Starting at -1, which no time of day equals, so a success that never writes the result
        // fails the check below.
        DateTime result = -1;
        ASSERT_TRUE(TryStrToTime(c.Text, result)) << c.Text;
        EXPECT_EQ(result, EncodeTime(c.Hour, c.Minute, c.Second, 0)) << c.Text;
    }
}

TEST(DateFormat, TimeParserRefuses)
{
    // Refused: hours 24 and above, a minute or second of 60, a missing part, a marker after an
    // hour above 12 or on hour 0, a lone "p", three-digit fields, a trailing colon, a space before
    // the colon and a comma inside a number.
    const char* cases[] = { "", "   ", "abc", "25:00", "24:00", "17:60", "17:00:60", "5pm:00",
        "5pm", "17", "17:", ":30", "17:00pm", "0:30am", "13:00 am", "5:00 xm", "5:00 pmx", "5 :00",
        "17:000", "123:00", "17:00:", "5:00p", "1,7:00" };
    for (const char* text : cases) {
        DateTime result = 0;
        EXPECT_FALSE(TryStrToTime(text, result)) << text;
    }
}

TEST(DateFormat, FormattedTimesReadBack)
{
    // The same time comes back for every format, marker or not, at both ends of the day and on
    // either side of noon.
    for (const char* format : { "HH:MM", "HH:MMam/pm", "HH:MMAM/PM" }) {
        for (int hour : { 0, 1, 11, 12, 13, 23 }) {
            const DateTime time = EncodeTime(hour, 7, 0, 0);
            DateTime result = -1;
            ASSERT_TRUE(TryStrToTime(FormatDateTime(format, time), result)) << format << hour;
            EXPECT_EQ(result, time) << format << hour;
        }
    }
}
