/*
 * Tests that a DocumentState snapshot restores the schedule's saved content and its modified flag,
 * while the grid's order, direction, filter and current row and the date format stay as the user
 * last set them. The fixture opens the example file and rebuilds the schedule table once. Saved
 * writes the document to a temporary folder and returns the bytes, so a restored state is compared
 * byte for byte with an earlier save. Locks are checked to come back with a state and to survive a
 * copy of the document.
 */
#include "commands/DocumentState.h"
#include "commands/DocumentCommands.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "engine/ScheduleTable.h"
#include "storage/ScheduleFile.h"
#include "support/DocumentFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;

namespace {

const std::filesystem::path Example
    = std::filesystem::path(TALLIVORANDA_EXAMPLES) / "spring-league.tvd";

} // namespace

class DocumentStateTest : public DocumentFixture {
protected:
    DocumentStateTest()
    {
        OpenScheduleDocument(Data, Example.string());
        EngineObjects engine(Data);
        // The table is filled before any state is taken, so the grid has rows for Find and Current
        // to work on.
        RebuildScheduleTable(Data, *engine.Times, User.Cursor);
    }
    // What a save writes now.
    std::string Saved()
    {
        const std::string path = (Folder.Path() / "saved.tvd").string();
        // The flag is put back after the save, whatever the save does to it, so calling Saved
        // never changes the Modified value the tests check.
        const bool modified = Data.Modified;
        tallivoranda::storage::SaveSchedule(Data, path);
        Data.SetModified(modified);
        // Binary mode keeps the bytes exact for the equality checks.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempFolder Folder { "document-state" };
};

// A state put back is the schedule as it was, whatever changed since; the grid keeps the
// order, direction, filter and current game the user has now, and the date forms stay the
// user's.
TEST_F(DocumentStateTest, PutsTheScheduleBackAndLeavesTheUsersViewAlone)
{
    const std::string original = Saved();
    const DocumentState opened(Data);

    Data.ScheduleName = "Autumn";
    Data.Games.SetTime(2, 1, EncodeTime(20, 15, 0, 0));
    Data.Games.SetStatus(2, 1, GameStatus::Manual);
    Data.Times.Remove(1);
    Data.SetModified(true);
    // The edited store is copied into the grid, so the later state holds the 20:15 row that is
    // checked after it is restored.
    GamesToTable(Data);
    const std::string changed = Saved();
    ASSERT_NE(changed, original);
    const DocumentState later(Data);

    Data.Schedule.SetOrderBy("HomeTeam;Date;IntTime", true);
    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.RoundNo != 4; };
    Data.Schedule.SetFilterTest(Data.ScheduleFilterTest);
    Data.Schedule.SetFiltered(true);
    Data.Schedule.SetCurrent(Data.Schedule.Find(3, 2));
    Data.Formats.Date = "yyyy-mm-dd";

    opened.Restore(Data);
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(Data.ScheduleName, "Spring League 2027");
    EXPECT_EQ(Data.Schedule.OrderBy(), "HomeTeam;Date;IntTime");
    EXPECT_TRUE(Data.Schedule.Descending());
    EXPECT_TRUE(Data.Schedule.Filtered());
    // Find gives -1 for a game the active filter hides, here every round 4 game.
    EXPECT_EQ(Data.Schedule.Find(4, 1), -1) << "the filter still holds";
    EXPECT_EQ(Data.Schedule[Data.Schedule.Current()].RoundNo, 3);
    EXPECT_EQ(Data.Schedule[Data.Schedule.Current()].GameNo, 2);
    EXPECT_EQ(Data.Formats.Date, "yyyy-mm-dd");
    // The opened state was taken straight after opening, before SetModified(true).
    EXPECT_FALSE(Data.Modified) << "as the state was";

    later.Restore(Data);
    EXPECT_EQ(Saved(), changed);
    EXPECT_EQ(Data.Schedule[Data.Schedule.Find(2, 1)].Time, "20:15");
    EXPECT_TRUE(Data.Modified);
}

// A lock is part of the game: undo and redo put it back and take it off with the rest, and it
// reaches the file.
TEST_F(DocumentStateTest, ALockComesBackWithTheStateItWasTakenIn)
{
    const DocumentState unlocked(Data);
    Data.Games.SetLocked(2, 1, true);
    const std::string locked = Saved();
    const DocumentState withLock(Data);

    unlocked.Restore(Data);
    EXPECT_FALSE(Data.Games.GetLocked(2, 1));
    EXPECT_FALSE(Data.Games.HasLockedGames());
    withLock.Restore(Data);
    EXPECT_TRUE(Data.Games.GetLocked(2, 1));
    EXPECT_EQ(Saved(), locked);

    // The copy constructor also carries the lock, not only Restore.
    const ScheduleDocument copy(Data);
    EXPECT_TRUE(copy.Games.GetLocked(2, 1));
}
