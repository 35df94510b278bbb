#pragma once

#include "base/Utf8.h"
#include "reports/Namespace.h"

#include <string>

namespace tallivoranda::reports {

// Left-aligned: blanks after the text up to the width in characters; a longer text is returned
// unchanged.
inline std::string PadRight(const std::string& text, int width)
{
    const int length = static_cast<int>(Utf8Length(text));
    return length >= width ? text : text + std::string(width - length, ' ');
}

inline int TextLength(const std::string& text)
{
    return static_cast<int>(Utf8Length(text));
}

} // namespace tallivoranda::reports
