// The student's window hosted in a process that runs something else: made hidden on a quiz's
// bytes, its reports kept by its own host while other hosted windows and the program's own window
// live beside it, and driven only as a student can drive it.
#include "StudentWindowHost.h"
#include "Exception.h"
#include "FakeFormsBackend.h"
#include "MarkedQuizLines.h"
#include "QuizProgram.h"
#include "QuizResources.h"
#include "ScrambledQuizFile.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Eight questions, answer 1 marked right in each.
const std::vector<std::string> Questions = MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 });

std::string EightQuestionQuiz() { return ScrambledQuizFile(Questions); }

// The text of question Number (1 to 8) as the window shows it.
const std::string& QuestionText(int Number)
{
    return Questions.at(static_cast<size_t>((Number - 1) * (AnswersPerQuestion + 1)));
}

class HostedStudentWindow : public ::testing::Test {
protected:
    HostedStudentWindow()
    {
        for (const char* name : QuizResourceNames)
            m_Backend.Pictures[name] = { 34, 25 };
    }

    FakeFormsBackend m_Backend;
    // No "test" in it: the program's own window fails to start.
    TemporaryFolder m_Folder;
};

void RaiseOnStrip(TForm1& Window, int Index, const char* Message)
{
    Window.AnswerLabel(Index)->OnClick = [Message](TObject*) { throw Exception(Message); };
}

TEST_F(HostedStudentWindow, EachReportsToItsOwnHostBesideTheProgramsWindowAndItsBox)
{
    TApplication application;
    CreateQuizWindow();
    StudentWindowHost first(EightQuestionQuiz());
    StudentWindowHost second(EightQuestionQuiz());
    ASSERT_EQ(m_Backend.ErrorBoxes.size(), 1u);
    EXPECT_EQ(m_Backend.ErrorBoxes[0].second, "File not found.");
    EXPECT_EQ(Form1, application.MainForm());
    EXPECT_TRUE(first.FirstReport().Empty());
    EXPECT_TRUE(second.FirstReport().Empty());

    RaiseOnStrip(first.Window(), 2, "First");
    RaiseOnStrip(second.Window(), 3, "Second");
    second.ClickStrip(3);
    first.ClickStrip(2);
    second.ClickStrip(3);
    EXPECT_EQ(first.FirstReport().Bytes(), "First.");
    EXPECT_EQ(second.FirstReport().Bytes(), "Second.");
    EXPECT_EQ(m_Backend.ErrorBoxes.size(), 1u);

    // The program's window still reports to its application's box, and to no host.
    Form1->AnswerLabel(1)->Click();
    Form1->BitBtn1->Click();
    ASSERT_EQ(m_Backend.ErrorBoxes.size(), 2u);
    EXPECT_EQ(m_Backend.ErrorBoxes[1].second, "I/O error 104.");
    EXPECT_EQ(first.FirstReport().Bytes(), "First.");
    EXPECT_EQ(second.FirstReport().Bytes(), "Second.");
}

TEST_F(HostedStudentWindow, NeedsNoApplicationAndLeavesForm1Alone)
{
    StudentWindowHost host(EightQuestionQuiz());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(host.Window().Label1->Caption().Bytes(), QuestionText(1));
    EXPECT_FALSE(host.Window().Showing());
    host.Show();
    EXPECT_TRUE(host.Window().Showing());
    EXPECT_TRUE(m_Backend.ErrorBoxes.empty());
}

TEST_F(HostedStudentWindow, IsDrivenOnlyAsAStudentCanDriveIt)
{
    StudentWindowHost host(EightQuestionQuiz());
    TForm1& window = host.Window();
    // The button is disabled until a strip is chosen: a press does nothing.
    host.PressButton();
    EXPECT_EQ(window.Label1->Caption().Bytes(), QuestionText(1));
    host.ClickStrip(3);
    EXPECT_EQ(window.State().SelectedAnswer(), 3);
    EXPECT_EQ(window.AnswerLabel(3)->Color(), clYellow);
    host.PressButton();
    EXPECT_EQ(window.Label1->Caption().Bytes(), QuestionText(2));
    for (int question = 2; question <= 8; ++question)
        host.Answer(1);
    // Seven right of eight: the smiling face, the strips gone and the button hidden.
    EXPECT_TRUE(window.Image1->Visible());
    EXPECT_EQ(window.AnswerLabel(1), nullptr);
    EXPECT_FALSE(window.BitBtn1->Visible());
    host.Answer(1);
    host.ClickStrip(0);
    host.ClickStrip(5);
    EXPECT_TRUE(window.Image1->Visible());
    EXPECT_FALSE(window.Image2->Visible());
    EXPECT_FALSE(window.Image3->Visible());
    EXPECT_TRUE(host.FirstReport().Empty());
}
}
