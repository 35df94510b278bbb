// tallivoranda-cli: scripted use of the schedule core without a display.

#include "cli/CliCommands.h"
#include "cli/Console.h"

#include <csignal>
#include <iostream>
#include <map>

using namespace tallivoranda::cli;

namespace {

// Help text for each command, keyed by the name as typed. UsageText reads it for `--help` and
// after a usage error. A command with no entry here falls back to ToolUsage, so the keys must
// match the dispatch table in main.
const std::map<std::string, std::string> Usages = {
    { "generate",
        "Usage: tallivoranda-cli generate IN.tvd -o OUT.tvd [options]\n"
        "Opens IN, generates its schedule as the Generate command does, and saves OUT.\n"
        "Without options the settings stored in IN are used. The options act as edits in\n"
        "the generate dialog, whatever their order: first the boxes and lists,\n"
        "  --auto              tick Auto: the rounds that use up every playing place\n"
        "  --skip-byes, --no-skip-byes\n"
        "                      byes take no playing place, or they do (only with an odd\n"
        "                      number of teams; not both)\n"
        "  --locations METHOD  manual, home, shared, fair, in-order or best (no needless\n"
        "                      double booking, then team locations, then even use)\n"
        "  --times METHOD      manual, fair, in-order or best (fewest clashes, then the\n"
        "                      most even spread over the times)\n"
        "  --order ORDER       fewest-streaks (the default) or fewest-breaks (double and\n"
        "                      longer round robins: fewest home or away twice in a row)\n"
        "then the typed values, so that a number of rounds is kept:\n"
        "  --rounds N          untick Auto and set N rounds (0 to 99; not with --auto)\n"
        "  --days-between N    days between a team's games (0 to 6)\n"
        "  --blackouts FILE    add the blackout dates of FILE, lines name,from[,to] with\n"
        "                      dates as YYYY-MM-DD; a name that is a team and a location\n"
        "                      is written team:NAME or location:NAME\n"
        "Locked games are kept where their two teams meet in the same round of the new\n"
        "pairing; any other lock is a usage error (nothing written) unless\n"
        "  --unlock-lost       generate anyway and unlock the games that cannot be kept\n"
        "Standard output shows the lines of the progress window. A file without teams\n"
        "cannot be generated (status 1).\n" },
    { "lock",
        "Usage: tallivoranda-cli lock IN.tvd ROUND GAME [-o OUT.tvd]\n"
        "Locks game GAME of round ROUND, so that generating again keeps its teams, date,\n"
        "time and location, and saves the schedule as OUT (IN itself without -o).\n" },
    { "unlock",
        "Usage: tallivoranda-cli unlock IN.tvd ROUND GAME [-o OUT.tvd]\n"
        "Takes the lock off game GAME of round ROUND and saves the schedule as OUT (IN\n"
        "itself without -o).\n" },
    { "save",
        "Usage: tallivoranda-cli save IN.tvd -o OUT.tvd\n"
        "Opens IN and saves it unchanged as OUT in the current file version (version 8\n"
        "when it uses a best method or the fewest-breaks order, otherwise version 7).\n" },
    { "info",
        "Usage: tallivoranda-cli info IN.tvd\n"
        "Shows the schedule's name, teams, locations, times, playing dates, rounds, games,\n"
        "clashes and double bookings, one per line.\n" },
    { "export",
        "Usage: tallivoranda-cli export IN.tvd -o OUT.csv|OUT.tsv|OUT.htm|OUT.ics [options]\n"
        "Exports the games as the schedule grid shows them; ics is an iCalendar file for\n"
        "calendar programs, one event per dated game.\n"
        "  --format csv|tsv|htm|ics\n"
        "                        the format when OUT's extension does not say it (it may\n"
        "                        not contradict the extension)\n"
        "  --duration MINUTES    how long an ics event lasts (default 90)\n"
        "  --date-style FORMAT   htm: how dates are written, as the program's Date Style\n"
        "                        option (dd, mm, mmm, yy, yyyy...; default dd/mm/yyyy,\n"
        "                        the short date, which csv and tsv always write)\n"
        "  --guard-formulas      csv, tsv: write a cell starting with =, +, - or @ with a\n"
        "                        leading ' so that spreadsheets do not calculate it\n"
        "  --team NAME           only the games of this team\n"
        "  --location NAME       only the games at this location\n"
        "  --time TIME           only the games at this time (17:00, 5:00pm)\n"
        "  --from DATE, --to DATE\n"
        "                        only the games in this range (YYYY-MM-DD or DD/MM/YYYY;\n"
        "                        --from not after --to)\n"
        "  --hide-blank-dates    leave out the games without a date\n"
        "  --sort COLUMN         order as a click on the column title does (Round, Game,\n"
        "                        Day, Date, Time, Location, Home Team, Away Team, Status)\n" },
    { "overview",
        "Usage: tallivoranda-cli overview IN.tvd [-o OUT.txt|OUT.rtf] [options]\n"
        "Writes the overview report to OUT, or to standard output without -o.\n"
        "  --width N             characters per line, 12 to 1000 (default 84, an A4 or\n"
        "                        Letter page)\n"
        "  --date-style FORMAT   how the calendar's dates are written, as in export\n"
        "                        (default dd/mm/yyyy)\n" },
    { "summary",
        "Usage: tallivoranda-cli summary IN.tvd [--locations|--times]\n"
        "Shows the schedule summary, or the games of each team per location or per time.\n" },
    { "print",
        "Usage: tallivoranda-cli print IN.tvd -o OUT.pdf [options]\n"
        "Prints the schedule as the program prints it, to a PDF file. Not in a build\n"
        "without Qt.\n"
        "  --team-sheets         one sheet per team, each paged from 1: every team, or\n"
        "                        those named by --team (repeat it for more teams)\n"
        "  --font FAMILY         the typeface (default Times New Roman)\n"
        "  --size POINTS         the font size, 8 to 28 (default 10)\n"
        "  --paper A4|Letter     the paper (default A4)\n"
        "  --landscape           the page on its side\n"
        "  --page-numbers        \"Page 2 of 5\" and today's date under each page\n"
        "  --date-style FORMAT   how the dates are written, as in export (default\n"
        "                        dd/mm/yyyy)\n"
        "  --team NAME           without --team-sheets: only the games of this team\n"
        "  --location, --time, --from, --to, --hide-blank-dates, --sort\n"
        "                        filter and order the games as in export\n" },
};

// The general usage. It is printed on standard error with status 2 when no arguments or an unknown
// command are given, and on standard output with status 0 for a bare help request.
const char* ToolUsage = "Usage: tallivoranda-cli COMMAND [ARGS]\n"
                        "Commands:\n"
                        "  generate  generate a schedule and save it\n"
                        "  save      open a schedule and save it again\n"
                        "  info      show what a schedule holds\n"
                        "  lock      lock a game, so that generating again keeps it\n"
                        "  unlock    take a game's lock off\n"
                        "  export    export the games as CSV, TSV, HTML or iCalendar\n"
                        "  overview  write the overview report\n"
                        "  summary   show the schedule, location or time summary\n"
                        "  print     print the schedule or team sheets to a PDF file\n"
                        "Run tallivoranda-cli COMMAND --help for a command's options; each\n"
                        "option is given at most once unless its help says otherwise.\n";

} // namespace

// Never fails: any name not in Usages gives ToolUsage, so `tallivoranda-cli help bogus` prints the
// general usage with status 0 rather than an error.
std::string tallivoranda::cli::UsageText(const std::string& command)
{
    const auto found = Usages.find(command);
    return found == Usages.end() ? ToolUsage : found->second;
}

// Exit status is 0 for help, 2 for a usage problem (no arguments, unknown command, or a
// UsageError), 1 for any other exception that escapes, and otherwise whatever the command returns.
int main(int argc, char* argv[])
{
    // Past a file-size limit (ulimit -f, a quota) a write then fails with "File too large", which
    // is reported as a full disk is, and the file being written is removed; the signal would
    // end the tool without a word and leave it behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // The arguments after the program name. argv[0] is dropped, so all[0] is the command.
    const std::vector<std::string> all(argv + 1, argv + argc);
    // With nothing to do, the usage goes to standard error with status 2, as for any other wrong
    // use.
    if (all.empty()) {
        std::cerr << ToolUsage;
        return 2;
    }
    // Taken by value before the help check, so it can be compared and printed in the messages
    // below.
    const std::string command = all[0];
    // Help accepted in place of a command. `help export` prints export's text, while `help` alone
    // prints ToolUsage; either way it goes to standard output with status 0 because it was asked
    // for.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << (all.size() > 1 ? UsageText(all[1]) : ToolUsage);
        return 0;
    }
    // Every Run function receives only its own arguments, starting at what follows the command
    // name, e.g. `IN.tvd -o OUT.tvd` for save.
    const std::vector<std::string> args(all.begin() + 1, all.end());
    using Command = int (*)(const std::vector<std::string>&);
    // Dispatch table from command name to its Run function. It holds the same nine names as
    // Usages, so each dispatched command also has its own help text.
    const std::map<std::string, Command> commands
        = { { "generate", RunGenerate }, { "save", RunSave }, { "info", RunInfo },
              { "export", RunExport }, { "overview", RunOverview }, { "summary", RunSummary },
              { "print", RunPrint }, { "lock", RunLock }, { "unlock", RunUnlock } };
    // Checked before the help scan below, so `tallivoranda-cli bogus --help` reports an unknown
    // command (status 2) instead of printing help.
    const auto found = commands.find(command);
    if (found == commands.end()) {
        std::cerr << "tallivoranda-cli: unknown command '" << command << "'\n" << ToolUsage;
        return 2;
    }
    // A `--help` or `-h` anywhere after the command overrides every other argument and is checked
    // before the command runs. So `generate IN.tvd --rounds x --help` prints generate's help with
    // status 0 rather than failing on `--rounds`.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << UsageText(command);
            return 0;
        }
    }
    // Only a UsageError or another exception reaching here is handled. Failures the command maps
    // to a status itself come back through the return value unchanged.
    try {
        return found->second(args);
    } catch (const UsageError& e) {
        // The message and then the command's own usage both go to standard error, so a script's
        // standard output holds no help text after a wrong use.
        std::cerr << "tallivoranda-cli " << command << ": " << e.what() << '\n'
                  << UsageText(command);
        // Status 2 separates wrong use from a failed run (status 1). The UsageError handler comes
        // first, so such an error keeps status 2 even if its type also derives from
        // std::exception.
        return 2;
    } catch (const std::exception& e) {
        // The commands run their work guarded; this catches what escapes their set-up.
        std::cerr << "tallivoranda-cli " << command << ": " << e.what() << '\n';
        // The same status 1 that RunGuarded gives a failure inside the work, so a script sees one
        // code for every failure that is not wrong use.
        return 1;
    }
}
