/*
 * Checks the text helpers: padding and trimming, strict and lenient integer reading, field
 * splitting, date and time display through DisplayFormats, day numbers, FixYear's folding of years
 * into a hundred-year window, and the time-format error sent through a Prompter. The fixture gives
 * each test a fresh DisplayFormats, which a test may change for its later checks.
 */
#include "base/TextUtils.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/Values.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tallivoranda::base;

namespace {

class TextUtils : public ::testing::Test {
protected:
    // Its defaults, as the expectations show, format times as "HH:MM" and short dates as
    // "dd/mm/yyyy".
    DisplayFormats Formats;
};

// Keeps the English of every error box and answers every OK/Cancel warning with OK.
class RecordingPrompt final : public Prompter {
public:
    bool WarningOkCancel(const Text&) override { return true; }
    void ErrorBox(const Text& shown) override
    {
        const std::string text = shown.English();
        Errors.push_back(text);
    }
    void WarningOk(const Text&, int) override { }
    std::vector<std::string> Errors;
};

} // namespace

TEST_F(TextUtils, Padding)
{
    EXPECT_EQ(PadLeft("7", 3), "  7");
    EXPECT_EQ(PadLeft("abcd", 3), "abcd");
    EXPECT_EQ(PadLeft("", 2), "  ");
    EXPECT_EQ(PadLeft("Zürich", 8), "  Zürich"); // characters, not bytes
    // TrimPadLeft trims first and then pads on the left to the width; a longer trimmed text is
    // left unpadded.
    EXPECT_EQ(TrimPadLeft("  ab ", 4), "  ab");
    EXPECT_EQ(TrimPadLeft("  abcdef ", 4), "abcdef");
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");

    EXPECT_EQ(IntToStrPadded(7, 3), "      7");
    EXPECT_EQ(IntToStrPadded(123, 2), "123");
    EXPECT_EQ(IntToStrPadded(12, 2), "  12");
    EXPECT_EQ(IntToStrPadded(1, 4), "        1");
    EXPECT_EQ(IntToStrPadded(1234, 4), "  1234");
    EXPECT_EQ(IntToStrPadded(-5, 2), "  -5");
}

TEST_F(TextUtils, TryStrToIntReadsWholeDecimalIntegers)
{
    struct Case {
        const char* Text;
        int64_t Value;
    };
    // Accepted: blanks around the number, one sign, leading zeros and the full int64 range, both
    // ends included.
    const Case good[] = { { "0", 0 }, { "42", 42 }, { " \t-17\r\n", -17 }, { "+8", 8 }, { "-0", 0 },
        { "007", 7 }, { "9223372036854775807", INT64_MAX }, { "-9223372036854775808", INT64_MIN } };
    for (const auto& c : good) {
        int64_t value = 0;
        EXPECT_TRUE(TryStrToInt(c.Text, value)) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
    // Digits of other scripts (here full-width and Arabic-Indic) are no decimal digits.
    for (const char* text : { "", "  ", "+", "-", "+-3", "--3", "- 3", "1 2", "12x", "0x10", "1.5",
             "1e3", "9223372036854775808", "-9223372036854775809", "\xEF\xBC\x91\xEF\xBC\x92",
             "\xD9\xA3" }) {
        // Preset to 99 to show that a failed read leaves the output alone.
        int64_t value = 99;
        EXPECT_FALSE(TryStrToInt(text, value)) << text;
        EXPECT_EQ(value, 99) << "untouched: " << text;
    }

    // The 32-bit reading checks its own range.
    int32_t value = 5;
    EXPECT_TRUE(TryStrToInt("2147483647", value));
    EXPECT_EQ(value, INT32_MAX);
    EXPECT_TRUE(TryStrToInt("-2147483648", value));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_FALSE(TryStrToInt("2147483648", value));
    EXPECT_FALSE(TryStrToInt("-2147483649", value));
    // The failed read leaves the INT32_MIN from the read before it.
    EXPECT_EQ(value, INT32_MIN);
}

TEST_F(TextUtils, IntegersTreatBlankAsZero)
{
    struct Case {
        const char* Text;
        int Value;
    };
    // Blank text reads as 0. The minimum is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in an int.
    const Case cases[] = { { "", 0 }, { "   ", 0 }, { "42", 42 }, { " -17 ", -17 }, { "+8", 8 },
        { "007", 7 }, { "2147483647", 2147483647 }, { "-2147483648", -2147483647 - 1 } };
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntOrZero(c.Text), c.Value) << c.Text;

    for (const char* text : { "abc", "12x", "1 2", "1.5", "+", "-", "+-3", "2147483648", "0x10" })
        EXPECT_THROW(StrToIntOrZero(text), ConversionError) << text;
    try {
        StrToIntOrZero("x1");
        FAIL();
    } catch (const ConversionError& e) {
        // The message quotes the rejected text.
        EXPECT_EQ(e.Message(), "'x1' is not a valid integer value");
    }
}

TEST_F(TextUtils, NextFieldSplitsOnTheSeparator)
{
    StringRecord record { "1,,3" };
    EXPECT_EQ(NextField(record), "1");
    EXPECT_EQ(record.Position, 3);
    // The empty field between the two commas is returned as "", and once the record is used up
    // every further call also gives "".
    EXPECT_EQ(NextField(record), "");
    EXPECT_EQ(NextField(record), "3");
    EXPECT_EQ(NextField(record), "");
    EXPECT_EQ(NextField(record), "");

    StringRecord trailing { "a," };
    EXPECT_EQ(NextField(trailing), "a");
    // A trailing separator yields one last empty field.
    EXPECT_EQ(NextField(trailing), "");

    StringRecord wide { "ab::c" };
    // A separator may be longer than one character.
    EXPECT_EQ(NextField(wide, "::"), "ab");
    EXPECT_EQ(NextField(wide, "::"), "c");
}

TEST_F(TextUtils, DayNamesAndTimes)
{
    // Day 0 stands for no date, so DayName gives empty text.
    EXPECT_EQ(DayName(0), "");
    EXPECT_EQ(DayName(EncodeDate(2004, 3, 7)), "Sun");
    EXPECT_EQ(DayName(EncodeDate(2004, 3, 6)), "Sat");

    const DateTime five = EncodeTime(17, 0, 0, 0);
    // 17 hours is 61200000 of the 86400000 milliseconds in a day.
    EXPECT_EQ(StrToTimeOrZero("5:00pm"), 61200000 / 86400000.0);
    // Blank, unreadable and out-of-range text all give 0, the same value as midnight.
    EXPECT_EQ(StrToTimeOrZero("  "), 0);
    EXPECT_EQ(StrToTimeOrZero("abc"), 0);
    EXPECT_EQ(StrToTimeOrZero("25:00"), 0);
    // A time of 0 displays as empty text, so midnight cannot be shown.
    EXPECT_EQ(TimeToText(0, Formats), "");
    EXPECT_EQ(TimeToText(five, Formats), "17:00");
    Formats.Time = "HH:MMam/pm";
    EXPECT_EQ(TimeToText(five, Formats), "05:00pm");
    // The twelve-hour text reads back to the same time.
    EXPECT_EQ(StrToTimeOrZero(TimeToText(five, Formats)), five);
}

TEST_F(TextUtils, DatesAndDayNumbers)
{
    EXPECT_EQ(DateToText(0, Formats), "");
    EXPECT_EQ(DateToText(EncodeDate(2004, 3, 6), Formats), "06/03/2004");
    Formats.ShortDate = "m/d/yy";
    EXPECT_EQ(DateToText(EncodeDate(2004, 3, 6), Formats), "3/6/04");

    EXPECT_EQ(DateToDayNumber(0), "");
    // Day numbers count from the TimeStamp origin and drop the time of day. 29 December 1899 is
    // 693593; the origin day 0 is 693594, which maps back to 0.
    EXPECT_EQ(DateToDayNumber(EncodeDate(1980, 1, 1)), "722815");
    EXPECT_EQ(DateToDayNumber(EncodeDate(1980, 1, 1) + EncodeTime(23, 0, 0, 0)), "722815");
    EXPECT_EQ(DateToDayNumber(EncodeDate(1899, 12, 29)), "693593");
    EXPECT_EQ(DayNumberToDate("693594"), 0);
    // A blank day number reads as 0.
    EXPECT_EQ(DayNumberToDate(" "), 0);
    EXPECT_EQ(DayNumberToDate("722815"), EncodeDate(1980, 1, 1));
    // Day number 1 is 1 January of year 1.
    EXPECT_EQ(DayNumberToDate("1"), EncodeDate(1, 1, 1));
    EXPECT_THROW(DayNumberToDate("6 March"), ConversionError);
}

TEST_F(TextUtils, FixYearKeepsTheLastTwoDigits)
{
    struct Case {
        int Year, Month, Day;
        int FixedYear;
    };
    // Years are folded into 1980..2079 by their last two digits: 1975 becomes 2075 and 2085
    // becomes 1985. 29 February survives because each moved year here is a leap year, and 9999
    // becomes 1999.
    const Case cases[] = { { 1975, 6, 15, 2075 }, { 2085, 6, 15, 1985 }, { 1900, 1, 1, 2000 },
        { 4, 2, 29, 2004 }, { 1979, 12, 31, 2079 }, { 2080, 1, 1, 1980 }, { 1600, 2, 29, 2000 },
        { 2104, 2, 29, 2004 }, { 9999, 12, 31, 2099 - 100 } };
    for (const auto& c : cases) {
        EXPECT_EQ(
            FixYear(EncodeDate(c.Year, c.Month, c.Day)), EncodeDate(c.FixedYear, c.Month, c.Day))
            << c.Year;
    }
    // Inside the range the value, time of day included, is unchanged; a moved date loses it.
    for (int year : { 1980, 2000, 2079 }) {
        const DateTime value = EncodeDate(year, 2, 28) + EncodeTime(17, 0, 0, 0);
        EXPECT_EQ(FixYear(value), value) << year;
    }
    // The moved date loses its half day: noon on 15 June 1975 becomes midnight on 15 June 2075.
    EXPECT_EQ(FixYear(EncodeDate(1975, 6, 15) + 0.5), EncodeDate(2075, 6, 15));
    // Before 1 January of year 1 there is no calendar date to move.
    EXPECT_EQ(FixYear(-DateDelta), -DateDelta);
}

TEST_F(TextUtils, FixYearWithAnotherRange)
{
    // The second argument sets where the window starts: with 1900 it is 1900..1999, so 2010
    // becomes 1910.
    EXPECT_EQ(FixYear(EncodeDate(2010, 5, 1), 1900), EncodeDate(1910, 5, 1));
    // 1900 is not a leap year, so 29 February lands on the 28th.
    EXPECT_EQ(FixYear(EncodeDate(2000, 2, 29), 1900), EncodeDate(1900, 2, 28));
}

TEST_F(TextUtils, TimeFormatErrorBox)
{
    RecordingPrompt prompt;
    // Exactly one error box is expected, and its English text is checked.
    ShowTimeFormatError(prompt);
    ASSERT_EQ(prompt.Errors.size(), 1u);
    EXPECT_EQ(prompt.Errors[0], "Enter times as hh:mm e.g. 17:00 or 5:00pm");
}
