// The answer strips through real pointer input on the Win32 backend: each row a path of the
// pointer and the colours the window then shows.
#include "RowName.h"
#include "Win32QuizWindow.h"

#include <gtest/gtest.h>

namespace {
// DoubleClick has no input of its own; the test plays it as two Clicks on one point.
enum class Act { Move, Click, Press, Release, RightClick, DoubleClick };

struct Step {
    Act What;
    POINT At;
};

// In the rows below B is a strip at rest, G the hovered one and Y the selected one.
constexpr COLORREF B = ScreenColours::SkyBlue;
constexpr COLORREF G = ScreenColours::MoneyGreen;
constexpr COLORREF Y = ScreenColours::Yellow;

POINT Strip(int I) { return Win32QuizWindow::OnStrip(I); }
// The gap under strip I, so Gap(2) lies between strips 2 and 3 and is part of the surface.
POINT Gap(int I) { return Win32QuizWindow::InGapBelow(I); }

struct Case {
    const char* Name;
    std::vector<Step> Steps;
    // What the strips show after the last step, strip 1 first: { B, G, B, B } has strip 2 green.
    std::array<COLORREF, 4> Colours;
    bool ButtonEnabled;
};

class StripTransitionsTest : public testing::TestWithParam<Case> { };

// Plays the row's steps in order with real input and compares only the end state; colours passed
// through on the way are not checked.
TEST_P(StripTransitionsTest, WindowShowsTheColoursOfThePath)
{
    Win32QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    // Wherever an earlier row left the pointer, this one starts over no strip, with no hover to
    // carry in.
    window.MoveTo(Win32QuizWindow::OnSurface());
    for (const Step& step : GetParam().Steps) {
        switch (step.What) {
        case Act::Move:
            window.MoveTo(step.At);
            break;
        case Act::Click:
            window.Click(step.At);
            break;
        case Act::Press:
            window.Press(step.At);
            break;
        case Act::Release:
            window.Release(step.At);
            break;
        case Act::RightClick:
            window.RightClick(step.At);
            break;
        case Act::DoubleClick:
            // Windows joins two clicks into a double click by their closeness in time and place,
            // so plain clicks are enough.
            window.Click(step.At);
            window.Click(step.At);
            break;
        }
    }
    EXPECT_EQ(window.StripColors(), GetParam().Colours);
    // IsWindowEnabled gives a BOOL, in which any nonzero value means yes, so it is made a bool
    // before the comparison.
    EXPECT_EQ(IsWindowEnabled(window.Button()) != FALSE, GetParam().ButtonEnabled);
}

// The rows pin down that a hover ends over the surface or the disabled button, not on a direct
// jump to another strip. Moving from strip 2 straight to strip 3 leaves B, G, B, B, and a click
// there then gives B, G, Y, B: strip 2 keeps its hover beside the new selection. A press holds the
// pointer for what it began on, so a drag begun on the surface hovers nothing, and one begun on
// strip 2 leaves it green and selects nothing.
INSTANTIATE_TEST_SUITE_P(Paths, StripTransitionsTest,
    testing::Values(
        Case { "OntoStripTurnsItGreen", { { Act::Move, Strip(2) } }, { B, G, B, B }, false },
        Case { "SurfaceEndsTheHover", { { Act::Move, Strip(2) }, { Act::Move, Gap(2) } },
            { B, B, B, B }, false },
        Case { "ThroughTheGapHoverMoves",
            { { Act::Move, Strip(2) }, { Act::Move, Gap(2) }, { Act::Move, Strip(3) } },
            { B, B, G, B }, false },
        Case { "JumpWithoutGapKeepsTheFirstHover",
            { { Act::Move, Strip(2) }, { Act::Move, Strip(3) } }, { B, G, B, B }, false },
        Case { "ClickSelectsYellowAndEnablesTheButton", { { Act::Click, Strip(2) } },
            { B, Y, B, B }, true },
        Case { "SelectedStaysYellowOffTheStrip",
            { { Act::Click, Strip(2) }, { Act::Move, Gap(2) } }, { B, Y, B, B }, true },
        Case { "ClickOnAnotherMovesTheSelection",
            { { Act::Click, Strip(2) }, { Act::Move, Gap(3) }, { Act::Click, Strip(4) } },
            { B, B, B, Y }, true },
        Case { "JumpThenClickHighlightsTwo", { { Act::Move, Strip(2) }, { Act::Click, Strip(3) } },
            { B, G, Y, B }, true },
        Case { "DragFromStripSelectsNothing",
            { { Act::Press, Strip(2) }, { Act::Move, Gap(2) }, { Act::Release, Strip(3) } },
            { B, G, B, B }, false },
        Case { "DragFromSurfaceHoversNothing",
            { { Act::Press, Win32QuizWindow::OnSurface() }, { Act::Move, Strip(2) },
                { Act::Release, Strip(3) } },
            { B, B, B, B }, false },
        Case { "RightClickDoesNothing", { { Act::RightClick, Strip(2) }, { Act::Move, Gap(2) } },
            { B, B, B, B }, false },
        Case { "DoubleClickSelectsOnce", { { Act::DoubleClick, Strip(2) } }, { B, Y, B, B }, true },
        Case { "DisabledButtonEndsTheHover",
            { { Act::Move, Strip(4) }, { Act::Move, Win32QuizWindow::OnButton() } }, { B, B, B, B },
            false },
        Case { "EnabledButtonKeepsTheHover",
            { { Act::Click, Strip(1) }, { Act::Move, Gap(3) }, { Act::Move, Strip(4) },
                { Act::Move, Win32QuizWindow::OnButton() } },
            { Y, B, B, G }, true }),
    RowName());
}
