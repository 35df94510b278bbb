#include "base/ReplaceFile.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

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
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t limit)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit reduced = m_old;
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~TFileSizeLimit()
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
    ReplaceFileTest()
        : m_folder(fs::temp_directory_path()
            / ("tallivoranda-replace-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(m_folder);
    }
    ~ReplaceFileTest() override { fs::remove_all(m_folder); }

    fs::path PathOf(const std::string& name) const { return m_folder / name; }
    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    fs::path m_folder;
};

TEST_F(ReplaceFileTest, ReplacesOrCreatesTheFileAndLeavesNothingBeside)
{
    const fs::path old = Write("league.tvd", "old contents, longer than the new ones");
    ReplaceFile(old.string(), "new");
    EXPECT_EQ(ReadBytes(old), "new");
    ReplaceFile(PathOf("fresh.csv").string(), "a,b\r\n");
    EXPECT_EQ(ReadBytes(PathOf("fresh.csv")), "a,b\r\n");
    EXPECT_EQ(Listing(m_folder), (std::vector<std::string> { "fresh.csv", "league.tvd" }));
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
        const TFileSizeLimit nearlyFull(4096);
        ReplaceFile(old.string(), large);
        ADD_FAILURE() << "a write past the limit succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot write file \"" + old.string() + "\". File too large");
    }
    EXPECT_EQ(ReadBytes(old), "the overview of last week");
    EXPECT_EQ(Listing(m_folder), (std::vector<std::string> { "overview.rtf" }));

    // A folder in the way, and a folder that does not exist.
    fs::create_directory(PathOf("folder.csv"));
    EXPECT_THROW(ReplaceFile(PathOf("folder.csv").string(), "a"), EInOutError);
    EXPECT_TRUE(fs::is_directory(PathOf("folder.csv")));
    EXPECT_THROW(ReplaceFile(PathOf("missing/x.csv").string(), "a"), EInOutError);
    EXPECT_EQ(Listing(m_folder), (std::vector<std::string> { "folder.csv", "overview.rtf" }));
}

TEST_F(ReplaceFileTest, AFileOfTheUsersBearingTheNewFilesNameIsLeftAlone)
{
    const fs::path mine = Write("league.tvd.part", "mine");
    ReplaceFile(PathOf("league.tvd").string(), "new");
    EXPECT_EQ(ReadBytes(mine), "mine");
    EXPECT_EQ(ReadBytes(PathOf("league.tvd")), "new");
}
