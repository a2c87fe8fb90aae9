#include "QuizWindow.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace {
using namespace ScreenColours;

struct GradeCase {
    const char* Name;
    int RightAnswers;
    TImage* TForm1::*Shown;
};

class TestPassGrade : public ::testing::TestWithParam<GradeCase> { };

// Every question has answer 2 marked; answering 2 for the first RightAnswers questions and 1 for
// the rest gives that many right answers.
TEST_P(TestPassGrade, WholePassShowsTheFaceOfTheGrade)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    for (int n = 1; n <= QuestionsPerQuiz; ++n)
        window.Answer(n <= GetParam().RightAnswers ? 2 : 1);
    TForm1& form = window.Form();
    EXPECT_EQ(form.State().CorrectCount(), GetParam().RightAnswers);
    for (TImage* TForm1::*image : { &TForm1::Image1, &TForm1::Image2, &TForm1::Image3 })
        EXPECT_EQ(IsShown(*(form.*image)), image == GetParam().Shown);
    EXPECT_FALSE(IsShown(*form.Label1));
    EXPECT_FALSE(IsShown(*form.BitBtn1));
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_EQ(form.AnswerLabel(i), nullptr);
    EXPECT_TRUE(window.Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Grades, TestPassGrade,
    ::testing::Values(GradeCase { "None", 0, &TForm1::Image3 },
        GradeCase { "Four", 4, &TForm1::Image3 }, GradeCase { "Five", 5, &TForm1::Image2 },
        GradeCase { "Six", 6, &TForm1::Image2 }, GradeCase { "Seven", 7, &TForm1::Image1 },
        GradeCase { "All", 8, &TForm1::Image1 }),
    RowName());

TEST(TestPassTest, FirstQuestionShowsSkyBlueStripsAndHoverTurnsGreen)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(window.StripColor(i), SkyBlue) << i;
    window.MoveTo(QuizWindow::OnStrip(2));
    EXPECT_EQ(window.StripColor(2), MoneyGreen);
    window.Click(QuizWindow::OnStrip(2));
    EXPECT_EQ(window.StripColor(2), Yellow);
    EXPECT_TRUE(QtButtonOf(*window.Form().BitBtn1).isEnabled());
    window.MoveTo(QuizWindow::InGapBelow(2));
    EXPECT_EQ(window.StripColor(2), Yellow);
}
}
