// Fuzz target of the schedule reader. Any bytes must either open or be refused with one of the
// core's own messages: never a crash, a hang, a huge allocation or an exception of the standard
// library. A file that opens must then take what a user does next (the grid, the three
// summaries, the overview, the exports, saving, generating a small schedule) without a failure,
// and every save must open again and save to the same bytes.

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/Values.h"
#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "reports/ExportHTML.h"
#include "reports/ExportText.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/Overview.h"
#include "reports/ScheduleSummaryGrid.h"
#include "reports/SummaryGrid.h"
#include "reports/TimeSummaryGrid.h"
#include "storage/ScheduleFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::storage;
using namespace tallivoranda::reports;
using namespace tallivoranda::commands;

namespace fs = std::filesystem;

namespace {

// Generating is the slowest step; beyond this many teams it would cut the executions per
// second more than it adds.
constexpr int MaxTeamsToGenerate = 12;

class FixedClock final : public ClockSource {
public:
    DateTime Now() override { return 45000.5; } // 15 March 2023, noon
};

// What a freshly started program holds, kept for the whole run.
struct Program {
    Program()
        : Folder(fs::temp_directory_path() / ("tallivoranda-fuzz-" + std::to_string(::getpid())))
    {
        fs::create_directories(Folder);
        Data.Periods().CreateEditPeriod();
    }

    // libFuzzer ends a run that found nothing with exit(), which destroys the program; a run
    // stopped by a finding keeps the folder, and the file that was being read, to look at.
    ~Program()
    {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string PathOf(const char* name) const { return (Folder / name).string(); }

    // The quiet ports with the fixed clock.
    PortSet Ports()
    {
        const PortSet quiet = Quiet.Ports();
        return { quiet.Prompt, quiet.Progress, quiet.PendingEvents, quiet.BusyCursor, Clock };
    }

    fs::path Folder;
    QuietPorts Quiet;
    FixedClock Clock;
    ScheduleDocument Data { Ports() };
    EngineObjects Engine { Data };
};

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Open(Program& program, const std::string& path)
{
    OpenScheduleDocument(program.Data, path);
    RebuildScheduleTable(program.Data, *program.Engine.Times, program.Ports().BusyCursor);
}

// The grid is rebuilt by Open; the reports read it and the store.
void Reports(Program& program)
{
    SummaryGridLines(ScheduleSummaryGrid(program.Data));
    SummaryGridLines(LocationSummaryGrid(program.Data, *program.Engine.Venues));
    SummaryGridLines(TimeSummaryGrid(program.Data, *program.Engine.Times));
    std::ostringstream out;
    const ReportLines lines = BuildOverview(
        program.Data, *program.Engine.Venues, *program.Engine.Times, DefaultCharsPerLine);
    WriteOverviewRtf(out, lines);
    WriteOverviewText(out, lines);
    TextExport(program.Data).Write(out, ',');
    HtmlExport(program.Data).Write(out);
}

// Saves, opens the save and saves again: the two saves must be the same bytes.
void SaveTwice(Program& program, const char* step)
{
    SaveSchedule(program.Data, program.PathOf("first.tvd"));
    Open(program, program.PathOf("first.tvd"));
    SaveSchedule(program.Data, program.PathOf("second.tvd"));
    if (ReadBytes(program.PathOf("first.tvd")) != ReadBytes(program.PathOf("second.tvd")))
        Finding(std::string("a save does not open to the same bytes ") + step);
}

void Generate(Program& program)
{
    GenerateSchedule(program.Engine, StoredGenerateRequest(program.Data), {}, program.Ports())
        .RethrowError();
    RebuildScheduleTable(program.Data, *program.Engine.Times, program.Ports().BusyCursor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size)
{
    static Program program;
    const std::string input = program.PathOf("input.tvd");
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    try {
        Open(program, input);
    } catch (const Error&) {
        return 0; // refused with a message: what a broken file must give
    }
    try {
        Reports(program);
        SaveTwice(program, "after opening");
        if (program.Data.Teams.Count() <= MaxTeamsToGenerate) {
            Generate(program);
            Reports(program);
            SaveTwice(program, "after generating");
        }
    } catch (const Error& e) {
        Finding("a file that opened failed afterwards: " + e.Message());
    }
    return 0;
}
