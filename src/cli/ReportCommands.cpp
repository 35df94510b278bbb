// The report commands: export, overview, summary and print.

#include "cli/CliCommands.h"

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/ReplaceFile.h"
#include "base/Utf8.h"
#include "base/Values.h"
#include "cli/Options.h"
#include "cli/Session.h"
#include "document/ScheduleOrder.h"
#include "presenters/FilterPresenter.h"
#include "reports/ExportHTML.h"
#include "reports/ExportICal.h"
#include "reports/ExportText.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/Overview.h"
#include "reports/PrintPage.h"
#include "reports/ScheduleSummaryGrid.h"
#include "reports/TimeSummaryGrid.h"

#ifdef TALLIVORANDA_CLI_PRINT
#include "print/QtPrint.h"

#include <QGuiApplication>
#endif

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace tallivoranda::cli {

namespace {

// Narrower, and a summary's team names leave no room for a column; wider, and no page or
// screen shows a line whole.
constexpr int MinOverviewWidth = 12;
// Together with MinOverviewWidth, these are the bounds RangedOption puts on --width.
constexpr int MaxOverviewWidth = 1000;

std::string Lower(std::string text)
{
    // Each char goes through unsigned char, because std::tolower of a negative value is undefined;
    // letters change as the current C locale says.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Extension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // Only a dot after the last slash counts, so "runs.v2/out" has no extension. The result is
    // lowercase, so "out.CSV" gives csv.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return Lower(path.substr(dot + 1));
}

// A date of a filter option: 2026-03-07 or 07/03/2026.
DateTime DateOption(const std::string& name, const std::string& text)
{
    int year = 0, month = 0, day = 0;
    char tail = 0;
    DateTime date = 0;
    // The %c makes sscanf return 4 when text follows the date. Unlike the blackout file, no length
    // is checked here, so 2026-3-7 is read too.
    const bool iso = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3;
    // The day/month form is tried only when the ISO form failed, and it puts the day first:
    // 07/03/2026 is the seventh of March.
    const bool local
        = !iso && std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &day, &month, &year, &tail) == 3;
    // TryEncodeDate turns away dates that do not exist, such as 31/02/2026.
    if ((!iso && !local) || !TryEncodeDate(year, month, day, date))
        throw UsageError(
            "option " + name + " needs a date as YYYY-MM-DD or DD/MM/YYYY, not '" + text + "'");
    return date;
}

// The schedule table's fields with their column titles, as the tool shows them.
struct SortColumn {
    const char* Field;
    const char* Title;
};
// Field is the name passed to ScheduleOrderForField; a --sort value may give either Field or
// Title.
constexpr SortColumn SortColumns[] = { { "RoundNo", "Round" }, { "GameNo", "Game" },
    { "Day", "Day" }, { "Date", "Date" }, { "Time", "Time" }, { "Location", "Location" },
    { "HomeTeam", "Home Team" }, { "AwayTeam", "Away Team" }, { "Status", "Status" } };

// The schedule table's field for a --sort value: a field name or a column title. Checked
// before the file is read, so that a wrong value is a usage error like any other.
std::string SortField(const std::string& value)
{
    // Both sides are lowered, so "home team" and "HOMETEAM" both pick HomeTeam; the first match in
    // table order wins.
    const std::string wanted = Lower(value);
    for (const SortColumn& column : SortColumns)
        if (Lower(column.Field) == wanted || Lower(column.Title) == wanted)
            return column.Field;
    throw UsageError(
        "--sort takes a column of the schedule (Round, Game, Day, Date, Time, Location, "
        "Home Team, Away Team, Status), not '"
        + value + "'");
}

// A time of the --time option. Midnight reads as "no time" and would pick the games without
// one, so it is refused like any text that is no time.
std::string TimeOption(const std::string& text)
{
    DateTime time = 0;
    if (!TryStrToTime(text, time) || time == 0)
        throw UsageError("option --time needs a time of day other than midnight (17:00, 5:00pm), "
                         "not '"
            + text + "'");
    // The text as typed, not the parsed time, goes to the filter box.
    return text;
}

// The format an output file's extension names; empty for any other extension.
std::string FormatOfExtension(const std::string& path)
{
    // Extension lowers the text, and two spellings map to a format's own name: out.HTML gives htm,
    // out.ical gives ics, and out.txt gives empty.
    const std::string extension = Extension(path);
    if (extension == "html")
        return "htm";
    if (extension == "ical")
        return "ics";
    for (const char* format : { "csv", "tsv", "htm", "ics" })
        if (extension == format)
            return extension;
    return {};
}

// The dates of the page, the print and the overview as the program's Date Style option writes
// them. Its default there is the system's short date; the tool's is the short date it always
// has, whatever the machine, so that scripts get the same files everywhere.
void ApplyDateStyle(Session& session, const Arguments& arguments)
{
    DisplayFormats& formats = session.Data.Formats;
    // The text of --date-style replaces the date format as given; without that option the format
    // becomes ShortDate.
    formats.Date = arguments.Value("--date-style", formats.ShortDate);
}

// The filter window's boxes as the filter options tick them.
FilterControls FilterOptions(const Arguments& arguments)
{
    FilterControls controls;
    if (arguments.Has("--from")) {
        controls.FromDateChecked = true;
        controls.FromDate = DateOption("--from", arguments.Value("--from"));
    }
    if (arguments.Has("--to")) {
        controls.ToDateChecked = true;
        controls.ToDate = DateOption("--to", arguments.Value("--to"));
    }
    // Equal dates pass as a one-day range; only a --from later than --to is refused.
    if (controls.FromDateChecked && controls.ToDateChecked && controls.FromDate > controls.ToDate)
        throw UsageError("option --from needs a date no later than --to's");
    controls.HideBlankDatesChecked = arguments.Has("--hide-blank-dates");
    controls.TeamChecked = arguments.Has("--team");
    // Value is empty when --team is absent, so the text is empty whenever the box is unticked.
    controls.TeamText = arguments.Value("--team");
    controls.LocationChecked = arguments.Has("--location");
    controls.LocationText = arguments.Value("--location");
    controls.TimeChecked = arguments.Has("--time");
    if (controls.TimeChecked)
        controls.TimeText = TimeOption(arguments.Value("--time"));
    return controls;
}

} // namespace

// Every check runs before RunGuarded opens the file, so a wrong option is a usage error (exit 2)
// and never a file error.
int RunExport(const std::vector<std::string>& args)
{
    const Arguments arguments = ParseCommandLine(args,
        { "-o", "--format", "--team", "--location", "--time", "--from", "--to", "--sort",
            "--duration", "--date-style" },
        { "--hide-blank-dates", "--guard-formulas" });
    if (arguments.Positional.size() != 1)
        throw UsageError("export takes one schedule file");
    if (!arguments.Has("-o"))
        throw UsageError("export needs -o OUT.csv, OUT.tsv, OUT.htm or OUT.ics");
    const std::string out = arguments.Value("-o");
    const std::string named = FormatOfExtension(out);
    // The format comes from --format when given, else from the extension of -o, and is lowered
    // either way. For example, "-o out.dat --format CSV" gives csv, while "-o out.dat" alone gives
    // empty and is refused just below.
    std::string format = Lower(arguments.Value("--format", named));
    if (format == "html")
        format = "htm";
    if (format == "ical")
        format = "ics";
    if (format != "csv" && format != "tsv" && format != "htm" && format != "ics")
        throw UsageError(
            "the export format is csv, tsv, htm or ics (from -o's extension or --format)");
    // A file named .ics holding CSV would fail in every program that opens it by its name.
    if (!named.empty() && format != named)
        throw UsageError("-o names a ." + Extension(out) + " file but --format asks for " + format);
    if (arguments.Has("--guard-formulas") && format != "csv" && format != "tsv")
        throw UsageError("--guard-formulas is for the csv and tsv formats");
    if (arguments.Has("--date-style") && format != "htm")
        throw UsageError("--date-style is for the htm format: csv and tsv write the short date "
                         "DD/MM/YYYY, ics its own");
    // The exporter's default duration, kept unless --duration is given with the ics format.
    int duration = ICalExport::DefaultDurationMinutes;
    if (arguments.Has("--duration")) {
        if (format != "ics")
            throw UsageError("--duration is for the ics format");
        duration = RangedOption("--duration", arguments.Value("--duration"), 1,
            ICalExport::MaxDurationMinutes, "minutes");
    }
    // Empty means no --sort was given, and SetOrderBy is then never called.
    const std::string sort = arguments.Has("--sort") ? SortField(arguments.Value("--sort")) : "";

    // The filter options are read here too, so bad dates or times are refused before the file is
    // opened.
    const FilterControls controls = FilterOptions(arguments);

    return RunGuarded([&] {
        Session session;
        ApplyDateStyle(session, arguments);
        session.Open(arguments.Positional[0]);
        ScheduleDocument& data = session.Data;
        // The order is set before the filter is built and before any export runs.
        if (!sort.empty())
            data.Schedule.SetOrderBy(ScheduleOrderForField(sort));
        ScheduleFilter filter(data);
        // A filter with no box ticked is left as ScheduleFilter builds it.
        if (controls.AnyChecked())
            ApplyFilterControls(filter, controls);
        if (format == "ics") {
            ICalExport exporter(data);
            exporter.DurationMinutes = duration;
            exporter.ExportICS(out);
        } else if (format == "htm") {
            HtmlExport(data).ExportHTML(out);
        } else {
            TextExport exporter(data);
            // Offered only for csv and tsv, as checked above.
            exporter.GuardFormulas = arguments.Has("--guard-formulas");
            if (format == "tsv")
                exporter.ExportTSV(out);
            else
                exporter.ExportCSV(out);
        }
        return 0;
    });
}

int RunOverview(const std::vector<std::string>& args)
{
    // overview takes no flags, and -o is optional.
    const Arguments arguments = ParseCommandLine(args, { "-o", "--width", "--date-style" }, {});
    if (arguments.Positional.size() != 1)
        throw UsageError("overview takes one schedule file");
    // A given width must lie from MinOverviewWidth to MaxOverviewWidth; without one,
    // DefaultCharsPerLine is used.
    const int width = arguments.Has("--width") ? RangedOption("--width", arguments.Value("--width"),
                          MinOverviewWidth, MaxOverviewWidth, "characters per line")
                                               : DefaultCharsPerLine;
    const std::string out = arguments.Value("-o");
    // With no -o the overview goes to standard output. A file must be .txt or .rtf in any case of
    // letters, since Extension lowers it.
    if (!out.empty() && Extension(out) != "txt" && Extension(out) != "rtf")
        throw UsageError("the overview is written as .txt or .rtf");
    return RunGuarded([&] {
        Session session;
        ApplyDateStyle(session, arguments);
        session.Open(arguments.Positional[0]);
        const ReportLines lines
            = BuildOverview(session.Data, *session.Engine.Venues, *session.Engine.Times, width);
        // On the terminal, each line passes through TerminalText; a file gets the text exactly as
        // the writers produce it.
        if (out.empty()) {
            for (const ReportLine& line : lines)
                std::cout << TerminalText(line.Text) << '\n';
            return 0;
        }
        std::ostringstream text;
        if (Extension(out) == "rtf")
            WriteOverviewRtf(text, lines);
        else
            WriteOverviewText(text, lines);
        // The whole text is built in memory first, then written in one call to ReplaceFile.
        ReplaceFile(out, text.str());
        return 0;
    });
}

int RunSummary(const std::vector<std::string>& args)
{
    const Arguments arguments = ParseCommandLine(args, {}, { "--locations", "--times" });
    if (arguments.Positional.size() != 1)
        throw UsageError("summary takes one schedule file");
    // The two flags pick different grids; with neither, the schedule's own summary is shown.
    if (arguments.Has("--locations") && arguments.Has("--times"))
        throw UsageError("summary shows one of --locations and --times");
    return RunGuarded([&] {
        Session session;
        session.Open(arguments.Positional[0]);
        const SummaryGrid grid = arguments.Has("--locations")
            ? LocationSummaryGrid(session.Data, *session.Engine.Venues)
            : arguments.Has("--times") ? TimeSummaryGrid(session.Data, *session.Engine.Times)
                                       : ScheduleSummaryGrid(session.Data);
        for (const std::string& line : SummaryGridLines(grid))
            std::cout << TerminalText(line) << '\n';
        return 0;
    });
}

int RunPrint(const std::vector<std::string>& args)
{
#ifndef TALLIVORANDA_CLI_PRINT
    (void)args;
    // Without the print build, the refusal is thrown inside RunGuarded, so it ends as a file-style
    // error with status 1, not as a usage error. The lambda names its int return type because its
    // body only throws.
    return RunGuarded([]() -> int {
        throw Error("print is not available: this tallivoranda-cli was built without Qt "
                    "(TALLIVORANDA_CORE_ONLY), which draws the pages.");
    });
#else
    // --team is the only option that may repeat, giving one sheet per team.
    const Arguments arguments = ParseCommandLine(args,
        { "-o", "--team", "--font", "--size", "--paper", "--location", "--time", "--from", "--to",
            "--sort", "--date-style" },
        { "--team-sheets", "--landscape", "--page-numbers", "--hide-blank-dates" }, { "--team" });
    if (arguments.Positional.size() != 1)
        throw UsageError("print takes one schedule file");
    const std::string out = arguments.Value("-o");
    // -o is required and must end in .pdf, in any case of letters.
    if (out.empty() || Extension(out) != "pdf")
        throw UsageError("print needs -o OUT.pdf");
    PdfPrintOptions options;
    options.Font.Family = arguments.Value("--font", options.Font.Family);
    if (arguments.Has("--size"))
        options.Font.Size = RangedOption(
            "--size", arguments.Value("--size"), MinPrintFontSize, MaxPrintFontSize, "points");
    // Paper defaults to A4, and the value is lowered, so LETTER is accepted.
    const std::string paper = Lower(arguments.Value("--paper", "a4"));
    if (paper != "a4" && paper != "letter")
        throw UsageError("--paper takes A4 or Letter, not '" + arguments.Value("--paper") + "'");
    options.Letter = paper == "letter";
    options.Landscape = arguments.Has("--landscape");
    options.PageNumbers = arguments.Has("--page-numbers");
    // The print date is the moment of the run.
    options.PrintDate = SystemClock().Now();

    // With team sheets, each --team names a sheet (none: every team); without, --team filters
    // the schedule as in export.
    const bool sheets = arguments.Has("--team-sheets");
    std::vector<std::string> teams;
    for (const auto& [name, value] : arguments.Options)
        if (name == "--team")
            teams.push_back(value);
    // Without sheets, --team is a filter, and a filter holds one team only.
    if (!sheets && teams.size() > 1)
        throw UsageError("more than one --team needs --team-sheets");
    FilterControls controls = FilterOptions(arguments);
    const std::string sort = arguments.Has("--sort") ? SortField(arguments.Value("--sort")) : "";
    // With sheets, the teams name sheets, so the filter gets no team box.
    if (sheets) {
        controls.TeamChecked = false;
        controls.TeamText.clear();
    }

    return RunGuarded([&] {
        Session session;
        ApplyDateStyle(session, arguments);
        session.Open(arguments.Positional[0]);
        ScheduleDocument& data = session.Data;
        if (sheets) {
            // A team without a name is listed as " ".
            std::vector<std::string> all;
            for (const TeamRow& row : data.Teams)
                all.push_back(row.Name.empty() ? std::string(" ") : row.Name);
            // Names must match exactly as listed, so a nameless team is asked for as " ". An
            // unknown name is a file error that names it.
            for (const std::string& team : teams)
                if (std::find(all.begin(), all.end(), team) == all.end())
                    throw Error("The schedule has no team named '" + team + "'.");
            // --team-sheets with no --team means a sheet for every team, in the document's order.
            if (teams.empty())
                teams = all;
        } else {
            // Without sheets the list goes out empty; the team filter, if any, is in controls.
            teams.clear();
        }
        if (!sort.empty())
            data.Schedule.SetOrderBy(ScheduleOrderForField(sort));
        ScheduleFilter filter(data);
        if (controls.AnyChecked())
            ApplyFilterControls(filter, controls);
        // Fonts need a GUI application; the offscreen platform needs no display. Qt's own
        // notes (a missing runtime folder and the like) are no output of the tool.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Only critical and fatal messages reach standard error; other Qt messages are
            // dropped.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << text.toStdString() << '\n';
        });
        // QGuiApplication takes argc by reference and a char** argv, so the strings here are
        // writable arrays. argc counts the three arguments, not the closing null.
        int argc = 3;
        char program[] = "tallivoranda-cli";
        char platformOption[] = "-platform";
        char platform[] = "offscreen";
        char* argv[] = { program, platformOption, platform, nullptr };
        // The application lives until the end of this lambda, which covers the PDF printing on the
        // next line.
        QGuiApplication application(argc, argv);
        PrintScheduleToPdf(data, filter, teams, options, out);
        return 0;
    });
#endif
}

} // namespace tallivoranda::cli
