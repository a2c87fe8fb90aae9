// The preview's one mark, as quizpack's pages and the editor's picture both place it: outside the
// window's picture, its tip pointing at the middle of the marked strip as the picture is shown.
#include "PreviewMark.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
struct Case {
    std::string Name;
    int32_t Strip;
    int Left;
    int Top;
    int Scale;
    TPoint Tip;
};

std::ostream& operator<<(std::ostream& Stream, const Case& C) { return Stream << C.Name; }

class PreviewMarkPlace : public testing::TestWithParam<Case> { };

TEST_P(PreviewMarkPlace, PointsAtTheStripsMiddleFromOutsideThePicture)
{
    const Case& c = GetParam();
    const auto corners = PreviewMark::Corners(c.Strip, c.Left, c.Top, c.Scale);
    EXPECT_EQ(corners[0], c.Tip);
    for (const TPoint& corner : corners)
        EXPECT_LT(corner.X, c.Left);
    // The tip is the arrow's rightmost corner, between the other two.
    EXPECT_LT(corners[1].X, corners[0].X);
    EXPECT_EQ(corners[1].X, corners[2].X);
    EXPECT_EQ(corners[1].Y + corners[2].Y, 2 * corners[0].Y);
}

INSTANTIATE_TEST_SUITE_P(Strips, PreviewMarkPlace,
    testing::Values(Case { "FirstStripOnAPage", 1, 56, 40, 100, { 46, 40 + 180 + 17 } },
        Case { "LastStripOnAPage", 4, 56, 40, 100, { 46, 40 + 330 + 17 } },
        Case { "SecondStripInTheEditor", 2, 56, 0, 100, { 46, 230 + 17 } },
        Case { "SecondStripScaledToHalf", 2, 40, 0, 50, { 30, (230 + 17) / 2 } }),
    RowName());
}
