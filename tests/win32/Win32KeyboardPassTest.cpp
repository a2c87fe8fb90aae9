// The test window on the Win32 backend answered with the keyboard alone through SendInput: a
// digit of the main row or the keypad, or an arrow, chooses a strip as a click does, from the
// window and from the focused button alike; Tab and Enter confirm.
#include "RowName.h"
#include "Win32QuizWindow.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {
using ScreenColours::SkyBlue;
using ScreenColours::Yellow;

// Index counts strips from 1, so OnlyYellow(2) gives blue, yellow, blue, blue. It must lie in 1 to
// 4, as operator[] checks nothing and 0 would wrap to a huge size_t.
std::array<COLORREF, 4> OnlyYellow(int Index)
{
    std::array<COLORREF, 4> colours { SkyBlue, SkyBlue, SkyBlue, SkyBlue };
    colours[size_t(Index - 1)] = Yellow;
    return colours;
}

// One pass: Keys[n - 1] is pressed at question n and Chosen[n - 1] is the strip that must then be
// yellow, counted from 1.
struct PassCase {
    const char* Name;
    std::array<WORD, 8> Keys;
    std::array<int, 8> Chosen;
    // 1 to 3: Image1 to Image3.
    int Face;
};

class Win32KeyboardPass : public ::testing::TestWithParam<PassCase> { };

TEST_P(Win32KeyboardPass, DigitTabEnterEightTimesEndsOnTheFaceOfTheRightCount)
{
    const PassCase& pass = GetParam();
    Win32QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    TForm1& form = window.Form();
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        window.Key(pass.Keys[size_t(n - 1)]);
        EXPECT_EQ(window.StripColors(), OnlyYellow(pass.Chosen[size_t(n - 1)]));
        // Tab can only move the focus to an enabled button, so the key must have enabled it first.
        EXPECT_TRUE(IsWindowEnabled(window.Button()));
        window.Key(VK_TAB);
        // Stops the pass here, since Enter would otherwise go to some other window and the later
        // questions would fail misleadingly.
        ASSERT_EQ(GetFocus(), window.Button());
        window.Key(VK_RETURN);
    }
    const TImage* images[] = { form.Image1, form.Image2, form.Image3 };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(images[i - 1]->Visible(), i == pass.Face) << "Image" << i;
    EXPECT_TRUE(window.Reports().empty());
}

// The right answer is 2 throughout. The keypad row chooses it at questions 1, 3, 5, 7 and 8, hence
// five right and face 2. In the arrow row each question starts with nothing chosen, where Down and
// Right take strip 1, Up and Left strip 4.
INSTANTIATE_TEST_SUITE_P(Keys, Win32KeyboardPass,
    ::testing::Values(
        PassCase { "MainRowDigitsAllRight", { '2', '2', '2', '2', '2', '2', '2', '2' },
            { 2, 2, 2, 2, 2, 2, 2, 2 }, 1 },
        PassCase { "KeypadDigitsFiveRight",
            { VK_NUMPAD2, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD2, VK_NUMPAD4, VK_NUMPAD2,
                VK_NUMPAD2 },
            { 2, 1, 2, 3, 2, 4, 2, 2 }, 2 },
        PassCase { "ArrowsNoneRight",
            { VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT, VK_DOWN, VK_UP, VK_DOWN, VK_UP },
            { 1, 4, 1, 4, 1, 4, 1, 4 }, 3 }),
    RowName());

TEST(Win32KeyboardChoice, AKeyOnTheFocusedButtonChoosesAgainAndTheFocusStays)
{
    Win32QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    window.Key('1');
    window.Key(VK_TAB);
    ASSERT_EQ(GetFocus(), window.Button());
    // With strip 1 already chosen, Down steps on to strip 2 instead of starting at 1.
    window.Key(VK_DOWN);
    EXPECT_EQ(window.StripColors(), OnlyYellow(2));
    window.Key('4');
    EXPECT_EQ(window.StripColors(), OnlyYellow(4));
    EXPECT_EQ(GetFocus(), window.Button());
}

// 5 and 0 are the digits just outside the range 1 to 4.
TEST(Win32KeyboardChoice, OtherKeysChooseNothing)
{
    Win32QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    for (const WORD key : { WORD('5'), WORD('0'), WORD('A') })
        window.Key(key);
    EXPECT_EQ(
        window.StripColors(), (std::array<COLORREF, 4> { SkyBlue, SkyBlue, SkyBlue, SkyBlue }));
    EXPECT_FALSE(IsWindowEnabled(window.Button()));
}
}
