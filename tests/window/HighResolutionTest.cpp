// On a screen of 144 pixels per inch (set by this test's platform configuration), the answer
// strips keep their pixel geometry while their 18-point font takes more pixels.
#include "AnswerLabels.h"
#include "QuizWindow.h"

#include <gtest/gtest.h>

namespace {
TEST(HighResolution, StripsKeepTheirPixelsWhileTheirFontGrows)
{
    ASSERT_EQ(TFont::ScreenPixelsPerInch(), 144)
        << "needs the offscreen screen of HighResolutionScreen.json";
    QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
    const QImage shown = window.Grab();
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        const TLabel& strip = *window.Form().AnswerLabel(i);
        EXPECT_EQ(BoxOf(strip), QRect(50, 130 + 50 * i, 580, 35)) << i;
        EXPECT_EQ(strip.Font().Size(), 18);
        // 18 points at 144 pixels per inch: 36 pixels, half as many again as at 96.
        EXPECT_EQ(strip.Font().Height(), -36);
        EXPECT_EQ(window.StripColor(i), ScreenColours::SkyBlue);
        // "Ответ 1.i" stands about 16 pixels tall at 96 pixels per inch; here it takes more, and
        // still fits the strip on one line.
        const QRect text = InkBounds(shown, BoxOf(strip).adjusted(0, -10, 0, 10), IsDarkInk);
        EXPECT_GE(text.height(), 21) << i;
        EXPECT_TRUE(BoxOf(strip).contains(text)) << i;
    }
}
}
