// The test window answered with the keyboard alone through real Qt key events: a digit or an arrow
// chooses a strip as a click does (the same yellow, the button enabled), from the window and from
// the focused button alike; Tab and Enter confirm.
#include "AnswerLabels.h"
#include "QuizWindow.h"
#include "RowName.h"

#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {
using namespace ScreenColours;

// A key as a person presses it on the window, with what it holds.
void Press(QuizWindow& Window, Qt::Key Key, Qt::KeyboardModifiers Held = Qt::NoModifier)
{
    QTest::keyClick(Window.Window().windowHandle(), Key, Held);
}

std::array<QColor, 4> OnlyYellow(int Index)
{
    std::array<QColor, 4> colours { SkyBlue, SkyBlue, SkyBlue, SkyBlue };
    colours[size_t(Index - 1)] = Yellow;
    return colours;
}

struct PassCase {
    const char* Name;
    // The key that chooses each question's answer: a digit of the main row, of the keypad, or an
    // arrow from no choice.
    std::array<Qt::Key, 8> Keys;
    Qt::KeyboardModifiers Held;
    std::array<int, 8> Chosen;
    TImage* TForm1::*Face;
};

class KeyboardPass : public ::testing::TestWithParam<PassCase> { };

TEST_P(KeyboardPass, DigitTabEnterEightTimesEndsOnTheFaceOfTheRightCount)
{
    const PassCase& pass = GetParam();
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    TForm1& form = window.Form();
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const int chosen = pass.Chosen[size_t(n - 1)];
        Press(window, pass.Keys[size_t(n - 1)], pass.Held);
        EXPECT_EQ(window.StripColors(), OnlyYellow(chosen));
        EXPECT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());
        Press(window, Qt::Key_Tab);
        ASSERT_TRUE(QtButtonOf(*form.BitBtn1).hasFocus());
        Press(window, Qt::Key_Return);
        if (n < QuestionsPerQuiz) {
            ASSERT_EQ(form.State().QuestionNumber(), n + 1);
            EXPECT_FALSE(QtButtonOf(*form.BitBtn1).hasFocus());
        }
    }
    for (TImage* image : { form.Image1, form.Image2, form.Image3 })
        EXPECT_EQ(IsShown(*image), image == form.*pass.Face);
    EXPECT_TRUE(window.Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPass,
    ::testing::Values(PassCase { "MainRowDigitsAllRight",
                          { Qt::Key_2, Qt::Key_2, Qt::Key_2, Qt::Key_2, Qt::Key_2, Qt::Key_2,
                              Qt::Key_2, Qt::Key_2 },
                          Qt::NoModifier, { 2, 2, 2, 2, 2, 2, 2, 2 }, &TForm1::Image1 },
        PassCase { "KeypadDigitsFiveRight",
            { Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_2, Qt::Key_4, Qt::Key_2,
                Qt::Key_2 },
            Qt::KeypadModifier, { 2, 1, 2, 3, 2, 4, 2, 2 }, &TForm1::Image2 },
        PassCase { "ArrowsNoneRight",
            { Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up,
                Qt::Key_Down, Qt::Key_Up },
            Qt::NoModifier, { 1, 4, 1, 4, 1, 4, 1, 4 }, &TForm1::Image3 }),
    RowName());

TEST(KeyboardChoice, AKeyOnTheFocusedButtonChoosesAgainAndTheFocusStays)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    TForm1& form = window.Form();
    Press(window, Qt::Key_1);
    Press(window, Qt::Key_Tab);
    ASSERT_TRUE(QtButtonOf(*form.BitBtn1).hasFocus());
    Press(window, Qt::Key_Down);
    EXPECT_EQ(window.StripColors(), OnlyYellow(2));
    Press(window, Qt::Key_4);
    EXPECT_EQ(window.StripColors(), OnlyYellow(4));
    EXPECT_TRUE(QtButtonOf(*form.BitBtn1).hasFocus());
    EXPECT_EQ(form.State().SelectedAnswer(), 4);
}

// Keys that are not a strip's, and a digit with Ctrl or Alt held, leave the question untouched.
TEST(KeyboardChoice, OtherKeysAndHeldShortcutsChooseNothing)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    Press(window, Qt::Key_5);
    Press(window, Qt::Key_0);
    Press(window, Qt::Key_A);
    Press(window, Qt::Key_1, Qt::ControlModifier);
    Press(window, Qt::Key_2, Qt::AltModifier);
    const std::array<QColor, 4> plain { SkyBlue, SkyBlue, SkyBlue, SkyBlue };
    EXPECT_EQ(window.StripColors(), plain);
    EXPECT_FALSE(QtButtonOf(*window.Form().BitBtn1).isEnabled());
    EXPECT_EQ(window.Form().State().SelectedAnswer(), 0);
}
}
