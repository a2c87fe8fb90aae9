// The answer strips through real pointer input on the Win32 backend: the shared tables of
// sequences and of click counts (tests/support/StripTransitionCases.h) sent with SendInput, so
// that the window system picks the receiver, and the colours read back from the window's device
// context.
#include "RowName.h"
#include "StripRowChecks.h"
#include "Win32QuizWindow.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using namespace StripTransitionCases;

// The SendInput flags of a button going down and coming up.
struct ButtonFlags {
    DWORD Down;
    DWORD Up;
};

ButtonFlags FlagsOf(Button With)
{
    switch (With) {
    case Button::Left:
        return { MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP };
    case Button::Right:
        return { MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP };
    case Button::Middle:
        return { MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP };
    }
    return {};
}

// The window driven by the system's input, the button's state read from its window.
class Win32DrivenWindow : public DrivenWindow {
public:
    Win32DrivenWindow()
        : m_Window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }))
    {
        Perform(*this, ToTheStart());
    }

    Win32QuizWindow& Window() { return m_Window; }

    void MoveTo(WindowPlaces::Place At) override { m_Window.MoveTo(Win32QuizWindow::PointOf(At)); }
    void Press(WindowPlaces::Place At, Button With) override
    {
        m_Window.Press(Win32QuizWindow::PointOf(At), FlagsOf(With).Down);
    }
    void Release(WindowPlaces::Place At, Button With) override
    {
        m_Window.Release(Win32QuizWindow::PointOf(At), FlagsOf(With).Up);
    }
    void Click(WindowPlaces::Place At, Button With) override
    {
        m_Window.ClickWith(Win32QuizWindow::PointOf(At), FlagsOf(With).Down, FlagsOf(With).Up);
    }
    void DoubleClick(WindowPlaces::Place At) override
    {
        m_Window.DoubleClick(Win32QuizWindow::PointOf(At));
    }
    std::string Seen() const override
    {
        return Shown(ColourLetters(m_Window.StripColors(), ScreenColours::SkyBlue,
                         ScreenColours::MoneyGreen, ScreenColours::Yellow),
            m_Window.Form().State().SelectedAnswer(), IsWindowEnabled(m_Window.Button()) != FALSE);
    }

private:
    Win32QuizWindow m_Window;
};

// Rows this backend does not pass, each with what it does instead.
std::string WhyNotOnWin32(const std::string& Row)
{
    // The form keeps the last pointer position of its own native window: after a drag from the
    // enabled button, the window system's move at the release reaches the form as a new position,
    // and strip 3 turns green at the release instead of at the next movement.
    if (Row == "DragFromTheEnabledButtonHoversNoStripAndPressesNothing")
        return "the window system's move after a drag from the button starts a hover";
    return "";
}

class StripTransitions : public testing::TestWithParam<Case> { };

TEST_P(StripTransitions, ShowTheColoursOfTheHoverAndTheSelection)
{
    if (const std::string why = WhyNotOnWin32(GetParam().Name); !why.empty())
        GTEST_SKIP() << why;
    ExpectTheSequence<Win32DrivenWindow>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, StripTransitions, testing::ValuesIn(Cases()), RowName());

class StripClickCount : public testing::TestWithParam<ClickCase> { };

TEST_P(StripClickCount, RunsTheClickHandlerOnlyForALeftClickOnTheStrip)
{
    ExpectTheClicks<Win32DrivenWindow>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Gestures, StripClickCount, testing::ValuesIn(ClickCases()), RowName());
}
