#include "base/ReplaceFile.h"

#include "base/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The system's own limit on links in a row.
constexpr int MaxLinkHops = 40;
// Names tried for the new file when earlier ones are taken: path.part, path.part1 ...
constexpr int MaxTemporaryNames = 100;

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason)
{
    throw EInOutError(std::string(what) + " file \"" + path + "\". " + reason);
}

// The file the path finally names: each link is followed relative to its own folder. A path
// that names nothing yet is its own target.
fs::path FinalTarget(const std::string& path)
{
    fs::path target = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            Fail("Cannot create", path, error.message());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    Fail("Cannot create", path, std::strerror(ELOOP));
}

// Creates a file of a name nobody uses yet beside the target; "x" never opens an existing file,
// so a file of the user's that happens to bear the name is never overwritten.
std::FILE* CreateBeside(const fs::path& target, fs::path& created, const std::string& path)
{
    for (int n = 0; n < MaxTemporaryNames; ++n) {
        created = target;
        created += n == 0 ? std::string(".part") : ".part" + std::to_string(n);
        errno = 0;
        if (std::FILE* file = std::fopen(created.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            Fail("Cannot create", path, std::strerror(errno));
    }
    Fail("Cannot create", path, std::strerror(EEXIST));
}

} // namespace

void ReplaceFile(const std::string& path, std::string_view bytes)
{
    const fs::path target = FinalTarget(path);
    fs::path temporary;
    std::FILE* file = CreateBeside(target, temporary, path);
    const auto discard = [&temporary] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };

    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
        && std::fflush(file) == 0;
    int reason = written ? 0 : errno;
    // A full disk may show only when the buffers are handed over at close.
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) {
        discard();
        Fail("Cannot write", path, reason != 0 ? std::strerror(reason) : "Write error.");
    }

    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    // A permission that cannot be copied is no reason to lose the contents.
    if (!error && fs::exists(old))
        fs::permissions(temporary, old.permissions(), fs::perm_options::replace, error);
    fs::rename(temporary, target, error);
    if (error) {
        discard();
        Fail("Cannot write", path, error.message());
    }
}
