// DecodeLine and its inverse EncodeLine, with the key position that runs on from line to line.

#include "LineScrambler.h"
#include "ByteText.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The key bytes R, z, 7, %, q as numbers, written out here so that the expectations below are
// worked by hand and do not lean on the code's own constant.
constexpr int KeyByte[6] = { 0, 82, 122, 55, 37, 113 };

std::string Bytes(std::initializer_list<int> Values)
{
    std::string bytes;
    for (int value : Values)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(DecodeLine, TheKeyItselfDecodesToSpaces)
{
    int32_t keyPos = 1;
    EXPECT_EQ(DecodeLine("Rz7%q", keyPos), "     ");
    EXPECT_EQ(keyPos, 1);
    keyPos = 3;
    EXPECT_EQ(DecodeLine("7%qRz7", keyPos), "      ");
    EXPECT_EQ(keyPos, 4);
}

// Line 1 of 3 bytes uses key bytes 1 to 3; line 2 starts on key byte 4, then 5, then 1.
TEST(DecodeLine, TheKeyPositionRunsOnFromOneLineToTheNext)
{
    int32_t keyPos = 1;
    // "abc" on R, z, 7: 97 + 82 - 32, 98 + 122 - 32, 99 + 55 - 32.
    EXPECT_EQ(DecodeLine(Bytes({ 147, 188, 122 }), keyPos), "abc");
    EXPECT_EQ(keyPos, 4);
    // "ABC" on %, q, R: 65 + 37 - 32, 66 + 113 - 32, 67 + 82 - 32.
    EXPECT_EQ(DecodeLine(Bytes({ 70, 147, 117 }), keyPos), "ABC");
    EXPECT_EQ(keyPos, 2);
}

struct ByteCase {
    const char* Name;
    int32_t KeyPos;
    int Stored;
    int Plain;
};

void PrintTo(const ByteCase& Row, std::ostream* Out) { *Out << Row.Name; }

class DecodeOneByte : public ::testing::TestWithParam<ByteCase> { };

TEST_P(DecodeOneByte, SubtractsTheKeyByteAndWrapsBelowIt)
{
    const ByteCase& row = GetParam();
    int32_t keyPos = row.KeyPos;
    const std::string plain = DecodeLine(Bytes({ row.Stored }), keyPos);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(plain[0]), row.Plain);
    EXPECT_EQ(keyPos, row.KeyPos % 5 + 1);
}

// c - k + 32 when c >= k, c - k + 256 when c < k.
INSTANTIATE_TEST_SUITE_P(StoredBytes, DecodeOneByte,
    ::testing::Values(ByteCase { "EqualToKey1", 1, 82, 32 },
        ByteCase { "OneBelowKey1", 1, 81, 255 }, ByteCase { "SpaceOnKey1", 1, 32, 206 },
        ByteCase { "TopOnKey1", 1, 255, 205 }, ByteCase { "SpaceOnKey2", 2, 32, 166 },
        ByteCase { "OneBelowKey2", 2, 121, 255 }, ByteCase { "EqualToKey2", 2, 122, 32 },
        ByteCase { "TopOnKey2", 2, 255, 165 }, ByteCase { "OneBelowKey3", 3, 54, 255 },
        ByteCase { "EqualToKey3", 3, 55, 32 }, ByteCase { "SpaceOnKey4", 4, 32, 251 },
        ByteCase { "OneBelowKey4", 4, 36, 255 }, ByteCase { "EqualToKey5", 5, 113, 32 },
        ByteCase { "OneBelowKey5", 5, 112, 255 }, ByteCase { "AboveKey5", 5, 200, 119 },
        ByteCase { "LowByteOnKey2", 2, 0, 134 }),
    RowName());

TEST(DecodeLine, AnEmptyLineLeavesTheKeyPosition)
{
    for (int32_t start = 1; start <= 5; ++start) {
        int32_t keyPos = start;
        EXPECT_EQ(DecodeLine("", keyPos), "");
        EXPECT_EQ(keyPos, start);
        EXPECT_EQ(EncodeLine("", keyPos), "");
        EXPECT_EQ(keyPos, start);
    }
}

// Lines of every length class, short ones and ones far longer than any internal stretch the
// descrambler works in, decode byte for byte by the rule from every start position.
TEST(DecodeLine, LinesOfAnyLengthDecodeByteForByteAndMoveTheKeyByTheirLength)
{
    const std::vector<size_t> lengths = { 1, 2, 3, 4, 5, 6, 7, 11, 31, 32, 33, 63, 64, 65, 255, 256,
        1279, 1280, 1281, 4099, 65537, 1000003 };
    for (size_t length : lengths) {
        std::string stored(length, '\0');
        for (size_t i = 0; i < length; ++i)
            stored[i] = static_cast<char>((i * 131 + length) % 256);
        for (int32_t start = 1; start <= 5; ++start) {
            std::string expected(length, '\0');
            for (size_t i = 0; i < length; ++i) {
                const int c = static_cast<unsigned char>(stored[i]);
                const int k = KeyByte[(static_cast<size_t>(start) - 1 + i) % 5 + 1];
                expected[i] = static_cast<char>(c >= k ? c - k + 32 : c - k + 256);
            }
            int32_t keyPos = start;
            const std::string plain = DecodeLine(stored, keyPos);
            EXPECT_TRUE(plain == expected)
                << "length " << length << " from key byte " << start << ": " << DescribeBytes(plain)
                << " expected " << DescribeBytes(expected);
            EXPECT_EQ(
                keyPos, static_cast<int32_t>((static_cast<size_t>(start) - 1 + length) % 5) + 1)
                << "length " << length << " from key byte " << start;
        }
    }
}

TEST(EncodeLine, StoresEachPlainByteAddedToItsKeyByteWrappingPast255)
{
    int32_t keyPos = 1;
    // ' ' on R is R; 255 on z is 255 + 122 - 256; '+' on 7 is 43 + 55 - 32.
    EXPECT_EQ(EncodeLine(Bytes({ 32, 255, 43 }), keyPos), Bytes({ 82, 121, 66 }));
    EXPECT_EQ(keyPos, 4);
}

// For whoever prepares quiz files: every byte that a quiz text may hold survives the round trip
// from every key position, and its stored form is never a line end or a Ctrl-Z.
TEST(EncodeLine, DecodeLineUndoesItForEveryByteFrom32To255FromEveryKeyPosition)
{
    for (int32_t start = 1; start <= 5; ++start) {
        for (int plain = 32; plain <= 255; ++plain) {
            int32_t encodePos = start;
            int32_t decodePos = start;
            const std::string stored = EncodeLine(Bytes({ plain }), encodePos);
            ASSERT_EQ(stored.size(), 1u);
            const int storedByte = static_cast<unsigned char>(stored[0]);
            EXPECT_GE(storedByte, 32) << "byte " << plain << " on key byte " << start;
            EXPECT_EQ(DecodeLine(stored, decodePos), Bytes({ plain }))
                << "byte " << plain << " on key byte " << start;
            EXPECT_EQ(encodePos, start % 5 + 1);
            EXPECT_EQ(decodePos, encodePos);
        }
    }
}

TEST(EncodeLine, DecodeLineUndoesItForAWholeLineOfAllBytes)
{
    std::string plain;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 32; byte <= 255; ++byte)
            plain += static_cast<char>(byte);
    }
    plain += "odd";
    for (int32_t start = 1; start <= 5; ++start) {
        int32_t encodePos = start;
        int32_t decodePos = start;
        const std::string stored = EncodeLine(plain, encodePos);
        EXPECT_EQ(stored.find_first_of(std::string("\n\r\x1A", 3)), std::string::npos);
        EXPECT_EQ(DecodeLine(stored, decodePos), plain) << "from key byte " << start;
        EXPECT_EQ(decodePos, encodePos);
    }
}

}
