// Where a glyph button draws its caption and glyph: side by side, Spacing apart, centred together
// across the button and each centred up and down, the caption measured by the backend's measurer;
// and the passes its face is drawn in.
#include "ButtonFace.h"
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TBitBtn.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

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

struct PassesCase {
    const char* Name;
    bool Enabled;
    bool Pushed;
    std::vector<ButtonFacePass> Passes;
};

void PrintTo(const PassesCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ButtonFaceDrawing : public ::testing::TestWithParam<PassesCase> { };

TEST_P(ButtonFaceDrawing, TakesThesePasses)
{
    EXPECT_EQ(ButtonFacePasses(GetParam().Enabled, GetParam().Pushed), GetParam().Passes);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonFaceDrawing,
    ::testing::Values(PassesCase { "Raised", true, false, { { 0, false, 0 } } },
        PassesCase { "PushedOnePixelDownAndRight", true, true, { { 1, false, 0 } } },
        PassesCase { "DisabledEmbossedHighlightUnderShadow", false, false,
            { { 1, true, clBtnHighlight }, { 0, true, clBtnShadow } } }),
    RowName());

// The window's button, 217 x 33, with the arrow, 34 x 25, after its caption, 7 pixels apart.
class ButtonFaceOfAButton : public ::testing::Test {
protected:
    ButtonFaceOfAButton() { m_Backend.Pictures = { { "ARROW", { 34, 25 } } }; }

    ButtonFace FaceWith(const std::string& Caption)
    {
        auto* button = new TBitBtn(&m_Form);
        button->SetBounds(0, 0, 217, 33);
        button->SetCaption(ProgramText(Caption));
        button->SetGlyph(TBitmap::FromResource("ARROW"));
        button->SetLayout(blGlyphRight);
        button->SetSpacing(7);
        return button->Face(m_Backend.TextMeasurer());
    }

    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
};

// 4 shown characters: 40 pixels, 20 high; 40 + 7 + 34 = 81 wide, 68 pixels on each side.
TEST_F(ButtonFaceOfAButton, IsMeasuredByTheBackendWithItsPrefixResolved)
{
    const ButtonFace face = FaceWith("&Next");
    EXPECT_EQ(face.Text, (TRect { 68, 6, 40, 20 }));
    EXPECT_EQ(face.Glyph, (TRect { 115, 4, 34, 25 }));
}

TEST_F(ButtonFaceOfAButton, WithOnlyAPrefixCentresTheGlyphAlone)
{
    EXPECT_EQ(FaceWith("&").Glyph, (TRect { 91, 4, 34, 25 }));
}

TEST(ButtonCaption, IsShownWithItsPrefixesResolved)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* button = new TBitBtn(&form);
    button->SetCaption(ProgramText("&Next && more"));
    EXPECT_TRUE(button->ShownCaption() == (TextLine { ProgramText("Next & more"), { 0 } }));
}
}
