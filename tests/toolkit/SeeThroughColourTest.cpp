// The colour a transparent picture or a glyph leaves undrawn: the bitmap's bottom-left pixel,
// whichever backend draws it.
#include "FakeFormsBackend.h"
#include "TBitmap.h"

#include <gtest/gtest.h>

namespace {
TEST(SeeThroughColour, IsTheBottomLeftPixel)
{
    FakeFormsBackend backend;
    backend.Pictures = { { "FACE", { 280, 190 } } };
    const TBitmap face = TBitmap::FromResource("FACE");
    // The fake's pixels name their place: column 0, row 189.
    EXPECT_EQ(face.SeeThroughColor(), TColor(0 + 256 * 189));
}

TEST(SeeThroughColour, OfAnEmptyBitmapIsBlack) { EXPECT_EQ(TBitmap().SeeThroughColor(), clBlack); }
}
