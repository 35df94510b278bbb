/*
 * Writes a run's collected trace lines to disk, trying beside the program first and then in the
 * user's XDG state folder. TraceFile buffers lines in memory, and Save hands them to
 * WriteTraceFile, which tries each place in turn and returns the path written. The destructor
 * saves again only when lines arrived after the last Save.
 */
#include "commands/Tracer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tallivoranda::commands {

namespace fs = std::filesystem;

namespace {

// Returns true only when opening, writing and closing all succeeded; the check after close also
// catches a flush that failed.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines)
{
    // Binary mode keeps each line end a single LF on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();
    return !out.fail();
}

} // namespace

// Falls back to HOME; returns empty when neither variable gives a usable value.
std::string TraceStateFolder()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the base directory rules say.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state && fs::path(state).is_absolute())
        return (fs::path(state) / "tallivoranda").string();
    const char* home = std::getenv("HOME");
    if (home && *home)
        return (fs::path(home) / ".local" / "state" / "tallivoranda").string();
    return {};
}

std::string WriteTraceFile(const std::string& programDir, const std::string& fileName,
    const std::vector<std::string>& lines) noexcept
{
    // Path and string operations can throw, so the catch is what keeps the noexcept promise.
    try {
        if (!programDir.empty()) {
            const fs::path beside = fs::path(programDir) / fileName;
            if (WriteLines(beside, lines))
                return beside.string();
        }
        const std::string folder = TraceStateFolder();
        if (folder.empty())
            return {};
        std::error_code error;
        // This error_code form reports a failure instead of throwing; a folder that already exists
        // is no error.
        fs::create_directories(folder, error);
        const fs::path state = fs::path(folder) / fileName;
        if (!error && WriteLines(state, lines))
            return state.string();
    } catch (...) {
        // A trace that cannot be written is skipped; the run itself went well.
    }
    return {};
}

TraceFile::TraceFile(std::string fileName, std::string programDir)
    : m_fileName(std::move(fileName))
    , m_programDir(std::move(programDir))
{
}

TraceFile::~TraceFile()
{
    // After a Save with no new lines, the destructor writes nothing, even when that Save failed.
    if (!m_saved || m_savedLines != m_lines.size())
        Save();
}

void TraceFile::WriteLine(const std::string& text)
{
    m_lines.push_back(text);
}

void TraceFile::WriteRule()
{
    WriteLine(std::string(42, '-'));
}

bool TraceFile::Save() noexcept
{
    // The lines are marked saved before writing, so a failed write still counts as saved for the
    // destructor.
    m_saved = true;
    m_savedLines = m_lines.size();
    const std::string path = WriteTraceFile(m_programDir, m_fileName, m_lines);
    if (path.empty())
        return false;
    // When a write fails, m_savedPath keeps the previous successful path.
    m_savedPath = path;
    return true;
}

} // namespace tallivoranda::commands
