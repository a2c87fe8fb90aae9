// BitBtn1 as the Win32 backend draws it: the greyed face, in the system's shadow and highlight,
// until a choice (the button through a pass is a shared scenario).
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <gtest/gtest.h>

namespace {
constexpr COLORREF ArrowGreen = RGB(0, 128, 0);

// The button's face inside its frame, in the form's client coordinates.
RECT ButtonFace() { return { 456 + 4, 400 + 4, 456 + 217 - 4, 400 + 33 - 4 }; }

int CountColour(const WindowPixels& Pixels, COLORREF Colour)
{
    return Pixels.Count([Colour](COLORREF Pixel) { return Pixel == Colour; });
}

int CountBlack(const WindowPixels& Pixels) { return CountColour(Pixels, RGB(0, 0, 0)); }

TEST(ButtonThroughPassTest, GreyedUntilAChoiceThenCaptionAndArrowInColour)
{
    Win32QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    const WindowPixels disabled = window.Grab(ButtonFace());
    EXPECT_GT(CountColour(disabled, GetSysColor(COLOR_BTNSHADOW)), 100);
    EXPECT_GT(CountColour(disabled, GetSysColor(COLOR_BTNHIGHLIGHT)), 50);
    EXPECT_EQ(CountColour(disabled, ArrowGreen), 0);
    EXPECT_EQ(CountBlack(disabled), 0);

    window.Click(Win32QuizWindow::OnStrip(1));
    const WindowPixels enabled = window.Grab(ButtonFace());
    EXPECT_GT(CountColour(enabled, ArrowGreen), 100);
    EXPECT_GT(CountBlack(enabled), 50);
}
}
