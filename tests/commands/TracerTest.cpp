/*
 * Tests for the trace file that records a run. TraceFile collects lines in memory and writes them
 * to a file in a given program folder, on Save or in its destructor. When that folder can't take
 * the file, it writes under the state folder from XDG_STATE_HOME, or HOME/.local/state, in a
 * "tallivoranda" subfolder. WriteTraceFile does the same for a ready list of lines and returns the
 * path it wrote, or "" when neither place works. ProgressTee sends each progress call both to a
 * window and to a trace, each in its own form. The fixture gives every test a fresh temporary
 * folder and points XDG_STATE_HOME into it through Environment, which puts the old value back
 * afterwards.
 */
#include "commands/Tracer.h"
#include "commands/ProgressTrace.h"
#include "support/ProgressRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

using namespace tallivoranda::commands;

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class Environment {
public:
    // A std::nullopt value unsets the variable for the scope instead of setting it to an empty
    // string.
    Environment(const char* name, const std::optional<std::string>& value)
        : m_name(name)
    {
        // The old value is copied into a std::string because the pointer getenv returns may not
        // survive the setenv or unsetenv below.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was absent before is unset again, not left holding an empty value.
    ~Environment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* m_name;
    // Empty when the variable did not exist before the constructor ran.
    std::optional<std::string> m_old;
};

// A fresh temporary folder with a program folder and a state folder under it.
class Tracer : public ::testing::Test {
protected:
    // Only the program folder is made here; "state" and its "tallivoranda" subfolder are left for
    // the trace code to create when it falls back.
    void SetUp() override
    {
        fs::create_directories(m_root.PathOf("program"));
        // Built in place in the optional, so TearDown can restore the variable at a known point by
        // resetting it.
        m_state.emplace("XDG_STATE_HOME", m_root.PathOf("state").string());
    }
    void TearDown() override
    {
        // The folder goes with the fixture, once its program folder may be emptied again.
        std::error_code error;
        // The error_code overload keeps teardown from throwing when the permissions can't be
        // changed; owner rights are given back after the read-only test so the folder can be
        // removed.
        fs::permissions(m_root.PathOf("program"), fs::perms::owner_all, error);
        // Restores the caller's XDG_STATE_HOME before the next test runs.
        m_state.reset();
    }

    fs::path Program() const { return m_root.PathOf("program"); }
    // The fallback path the trace code is expected to choose while XDG_STATE_HOME points at the
    // fixture's state folder.
    fs::path StateFile() const { return m_root.Path() / "state" / "tallivoranda" / TraceFileName; }

    TempFolder m_root { "tallivoranda-trace" };
    std::optional<Environment> m_state;
};

} // namespace

// The lines stay in memory until the TraceFile is destroyed at the end of the inner scope, and the
// write then replaces the file's earlier contents. WriteRule adds a line of 42 dashes, and an
// empty line still ends in a newline.
TEST_F(Tracer, WritesEveryLineBesideTheProgramOnce)
{
    {
        std::ofstream(Program() / TraceFileName) << "an earlier run\n";
        TraceFile trace(TraceFileName, Program().string());
        trace.WriteLine("Tallivoranda");
        trace.WriteLine("Version 7.0.3");
        trace.WriteRule();
        trace.WriteLine("");
        EXPECT_EQ(trace.Lines().size(), 4u);
        EXPECT_EQ(trace.Lines()[2], std::string(42, '-'));
        EXPECT_EQ(ReadBytes(Program() / TraceFileName), "an earlier run\n"); // not yet
    }
    EXPECT_EQ(ReadBytes(Program() / TraceFileName),
        "Tallivoranda\nVersion 7.0.3\n" + std::string(42, '-') + "\n\n");
    // A successful write beside the program leaves the state folder untouched.
    EXPECT_FALSE(fs::exists(StateFile()));
}

// After Save, the destructor writes again only if lines were added after it.
TEST_F(Tracer, AnExplicitSaveIsNotRepeatedButLaterLinesAreKept)
{
    const fs::path file = Program() / TraceFileName;
    {
        TraceFile trace(TraceFileName, Program().string());
        trace.WriteLine("one");
        EXPECT_TRUE(trace.Save());
        EXPECT_EQ(trace.SavedPath(), file.string());
        // The file is removed so the check after the scope can show whether the destructor wrote
        // it again.
        fs::remove(file);
    }
    EXPECT_FALSE(fs::exists(file)); // nothing new to write
    {
        TraceFile trace(TraceFileName, Program().string());
        trace.WriteLine("one");
        trace.Save();
        trace.WriteLine("two");
    }
    // The file ends up holding the line written before Save and the line written after it.
    EXPECT_EQ(ReadBytes(file), "one\ntwo\n");
}

TEST_F(Tracer, FallsBackToTheStateFolder)
{
    // A program folder that does not exist cannot take the file, whoever runs the test.
    TraceFile trace(TraceFileName, (m_root.Path() / "missing").string());
    trace.WriteLine("line");
    // Save reports success even though the file went to the fallback place, and SavedPath tells
    // which place that was.
    EXPECT_TRUE(trace.Save());
    EXPECT_EQ(trace.SavedPath(), StateFile().string());
    EXPECT_EQ(ReadBytes(StateFile()), "line\n");

    // Nor can a program folder where the name is taken by a folder.
    fs::create_directory(Program() / TraceFileName);
    // WriteTraceFile returns the path it actually wrote; here that is the state file, and its
    // contents replace what the previous write left there.
    EXPECT_EQ(WriteTraceFile(Program().string(), TraceFileName, { "again" }), StateFile().string());
    EXPECT_EQ(ReadBytes(StateFile()), "again\n");

    // Nor a program folder under a regular file, which even root cannot write into; the state
    // folder is created with every missing folder above it.
    std::ofstream(m_root.Path() / "file") << "x";
    const fs::path deeper = m_root.Path() / "new" / "state";
    // This nested Environment overrides the fixture's value and is undone at the end of the test
    // body, before TearDown restores the original.
    Environment state("XDG_STATE_HOME", deeper.string());
    EXPECT_EQ(WriteTraceFile((m_root.Path() / "file" / "bin").string(), TraceFileName, { "third" }),
        (deeper / "tallivoranda" / TraceFileName).string());
    EXPECT_EQ(ReadBytes(deeper / "tallivoranda" / TraceFileName), "third\n");
}

TEST_F(Tracer, FallsBackWhenTheProgramFolderIsReadOnly)
{
    // Owner read and execute only, so nothing can be created inside the folder.
    fs::permissions(Program(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root, and some file systems, ignore permission bits. If the probe file can still be created,
    // the fallback can't be shown, so the test is skipped.
    if (std::ofstream(Program() / "probe"))
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(
        WriteTraceFile(Program().string(), TraceFileName, { "a", "b" }), StateFile().string());
    EXPECT_EQ(ReadBytes(StateFile()), "a\nb\n");
    // The trace went only to the state folder; nothing was left half-written beside the program.
    EXPECT_FALSE(fs::exists(Program() / TraceFileName));
}

TEST_F(Tracer, StateFolderFollowsTheEnvironment)
{
    // With the fixture's absolute XDG_STATE_HOME, the state folder is "tallivoranda" directly
    // under it.
    EXPECT_EQ(TraceStateFolder(), (m_root.Path() / "state" / "tallivoranda").string());
    {
        // A relative XDG_STATE_HOME is not used; the folder comes from HOME/.local/state, just as
        // when the variable is unset.
        Environment relative("XDG_STATE_HOME", "relative/state");
        Environment home("HOME", "/home/someone");
        EXPECT_EQ(TraceStateFolder(), "/home/someone/.local/state/tallivoranda");
    }
    {
        Environment unset("XDG_STATE_HOME", std::nullopt);
        Environment home("HOME", "/home/someone");
        EXPECT_EQ(TraceStateFolder(), "/home/someone/.local/state/tallivoranda");
    }
    {
        Environment unset("XDG_STATE_HOME", std::nullopt);
        Environment noHome("HOME", std::nullopt);
        // With neither variable set there is no state folder, and the result is an empty string.
        EXPECT_EQ(TraceStateFolder(), "");
    }
}

TEST_F(Tracer, ATraceThatCannotBeWrittenIsSkippedSilently)
{
    // Both places lie under a regular file, which no user can write into.
    std::ofstream(m_root.Path() / "file") << "x";
    Environment state("XDG_STATE_HOME", (m_root.Path() / "file" / "state").string());
    // An empty string means neither place could take the file.
    EXPECT_EQ(WriteTraceFile((m_root.Path() / "file").string(), TraceFileName, { "a" }), "");
    {
        TraceFile trace(TraceFileName, (m_root.Path() / "file").string());
        trace.WriteLine("a");
        // A failed Save returns false without throwing, and SavedPath stays empty.
        EXPECT_NO_THROW(EXPECT_FALSE(trace.Save()));
        EXPECT_EQ(trace.SavedPath(), "");
        trace.WriteLine("b");
    } // the destructor tries again and stays quiet
}

// The window joins an appended message onto the previous line and prefixes warnings with "Warning
// - ". The trace keeps each call as its own line and wraps warnings in "***". ClearMessages
// empties the window but not the trace.
TEST_F(Tracer, TeeGivesWindowAndTraceTheirOwnForms)
{
    ProgressRecorder window;
    TraceFile trace(TraceFileName, Program().string());
    ProgressTee tee(&window, &trace);

    tee.AddMessage("Assigning times...");
    tee.AppendMessage(" completed.");
    tee.AddWarning("Team A plays twice on 06 Mar 2004");
    EXPECT_EQ(window.Lines(),
        (std::vector<std::string> {
            "Assigning times... completed.", "Warning - Team A plays twice on 06 Mar 2004" }));

    tee.ClearMessages();
    tee.AddMessage("Assigning locations...");
    EXPECT_EQ(window.Lines(), std::vector<std::string> { "Assigning locations..." });
    EXPECT_EQ(trace.Lines(),
        (std::vector<std::string> { "Assigning times...", " completed.",
            "*** Team A plays twice on 06 Mar 2004 ***", "Assigning locations..." }));
}

TEST_F(Tracer, TeeWorksWithoutAWindow)
{
    TraceFile trace(TraceFileName, Program().string());
    // A null window pointer is accepted; every call then goes only to the trace.
    ProgressTee tee(nullptr, &trace);
    tee.AddMessage("Optimising...");
    tee.AddWarning("w");
    tee.ClearMessages();
    EXPECT_EQ(trace.Lines(), (std::vector<std::string> { "Optimising...", "*** w ***" }));
}

TEST(ProgressRecorder, RecordsWhatTheWindowShows)
{
    // FakeUser's ports feed its Recorder, which stands in for the progress window, and its
    // Prompts, which answer and record the dialogs.
    FakeUser user(false);
    const PortSet ports = user.Ports();
    // One scripted answer: the first prompt gets true, and a prompt beyond the script gets the
    // default false.
    user.Prompts.Script({ true });
    ports.Progress.AddMessage("Generating...");
    ports.Progress.AppendMessage(" completed.");
    ports.Progress.AddWarning("x");
    EXPECT_TRUE(ports.Prompt.WarningOkCancel("first"));
    EXPECT_FALSE(ports.Prompt.WarningOkCancel("second")); // the default
    ports.Prompt.ErrorBox("bad");
    // Text joins the recorded lines with a newline after each, with appended text already merged
    // into its line.
    EXPECT_EQ(user.Recorder.Text(), "Generating... completed.\nWarning - x\n");
    EXPECT_EQ(user.Recorder.Warnings(), std::vector<std::string> { "x" });
    EXPECT_EQ(user.Prompts.Warnings(), (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(user.Prompts.Errors(), std::vector<std::string> { "bad" });
    ports.Progress.ClearMessages();
    EXPECT_TRUE(user.Recorder.Lines().empty());
    // Clears counts the ClearMessages calls, even though the lines are already empty.
    EXPECT_EQ(user.Recorder.Clears(), 1);
}
