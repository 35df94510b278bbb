/*
 * Tests for ScheduleFilter. Rows are appended straight to Data.Schedule, and a FilterControls set
 * as the filter dialog would set it is applied with ApplyFilterControls. The visible rows are then
 * read back by away team. The tests cover how date bounds treat rows without a date, exact
 * matching of team, location and time, and when the table counts as filtered at all. They also
 * cover saving a filter, filtering on one team, and restoring the saved filter.
 */
#include "presenters/FilterPresenter.h"
#include "support/DocumentFixture.h"

#include <string>
#include <vector>

using namespace tallivoranda::presenters;

using Strings = std::vector<std::string>;

namespace {

// Dates in 2004, a leap year, so February(29) is valid.
DateTime March(int day)
{
    return EncodeDate(2004, 3, day);
}

DateTime February(int day)
{
    return EncodeDate(2004, 2, day);
}

} // namespace

// Schedule rows written straight into the schedule; each row's away team names it, so the
// filtered view reads as a list of names.
class ScheduleFiltering : public DocumentFixture {
protected:
    // A date of 0 makes a row with a blank date.
    void Row(const std::string& name, DateTime date, const std::string& home = "H",
        const std::string& location = "Park", const std::string& time = "17:00")
    {
        ScheduleRow row;
        row.Date = date;
        row.Time = time;
        row.Location = location;
        row.HomeTeam = home;
        row.AwayTeam = name;
        Data.Schedule.Append(row);
    }
    Strings Shown() { return ScheduleTexts(ScheduleField::AwayTeam); }

    // A zero bound leaves its box unticked.
    static FilterControls Dates(DateTime from, DateTime to)
    {
        FilterControls controls;
        controls.FromDateChecked = from != 0;
        controls.FromDate = from;
        controls.ToDateChecked = to != 0;
        controls.ToDate = to;
        return controls;
    }

    ScheduleFilter Filter { Data };
};

// In the first case, blank 1 follows 20 Feb, which fails the from-date, so it is hidden; blank 2
// follows 3 Mar, which passes, so it shows.
TEST_F(ScheduleFiltering, BlankDatesFollowTheLastDatedGameTested)
{
    struct Case {
        const char* what;
        DateTime from, to;
        bool hideBlank;
        DateTime lastRow;
        Strings shown;
    };
    // Round order: 20 Feb, no date, 3 Mar, no date, then the last row.
    const Case cases[] = {
        { "from-date only: an earlier game does not switch blank dates off", March(1), 0, false,
            February(25), { "3 Mar", "blank 2" } },
        { "a game after the to-date switches blank dates off", March(1), March(10), false,
            March(15), { "3 Mar", "blank 2" } },
        { "to-date only: blank dates never show", 0, March(10), false, March(5),
            { "20 Feb", "3 Mar", "last" } },
        { "no bounds, blank dates hidden", 0, 0, true, March(5), { "20 Feb", "3 Mar", "last" } },
        { "no bounds: every blank date shows", 0, 0, false, March(5),
            { "20 Feb", "blank 1", "3 Mar", "blank 2", "last" } },
    };
    for (const Case& c : cases) {
        // Each case rebuilds the same five rows, changing only the last row's date.
        Data.Schedule.Clear();
        Row("20 Feb", February(20));
        Row("blank 1", 0);
        Row("3 Mar", March(3));
        Row("blank 2", 0);
        Row("last", c.lastRow);
        FilterControls controls = Dates(c.from, c.to);
        controls.HideBlankDatesChecked = c.hideBlank;
        ApplyFilterControls(Filter, controls);
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(ScheduleFiltering, DateBoundsAreWholeDaysAndInclusive)
{
    Row("29 Feb", February(29));
    Row("1 Mar", March(1));
    Row("10 Mar", March(10));
    Row("11 Mar", March(11));
    // The pickers carry a time of day; the bounds are their dates.
    ApplyFilterControls(Filter, Dates(March(1) + 0.75, March(10) + 0.75));
    EXPECT_EQ(Shown(), (Strings { "1 Mar", "10 Mar" }));
    EXPECT_EQ(Filter.CurrentFilter.FromDate, March(1));
}

TEST_F(ScheduleFiltering, TeamLocationAndTimeMatchExactly)
{
    Row("Red", March(1), "Blue", "North Park", "17:00");
    Row("Gold", March(1), "Red", "South Park", "18:30");
    Row("Green", March(1), "Gold", "north park", "17:00");
    Row("Blue", March(1), "Green", "North Park", "");

    FilterControls controls;
    controls.TeamChecked = true;
    controls.TeamText = "Red";
    ApplyFilterControls(Filter, controls);
    // Red is the away team of the first row and the home team of the second.
    EXPECT_EQ(Shown(), (Strings { "Red", "Gold" })) << "home or away";

    controls = {};
    controls.LocationChecked = true;
    controls.LocationText = "North Park";
    ApplyFilterControls(Filter, controls);
    // The "north park" row fails the match because its case differs.
    EXPECT_EQ(Shown(), (Strings { "Red", "Blue" })) << "case counts";

    controls.TimeChecked = true;
    controls.TimeText = "5:00pm";
    ApplyFilterControls(Filter, controls);
    // "5:00pm" and "17:00" are the same time.
    EXPECT_EQ(Shown(), (Strings { "Red" })) << "times compare as times";

    // A text that is no time reads as midnight, like a game without a time.
    controls.TimeText = "soon";
    ApplyFilterControls(Filter, controls);
    // The Blue row has an empty time, so it matches as midnight.
    EXPECT_EQ(Shown(), (Strings { "Blue" }));
}

TEST_F(ScheduleFiltering, TheTableIsFilteredOnlyWhileABoxIsTicked)
{
    Row("Red", March(1));
    Row("Gold", 0);
    int tests = 0;
    auto counting = Data.ScheduleFilterTest;
    // Wraps the row test to count how often it runs.
    Data.ScheduleFilterTest = [&](const ScheduleRow& row) {
        ++tests;
        return counting(row);
    };

    FilterControls controls;
    controls.TeamText = "Red"; // shown by the combo but not ticked
    ApplyFilterControls(Filter, controls);
    EXPECT_FALSE(Data.Schedule.Filtered());
    // An unticked box runs no test and does not copy its text into CurrentFilter.
    EXPECT_EQ(tests, 0);
    EXPECT_EQ(Filter.CurrentFilter.TeamText, "");

    // Ticked with nothing chosen: no criterion, yet filtered.
    controls = {};
    controls.TeamChecked = true;
    ApplyFilterControls(Filter, controls);
    EXPECT_TRUE(Data.Schedule.Filtered());
    // Each of the two rows is tested once.
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(Shown(), (Strings { "Red", "Gold" }));

    Filter.FilterOff();
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), 2);
}

TEST_F(ScheduleFiltering, RestoreBringsBackTheSameRowsAfterATeamSheet)
{
    Row("blank before", 0, "Red");
    Row("3 Mar", March(3), "Red");
    Row("Red", March(4), "Gold");
    Row("blank after", 0, "Gold");

    // From-date only: the first blank date is not shown, the last one is.
    FilterControls controls = Dates(March(1), 0);
    ApplyFilterControls(Filter, controls);
    const Strings before = Shown();
    ASSERT_EQ(before, (Strings { "3 Mar", "Red", "blank after" }));
    const FilterSetting setting = Filter.CurrentFilter;

    Filter.Save();
    Filter.FilterOnTeam("Red");
    // Blank after has Gold at home, so the Red filter hides it; both other rows have Red as a
    // team.
    EXPECT_EQ(Shown(), (Strings { "3 Mar", "Red" }));
    EXPECT_EQ(Filter.CurrentFilter.FromDate, March(1)) << "the other criteria apply too";
    Filter.Restore();
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Filter.CurrentFilter.TeamText, setting.TeamText);

    // Unfiltered at Save: unfiltered after Restore.
    Filter.FilterOff();
    Filter.Save();
    Filter.FilterOnTeam("Gold");
    // Gold is the home team of both the Red row and the blank after row.
    EXPECT_EQ(Data.Schedule.Count(), 2);
    Filter.Restore();
    EXPECT_FALSE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), 4);
}

TEST_F(ScheduleFiltering, InitialiseClearsBothSettingsAndTheFilter)
{
    Row("Red", March(1));
    FilterControls controls;
    controls.HideBlankDatesChecked = true;
    ApplyFilterControls(Filter, controls);
    Filter.Save();
    Filter.Initialise();
    EXPECT_FALSE(Data.Schedule.Filtered());
    // After Initialise, both settings are unfiltered, show blank dates and have InRange set.
    for (const FilterSetting* f : { &Filter.CurrentFilter, &Filter.SavedFilter }) {
        EXPECT_FALSE(f->Filtered);
        EXPECT_FALSE(f->HideBlankDates);
        EXPECT_TRUE(f->InRange);
    }
}
