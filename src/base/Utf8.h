#pragma once

#include <string>
#include <string_view>

namespace tallivoranda::base {

// Text is UTF-8 in memory; sizes and widths count characters (code points), not bytes.

// Number of code points; a stray continuation byte counts as its own character.
std::size_t Utf8Length(std::string_view text);

// The first count characters of the text (the whole text when it is shorter).
std::string Utf8Left(std::string_view text, std::size_t count);

// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view text);

// The length of the valid UTF-8 character that starts at text[i] (i within the text), 0 when
// the bytes there are not one.
std::size_t ValidCharLength(std::string_view text, std::size_t i);

// Control characters (C0 with tab, line breaks and NUL, DEL, and C1) are never part of a name:
// on a terminal they move the cursor, retitle or clear it, and in a file they break lines and
// cells. Replaces each with a blank, which keeps the words apart; the number replaced.
std::size_t BlankControlCharacters(std::string& text);

// Text that is safe to write to a terminal: line breaks are kept, every other control
// character and every byte that is not valid UTF-8 becomes U+FFFD, so that it shows.
std::string TerminalText(std::string_view text);

} // namespace tallivoranda::base
