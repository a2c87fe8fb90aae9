// The test window itself on a backend with no window system: what FormCreate leaves behind, and
// the strips' hover and selection driven by the form's pointer reports, with no Qt linked.
#include "AnswerLabels.h"
#include "FakeFormsBackend.h"
#include "QuizProgram.h"
#include "QuizResources.h"
#include "ScrambledQuizFile.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
class WindowOnFakeBackend : public ::testing::Test {
protected:
    WindowOnFakeBackend()
    {
        for (const char* name : QuizResourceNames)
            m_Backend.Pictures[name] = { 34, 25 };
    }
    ~WindowOnFakeBackend() override { m_Application.reset(); }

    void Start()
    {
        m_Application = std::make_unique<TApplication>();
        CreateQuizWindow();
        m_Application->ShowMainForm();
    }
    void MoveTo(int X, int Y)
    {
        Form1->PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, X, Y, 0 });
    }
    void Click(int X, int Y)
    {
        Form1->PointerInput({ TPointerKind::Press, TMouseButton::mbLeft, X, Y, 0 });
        Form1->PointerInput({ TPointerKind::Release, TMouseButton::mbLeft, X, Y, 0 });
    }
    static int StripMiddle(int Index) { return AnswerLabelTop(Index) + AnswerLabelHeight / 2; }

    FakeFormsBackend m_Backend;
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
};

std::vector<std::string> EightQuestions()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 8; ++n) {
        lines.push_back(std::string(1, 'Q').append(std::to_string(n)));
        for (int a = 1; a <= 4; ++a) {
            std::string line(1, a == 1 ? '+' : '-');
            line += std::to_string(n);
            line += '.';
            line += std::to_string(a);
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(WindowOnFakeBackend, WithoutAQuizFileReportsItAndKeepsThePlaceholders)
{
    Start();
    ASSERT_EQ(m_Backend.ErrorBoxes.size(), 1u);
    EXPECT_EQ(m_Backend.ErrorBoxes[0].second, "File not found.");
    EXPECT_EQ(Form1->Label1->Caption().Bytes(), "Label1");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Form1->AnswerLabel(i)->Caption().Bytes(), std::to_string(i));
        EXPECT_EQ(Form1->AnswerLabel(i)->Color(), clSkyBlue);
    }
    EXPECT_FALSE(Form1->BitBtn1->Enabled());
    EXPECT_TRUE(Form1->Showing());
}

TEST_F(WindowOnFakeBackend, StripsHoverThroughTheSurfaceAndSelectOnAClick)
{
    m_Folder.WriteFile("test", ScrambledQuizFile(EightQuestions()));
    Start();
    ASSERT_TRUE(m_Backend.ErrorBoxes.empty());
    EXPECT_EQ(Form1->Label1->Caption().Bytes(), "Q1");
    EXPECT_EQ(Form1->AnswerLabel(2)->Caption().Bytes(), " 1.2");
    MoveTo(300, StripMiddle(2));
    EXPECT_EQ(Form1->AnswerLabel(2)->Color(), clMoneyGreen);
    // Straight onto strip 3 with no report in the gap: the hover stays on strip 2.
    MoveTo(300, StripMiddle(3));
    EXPECT_EQ(Form1->AnswerLabel(3)->Color(), clSkyBlue);
    MoveTo(300, AnswerLabelTop(3) + AnswerLabelHeight + 7);
    EXPECT_EQ(Form1->AnswerLabel(2)->Color(), clSkyBlue);
    EXPECT_FALSE(Form1->HoverActive);
    Click(300, StripMiddle(4));
    EXPECT_EQ(Form1->AnswerLabel(4)->Color(), clYellow);
    EXPECT_EQ(Form1->State().SelectedAnswer(), 4);
    EXPECT_TRUE(Form1->BitBtn1->Enabled());
    Form1->BitBtn1->Click();
    EXPECT_EQ(Form1->Label1->Caption().Bytes(), "Q2");
    EXPECT_FALSE(Form1->BitBtn1->Enabled());
}

// The window tells how the pass went once the face shows, and only then: each answer chosen, by
// its place, with the engine's verdict, the count and the grade.
TEST_F(WindowOnFakeBackend, AFinishedPassIsToldOnceTheFaceShows)
{
    m_Folder.WriteFile("test", ScrambledQuizFile(EightQuestions()));
    Start();
    std::vector<PassOutcome> told;
    Form1->OnPassEnded = [&](const PassOutcome& Outcome) {
        EXPECT_TRUE(Form1->Image2->Visible());
        told.push_back(Outcome);
    };
    // Answer 1 is the right one of each question: five right, then three wrong.
    const int chosen[] = { 1, 1, 1, 1, 1, 3, 2, 4 };
    for (const int answer : chosen) {
        EXPECT_TRUE(told.empty());
        Click(300, StripMiddle(answer));
        Form1->BitBtn1->Click();
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Right, 5);
    EXPECT_EQ(told[0].Grade, ResultGrade::Good);
    ASSERT_EQ(told[0].Answers.size(), 8u);
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(told[0].Answers[q].Question, q + 1);
        EXPECT_EQ(told[0].Answers[q].Chosen, chosen[q]);
        EXPECT_EQ(told[0].Answers[q].Right, chosen[q] == 1);
    }
}
}
