/*
 * Checks the UTF-8 helpers. IsValidUtf8 rejects malformed sequences; BlankControlCharacters turns
 * each control character into a space in place and returns how many it changed. TerminalText puts
 * a replacement character for invalid bytes and for characters that could command a terminal,
 * while keeping newlines.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace tallivoranda::base;

TEST(Utf8, ValidityByCharacter)
{
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        { "Åsa München €", true }, { "\xF0\x9F\x8F\x86", true }, // U+1F3C6, four bytes
        { "M\xFCnchen", false }, // Windows-1252
        { "\xC0\xAF", false }, // overlong
        { "\xED\xA0\x80", false }, // a surrogate
        { "\xE2\x82", false }, // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, ControlCharactersBecomeBlanks)
{
    // The length of 12 keeps the embedded NUL. NUL, tab, ESC, DEL and the two-byte sequence before
    // é each become a single space, for five in all.
    std::string text = std::string("a\0b\tc\x1B[2J\x7F\xC2\x9B", 12) + "é\xC2\xA0";
    EXPECT_EQ(BlankControlCharacters(text), 5u);
    EXPECT_EQ(text, "a b c [2J  é\xC2\xA0") << "a no-break space is no control";
    std::string plain = "North Park";
    EXPECT_EQ(BlankControlCharacters(plain), 0u);
    EXPECT_EQ(plain, "North Park");
}

TEST(Utf8, TerminalTextShowsWhatCouldCommandTheTerminal)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        { "Red\nBlue\n", "Red\nBlue\n" },
        { "\x1B]0;owned\a", replacement + "]0;owned" + replacement },
        { "\xC2\x9B[2J", replacement + "[2J" },
        { std::string("a\0b\r\x7F", 5), "a" + replacement + "b" + replacement + replacement },
        { "M\xFCnchen €", "M" + replacement + "nchen €" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalText(c.in), c.out) << c.in;
}
