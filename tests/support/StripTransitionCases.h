#pragma once

// The answer strips' tables, one of sequences and one of click counts, run by every backend's
// window suite through its own input (Qt's events, Win32's SendInput): a row is a sequence of
// moves, presses, releases and clicks at neutral places, with what the student sees on the four
// strips, the selected answer and the button checked on the way.

#include "StripSteps.h"

#include <ostream>
#include <vector>

namespace StripTransitionCases {
using namespace StripSteps;

struct Case {
    const char* Name;
    std::vector<Step> Steps;
};

inline void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<Case> Cases()
{
    using P = Place;
    return {
        { "HoverStartsOnAStripAndEndsOnTheSurface",
            { Move(P::Strip2), See("SGSS", 0, false), Move(P::Strip2Left), See("SGSS", 0, false),
                Move(P::Surface), See("SSSS", 0, false), Move(P::Surface),
                See("SSSS", 0, false) } },
        { "JumpToTheNextStripWithNoMoveInTheGapKeepsTheFirstHover",
            { Move(P::Strip2), Move(P::Strip3), See("SGSS", 0, false), Move(P::Strip3Left),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false) } },
        { "MoveInTheGapHandsTheHoverOn",
            { Move(P::Strip2), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false) } },
        { "ClickOnTheHoveredStripTurnsItYellowAndLeavingKeepsIt",
            { Move(P::Strip2), Click(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                See("SYSS", 2, true), Move(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                Move(P::Strip3), See("SYGS", 2, true), Move(P::Surface), See("SYSS", 2, true) } },
        { "ClickSelectsYellowAndEnablesTheButton", { Click(P::Strip2), See("SYSS", 2, true) } },
        { "SelectedStaysYellowOffTheStrip",
            { Click(P::Strip2), Move(P::Gap2), See("SYSS", 2, true) } },
        { "ClickOnAnotherStripMovesTheSelection",
            { Click(P::Strip2), Move(P::Gap3), Click(P::Strip4), See("SSSY", 4, true),
                Move(P::Surface), See("SSSY", 4, true) } },
        { "ClickWhileAHoverOnTheSelectedStripLastsLeavesItSkyBlue",
            { Click(P::Strip2), See("SYSS", 2, true), Move(P::Strip1), Click(P::Strip1),
                See("YSSS", 1, true), Move(P::Surface), See("YSSS", 1, true) } },
        { "ClickOnTheSelectedStripKeepsItSelected",
            { Click(P::Strip2), Click(P::Strip2), See("SYSS", 2, true), Click(P::Strip2Left),
                See("SYSS", 2, true) } },
        { "HoverOnOneStripAndClickOnTheNextHighlightsBoth",
            { Move(P::Strip2), Move(P::Strip3), Click(P::Strip3), See("SGYS", 3, true),
                Move(P::Strip3Left), See("SGYS", 3, true), Move(P::Gap3), See("SSYS", 3, true) } },
        { "JumpThenClickHighlightsTwo",
            { Move(P::Strip2), Click(P::Strip3), See("SGYS", 3, true) } },
        { "DragFromStripToStripSelectsNothingAndHoversNothingNew",
            { Press(P::Strip2), See("SGSS", 0, false), Move(P::Gap2), See("SGSS", 0, false),
                Move(P::Strip3), See("SGSS", 0, false), Move(P::Surface), Move(P::Strip3),
                Release(P::Strip3), See("SGSS", 0, false), Move(P::Strip3Left),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false) } },
        { "DragFromStripSelectsNothing",
            { Press(P::Strip2), Move(P::Gap2), Release(P::Strip3), See("SGSS", 0, false) } },
        { "DragFromAStripKeepsTheSelectionOfAnother",
            { Click(P::Strip1), Move(P::Gap1), Press(P::Strip2), See("YGSS", 1, true),
                Move(P::Strip4), Release(P::Strip4), See("YGSS", 1, true) } },
        { "DragOutOfAStripAndBackInClicksIt",
            { Press(P::Strip2), Move(P::Surface), Move(P::Gap2), Move(P::Strip2Left),
                Release(P::Strip2Left), See("SYSS", 2, true) } },
        { "ReleaseOutsideThePressedStripClicksNothing",
            { Press(P::Strip2), Move(P::Surface), Release(P::Surface), See("SGSS", 0, false),
                Move(P::Gap1), See("SSSS", 0, false) } },
        { "DragFromTheSurfaceHoversNoStripAndSelectsNothing",
            { Move(P::Strip1), See("GSSS", 0, false), Press(P::Surface), See("SSSS", 0, false),
                Move(P::Strip1), Move(P::Gap1), Move(P::Strip2), Move(P::Strip3),
                See("SSSS", 0, false), Release(P::Strip3), See("SSSS", 0, false),
                Move(P::Strip3Left), See("SSGS", 0, false) } },
        { "DragFromSurfaceHoversNothing",
            { Press(P::Surface), Move(P::Strip2), Release(P::Strip3), See("SSSS", 0, false) } },
        { "DragFromTheQuestionHoversNoStrip",
            { Press(P::Question), Move(P::Strip1), Move(P::Strip2), Release(P::Strip2),
                See("SSSS", 0, false), Move(P::Strip2Left), See("SGSS", 0, false) } },
        { "DoubleClickSelectsOnce",
            { Click(P::Strip2), Move(P::Gap2), DoubleClick(P::Strip3), See("SSYS", 3, true),
                Move(P::Surface), See("SSYS", 3, true) } },
        { "DoubleClickOnAStripSelectsIt", { DoubleClick(P::Strip2), See("SYSS", 2, true) } },
        { "RightAndMiddleClicksSelectNothing",
            { RightClick(P::Strip2), See("SGSS", 0, false), MiddleClick(P::Strip2),
                See("SGSS", 0, false), Move(P::Gap2), RightClick(P::Strip3), MiddleClick(P::Strip3),
                See("SSGS", 0, false) } },
        { "RightClickDoesNothing",
            { RightClick(P::Strip2), Move(P::Gap2), See("SSSS", 0, false) } },
        // Only the left button captures the pointer: with another one held, movements go where
        // the pointer is.
        { "RightDragFromAGreenStripOntoTheSurfaceEndsTheHover",
            { Move(P::Strip2), See("SGSS", 0, false), RightPress(P::Strip2), Move(P::Gap2),
                See("SSSS", 0, false), Move(P::Strip3), See("SSGS", 0, false),
                RightRelease(P::Strip3), See("SSGS", 0, false) } },
        { "MiddleDragFromAGreenStripOntoTheSurfaceEndsTheHover",
            { Move(P::Strip2), MiddlePress(P::Strip2), Move(P::Surface), See("SSSS", 0, false),
                MiddleRelease(P::Surface), Move(P::Strip4), See("SSSG", 0, false) } },
        { "RightPressOnTheSurfaceLeavesHoveringFree",
            { RightPress(P::Surface), Move(P::Strip1), See("GSSS", 0, false), Move(P::Gap1),
                See("SSSS", 0, false), Move(P::Strip2), See("SGSS", 0, false),
                RightRelease(P::Strip2), Move(P::Strip2Left), See("SGSS", 0, false) } },
        { "RightDragOntoAStripAndReleaseThereSelectsNothing",
            { Click(P::Strip1), Move(P::Gap1), RightPress(P::Gap1), Move(P::Strip3),
                RightRelease(P::Strip3), See("YSGS", 1, true), Move(P::Gap3),
                See("YSSS", 1, true) } },
        { "LeftPressWhileTheRightButtonIsHeldStillCaptures",
            { RightPress(P::Surface), Press(P::Strip2), See("SGSS", 0, false), Move(P::Surface),
                See("SGSS", 0, false), RightRelease(P::Gap2), Move(P::Strip3),
                See("SGSS", 0, false), Release(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                See("SYSS", 2, true), Move(P::Strip3), See("SYGS", 2, true) } },
        { "RightPressDuringALeftDragKeepsTheCapture",
            { Press(P::Strip2), RightPress(P::Gap2), Move(P::Surface), See("SGSS", 0, false),
                RightRelease(P::Surface), Move(P::Gap2), See("SGSS", 0, false),
                Release(P::Strip2Left), See("SYSS", 2, true) } },
        { "RightButtonStillHeldAfterALeftDragLeavesHoveringFree",
            { RightPress(P::Surface), Press(P::Strip2), Move(P::Strip3), Release(P::Strip3),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false), RightRelease(P::Strip3) } },
        { "RightClickKeepsTheSelection",
            { Click(P::Strip1), Move(P::Gap1), RightClick(P::Strip2), See("YGSS", 1, true) } },
        { "QuestionAndCreditNeitherStartNorEndAHover",
            { Move(P::Question), See("SSSS", 0, false), Move(P::Credit), See("SSSS", 0, false),
                Move(P::Strip1), Move(P::Question), See("GSSS", 0, false), Move(P::Credit),
                See("GSSS", 0, false), Move(P::Surface), See("SSSS", 0, false) } },
        { "DragFromTheEnabledButtonHoversNoStripAndPressesNothing",
            { Click(P::Strip1), Move(P::Gap3), Press(P::Button), Move(P::Strip4), Move(P::Strip3),
                See("YSSS", 1, true), Release(P::Strip3), See("YSSS", 1, true), Move(P::Strip3Left),
                See("YSGS", 1, true) } },
        { "DragFromTheSurfaceOverTheEnabledButtonStaysTheSurfaces",
            { Click(P::Strip1), Move(P::Gap1), Press(P::Surface), Move(P::Button),
                Release(P::Button), See("YSSS", 1, true), Move(P::Strip3), See("YSGS", 1, true) } },
        { "DisabledButtonEndsAHover",
            { Move(P::Strip4), See("SSSG", 0, false), Move(P::Button), See("SSSS", 0, false) } },
        { "EnabledButtonDoesNotEndAHover",
            { Click(P::Strip1), Move(P::Gap3), Move(P::Strip4), See("YSSG", 1, true),
                Move(P::Button), See("YSSG", 1, true), Move(P::Surface), See("YSSS", 1, true) } },
        { "HiddenPicturesAreSurface",
            { Move(P::Strip1), Move(P::HiddenPicture), See("SSSS", 0, false) } },
    };
}

// How often a strip's click handler runs for one gesture: what a person sees cannot tell one
// click from two on the same strip, so the handler of strip 3 is counted.
struct ClickCase {
    const char* Name;
    std::vector<Step> Steps;
    int Clicks;
};

inline void PrintTo(const ClickCase& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<ClickCase> ClickCases()
{
    using P = Place;
    return {
        { "Click", { Click(P::Strip3) }, 1 },
        { "DoubleClick", { DoubleClick(P::Strip3) }, 1 },
        { "TwoDoubleClicks", { DoubleClick(P::Strip3), Move(P::Gap3), DoubleClick(P::Strip3Left) },
            2 },
        { "RightClick", { RightClick(P::Strip3) }, 0 },
        { "MiddleClick", { MiddleClick(P::Strip3) }, 0 },
        { "PressHereReleaseThere", { Press(P::Strip2), Move(P::Strip3), Release(P::Strip3) }, 0 },
        { "PressThereReleaseHere", { Press(P::Strip3), Move(P::Strip2), Release(P::Strip2) }, 0 },
        { "OutAndBackIn",
            { Press(P::Strip3), Move(P::Gap3), Move(P::Strip3Left), Release(P::Strip3Left) }, 1 },
    };
}

}
