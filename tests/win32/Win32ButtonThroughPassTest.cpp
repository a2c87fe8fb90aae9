// BitBtn1 on the Win32 backend through a whole pass: the greyed face until a choice, the caption
// with the arrow for questions 1 to 7, "Закончить тест" in bold without the arrow on question 8,
// and the keyboard's Tab, Space and Enter.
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

TEST(ButtonThroughPassTest, EachPressShowsTheNextQuestionWithTheButtonDisabledAgain)
{
    Win32QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    for (int question = 1; question <= 7; ++question) {
        EXPECT_EQ(Utf8FromCp1251(window.Form().Label1->Caption().Bytes()),
            "Вопрос " + std::to_string(question));
        EXPECT_EQ(Utf8FromCp1251(window.Form().BitBtn1->Caption().Bytes()), "следующий вопрос");
        EXPECT_FALSE(IsWindowEnabled(window.Button()));
        window.Answer(2);
        EXPECT_EQ(window.StripColors(),
            (std::array<COLORREF, 4> { ScreenColours::SkyBlue, ScreenColours::SkyBlue,
                ScreenColours::SkyBlue, ScreenColours::SkyBlue }));
    }
    EXPECT_EQ(Utf8FromCp1251(window.Form().Label1->Caption().Bytes()), "Вопрос 8");
    EXPECT_EQ(Utf8FromCp1251(window.Form().BitBtn1->Caption().Bytes()), "Закончить тест");
    EXPECT_NE(window.Form().BitBtn1->Font().Style() & fsBold, 0u);
    EXPECT_FALSE(IsWindowEnabled(window.Button()));
    window.Click(Win32QuizWindow::OnStrip(4));
    const WindowPixels last = window.Grab(ButtonFace());
    EXPECT_EQ(CountColour(last, ArrowGreen), 0);
    EXPECT_GT(CountBlack(last), 50);
    EXPECT_TRUE(window.Reports().empty());
}

TEST(ButtonThroughPassTest, TabGivesTheFocusThenSpaceAndEnterPress)
{
    Win32QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    window.Key(VK_TAB);
    EXPECT_NE(GetFocus(), window.Button()) << "a disabled button takes no focus";
    window.Click(Win32QuizWindow::OnStrip(1));
    window.MoveTo(Win32QuizWindow::OnStrip(3));
    window.Key(VK_TAB);
    ASSERT_EQ(GetFocus(), window.Button());
    window.Key(VK_SPACE);
    EXPECT_EQ(Utf8FromCp1251(window.Form().Label1->Caption().Bytes()), "Вопрос 2");
    EXPECT_NE(GetFocus(), window.Button()) << "disabling the button takes the focus from it";
    EXPECT_EQ(window.StripColors()[2], ScreenColours::SkyBlue) << "no hover after a new question";

    // Another strip: a second click on the same spot this soon would be a double-click.
    window.Click(Win32QuizWindow::OnStrip(2));
    window.Key(VK_TAB);
    ASSERT_EQ(GetFocus(), window.Button());
    window.Key(VK_RETURN);
    EXPECT_EQ(Utf8FromCp1251(window.Form().Label1->Caption().Bytes()), "Вопрос 3");
}
}
