/*
 * Counts, cuts, checks and cleans UTF-8 text. Counting and cutting step over a lead byte and its
 * continuation bytes without validating them; ValidCharLength decodes one character for
 * IsValidUtf8 and TerminalText, and ControlLength finds C0, DEL and two-byte C1 controls for both
 * cleaners.
 */
#include "base/Utf8.h"

namespace tallivoranda::base {

namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length in bytes of the character that starts at text[i].
std::size_t CharLength(std::string_view text, std::size_t i)
{
    // Takes the byte at i whatever it is, then every continuation byte after it: C3 A9 ("é") is
    // one step of two bytes.
    std::size_t n = 1;
    while (i + n < text.size() && IsContinuation(static_cast<unsigned char>(text[i + n])))
        ++n;
    return n;
}

} // namespace

std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
        ++count;
    return count;
}

std::string Utf8Left(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    // Cuts only at character boundaries, so a multi-byte character is never split.
    for (std::size_t n = 0; n < count && i < text.size(); ++n)
        i += CharLength(text, i);
    return std::string(text.substr(0, i));
}

std::size_t ValidCharLength(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n;
    unsigned int cp;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(cc))
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Rejects overlong forms, values above U+10FFFF and surrogates; E2 82 AC builds 2, then 0x82,
    // then 0x20AC over three bytes.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF
        || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidCharLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

namespace {

// The length of the control character at text[i] (C0, DEL or C1), 0 when there is none.
std::size_t ControlLength(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F)
        return 1;
    // C1 controls U+0080..U+009F are encoded as C2 80..C2 9F.
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

} // namespace

std::size_t BlankControlCharacters(std::string& text)
{
    std::size_t found = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = ControlLength(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        // Two-byte C1 controls shrink to one byte; i then steps past the blank.
        text.replace(i, n, 1, ' ');
        ++found;
        ++i;
    }
    return found;
}

std::string TerminalText(std::string_view text)
{
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Checked before ControlLength, which would otherwise turn the line break into U+FFFD.
        if (text[i] == '\n') {
            out += '\n';
            ++i;
        } else if (const std::size_t control = ControlLength(text, i); control > 0) {
            out += Replacement;
            i += control;
        } else if (const std::size_t n = ValidCharLength(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // One replacement per invalid byte, so a cut-off three-byte character with two bytes
            // present shows as two replacements.
            out += Replacement;
            ++i;
        }
    }
    return out;
}

} // namespace tallivoranda::base
