/*
 * Checks the library's fixed values and default display formats against their literal values, and
 * that the date bounds equal what EncodeDate gives for the first and last years.
 */
#include "base/Values.h"
#include "base/DateTime.h"

#include <gtest/gtest.h>

using namespace tallivoranda::base;

TEST(Values, ConstantsAndDefaultFormats)
{
    const DisplayFormats formats;
    EXPECT_EQ(formats.Date, "dd mmm yyyy");
    EXPECT_EQ(formats.Time, "HH:MM");
    EXPECT_EQ(formats.ShortDate, "dd/mm/yyyy");
    // Day names are checked at indices 1 and 7, Sunday first.
    EXPECT_EQ(DayNames[1], "Sun");
    EXPECT_EQ(DayNames[7], "Sat");
    EXPECT_EQ(StatusNames[0], "Auto");
    EXPECT_EQ(StatusNames[3], "Deleted");
    EXPECT_EQ(FieldSeparator, ",");
    EXPECT_EQ(FirstYear, 1980);
    EXPECT_EQ(LastYear, 2079);
    // Literals in the header, as EncodeDate is not constexpr.
    EXPECT_EQ(MinDate, EncodeDate(1980, 1, 1));
    EXPECT_EQ(MaxDate, EncodeDate(2079, 12, 31));
}
