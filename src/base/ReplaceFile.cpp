#include "base/ReplaceFile.h"

#include "base/Exceptions.h"

// The owner, group and mode of a file, hard links, pipes and devices are the system's, not the
// standard library's: this file alone of the core speaks POSIX.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tallivoranda::base {

namespace fs = std::filesystem;

namespace {

// The system's own limit on links in a row.
constexpr int MaxLinkHops = 40;
// Random names tried for a new file; a clash with a name in use is already unlikely.
constexpr int MaxTemporaryNames = 100;

// The system's reasons (strerror) stay as the system words them.
[[noreturn]] void FailCreate(const std::string& path, Text reason)
{
    throw FileError(
        translate("ReplaceFile", "Cannot create file \"%1\". %2").Arg(path).Arg(std::move(reason)));
}

[[noreturn]] void FailWrite(const std::string& path, Text reason)
{
    throw FileError(
        translate("ReplaceFile", "Cannot write file \"%1\". %2").Arg(path).Arg(std::move(reason)));
}

Text Reason(int error)
{
    return error != 0 ? Text(std::strerror(error)) : translate("ReplaceFile", "Write error.");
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
            FailCreate(path, error.message());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    FailCreate(path, std::strerror(ELOOP));
}

// A file descriptor, closed on every way out; Close reports what the close says.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes every byte; false with errno set when the system takes no more (a full disk, a
// file-size limit with SIGXFSZ ignored).
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the bytes and hands them to the disk; 0 or the system's reason.
int WriteAndSync(Descriptor& file, std::string_view bytes)
{
    errno = 0;
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
        const int reason = errno;
        return reason != 0 ? reason : EIO;
    }
    // A full disk may show only when the file is closed (network file systems).
    return file.Close() ? 0 : errno;
}

// Creates a file of a name nobody uses yet in the folder, ".NAME.XXXXXX" after the target's
// name: O_EXCL never opens an existing file, so neither a file of the user's nor a copy left
// by a crash is written over or stands in the way. -1 with errno when the folder refuses.
int CreateUnique(const fs::path& folder, const fs::path& name, unsigned mode, fs::path& created,
    const CreateFileFunction& createFile)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Seeded afresh for each file: no generator state outlives the call.
    std::mt19937 random { std::random_device {}() };
    std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
    for (int n = 0; n < MaxTemporaryNames; ++n) {
        // Appended rather than added to a literal: GCC 12 -O3 warns falsely (-Wrestrict) on that.
        std::string unique(1, '.');
        unique += name.string();
        unique += '.';
        for (int i = 0; i < 6; ++i)
            unique += letters[letter(random)];
        created = folder.empty() ? fs::path(unique) : folder / unique;
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        const int fd = createFile(created.c_str(), flags, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void Remove(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Pipes and terminals have no contents to replace: the bytes are written to them as they are.
void WriteToStream(const std::string& path, std::string_view bytes)
{
    Descriptor stream(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (stream.Get() < 0)
        FailWrite(path, std::strerror(errno));
    errno = 0;
    if (!WriteAll(stream.Get(), bytes))
        FailWrite(path, Reason(errno));
    if (!stream.Close())
        FailWrite(path, std::strerror(errno));
}

// Writing over the file itself keeps what a new file could not (its other names, owner and
// group, and the folder's consent), but it is not all or nothing: a crash or a failing disk
// mid-way leaves it part new, part old. So a complete copy is written and synced first, beside
// the file or, when the folder takes no new file, in the temporary folder; a failure before
// the first byte of the file is overwritten (the copy, opening the file, reserving the space
// the new contents need) leaves the file as it was and no copy, and a failure after it keeps
// the copy and names it in the message, so that nothing is lost.
void RewriteInPlace(const std::string& path, const fs::path& target, const struct stat& old,
    std::string_view bytes, const CreateFileFunction& createFile)
{
    fs::path copy;
    int fd = CreateUnique(target.parent_path(), target.filename(), 0600, copy, createFile);
    if (fd < 0 && FolderRefuses(errno)) {
        std::error_code error;
        fs::path temporary = fs::temp_directory_path(error);
        if (error)
            temporary = "/tmp";
        fd = CreateUnique(temporary, target.filename(), 0600, copy, createFile);
    }
    if (fd < 0)
        FailWrite(path, std::strerror(errno));
    Descriptor copyFile(fd);
    if (const int reason = WriteAndSync(copyFile, bytes); reason != 0) {
        Remove(copy);
        FailWrite(path, Reason(reason));
    }

    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int reason = errno;
        Remove(copy);
        FailWrite(path, std::strerror(reason));
    }
    // Reserved without changing the file, so that a full disk shows before the first byte is
    // overwritten; file systems that cannot reserve are written to as they are.
    const auto size = static_cast<off_t>(bytes.size());
    if (size > old.st_size) {
        const int reserved = ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, size) == 0 ? 0 : errno;
        if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG) {
            Remove(copy);
            FailWrite(path, std::strerror(reserved));
        }
    }
    errno = 0;
    int reason = 0;
    if (!WriteAll(file.Get(), bytes) || ::ftruncate(file.Get(), size) != 0)
        reason = errno != 0 ? errno : EIO;
    else if (::fsync(file.Get()) != 0 || !file.Close())
        reason = errno;
    if (reason != 0)
        FailWrite(path,
            translate("ReplaceFile",
                "%1. The file may be damaged; its complete new contents are in \"%2\".")
                .Arg(Reason(reason))
                .Arg(copy.string()));
    Remove(copy);
}

} // namespace

int OpenFile(const char* path, int flags, unsigned mode)
{
    return ::open(path, flags, mode);
}

void ReplaceFile(
    const std::string& path, std::string_view bytes, const CreateFileFunction& createFile)
{
    // stat follows every link, those of /dev/stdout and /proc included.
    struct stat old { };
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        FailCreate(path, std::strerror(errno));
    if (exists && S_ISDIR(old.st_mode))
        FailWrite(path, std::strerror(EISDIR));
    if (exists && (S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode))) {
        WriteToStream(path, bytes);
        return;
    }
    if (exists && !S_ISREG(old.st_mode))
        FailWrite(path, translate("ReplaceFile", "It is a block device or a socket, not a file"));

    const fs::path target = FinalTarget(path);
    // Another name of the file would go on showing the old contents.
    if (exists && old.st_nlink > 1) {
        RewriteInPlace(path, target, old, bytes, createFile);
        return;
    }
    fs::path temporary;
    const int fd = CreateUnique(
        target.parent_path(), target.filename(), exists ? 0600 : 0666, temporary, createFile);
    if (fd < 0) {
        if (exists && FolderRefuses(errno)) {
            RewriteInPlace(path, target, old, bytes, createFile);
            return;
        }
        FailCreate(path, std::strerror(errno));
    }
    Descriptor file(fd);

    if (exists) {
        // The new file takes the old one's owner, group and permission bits before its first
        // byte: a private file is never readable by others, not even for a moment. When the
        // owner or group cannot be given (only root gives files away), the file is written in
        // place rather than change hands.
        struct stat created { };
        const bool sameOwner = ::fstat(fd, &created) == 0 && created.st_uid == old.st_uid
            && created.st_gid == old.st_gid;
        if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            file.Close();
            Remove(temporary);
            RewriteInPlace(path, target, old, bytes, createFile);
            return;
        }
        // A permission that cannot be copied is no reason to lose the contents.
        ::fchmod(fd, old.st_mode & 07777);
    }

    if (const int reason = WriteAndSync(file, bytes); reason != 0) {
        Remove(temporary);
        FailWrite(path, Reason(reason));
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        Remove(temporary);
        FailWrite(path, error.message());
    }
}

} // namespace tallivoranda::base
