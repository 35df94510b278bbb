#include "reports/PrintPage.h"
#include "base/Exceptions.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/ScheduleFilter.h"
#include "reports/ReportFixture.h"

#include <climits>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::reports;

namespace {

// What a page received: texts with their place and font size, and lines.
struct Drawn {
    bool IsLine = false;
    int X = 0, Y = 0, X2 = 0, Y2 = 0;
    std::string Text;
    int Size = 0;
    bool Bold = false;
};
using DrawnPage = std::vector<Drawn>;

// A canvas with simple metrics: every character is as wide as the font's size in points and
// twice as high, so the layout's numbers can be worked out by hand.
class RecordingDocument : public PrintDocument, public PrintCanvas {
public:
    RecordingDocument(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }

    std::vector<DrawnPage> Pages { 1 };
    int FontChanges = 0;

    int PageWidth() override { return m_width; }
    int PageHeight() override { return m_height; }
    PrintCanvas& Canvas() override { return *this; }
    void NewPage() override { Pages.emplace_back(); }

    void SetFont(const FontChoice& font) override
    {
        m_font = font;
        ++FontChanges;
    }
    int TextWidth(const std::string& text) override
    {
        return static_cast<int>(text.size()) * m_font.Size;
    }
    int TextHeight(const std::string&) override { return 2 * m_font.Size; }
    void TextOut(int x, int y, const std::string& text) override
    {
        Pages.back().push_back({ false, x, y, 0, 0, text, m_font.Size, m_font.Bold });
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        Pages.back().push_back({ true, x1, y1, x2, y2, {}, 0, false });
    }

    // The texts of a page that stand on row y.
    std::vector<std::string> TextsAt(const DrawnPage& page, int y) const
    {
        std::vector<std::string> texts;
        for (const Drawn& drawn : page)
            if (!drawn.IsLine && drawn.Y == y)
                texts.push_back(drawn.Text);
        return texts;
    }
    bool Printed(const DrawnPage& page, const std::string& text) const
    {
        for (const Drawn& drawn : page)
            if (drawn.Text == text)
                return true;
        return false;
    }

private:
    int m_width;
    int m_height;
    FontChoice m_font;
};

// With the recording metrics at 10 points: Ht = 28, U = 10, H = Hs = 20, Ws = 10, so
// T = 60, L = 80, Bt = 172 and Bb = height - 80. A page 332 high holds four rows.
constexpr int Width = 2000; // wide enough for every column at full width
constexpr int FourRows = 332;
constexpr int FirstRowY = 60 + 4 * 20;

} // namespace

class PrintPage : public ReportFixture {
protected:
    PrintPage()
    {
        m_savedName = Data.ScheduleName;
        Data.ScheduleName = "Spring League";
        Page.Filter = &Filter;
    }
    ~PrintPage() override { Data.ScheduleName = m_savedName; }

    RecordingDocument Print(
        int height, int first = 1, int last = INT_MAX, const std::vector<std::string>& teams = {})
    {
        RecordingDocument document(Width, height);
        Printing.PrintSheets(document, Filter, teams, first, last, FontChoice {});
        return document;
    }

    PrintMetrics Utils;
    SchedulePages Page { Data, Utils };
    PagePrinter Printing { Utils, Page };
    ScheduleFilter Filter { Data };

private:
    std::string m_savedName;
};

TEST_F(PrintPage, MetricsLayoutAndZoom)
{
    RecordingDocument document(Width, FourRows);
    FontChoice font;
    font.Size = 11;
    font.Italic = true;
    Utils.Setup(document, font);
    EXPECT_EQ(Utils.TitleFont().Size, 15); // 1.4 x 11, truncated
    EXPECT_TRUE(Utils.TitleFont().Bold && Utils.TitleFont().Italic);
    EXPECT_FALSE(Utils.BodyFont().Bold);
    EXPECT_EQ(Utils.Ht, 30);
    EXPECT_EQ(Utils.U, 11);
    EXPECT_EQ(Utils.H, 22);
    EXPECT_EQ(Utils.Hs, 20);
    EXPECT_EQ(Utils.Ws, 10);

    Utils.Layout(Width, 600);
    EXPECT_EQ(Utils.T, 60);
    EXPECT_EQ(Utils.L, 80);
    EXPECT_EQ(Utils.Rt, Width - 11);
    EXPECT_EQ(Utils.Bt, 60 + 4 * 30);
    EXPECT_EQ(Utils.Bb, 600 - 80);
    EXPECT_EQ(Utils.N, (520 - 180) / 22);

    const int rows = Utils.N;
    Utils.Zoom(0.5);
    EXPECT_EQ(Utils.BaseSize, 5);
    EXPECT_EQ(Utils.H, 11);
    EXPECT_EQ(Utils.U, 5 + 1);
    EXPECT_EQ(Utils.Ws, 5 + 1);
    EXPECT_EQ(Utils.Rt, (Width - 11) / 2);
    EXPECT_EQ(Utils.Bb, 260);
    EXPECT_EQ(Utils.N, rows);
}

TEST_F(PrintPage, EveryRecordCountsAndADeletedGameLeavesNoLine)
{
    const int records = Data.Schedule.Count();
    ASSERT_EQ(records, 12);
    const RecordingDocument document = Print(FourRows);
    ASSERT_EQ(document.Pages.size(), 3u);
    EXPECT_EQ(Page.PageCount(), 3);

    // Page 1: the cancelled game, the deleted one (no line), then round 2's two games.
    const DrawnPage& first = document.Pages[0];
    const auto row1 = document.TextsAt(first, FirstRowY);
    ASSERT_FALSE(row1.empty());
    EXPECT_EQ(row1.front(), "1");
    EXPECT_EQ(row1.back(), "*Cancelled*");
    const auto row2 = document.TextsAt(first, FirstRowY + 20);
    ASSERT_FALSE(row2.empty());
    EXPECT_EQ(row2[0], "2");
    EXPECT_NE(row2.back(), "*Cancelled*");
    EXPECT_FALSE(document.TextsAt(first, FirstRowY + 40).empty());
    EXPECT_TRUE(document.TextsAt(first, FirstRowY + 60).empty());
    EXPECT_FALSE(document.Printed(first, "Gamma")) << "the deleted bye game printed a line";

    // Page 2 starts at the fifth record, round 3.
    EXPECT_EQ(document.TextsAt(document.Pages[1], FirstRowY).front(), "3");
    EXPECT_EQ(document.TextsAt(document.Pages[2], FirstRowY).front(), "5");
}

TEST_F(PrintPage, HeaderColumnsAndFooter)
{
    Data.ScheduleColumnOf(ScheduleField::Day).Visible = false;
    const RecordingDocument document = Print(FourRows, 1, 1);
    ASSERT_EQ(document.Pages.size(), 1u);
    const DrawnPage& page = document.Pages[0];

    // The name centred in the title font, nothing at the left while the table is unfiltered.
    const auto title = document.TextsAt(page, 60);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(page[0].Text, "Spring League");
    EXPECT_EQ(page[0].X, 80 + (Width - 10 - 80 - 13 * 14) / 2);
    EXPECT_EQ(page[0].Size, 14);

    // Rules under the title and at the foot; the bold column titles, Day left out.
    int rules = 0;
    for (const Drawn& drawn : page)
        if (drawn.IsLine) {
            ++rules;
            EXPECT_EQ(drawn.X, 80);
            EXPECT_EQ(drawn.X2, Width - 10);
        }
    EXPECT_EQ(rules, 2);
    EXPECT_TRUE(page.back().IsLine);
    EXPECT_EQ(page.back().Y, FourRows - 80);
    const auto titles = document.TextsAt(page, 60 + 3 * 20);
    EXPECT_EQ(titles,
        (std::vector<std::string> {
            "Round", "Game", "Date", "Time", "Location", "Home Team", "Away Team" }));

    // Columns are (display width + 1) units wide, their texts at the left.
    std::vector<int> xs;
    std::string home;
    for (const Drawn& drawn : page)
        if (!drawn.IsLine && drawn.Y == FirstRowY) {
            xs.push_back(drawn.X);
            if (xs.size() == 6)
                home = drawn.Text;
        }
    ASSERT_GE(xs.size(), 7u);
    EXPECT_EQ(xs[1] - xs[0], (Data.ScheduleColumnOf(ScheduleField::RoundNo).DisplayWidth + 1) * 10);
    EXPECT_EQ(home, "Beta");
}

TEST_F(PrintPage, ColumnsWiderThanThePageTakeASmallerFontToStayOnIt)
{
    // With the recording metrics U is the font size and Rt = width - U, so a row of `units`
    // column units fits at size s when L + units * s <= width - s; a cancelled game's row needs
    // room for its mark after the columns too. This page holds the columns alone at 7 points,
    // and the columns with the mark at 6.
    const int units = Page.ColumnUnits();
    const int mark = static_cast<int>(std::string("*Cancelled*").size());
    const int width = 80 + (units + 1) * 7 + 3;
    ASSERT_GT(80 + (units + 1 + mark) * 7, width);
    ASSERT_LE(80 + (units + 1 + mark) * 6, width);

    const auto firstRow = [&](const DrawnPage& page, int& size) {
        std::vector<int> xs;
        for (const Drawn& drawn : page)
            if (!drawn.IsLine && drawn.Y == Utils.T + 4 * Utils.H) {
                xs.push_back(drawn.X);
                size = drawn.Size;
            }
        return xs;
    };
    const int awayUnits = Data.ScheduleColumnOf(ScheduleField::AwayTeam).DisplayWidth + 1;

    // The whole schedule starts with the cancelled game: its mark stays on the paper.
    RecordingDocument document(width, 2000);
    Printing.PrintSheets(document, Filter, {}, 1, 1, FontChoice {});
    EXPECT_EQ(Utils.BaseSize, 6);
    EXPECT_EQ(Utils.Rt, width - 6);
    int size = 0;
    std::vector<int> xs = firstRow(document.Pages[0], size);
    ASSERT_EQ(xs.size(), 9u); // eight columns and "*Cancelled*"
    EXPECT_EQ(size, 6);
    EXPECT_EQ(xs[1] - xs[0], (Data.ScheduleColumnOf(ScheduleField::RoundNo).DisplayWidth + 1) * 6);
    EXPECT_EQ(xs[8], xs[7] + awayUnits * 6);
    EXPECT_LE(xs[8] + mark * 6, Utils.Rt);

    // The preview's zoom makes the column unit a pixel wider: the mark still ends on the page.
    Utils.Zoom(1.0);
    ASSERT_EQ(Utils.U, 7);
    RecordingDocument zoomed(width, 2000);
    Utils.Canvas = &zoomed;
    Page.PrintPage(1);
    xs = firstRow(zoomed.Pages[0], size);
    ASSERT_EQ(xs.size(), 9u);
    EXPECT_GT(xs[7] + awayUnits * 7 + mark * 6, Utils.Rt);
    EXPECT_EQ(xs[8], Utils.Rt - mark * 6);

    // Gamma's sheet has no cancelled game: the columns alone decide.
    RecordingDocument sheet(width, 2000);
    Printing.PrintSheets(sheet, Filter, { "Gamma" }, 1, 1, FontChoice {});
    EXPECT_EQ(Utils.BaseSize, 7);
    xs = firstRow(sheet.Pages[0], size);
    ASSERT_EQ(xs.size(), 8u);
    EXPECT_EQ(size, 7);
    EXPECT_LE(xs[7] + awayUnits * 7, Utils.Rt);

    // A page wide enough keeps the chosen font.
    RecordingDocument wide(Width, FourRows);
    Printing.PrintSheets(wide, Filter, {}, 1, 1, FontChoice {});
    EXPECT_EQ(Utils.BaseSize, 10);
}

TEST_F(PrintPage, AFilteredTableShowsTheTeamAtTheTopLeftOfEveryPage)
{
    FilterSetting controls;
    controls.TeamText = "Alpha";
    Filter.Apply(controls, true);
    const RecordingDocument document = Print(FourRows);
    ASSERT_EQ(document.Pages.size(), 2u); // Alpha plays in 6 of the 12 games
    for (const DrawnPage& page : document.Pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page[0].Text, "Alpha");
        EXPECT_EQ(page[0].X, 80);
        EXPECT_EQ(page[0].Y, 60);
    }
}

TEST_F(PrintPage, TeamSheetsArePagedFromOneEachAndTheFilterComesBack)
{
    FilterSetting controls;
    controls.LocationText = "Park";
    Filter.Apply(controls, true);
    const int parkGames = Data.Schedule.Count();

    // Alpha has two games at the Park, Beta and Gamma one each: page 1 of each sheet.
    const RecordingDocument sheets = Print(FourRows, 1, 1, { "Alpha", "Beta", "Gamma" });
    ASSERT_EQ(sheets.Pages.size(), 3u);
    EXPECT_EQ(sheets.Pages[0][0].Text, "Alpha");
    EXPECT_EQ(sheets.Pages[1][0].Text, "Beta");
    EXPECT_EQ(sheets.Pages[2][0].Text, "Gamma");
    EXPECT_TRUE(Data.Schedule.Filtered());
    EXPECT_EQ(Data.Schedule.Count(), parkGames);
    EXPECT_EQ(Filter.CurrentFilter.TeamText, "");
    EXPECT_EQ(Filter.CurrentFilter.LocationText, "Park");

    // Without the location filter, Alpha's 6 games take two pages and Gamma's 5 two as well:
    // page 2 of every sheet.
    Filter.FilterOff();
    const RecordingDocument second = Print(FourRows, 2, 2, { "Alpha", "Gamma" });
    ASSERT_EQ(second.Pages.size(), 2u);
    EXPECT_FALSE(Data.Schedule.Filtered());
}

TEST_F(PrintPage, RangesEmptySchedulesAndPagesTooSmall)
{
    // A range beyond the last page prints the last page alone.
    RecordingDocument beyond = Print(FourRows, 7, 9);
    ASSERT_EQ(beyond.Pages.size(), 1u);
    EXPECT_EQ(beyond.TextsAt(beyond.Pages[0], FirstRowY).front(), "5");
    EXPECT_EQ(Print(FourRows, 2, 3).Pages.size(), 2u);

    // A page holding one row is refused before anything is drawn.
    RecordingDocument tiny(Width, 172 + 80 + 39);
    EXPECT_THROW(Printing.PrintPages(tiny, 1, INT_MAX, FontChoice {}), Error);
    EXPECT_TRUE(tiny.Pages[0].empty());

    // An empty schedule prints nothing.
    Data.Games.Clear();
    GamesToTable(Data);
    ASSERT_EQ(Data.Schedule.Count(), 0);
    const RecordingDocument empty = Print(FourRows);
    EXPECT_EQ(empty.Pages.size(), 1u);
    EXPECT_TRUE(empty.Pages[0].empty());
    EXPECT_EQ(Page.PageCount(), 0);
}

TEST_F(PrintPage, PageNumbersAndTheDateWhenAskedFor)
{
    Page.PageNumbers = true;
    Page.PrintDate = EncodeDate(2026, 5, 17);
    const RecordingDocument document = Print(FourRows);
    ASSERT_EQ(document.Pages.size(), 3u);
    EXPECT_TRUE(document.Printed(document.Pages[1], "Page 2 of 3"));
    EXPECT_TRUE(document.Printed(document.Pages[1], DateToText(Page.PrintDate, Data.Formats)));

    Page.PageNumbers = false;
    const RecordingDocument plain = Print(FourRows);
    EXPECT_FALSE(plain.Printed(plain.Pages[1], "Page 2 of 3"));
}

// Printed from the windows, the program's own texts follow their language; names, numbers and
// a title the user typed print as they are.
TEST_F(PrintPage, TheProgramsOwnTextsPrintInTheGivenLanguage)
{
    Page.Language = [](const char* context, const char* source) -> std::string {
        const std::string key = std::string(context) + '|' + source;
        if (key == "ScheduleGrid|Round")
            return "Runde";
        if (key == "ScheduleGrid|Home Team")
            return "Heimmannschaft";
        if (key == "GameStatus|Cancelled")
            return "Abgesagt";
        if (key == "PrintPage|Page %1 of %2")
            return "Seite %1 von %2";
        if (key == "ScheduleGrid|Tue")
            return "Di";
        return source;
    };
    Page.PageNumbers = true;
    Data.ScheduleColumnOf(ScheduleField::AwayTeam).Label = "Visitors";
    const RecordingDocument document = Print(FourRows, 1, 1);
    const DrawnPage& page = document.Pages[0];
    EXPECT_EQ(document.TextsAt(page, 60 + 3 * 20),
        (std::vector<std::string> {
            "Runde", "Game", "Day", "Date", "Time", "Location", "Heimmannschaft", "Visitors" }));
    const auto row1 = document.TextsAt(page, FirstRowY);
    ASSERT_GE(row1.size(), 3u);
    EXPECT_EQ(row1[0], "1");
    EXPECT_EQ(row1[2], "Di"); // 2 March 2004
    EXPECT_EQ(row1.back(), "*Abgesagt*");
    EXPECT_TRUE(document.Printed(page, "Seite 1 von 3"));
    EXPECT_FALSE(document.Printed(page, "Page 1 of 3"));
}
