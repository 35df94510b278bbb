/*
 * Tests the CRC-16 table (polynomial 0x1021, starting value 0) and Coder, which feeds the bytes of
 * each AddText call alternately into two CRCs. The first byte goes to the low 16 bits, the second
 * to the high 16 bits, and so on, and Code packs both halves into one 32-bit value.
 */
#include "document/Coder.h"

#include <gtest/gtest.h>

#include <string>

using namespace tallivoranda::document;

namespace {

// The CRC-16 of polynomial 0x1021 computed bit by bit, to check the table against.
uint16_t BitwiseEntry(int index)
{
    // The index goes into the high byte and is shifted out one bit at a time, XORing in the
    // polynomial whenever the top bit falls out.
    uint16_t crc = static_cast<uint16_t>(index << 8);
    for (int bit = 0; bit < 8; ++bit)
        crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    return crc;
}

uint16_t Crc(const std::string& text)
{
    uint16_t crc = 0;
    for (const char c : text)
        crc = Coder::Update(crc, static_cast<uint8_t>(c));
    return crc;
}

} // namespace

TEST(Coder, TableIsTheXmodemTable)
{
    EXPECT_EQ(Coder::CrcTable[0], 0x0000);
    EXPECT_EQ(Coder::CrcTable[1], 0x1021);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Coder::CrcTable[i], BitwiseEntry(i)) << "entry " << i;
    // 0x31C3 is the well-known XMODEM check value for "123456789".
    EXPECT_EQ(Crc("123456789"), 0x31C3);
}

TEST(Coder, OddBytesFeedTheLowHalfAndEvenBytesTheHigh)
{
    Coder coder;
    EXPECT_EQ(coder.Code(), 0u);
    coder.AddText("abc");
    EXPECT_EQ(coder.Code(), 0x4CE464DEu);
    EXPECT_EQ(coder.Code() & 0xFFFF, Crc("ac"));
    EXPECT_EQ(coder.Code() >> 16, Crc("b"));
    // This code reads as a positive number when taken as a signed 32-bit value.
    EXPECT_EQ(static_cast<int32_t>(coder.Code()), 1290036446);

    Coder empty;
    empty.AddText("");
    EXPECT_EQ(empty.Code(), 0u);
}

// Each AddText call starts again at the low half, so the same bytes split differently give a
// different code.
TEST(Coder, EveryTextStartsWithTheLowHalf)
{
    Coder split1;
    split1.AddText("a");
    split1.AddText("bc");
    Coder split2;
    split2.AddText("ab");
    split2.AddText("c");
    EXPECT_NE(split1.Code(), split2.Code());
    // "a" then "bc": L gets "a", "b"; H gets "c".
    EXPECT_EQ(split1.Code(), (static_cast<uint32_t>(Crc("c")) << 16) | Crc("ab"));
}
