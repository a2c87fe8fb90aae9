// How a label lays out its caption, against a measurer of 10 pixels a character and lines 20
// pixels high, 24 apart: the "&" prefix, one line or lines broken between words, and the block
// placed up and down in its box.
#include "TextLayout.h"
#include "FakeFormsBackend.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
constexpr int Px = SubPixels;

struct AccelCase {
    const char* Name;
    const char* Caption;
    const char* Shown;
    std::vector<size_t> Underlined;
};

void PrintTo(const AccelCase& Row, std::ostream* Out) { *Out << Row.Name; }

class AccelChars : public ::testing::TestWithParam<AccelCase> { };

TEST_P(AccelChars, HideThemselvesAndUnderlineTheNextCharacter)
{
    const TextLine line = ResolveAccelChars(ProgramText(GetParam().Caption));
    EXPECT_EQ(line.Text.Bytes(), GetParam().Shown);
    EXPECT_EQ(line.Underlined, GetParam().Underlined);
}

// A backend hands the resolved line to its own text drawing with prefixes again; they must
// come out as the same shown text and underlines.
TEST_P(AccelChars, WrittenBackWithPrefixesResolveToTheSameLine)
{
    const TextLine line = ResolveAccelChars(ProgramText(GetParam().Caption));
    EXPECT_TRUE(ResolveAccelChars(WithAccelPrefixes(line)) == line);
}

INSTANTIATE_TEST_SUITE_P(Captions, AccelChars,
    ::testing::Values(AccelCase { "None", "Tom Jerry", "Tom Jerry", {} },
        AccelCase { "OneUnderline", "Tom &Jerry", "Tom Jerry", { 4 } },
        AccelCase { "DoubledShowsOne", "Tom &&Jerry", "Tom &Jerry", {} },
        AccelCase { "ThreeInARow", "a&&&b", "a&b", { 2 } },
        AccelCase { "TwoUnderlines", "&a&b", "ab", { 0, 1 } },
        AccelCase { "TrailingIsDropped", "end&", "end", {} },
        AccelCase { "Windows1251Letter", "\xCB\xE5&\xF1", "\xCB\xE5\xF1", { 2 } }),
    RowName());

struct LayoutCase {
    const char* Name;
    std::string Caption;
    bool WordWrap;
    TTextLayout Layout;
    int BoxWidth;
    int BoxHeight;
    std::vector<std::string> Lines;
    // The first line's top, in pixels.
    int FirstTop;
};

void PrintTo(const LayoutCase& Row, std::ostream* Out) { *Out << Row.Name; }

class LabelLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    FakeFormsBackend::Measurer m_Measurer;
    TFont m_Font;
};

TEST_P(LabelLayout, BreaksAndPlacesTheLines)
{
    const LayoutCase& c = GetParam();
    const TextBlock block = LayOutText(ProgramText(c.Caption), m_Font, { c.WordWrap, true },
        c.Layout, c.BoxWidth, c.BoxHeight, m_Measurer);
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.Lines)
        lines.push_back(line.Text.Text.Bytes());
    EXPECT_EQ(lines, c.Lines);
    ASSERT_FALSE(block.Lines.empty());
    EXPECT_EQ(block.Lines[0].Top, c.FirstTop * Px);
    for (size_t i = 1; i < block.Lines.size(); ++i)
        EXPECT_EQ(block.Lines[i].Top - block.Lines[i - 1].Top, 24 * Px) << i;
    EXPECT_EQ(block.Height, (20 + 24 * (int(lines.size()) - 1)) * Px);
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelLayout,
    ::testing::Values(
        LayoutCase { "OneLineAtTheTop", "abc def", false, tlTop, 50, 100, { "abc def" }, 0 },
        LayoutCase { "OneLineCentred", "abc", false, tlCenter, 50, 36, { "abc" }, 8 },
        LayoutCase { "OneLineAtTheBottom", "abc", false, tlBottom, 50, 35, { "abc" }, 15 },
        LayoutCase { "WiderThanTheBoxStaysOneLine", "abcdefghij klm", false, tlTop, 50, 30,
            { "abcdefghij klm" }, 0 },
        LayoutCase { "LineEndIsASpaceOnOneLine", "ab\ncd", false, tlTop, 50, 30, { "ab cd" }, 0 },
        LayoutCase {
            "BreaksBetweenWords", "aa bb cc dd", true, tlTop, 50, 100, { "aa bb", "cc dd" }, 0 },
        LayoutCase {
            "AWordThatFitsExactly", "aaaaa bbbbb", true, tlTop, 50, 100, { "aaaaa", "bbbbb" }, 0 },
        LayoutCase { "ALongWordStandsAlone", "a bbbbbbbbbb c", true, tlTop, 50, 100,
            { "a", "bbbbbbbbbb", "c" }, 0 },
        LayoutCase { "SpacesAtABreakBelongToNoLine", "aaa    bbb", true, tlTop, 50, 100,
            { "aaa", "bbb" }, 0 },
        LayoutCase { "LeadingSpacesStay", "  aa", true, tlTop, 50, 100, { "  aa" }, 0 },
        LayoutCase { "LineEndBreaks", "aa\n\nbb", true, tlTop, 50, 100, { "aa", "", "bb" }, 0 },
        LayoutCase { "TrailingSpacesBelongToNoLine", "aa   ", true, tlTop, 50, 100, { "aa" }, 0 },
        LayoutCase { "BreaksAfterAHyphenInAWord", "aaa-bbb-cc", true, tlTop, 80, 100,
            { "aaa-bbb-", "cc" }, 0 },
        LayoutCase { "NoBreakAfterAHyphenBeforeADigit", "aaaa-1234", true, tlTop, 50, 100,
            { "aaaa-1234" }, 0 },
        // An em dash may end a line and may open one.
        LayoutCase { "BreaksBeforeAnEmDash", std::string("aaaaa\x97") + "bbbb", true, tlTop, 50,
            100, { "aaaaa", std::string("\x97") + "bbbb" }, 0 },
        LayoutCase { "BreaksAfterAnEmDash", std::string("aaaa\x97") + "bbbbb", true, tlTop, 50, 100,
            { std::string("aaaa\x97"), "bbbbb" }, 0 },
        LayoutCase { "BreaksAfterAnEnDash",
            "aaaa\x96"
            "bbbb",
            true, tlTop, 50, 100, { "aaaa\x96", "bbbb" }, 0 },
        LayoutCase {
            "TwoLinesCentred", "aaaa bbbb", true, tlCenter, 50, 100, { "aaaa", "bbbb" }, 28 },
        // Five lines of 20 + 4 x 24 = 116 pixels in a 44-pixel box: the middle shows, the first
        // and last lines are cut at the top and the bottom.
        LayoutCase { "TallerThanTheBoxCentredOverBothEdges", "a1 a2 a3 a4 a5", true, tlCenter, 20,
            44, { "a1", "a2", "a3", "a4", "a5" }, -36 }),
    RowName());

TEST(LabelLayout, UnderlineFollowsItsCharacterOntoItsLine)
{
    FakeFormsBackend::Measurer measurer;
    const TextBlock block
        = LayOutText(ProgramText("aaa b&cd"), TFont(), { true, true }, tlTop, 40, 100, measurer);
    ASSERT_EQ(block.Lines.size(), 2u);
    EXPECT_EQ(block.Lines[1].Text.Text.Bytes(), "bcd");
    EXPECT_EQ(block.Lines[1].Text.Underlined, std::vector<size_t> { 1 });
    EXPECT_TRUE(block.Lines[0].Text.Underlined.empty());
}

TEST(LabelLayout, WithoutAccelCharsTheAmpersandIsText)
{
    FakeFormsBackend::Measurer measurer;
    const TextBlock block
        = LayOutText(ProgramText("a&b"), TFont(), { false, false }, tlTop, 40, 20, measurer);
    ASSERT_EQ(block.Lines.size(), 1u);
    EXPECT_EQ(block.Lines[0].Text.Text.Bytes(), "a&b");
    EXPECT_EQ(block.Lines[0].Width, 30);
}

TEST(LabelLayout, CaptionSizeIsItsWidestLineAndItsLinesHeight)
{
    FakeFormsBackend::Measurer measurer;
    EXPECT_EQ(MeasureCaption(ProgramText("abc"), TFont(), {}, 0, measurer), (TSize { 30, 20 }));
    EXPECT_EQ(MeasureCaption(ProgramText("aaaa bb ccc"), TFont(), { true, true }, 50, measurer),
        (TSize { 40, 68 }));
    EXPECT_EQ(MeasureCaption(ProgramText(), TFont(), {}, 0, measurer), (TSize { 0, 20 }));
}
}
