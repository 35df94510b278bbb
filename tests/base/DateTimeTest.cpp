/*
 * Checks the day-count scale behind DateTime: day 0 is 30 December 1899, the fraction is the time
 * of day, and encoding and decoding round-trip on month ends from year 1 to 9999.
 */
#include "base/DateTime.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

TEST(DateTime, OriginAndDayNumbers)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    // DateTimeToTimeStamp counts days from another origin, in which 1 January 1980 is day 722815.
    EXPECT_EQ(DateTimeToTimeStamp(EncodeDate(1980, 1, 1)).Date, 722815);
    EXPECT_EQ(DayOfWeek(0), 7); // a Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2004, 3, 6)), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(2004, 3, 7)), 1);
}

TEST(DateTime, RoundTripsAcrossTheYears)
{
    for (int y : { 1, 4, 1600, 1899, 1900, 1905, 2000, 2079, 9999 }) {
        for (int m : { 1, 2, 12 }) {
            // Using each month's last day makes February test the leap rule: 1600 and 2000 are
            // leap years, 1900 is not.
            const int d = DaysInMonth(y, m);
            int yy, mm, dd;
            DecodeDate(EncodeDate(y, m, d), yy, mm, dd);
            EXPECT_EQ(yy, y);
            EXPECT_EQ(mm, m);
            EXPECT_EQ(dd, d);
        }
    }
    // 2001 is not a leap year, so asking for its 29 February throws.
    EXPECT_THROW(EncodeDate(2001, 2, 29), ConversionError);
}

TEST(DateTime, TimeIsMillisecondsOfTheDay)
{
    EXPECT_EQ(EncodeTime(17, 0, 0, 0), 61200000 / 86400000.0);
    int h, m, s, ms;
    DecodeTime(EncodeDate(2004, 3, 6) + EncodeTime(9, 5, 30, 250), h, m, s, ms);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(m, 5);
    EXPECT_EQ(s, 30);
    EXPECT_EQ(ms, 250);
    // Before the origin the time of day keeps its sign out of it.
    DecodeTime(EncodeDate(1899, 12, 29) - EncodeTime(6, 0, 0, 0), h, m, s, ms);
    // The value is -1 - 0.25 = -1.25; its fraction .25 still reads as 06:00.
    EXPECT_EQ(h, 6);
}
