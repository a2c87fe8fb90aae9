// The answer strips' colours through real pointer input routed by Qt: each row is a sequence of
// moves, presses, releases and clicks, with what the student sees on the four strips checked on
// the way. S is sky blue, G money green, Y yellow, strip 1 first.
#include "AnswerLabels.h"
#include "QuizWindow.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
enum class Place {
    Strip1,
    Strip2,
    Strip3,
    Strip4,
    // Elsewhere on the same strip than its middle.
    Strip2Left,
    Strip3Left,
    Gap1,
    Gap2,
    Gap3,
    Surface,
    Question,
    Credit,
    Button,
    // Inside the hidden pictures' rectangle but on no strip.
    HiddenPicture,
};

QPoint PointOf(Place Where)
{
    switch (Where) {
    case Place::Strip1:
        return QuizWindow::OnStrip(1);
    case Place::Strip2:
        return QuizWindow::OnStrip(2);
    case Place::Strip3:
        return QuizWindow::OnStrip(3);
    case Place::Strip4:
        return QuizWindow::OnStrip(4);
    case Place::Strip2Left:
        return { AnswerLabelLeft + 20, AnswerLabelTop(2) + 5 };
    case Place::Strip3Left:
        return { AnswerLabelLeft + 20, AnswerLabelTop(3) + 30 };
    case Place::Gap1:
        return QuizWindow::InGapBelow(1);
    case Place::Gap2:
        return QuizWindow::InGapBelow(2);
    case Place::Gap3:
        return QuizWindow::InGapBelow(3);
    case Place::Surface:
        return QuizWindow::OnSurface();
    case Place::Question:
        return QuizWindow::OnQuestion();
    case Place::Credit:
        return { 20, 438 };
    case Place::Button:
        return QuizWindow::OnButton();
    case Place::HiddenPicture:
        return { 300, 160 };
    }
    return {};
}

enum class Act { Move, Press, Release, Click, RightClick, MiddleClick, DoubleClick, See };

struct Step {
    Act What;
    Place Where = Place::Surface;
    // For See: the four strips' colours, then optionally "sel=N" and "btn=on|off".
    std::string Seen = {};
    // For Press and Release.
    Qt::MouseButton Button = Qt::LeftButton;
};

Step Move(Place Where) { return { Act::Move, Where }; }
Step Press(Place Where) { return { Act::Press, Where }; }
Step Release(Place Where) { return { Act::Release, Where }; }
Step RightPress(Place Where) { return { Act::Press, Where, {}, Qt::RightButton }; }
Step RightRelease(Place Where) { return { Act::Release, Where, {}, Qt::RightButton }; }
Step MiddlePress(Place Where) { return { Act::Press, Where, {}, Qt::MiddleButton }; }
Step MiddleRelease(Place Where) { return { Act::Release, Where, {}, Qt::MiddleButton }; }
Step Click(Place Where) { return { Act::Click, Where }; }
Step RightClick(Place Where) { return { Act::RightClick, Where }; }
Step MiddleClick(Place Where) { return { Act::MiddleClick, Where }; }
Step DoubleClick(Place Where) { return { Act::DoubleClick, Where }; }
// What the strips show, the selected answer and whether the button can be pressed.
Step See(const char* Colours, int Selected, bool ButtonEnabled)
{
    return { Act::See, Place::Surface,
        std::string(Colours) + " " + std::to_string(Selected) + (ButtonEnabled ? " on" : " off") };
}

struct Case {
    const char* Name;
    std::vector<Step> Steps;
};

// Names the row in test listings.
void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

char ColourLetter(const QColor& Colour)
{
    if (Colour == ScreenColours::SkyBlue)
        return 'S';
    if (Colour == ScreenColours::MoneyGreen)
        return 'G';
    if (Colour == ScreenColours::Yellow)
        return 'Y';
    return '?';
}

std::string Seen(const QuizWindow& Window)
{
    std::string seen;
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        seen += ColourLetter(Window.StripColor(i));
    const TForm1& form = Window.Form();
    return seen + " " + std::to_string(form.State().SelectedAnswer())
        + (QtButtonOf(*form.BitBtn1).isEnabled() ? " on" : " off");
}

// Sends one step's input to the window; a See step sends nothing.
void Perform(QuizWindow& Window, const Step& Action)
{
    const QPoint at = PointOf(Action.Where);
    switch (Action.What) {
    case Act::Move:
        Window.MoveTo(at);
        break;
    case Act::Press:
        Window.Press(at, Action.Button);
        break;
    case Act::Release:
        Window.Release(at, Action.Button);
        break;
    case Act::Click:
        Window.Click(at);
        break;
    case Act::RightClick:
        Window.Click(at, Qt::RightButton);
        break;
    case Act::MiddleClick:
        Window.Click(at, Qt::MiddleButton);
        break;
    case Act::DoubleClick:
        Window.DoubleClick(at);
        break;
    case Act::See:
        break;
    }
}

class StripTransitions : public ::testing::TestWithParam<Case> { };

TEST_P(StripTransitions, ShowTheColoursOfTheHoverAndTheSelection)
{
    QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
    ASSERT_EQ(Seen(window), "SSSS 0 off");
    int stepNumber = 0;
    for (const Step& step : GetParam().Steps) {
        ++stepNumber;
        if (step.What == Act::See)
            EXPECT_EQ(Seen(window), step.Seen) << "at step " << stepNumber;
        else
            Perform(window, step);
    }
    EXPECT_TRUE(window.Reports().empty());
}

using P = Place;

INSTANTIATE_TEST_SUITE_P(Sequences, StripTransitions,
    ::testing::Values(Case { "HoverStartsOnAStripAndEndsOnTheSurface",
                          { Move(P::Strip2), See("SGSS", 0, false), Move(P::Strip2Left),
                              See("SGSS", 0, false), Move(P::Surface), See("SSSS", 0, false),
                              Move(P::Surface), See("SSSS", 0, false) } },
        Case { "JumpToTheNextStripWithNoMoveInTheGapKeepsTheFirstHover",
            { Move(P::Strip2), Move(P::Strip3), See("SGSS", 0, false), Move(P::Strip3Left),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false) } },
        Case { "MoveInTheGapHandsTheHoverOn",
            { Move(P::Strip2), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false) } },
        Case { "ClickOnTheHoveredStripTurnsItYellowAndLeavingKeepsIt",
            { Move(P::Strip2), Click(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                See("SYSS", 2, true), Move(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                Move(P::Strip3), See("SYGS", 2, true), Move(P::Surface), See("SYSS", 2, true) } },
        Case { "ClickOnAnotherStripMovesTheSelection",
            { Click(P::Strip2), Move(P::Gap3), Click(P::Strip4), See("SSSY", 4, true),
                Move(P::Surface), See("SSSY", 4, true) } },
        Case { "ClickWhileAHoverOnTheSelectedStripLastsLeavesItSkyBlue",
            { Click(P::Strip2), See("SYSS", 2, true), Move(P::Strip1), Click(P::Strip1),
                See("YSSS", 1, true), Move(P::Surface), See("YSSS", 1, true) } },
        Case { "ClickOnTheSelectedStripKeepsItSelected",
            { Click(P::Strip2), Click(P::Strip2), See("SYSS", 2, true), Click(P::Strip2Left),
                See("SYSS", 2, true) } },
        Case { "HoverOnOneStripAndClickOnTheNextHighlightsBoth",
            { Move(P::Strip2), Move(P::Strip3), Click(P::Strip3), See("SGYS", 3, true),
                Move(P::Strip3Left), See("SGYS", 3, true), Move(P::Gap3), See("SSYS", 3, true) } },
        Case { "DragFromStripToStripSelectsNothingAndHoversNothingNew",
            { Press(P::Strip2), See("SGSS", 0, false), Move(P::Gap2), See("SGSS", 0, false),
                Move(P::Strip3), See("SGSS", 0, false), Move(P::Surface), Move(P::Strip3),
                Release(P::Strip3), See("SGSS", 0, false), Move(P::Strip3Left),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false) } },
        Case { "DragFromAStripKeepsTheSelectionOfAnother",
            { Click(P::Strip1), Move(P::Gap1), Press(P::Strip2), See("YGSS", 1, true),
                Move(P::Strip4), Release(P::Strip4), See("YGSS", 1, true) } },
        Case { "DragOutOfAStripAndBackInClicksIt",
            { Press(P::Strip2), Move(P::Surface), Move(P::Gap2), Move(P::Strip2Left),
                Release(P::Strip2Left), See("SYSS", 2, true) } },
        Case { "ReleaseOutsideThePressedStripClicksNothing",
            { Press(P::Strip2), Move(P::Surface), Release(P::Surface), See("SGSS", 0, false),
                Move(P::Gap1), See("SSSS", 0, false) } },
        Case { "DragFromTheSurfaceHoversNoStripAndSelectsNothing",
            { Move(P::Strip1), See("GSSS", 0, false), Press(P::Surface), See("SSSS", 0, false),
                Move(P::Strip1), Move(P::Gap1), Move(P::Strip2), Move(P::Strip3),
                See("SSSS", 0, false), Release(P::Strip3), See("SSSS", 0, false),
                Move(P::Strip3Left), See("SSGS", 0, false) } },
        Case { "DragFromTheQuestionHoversNoStrip",
            { Press(P::Question), Move(P::Strip1), Move(P::Strip2), Release(P::Strip2),
                See("SSSS", 0, false), Move(P::Strip2Left), See("SGSS", 0, false) } },
        Case { "DoubleClickSelectsOnce",
            { Click(P::Strip2), Move(P::Gap2), DoubleClick(P::Strip3), See("SSYS", 3, true),
                Move(P::Surface), See("SSYS", 3, true) } },
        Case { "RightAndMiddleClicksSelectNothing",
            { RightClick(P::Strip2), See("SGSS", 0, false), MiddleClick(P::Strip2),
                See("SGSS", 0, false), Move(P::Gap2), RightClick(P::Strip3), MiddleClick(P::Strip3),
                See("SSGS", 0, false) } },
        // Only the left button captures the pointer: with another one held, movements go where
        // the pointer is.
        Case { "RightDragFromAGreenStripOntoTheSurfaceEndsTheHover",
            { Move(P::Strip2), See("SGSS", 0, false), RightPress(P::Strip2), Move(P::Gap2),
                See("SSSS", 0, false), Move(P::Strip3), See("SSGS", 0, false),
                RightRelease(P::Strip3), See("SSGS", 0, false) } },
        Case { "MiddleDragFromAGreenStripOntoTheSurfaceEndsTheHover",
            { Move(P::Strip2), MiddlePress(P::Strip2), Move(P::Surface), See("SSSS", 0, false),
                MiddleRelease(P::Surface), Move(P::Strip4), See("SSSG", 0, false) } },
        Case { "RightPressOnTheSurfaceLeavesHoveringFree",
            { RightPress(P::Surface), Move(P::Strip1), See("GSSS", 0, false), Move(P::Gap1),
                See("SSSS", 0, false), Move(P::Strip2), See("SGSS", 0, false),
                RightRelease(P::Strip2), Move(P::Strip2Left), See("SGSS", 0, false) } },
        Case { "RightDragOntoAStripAndReleaseThereSelectsNothing",
            { Click(P::Strip1), Move(P::Gap1), RightPress(P::Gap1), Move(P::Strip3),
                RightRelease(P::Strip3), See("YSGS", 1, true), Move(P::Gap3),
                See("YSSS", 1, true) } },
        Case { "LeftPressWhileTheRightButtonIsHeldStillCaptures",
            { RightPress(P::Surface), Press(P::Strip2), See("SGSS", 0, false), Move(P::Surface),
                See("SGSS", 0, false), RightRelease(P::Gap2), Move(P::Strip3),
                See("SGSS", 0, false), Release(P::Strip2), See("SYSS", 2, true), Move(P::Gap2),
                See("SYSS", 2, true), Move(P::Strip3), See("SYGS", 2, true) } },
        Case { "RightPressDuringALeftDragKeepsTheCapture",
            { Press(P::Strip2), RightPress(P::Gap2), Move(P::Surface), See("SGSS", 0, false),
                RightRelease(P::Surface), Move(P::Gap2), See("SGSS", 0, false),
                Release(P::Strip2Left), See("SYSS", 2, true) } },
        Case { "RightButtonStillHeldAfterALeftDragLeavesHoveringFree",
            { RightPress(P::Surface), Press(P::Strip2), Move(P::Strip3), Release(P::Strip3),
                See("SGSS", 0, false), Move(P::Gap2), See("SSSS", 0, false), Move(P::Strip3),
                See("SSGS", 0, false), RightRelease(P::Strip3) } },
        Case { "RightClickKeepsTheSelection",
            { Click(P::Strip1), Move(P::Gap1), RightClick(P::Strip2), See("YGSS", 1, true) } },
        Case { "QuestionAndCreditNeitherStartNorEndAHover",
            { Move(P::Question), See("SSSS", 0, false), Move(P::Credit), See("SSSS", 0, false),
                Move(P::Strip1), Move(P::Question), See("GSSS", 0, false), Move(P::Credit),
                See("GSSS", 0, false), Move(P::Surface), See("SSSS", 0, false) } },
        Case { "DragFromTheEnabledButtonHoversNoStripAndPressesNothing",
            { Click(P::Strip1), Move(P::Gap3), Press(P::Button), Move(P::Strip4), Move(P::Strip3),
                See("YSSS", 1, true), Release(P::Strip3), See("YSSS", 1, true), Move(P::Strip3Left),
                See("YSGS", 1, true) } },
        Case { "DisabledButtonEndsAHover",
            { Move(P::Strip4), See("SSSG", 0, false), Move(P::Button), See("SSSS", 0, false) } },
        Case { "EnabledButtonDoesNotEndAHover",
            { Click(P::Strip1), Move(P::Gap3), Move(P::Strip4), See("YSSG", 1, true),
                Move(P::Button), See("YSSG", 1, true), Move(P::Surface), See("YSSS", 1, true) } },
        Case { "HiddenPicturesAreSurface",
            { Move(P::Strip1), Move(P::HiddenPicture), See("SSSS", 0, false) } }),
    RowName());

// A press on the enabled button focuses it, whether or not another button is held meanwhile;
// pressed off and released off, it is not clicked.
TEST(ButtonFocus, ALeftPressOnTheEnabledButtonFocusesItAlsoWithTheRightButtonHeld)
{
    for (const bool rightHeld : { false, true }) {
        SCOPED_TRACE(rightHeld ? "right button held" : "no other button");
        QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
        Perform(window, Click(Place::Strip1));
        ASSERT_FALSE(QtButtonOf(*window.Form().BitBtn1).hasFocus());
        if (rightHeld)
            Perform(window, RightPress(Place::Surface));
        for (const Step& step :
            { Press(Place::Button), Move(Place::Surface), Release(Place::Surface) })
            Perform(window, step);
        if (rightHeld)
            Perform(window, RightRelease(Place::Surface));
        EXPECT_TRUE(QtButtonOf(*window.Form().BitBtn1).hasFocus());
        EXPECT_EQ(window.Form().State().QuestionNumber(), 1);
    }
}

// How often a strip's click handler runs for one gesture: what a person sees cannot tell one
// click from two on the same strip, so the handler of strip 3 is counted.
struct ClickCase {
    const char* Name;
    std::vector<Step> Steps;
    int Clicks;
};

// Names the row in test listings.
void PrintTo(const ClickCase& Row, std::ostream* Out) { *Out << Row.Name; }

class StripClickCount : public ::testing::TestWithParam<ClickCase> { };

TEST_P(StripClickCount, RunsTheClickHandlerOnlyForALeftClickOnTheStrip)
{
    QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
    TLabel& strip = *window.Form().AnswerLabel(3);
    int clicks = 0;
    const TNotifyEvent handler = strip.OnClick;
    strip.OnClick = [&clicks, handler](TObject* Sender) {
        ++clicks;
        handler(Sender);
    };
    for (const Step& step : GetParam().Steps)
        Perform(window, step);
    EXPECT_EQ(clicks, GetParam().Clicks);
    EXPECT_EQ(window.Form().State().SelectedAnswer(), GetParam().Clicks > 0 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, StripClickCount,
    ::testing::Values(ClickCase { "Click", { Click(P::Strip3) }, 1 },
        ClickCase { "DoubleClick", { DoubleClick(P::Strip3) }, 1 },
        ClickCase { "TwoDoubleClicks",
            { DoubleClick(P::Strip3), Move(P::Gap3), DoubleClick(P::Strip3Left) }, 2 },
        ClickCase { "RightClick", { RightClick(P::Strip3) }, 0 },
        ClickCase { "MiddleClick", { MiddleClick(P::Strip3) }, 0 },
        ClickCase {
            "PressHereReleaseThere", { Press(P::Strip2), Move(P::Strip3), Release(P::Strip3) }, 0 },
        ClickCase {
            "PressThereReleaseHere", { Press(P::Strip3), Move(P::Strip2), Release(P::Strip2) }, 0 },
        ClickCase { "OutAndBackIn",
            { Press(P::Strip3), Move(P::Gap3), Move(P::Strip3Left), Release(P::Strip3Left) }, 1 }),
    RowName());
}
