// The program's 8-bit text and UTF-8 are two types: neither stands for the other unasked, and
// each reaches the other and UTF-16 only through the runtime's conversions.
#include "ProgramText.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>

// Checked while compiling, so a conversion that slips in stops the build. is_convertible asks
// about implicit conversion only; with the last check it holds the constructor from std::string to
// being explicit.
static_assert(!std::is_convertible_v<std::string, ProgramText>);
static_assert(!std::is_convertible_v<const char*, ProgramText>);
static_assert(!std::is_convertible_v<ProgramText, std::string>);
// Stricter than the check above: even a written-out std::string(text) must not compile, so the raw
// bytes are taken with Bytes().
static_assert(!std::is_constructible_v<std::string, ProgramText>);
static_assert(std::is_constructible_v<ProgramText, std::string>);

namespace {
struct ConversionCase {
    const char* Name;
    std::string Bytes;
    std::string Utf8;
    std::u16string Utf16;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type.
void PrintTo(const ConversionCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ProgramTextConversion : public ::testing::TestWithParam<ConversionCase> { };

// The lengths differ by form: the four bytes D2 E5 F1 F2 become eight bytes of UTF-8 but four
// UTF-16 units.
TEST_P(ProgramTextConversion, ReadsEachByteAsItsWindows1251Character)
{
    const ProgramText text(GetParam().Bytes);
    EXPECT_EQ(Utf8FromProgramText(text), GetParam().Utf8);
    EXPECT_EQ(Utf16FromProgramText(text), GetParam().Utf16);
}

TEST_P(ProgramTextConversion, ComesBackFromItsUtf8)
{
    EXPECT_EQ(ProgramTextFromUtf8(GetParam().Utf8).Bytes(), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, ProgramTextConversion,
    ::testing::Values(ConversionCase { "Empty", "", "", u"" },
        ConversionCase { "Ascii", "Label1", "Label1", u"Label1" },
        ConversionCase { "Cyrillic", "\xD2\xE5\xF1\xF2", "Тест", u"Тест" },
        ConversionCase { "YoAndDashes", "\xA8\xB8 \x96\x97", "Ёё –—", u"Ёё –—" },
        // The one byte without a letter of its own stands for the control U+0098.
        ConversionCase { "ByteWithoutALetter", "\x98", "\xC2\x98", u"\u0098" },
        ConversionCase { "NumeroAndEuro", "\xB9\x88", "№€", u"№€" }),
    RowName());

// These rows go one way only: a "?" no longer tells which character it replaced, so they would
// fail the round trip above.
struct MissingCase {
    const char* Name;
    const char* Utf8;
    const char* Bytes;
};

void PrintTo(const MissingCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ProgramTextFromOutside : public ::testing::TestWithParam<MissingCase> { };

// Marks count characters or broken pieces, not bytes: the four-byte F0 9F 98 80 gives one "?", two
// stray 80 bytes give two, and in D0 A2 D0 the first pair is a letter, D2, while the cut-off D0
// gives "?".
TEST_P(ProgramTextFromOutside, ShowsWhatTheCodePageLacksAsOneMarkEach)
{
    EXPECT_EQ(ProgramTextFromUtf8(GetParam().Utf8).Bytes(), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, ProgramTextFromOutside,
    ::testing::Values(MissingCase { "Multiplication", "688 × 446", "688 ? 446" },
        MissingCase { "OutsideThePlane", "a\xF0\x9F\x98\x80z", "a?z" },
        MissingCase { "BrokenSequence", "\xD0\xA2\xD0", "\xD2?" },
        MissingCase { "StrayContinuation", "\x80\x80", "??" }),
    RowName());
}
