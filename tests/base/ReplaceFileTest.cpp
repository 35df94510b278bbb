#include "base/ReplaceFile.h"

#include "base/Exceptions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace tallivoranda::base;

namespace fs = std::filesystem;

namespace {

// Files of the test's folder, sorted, so that a leftover file beside the target shows.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lets the process write files of at most limit bytes, as a nearly full disk would: a write
// past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit reduced = m_old;
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class ReplaceFileTest : public ::testing::Test {
protected:
    fs::path PathOf(const std::string& name) const { return m_folder.PathOf(name); }
    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    TempFolder m_folder { "tallivoranda-replace" };
};

TEST_F(ReplaceFileTest, ReplacesOrCreatesTheFileAndLeavesNothingBeside)
{
    const fs::path old = Write("league.tvd", "old contents, longer than the new ones");
    ReplaceFile(old.string(), "new");
    EXPECT_EQ(ReadBytes(old), "new");
    ReplaceFile(PathOf("fresh.csv").string(), "a,b\r\n");
    EXPECT_EQ(ReadBytes(PathOf("fresh.csv")), "a,b\r\n");
    EXPECT_EQ(Listing(m_folder.Path()), (std::vector<std::string> { "fresh.csv", "league.tvd" }));
}

TEST_F(ReplaceFileTest, WritesThroughALinkAndKeepsThePermissions)
{
    fs::create_directory(PathOf("real"));
    const fs::path target = Write("real/league.tvd", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perm_options::replace);
    fs::create_symlink("real/league.tvd", PathOf("link.tvd"));

    ReplaceFile(PathOf("link.tvd").string(), "new");
    EXPECT_TRUE(fs::is_symlink(PathOf("link.tvd"))) << "the link stays a link";
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Listing(PathOf("real")), (std::vector<std::string> { "league.tvd" }));
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    const fs::path old = Write("overview.rtf", "the overview of last week");
    const std::string large(256 * 1024, 'x');
    try {
        const FileSizeLimit nearlyFull(4096);
        ReplaceFile(old.string(), large);
        ADD_FAILURE() << "a write past the limit succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Message(), "Cannot write file \"" + old.string() + "\". File too large");
    }
    EXPECT_EQ(ReadBytes(old), "the overview of last week");
    EXPECT_EQ(Listing(m_folder.Path()), (std::vector<std::string> { "overview.rtf" }));

    // A folder in the way, and a folder that does not exist.
    fs::create_directory(PathOf("folder.csv"));
    EXPECT_THROW(ReplaceFile(PathOf("folder.csv").string(), "a"), FileError);
    EXPECT_TRUE(fs::is_directory(PathOf("folder.csv")));
    EXPECT_THROW(ReplaceFile(PathOf("missing/x.csv").string(), "a"), FileError);
    EXPECT_EQ(
        Listing(m_folder.Path()), (std::vector<std::string> { "folder.csv", "overview.rtf" }));
}

TEST_F(ReplaceFileTest, AFileOfTheUsersBearingTheNewFilesNameIsLeftAlone)
{
    const fs::path mine = Write("league.tvd.part", "mine");
    ReplaceFile(PathOf("league.tvd").string(), "new");
    EXPECT_EQ(ReadBytes(mine), "mine");
    EXPECT_EQ(ReadBytes(PathOf("league.tvd")), "new");
}

TEST_F(ReplaceFileTest, CopiesLeftByACrashNeverBlockASave)
{
    // What a save killed mid-way leaves, as many times as any earlier way of naming allowed.
    Write("league.tvd.part", "left over");
    for (int n = 1; n < 100; ++n)
        Write("league.tvd.part" + std::to_string(n), "left over");
    Write(".league.tvd.part", "left over");
    const fs::path target = Write("league.tvd", "old");
    fs::permissions(
        target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    const std::size_t before = Listing(m_folder.Path()).size();

    ReplaceFile(target.string(), "new");
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Listing(m_folder.Path()).size(), before) << "no copy of this save is left";
}

namespace {

bool IsCharacterDevice(const fs::path& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace

TEST_F(ReplaceFileTest, PipesAndDevicesAreWrittenToNeverReplaced)
{
    const fs::path fifo = PathOf("games.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto received = std::async(std::launch::async, [&fifo] { return ReadBytes(fifo); });
    ReplaceFile(fifo.string(), "a,b\r\n");
    EXPECT_EQ(received.get(), "a,b\r\n");
    EXPECT_TRUE(fs::is_fifo(fifo)) << "the pipe stays a pipe";

    // A null device of the test's own, so that a fault here never replaces the machine's.
    const fs::path null = PathOf("null");
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device nodes can be made here";
    ReplaceFile(null.string(), "discarded");
    EXPECT_TRUE(IsCharacterDevice(null));

    const fs::path disk = PathOf("disk");
    ASSERT_EQ(::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
    try {
        ReplaceFile(disk.string(), "a schedule");
        ADD_FAILURE() << "a block device was written to";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Message(),
            "Cannot write file \"" + disk.string()
                + "\". It is a block device or a socket, not a file");
    }
    EXPECT_TRUE(fs::is_block_file(disk));
    EXPECT_EQ(Listing(m_folder.Path()), (std::vector<std::string> { "disk", "games.csv", "null" }));
}

namespace {

// Creates files as open(2) does, except in one folder, which refuses them as a folder that the
// user may not write refuses them.
CreateFileFunction RefusingNewFilesIn(const fs::path& folder)
{
    return [folder](const char* path, int flags, unsigned mode) {
        if (fs::path(path).parent_path() == folder) {
            errno = EACCES;
            return -1;
        }
        return OpenFile(path, flags, mode);
    };
}

ino_t InodeOf(const fs::path& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// A new file renamed over the old one would leave its other names with the old contents, give
// it to the user who saves, and need a folder that the user may write: such files are written
// in place instead.
TEST_F(ReplaceFileTest, FilesANewFileCannotStandInForAreWrittenInPlace)
{
    const fs::path target = Write("league.tvd", "old contents, longer than the new ones");
    fs::create_hard_link(target, PathOf("shared.tvd"));
    const ino_t inode = InodeOf(target);
    ReplaceFile(target.string(), "new");
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ReadBytes(PathOf("shared.tvd")), "new") << "the other name shows the new contents";
    EXPECT_EQ(InodeOf(target), inode);
    EXPECT_EQ(Listing(m_folder.Path()), (std::vector<std::string> { "league.tvd", "shared.tvd" }));

    // Another user's file keeps its owner and group (the tests run as root, who may give them).
    const fs::path theirs = Write("theirs.tvd", "old");
    if (::chown(theirs.c_str(), 4242, 4343) == 0) {
        ReplaceFile(theirs.string(), "new");
        struct stat info { };
        ASSERT_EQ(::stat(theirs.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 4242u);
        EXPECT_EQ(info.st_gid, 4343u);
        EXPECT_EQ(ReadBytes(theirs), "new");
    }

    // A folder that takes no new file: the file is written through its complete copy in the
    // temporary folder, which goes again; a new file there cannot be made at all.
    const CreateFileFunction refused = RefusingNewFilesIn(m_folder.Path());
    const fs::path locked = Write("locked.tvd", "old contents, longer than the new ones");
    const std::size_t before = Listing(m_folder.Path()).size();
    ReplaceFile(locked.string(), "new", refused);
    EXPECT_EQ(ReadBytes(locked), "new");
    ReplaceFile(locked.string(), "newer and longer than the contents before them", refused);
    EXPECT_EQ(ReadBytes(locked), "newer and longer than the contents before them");
    EXPECT_EQ(Listing(m_folder.Path()).size(), before);
    try {
        ReplaceFile(PathOf("fresh.csv").string(), "a", refused);
        ADD_FAILURE() << "a new file was made in a refused folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Message(),
            "Cannot create file \"" + PathOf("fresh.csv").string() + "\". Permission denied");
    }
}

TEST_F(ReplaceFileTest, AFailedCopyLeavesAFileWrittenInPlaceAsItWas)
{
    const fs::path target = Write("league.tvd", "old");
    fs::create_hard_link(target, PathOf("shared.tvd"));
    const std::string large(256 * 1024, 'x');
    try {
        const FileSizeLimit nearlyFull(4096);
        ReplaceFile(target.string(), large);
        ADD_FAILURE() << "a write past the limit succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Message(), "Cannot write file \"" + target.string() + "\". File too large");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(Listing(m_folder.Path()), (std::vector<std::string> { "league.tvd", "shared.tvd" }));
}
