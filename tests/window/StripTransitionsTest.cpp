// The answer strips through real pointer input routed by Qt: the shared tables of sequences and
// of click counts (tests/support/StripTransitionCases.h), and which widget a press focuses.
#include "QuizWindow.h"
#include "RowName.h"
#include "StripRowChecks.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using namespace StripTransitionCases;

Qt::MouseButton QtButton(Button With)
{
    switch (With) {
    case Button::Left:
        return Qt::LeftButton;
    case Button::Right:
        return Qt::RightButton;
    case Button::Middle:
        return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

// The window driven by Qt events, the button's state read from its widget.
class QtDrivenWindow : public DrivenWindow {
public:
    QtDrivenWindow()
        : m_Window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }))
    {
        Perform(*this, ToTheStart());
    }

    QuizWindow& Window() { return m_Window; }

    void MoveTo(WindowPlaces::Place At) override { m_Window.MoveTo(QuizWindow::PointOf(At)); }
    void Press(WindowPlaces::Place At, Button With) override
    {
        m_Window.Press(QuizWindow::PointOf(At), QtButton(With));
    }
    void Release(WindowPlaces::Place At, Button With) override
    {
        m_Window.Release(QuizWindow::PointOf(At), QtButton(With));
    }
    void Click(WindowPlaces::Place At, Button With) override
    {
        m_Window.Click(QuizWindow::PointOf(At), QtButton(With));
    }
    void DoubleClick(WindowPlaces::Place At) override
    {
        m_Window.DoubleClick(QuizWindow::PointOf(At));
    }
    std::string Seen() const override
    {
        const TForm1& form = m_Window.Form();
        return Shown(ColourLetters(m_Window.StripColors(), ScreenColours::SkyBlue,
                         ScreenColours::MoneyGreen, ScreenColours::Yellow),
            form.State().SelectedAnswer(), QtButtonOf(*form.BitBtn1).isEnabled());
    }

private:
    QuizWindow m_Window;
};

class StripTransitions : public ::testing::TestWithParam<Case> { };

TEST_P(StripTransitions, ShowTheColoursOfTheHoverAndTheSelection)
{
    ExpectTheSequence<QtDrivenWindow>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, StripTransitions, ::testing::ValuesIn(Cases()), RowName());

// A press on the enabled button focuses it, whether or not another button is held meanwhile;
// pressed off and released off, it is not clicked.
TEST(ButtonFocus, ALeftPressOnTheEnabledButtonFocusesItAlsoWithTheRightButtonHeld)
{
    for (const bool rightHeld : { false, true }) {
        SCOPED_TRACE(rightHeld ? "right button held" : "no other button");
        QtDrivenWindow window;
        const QWidget& button = QtButtonOf(*window.Window().Form().BitBtn1);
        Perform(window, Click(Place::Strip1));
        ASSERT_FALSE(button.hasFocus());
        if (rightHeld)
            Perform(window, RightPress(Place::Surface));
        for (const Step& step :
            { Press(Place::Button), Move(Place::Surface), Release(Place::Surface) })
            Perform(window, step);
        if (rightHeld)
            Perform(window, RightRelease(Place::Surface));
        EXPECT_TRUE(button.hasFocus());
        EXPECT_EQ(window.Window().Form().State().QuestionNumber(), 1);
    }
}

class StripClickCount : public ::testing::TestWithParam<ClickCase> { };

TEST_P(StripClickCount, RunsTheClickHandlerOnlyForALeftClickOnTheStrip)
{
    ExpectTheClicks<QtDrivenWindow>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Gestures, StripClickCount, ::testing::ValuesIn(ClickCases()), RowName());
}
