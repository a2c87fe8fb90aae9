// The result screen destroys the strips while a hover may still be in effect on one of them and
// the pointer may still be over one; nothing may reach for a strip afterwards. Run under the
// address sanitizer, this shows that no freed strip is touched.

#include "QuizWindow.h"
#include "RowName.h"
#include "ShownScreen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
using namespace ScreenColours;

struct FinishCase {
    const char* Name;
    int Hovered;
    int Chosen;
    // Presses the finish button, leaving the pointer where it ends up.
    void (*Finish)(QuizWindow& Window);
};

void PrintTo(const FinishCase& Row, std::ostream* Out) { *Out << Row.Name; }

const FinishCase FinishCases[] = {
    // Movement over the button is the button's: the hover begun on the strip outlasts it.
    { "ByMouse", 2, 2,
        [](QuizWindow& Window) {
            Window.MoveTo(QuizWindow::OnButton());
            EXPECT_TRUE(Form1->HoverActive) << "the move onto the button ended the hover";
            Window.Click(QuizWindow::OnButton());
        } },
    // The pointer stays over strip 4 while the keyboard presses the button.
    { "ByKeyboardWithThePointerOnAStrip", 1, 4,
        [](QuizWindow& Window) {
            Window.Key(Qt::Key_Tab);
            Window.Key(Qt::Key_Space);
        } },
};

class ResultAfterHover : public ::testing::TestWithParam<FinishCase> { };

TEST_P(ResultAfterHover, TouchesNoDestroyedStrip)
{
    const FinishCase& row = GetParam();
    QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    for (int n = 1; n < QuestionsPerQuiz; ++n)
        window.Answer(1);
    window.MoveTo(QuizWindow::OnStrip(row.Hovered));
    window.Click(QuizWindow::OnStrip(row.Chosen));
    if (row.Hovered != row.Chosen) {
        EXPECT_EQ(window.StripColor(row.Hovered), MoneyGreen);
    }
    EXPECT_EQ(window.StripColor(row.Chosen), SelectedYellow());
    ASSERT_TRUE(Form1->HoverActive);
    EXPECT_EQ(Form1->HoveredAnswer, row.Hovered);

    row.Finish(window);
    const TForm1& form = window.Form();
    ASSERT_FALSE(IsShown(*form.BitBtn1)) << "the finish press did not reach the button";
    EXPECT_FALSE(Form1->HoverActive);
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_EQ(form.AnswerLabel(i), nullptr);

    // Movement and clicks where the strips were, over the question's place and the surface.
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        window.MoveTo(QuizWindow::OnStrip(i) + QPoint(3, 1));
        window.MoveTo(QuizWindow::InGapBelow(i));
        window.Click(QuizWindow::OnStrip(i));
    }
    window.MoveTo(QuizWindow::OnQuestion());
    window.MoveTo(QuizWindow::OnSurface());
    window.PixelAt(QuizWindow::OnStrip(1));
    EXPECT_FALSE(Form1->HoverActive);
    EXPECT_TRUE(window.Reports().empty());
    EXPECT_TRUE(IsShown(form));
    EXPECT_TRUE(IsShown(*form.Image1));
}

INSTANTIATE_TEST_SUITE_P(BadInput, ResultAfterHover, ::testing::ValuesIn(FinishCases), RowName());

}
