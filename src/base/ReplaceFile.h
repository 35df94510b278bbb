#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tallivoranda::base {

// How ReplaceFile creates its new files: open(2)'s arguments and result. Tests pass one that
// refuses a folder, which cannot be had for real when they run as root.
using CreateFileFunction = std::function<int(const char* path, int flags, unsigned mode)>;

// open(2) itself: how the program creates them.
int OpenFile(const char* path, int flags, unsigned mode);

// Replaces the contents of the file at path by the bytes. Raises FileError naming the path
// and the system's reason.
//
// A regular file is replaced all or nothing: the bytes go to a new file of a unique hidden name
// beside it (".NAME.XXXXXX"), which takes the old file's owner, group and permission bits
// before its first byte and is renamed over it only once they are all written, so a full disk,
// a file-size limit or a failed write leaves the old file as it was and no partial file behind.
// A copy left by a crash never stands in the way of a later save. A symbolic link is written
// through (the file it names is replaced, the link stays).
//
// A file that a new file could not stand in for is rewritten in place: one with other names
// (hard links), one whose owner or group the new file cannot take, or one in a folder that
// takes no new file. See RewriteInPlace in the source for how a failure there is recovered.
//
// A pipe (FIFO) or a character device (a terminal, /dev/null) is written to as it is, never
// replaced; a block device or a socket is refused.
void ReplaceFile(const std::string& path, std::string_view bytes,
    const CreateFileFunction& createFile = OpenFile);

} // namespace tallivoranda::base
