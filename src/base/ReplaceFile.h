#pragma once

#include <string>
#include <string_view>

// Replaces the contents of the file at path by the bytes, all or nothing: the bytes go to a new
// file beside the target, which is renamed over it only once they are all written, so a full
// disk or a failed write leaves the old file as it was and no partial file behind. A symbolic
// link is written through (the file it names is replaced, the link stays), and a replaced
// file keeps its permission bits. Raises EInOutError naming the path and the system's reason.
void ReplaceFile(const std::string& path, std::string_view bytes);
