// The one UTF-8 codec: strict decoding for what must be valid, and UTF-16 both ways with a
// replacement for what is not, and the character positions the text widgets count in UTF-16.
#include "UnicodeText.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
// Runs tables of texts through the conversions between UTF-8 and UTF-16 and through the mapping
// from a character index to a UTF-16 position. Each row of the first table is decoded, judged for
// strict validity and encoded back. The way back starts from the row's own UTF-16, not from the
// first result, so a fault in one direction cannot hide one in the other.
struct Utf8Case {
    const char* Name;
    std::string Utf8;
    std::u16string Utf16;
    // Whether strict decoding takes the whole text.
    bool Valid;
    // What UTF-16 gives back; the same bytes when valid.
    std::string Again;
};

void PrintTo(const Utf8Case& Row, std::ostream* Out) { *Out << Row.Name; }

class Utf8AndUtf16 : public ::testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8AndUtf16, ConvertEachCharacterAndReplaceEachFault)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf16FromUtf8(c.Utf8), c.Utf16);
    EXPECT_EQ(DecodeUtf8(c.Utf8).Valid, c.Valid);
    EXPECT_EQ(Utf8FromUtf16(c.Utf16), c.Again);
}

// Overlong and surrogate faults are replaced byte by byte: C0 AF gives two U+FFFD and ED A0 80
// gives three. Each is EF BF BD in UTF-8, so an invalid row's Again differs from its Utf8.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8AndUtf16,
    ::testing::Values(Utf8Case { "Ascii", "quiz", u"quiz", true, "quiz" },
        Utf8Case { "TwoBytes", "Тест", u"Тест", true, "Тест" },
        Utf8Case { "ThreeBytes", "688 × 446 — €", u"688 × 446 — €", true, "688 × 446 — €" },
        Utf8Case { "FourBytesAsASurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600", true,
            "\xF0\x9F\x98\x80" },
        Utf8Case { "Overlong", "\xC0\xAF", u"\uFFFD\uFFFD", false, "\xEF\xBF\xBD\xEF\xBF\xBD" },
        Utf8Case { "EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false,
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" },
        Utf8Case { "CutAtTheEnd", "a\xD0", u"a\uFFFD", false, "a\xEF\xBF\xBD" }),
    RowName());

TEST(Utf8FromUtf16, WritesALoneSurrogateAsAReplacement)
{
    // The letter after the unpaired half must survive. The expected literal is split because
    // "\xBDb" would be read as one longer hex escape.
    EXPECT_EQ(Utf8FromUtf16(std::u16string { u'a', char16_t(0xD83D), u'b' }),
        "a\xEF\xBF\xBD"
        "b");
    EXPECT_EQ(Utf8FromUtf16(std::u16string { char16_t(0xDE00) }), "\xEF\xBF\xBD");
}

struct PositionCase {
    const char* Name;
    std::u16string Text;
    // Index counts characters and Position counts UTF-16 units: in AfterAPair, index 2 passes one
    // unit and then a pair, giving 3.
    size_t Index;
    size_t Position;
};

void PrintTo(const PositionCase& Row, std::ostream* Out) { *Out << Row.Name; }

class Utf16Positions : public ::testing::TestWithParam<PositionCase> { };

TEST_P(Utf16Positions, CountASurrogatePairAsOneCharacter)
{
    EXPECT_EQ(Utf16Position(GetParam().Text, GetParam().Index), GetParam().Position);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16Positions,
    ::testing::Values(PositionCase { "Start", u"abc", 0, 0 },
        PositionCase { "PlainLetters", u"Тест", 3, 3 },
        PositionCase { "AfterAPair", u"a\U0001F600b", 2, 3 },
        PositionCase { "PastTheEndIsTheEnd", u"ab", 9, 2 },
        PositionCase { "HighSurrogateLast", std::u16string { u'a', char16_t(0xD83D) }, 2, 2 }),
    RowName());
}
