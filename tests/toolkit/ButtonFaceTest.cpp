// Where a glyph button draws its caption and glyph: side by side, Spacing apart, centred together
// across the button and each centred up and down.
#include "ButtonFace.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct FaceCase {
    const char* Name;
    TSize Text;
    TSize Glyph;
    TButtonLayout Layout;
    int Margin;
    TRect ShownText;
    TRect ShownGlyph;
};

void PrintTo(const FaceCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ButtonFaceLayout : public ::testing::TestWithParam<FaceCase> { };

// The window's button: 217 x 33, the arrow 34 x 25, 7 pixels between them.
TEST_P(ButtonFaceLayout, PlacesCaptionAndGlyph)
{
    const FaceCase& c = GetParam();
    const ButtonFace face = LayOutButtonFace({ 217, 33 }, c.Text, c.Glyph, c.Layout, 7, c.Margin);
    EXPECT_EQ(face.Text, c.ShownText);
    if (c.Glyph.Width > 0) {
        EXPECT_EQ(face.Glyph, c.ShownGlyph);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, ButtonFaceLayout,
    ::testing::Values(
        // 130 + 7 + 34 = 171 wide: 23 pixels on each side.
        FaceCase { "CaptionThenGlyphCentredTogether", { 130, 19 }, { 34, 25 }, blGlyphRight, -1,
            { 23, 7, 130, 19 }, { 160, 4, 34, 25 } },
        FaceCase { "GlyphThenCaption", { 130, 19 }, { 34, 25 }, blGlyphLeft, -1, { 64, 7, 130, 19 },
            { 23, 4, 34, 25 } },
        FaceCase { "CaptionAloneCentred", { 121, 19 }, { 0, 0 }, blGlyphRight, -1,
            { 48, 7, 121, 19 }, {} },
        FaceCase { "GlyphAtItsMarginOnTheLeft", { 130, 19 }, { 34, 25 }, blGlyphLeft, 4,
            { 45, 7, 130, 19 }, { 4, 4, 34, 25 } },
        FaceCase { "GlyphAtItsMarginOnTheRight", { 130, 19 }, { 34, 25 }, blGlyphRight, 4,
            { 42, 7, 130, 19 }, { 179, 4, 34, 25 } }),
    RowName());
}
