// The result screen on the Win32 backend: the face of the grade drawn with its see-through
// background, the others hidden, and its hint shown under a resting pointer and gone again.
#include "RowName.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <gtest/gtest.h>

namespace {
// Counted from the picture's left edge; the test adds the shown picture's Left and Top before it
// reads a pixel.
constexpr int MouthX = 234;
// The middle of the mouth, down from the picture's top: a smile sags, a frown bulges up.
constexpr int SmileY = 345;
constexpr int StraightY = 325;
constexpr int FrownY = 304;

// Looks down one column of seven pixels, Y - 3 to Y + 3, so a mouth line a few pixels off still
// counts. The three heights give 301 to 307, 322 to 328 and 342 to 348, which do not overlap, so
// one mouth is not taken for another.
bool DarkAround(const WindowPixels& Pixels, int X, int Y)
{
    for (int dy = -3; dy <= 3; ++dy) {
        const COLORREF pixel = Pixels.At(X, Y + dy);
        // All three channels must be low: the yellow of the head has red and green at 255 and
        // fails.
        if (GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80)
            return true;
    }
    return false;
}

struct Case {
    const char* Name;
    // How many of the eight questions are answered right.
    int Right;
    int Shown; // 1 to 3: Image1 to Image3
    int MouthY;
    const char* Hint;
};

class ResultScreenTest : public testing::TestWithParam<Case> { };

TEST_P(ResultScreenTest, FaceOfTheGradeWithItsHint)
{
    // Strip 2 is right in every question and strip 1 wrong. With Right at 5 the answers become 2,
    // 2, 2, 2, 2, 1, 1, 1.
    std::vector<int> marks(8, 2);
    std::vector<int> answers(8, 1);
    for (int i = 0; i < GetParam().Right; ++i)
        answers[size_t(i)] = 2;
    Win32QuizWindow window(MarkedQuizLines(marks));
    for (int answer : answers)
        window.Answer(answer);
    TImage* images[] = { window.Form().Image1, window.Form().Image2, window.Form().Image3 };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(images[i - 1]->Visible(), i == GetParam().Shown) << "Image" << i;
    EXPECT_FALSE(IsWindowVisible(window.Button()));
    const TImage& shown = *images[GetParam().Shown - 1];

    const WindowPixels screen = window.Grab({ 0, 0, 688, 446 });
    const int left = shown.Left();
    const int top = shown.Top();
    EXPECT_EQ(screen.At(left + 240, top + 100), RGB(255, 255, 0)) << "the head";
    EXPECT_EQ(screen.At(left + 2, top + 2), GetSysColor(COLOR_BTNFACE)) << "see-through corner";
    EXPECT_EQ(screen.At(left + 478, top + 200), GetSysColor(COLOR_BTNFACE)) << "right margin";
    // Each height is tested on every face, so a mouth at a wrong height fails as well as a missing
    // one.
    for (int mouth : { SmileY, StraightY, FrownY })
        EXPECT_EQ(DarkAround(screen, left + MouthX, top + mouth), mouth == GetParam().MouthY)
            << "mouth at " << mouth;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(window.Form().AnswerLabel(i), nullptr);

    window.MoveTo({ left + 200, top + 200 });
    HWND hint = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        // The handle is kept for the later checks, which expect the same hint window to be hidden
        // and shown again.
        hint = FindWindowW(L"QuizHint", nullptr);
        return hint != nullptr && IsWindowVisible(hint);
    })) << "the hint shows under the resting pointer";
    EXPECT_EQ(WindowText(hint), GetParam().Hint);
    EXPECT_EQ(GetPixel(GetDC(hint), 3, 3), GetSysColor(COLOR_INFOBK));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(hint); })) << "and goes by itself";

    // The pointer has to leave the picture first, so that coming back counts as a new visit.
    window.MoveTo(Win32QuizWindow::OnSurface());
    window.MoveTo({ left + 210, top + 210 });
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(hint) != FALSE; }))
        << "a new visit shows it again";
    window.MoveTo(Win32QuizWindow::OnSurface());
    // Checked without WaitFor: the hint must already be hidden when MoveTo returns, not fade by
    // its own time.
    EXPECT_FALSE(IsWindowVisible(hint)) << "leaving the picture takes it at once";
}

INSTANTIATE_TEST_SUITE_P(Grades, ResultScreenTest,
    testing::Values(Case { "EightRightSmiles", 8, 1, SmileY, "МОЛОДЦЫ!" },
        Case { "FiveRightIsStraight", 5, 2, StraightY, "Хорошо" },
        Case { "NoneRightIsSad", 0, 3, FrownY, "Печально..." }),
    RowName());
}
