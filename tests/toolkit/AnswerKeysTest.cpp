// The test window answered from the keyboard alone, on a backend with no window system: a digit
// or an arrow chooses a strip as a click does, Tab and Enter confirm it, as each peer reports
// them (the form's window while no control has the focus, the focused button's window after Tab).
#include "AnswerLabels.h"
#include "FakeFormsBackend.h"
#include "MarkedQuizLines.h"
#include "QuizProgram.h"
#include "QuizResources.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Answer 2 of every question is the right one.
const std::vector<int> Marks { 2, 2, 2, 2, 2, 2, 2, 2 };

class AnswerKeys : public ::testing::Test {
protected:
    AnswerKeys()
    {
        for (const char* name : QuizResourceNames)
            m_Backend.Pictures[name] = { 34, 25 };
        m_Folder.WriteFile("test", ScrambledQuizFile(MarkedQuizLines(Marks)));
        m_Application = std::make_unique<TApplication>();
        CreateQuizWindow();
        m_Application->ShowMainForm();
    }
    ~AnswerKeys() override { m_Application.reset(); }

    // A key as the peer of the window part with the focus reports it.
    static bool Press(TKey Key)
    {
        TControl* focused = Form1->FocusedControl();
        return focused != nullptr ? focused->KeyPressed(Key) : Form1->KeyPressed(Key);
    }
    static std::array<TColor, 4> Colours()
    {
        std::array<TColor, 4> colours {};
        for (int i = 1; i <= 4; ++i)
            colours[size_t(i - 1)] = Form1->AnswerLabel(i)->Color();
        return colours;
    }

    FakeFormsBackend m_Backend;
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
};

struct PassCase {
    std::string Name;
    std::array<int, 8> Digits;
    ResultGrade Grade;
};

class KeyboardOnlyPass : public AnswerKeys, public ::testing::WithParamInterface<PassCase> { };

TEST_P(KeyboardOnlyPass, DigitTabEnterEightTimesEndsOnTheFaceOfTheRightCount)
{
    const PassCase& pass = GetParam();
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(Form1->FocusedControl(), nullptr) << "question " << q + 1;
        ASSERT_TRUE(Press(DigitKey(pass.Digits[size_t(q)])));
        EXPECT_EQ(Form1->State().SelectedAnswer(), pass.Digits[size_t(q)]);
        EXPECT_TRUE(Form1->BitBtn1->Enabled());
        ASSERT_TRUE(Press(TKey::Tab));
        EXPECT_EQ(Form1->FocusedControl(), Form1->BitBtn1);
        ASSERT_TRUE(Press(TKey::Enter));
    }
    EXPECT_EQ(Form1->Image1->Visible(), pass.Grade == ResultGrade::Excellent);
    EXPECT_EQ(Form1->Image2->Visible(), pass.Grade == ResultGrade::Good);
    EXPECT_EQ(Form1->Image3->Visible(), pass.Grade == ResultGrade::Poor);
    EXPECT_EQ(Form1->State().FinalGrade(), pass.Grade);
    // The result screen takes no more keys.
    for (const TKey key : { TKey::Digit1, TKey::Down, TKey::Tab, TKey::Enter })
        EXPECT_FALSE(Press(key));
}

INSTANTIATE_TEST_SUITE_P(Grades, KeyboardOnlyPass,
    ::testing::Values(PassCase { "EightRight", { 2, 2, 2, 2, 2, 2, 2, 2 }, ResultGrade::Excellent },
        PassCase { "FiveRight", { 2, 1, 2, 3, 2, 4, 2, 2 }, ResultGrade::Good },
        PassCase { "NoneRight", { 1, 3, 4, 1, 3, 4, 1, 3 }, ResultGrade::Poor }),
    RowName());

struct StepCase {
    std::string Name;
    // The strip chosen before the key by a click; 0: none.
    int Before;
    TKey Key;
    int After;
};

class ArrowStep : public AnswerKeys, public ::testing::WithParamInterface<StepCase> { };

TEST_P(ArrowStep, ChoosesTheNeighbourRoundTheEndsAsAClickWould)
{
    const StepCase& step = GetParam();
    if (step.Before != 0)
        Form1->AnswerLabel(step.Before)->Click();
    ASSERT_TRUE(Press(step.Key));
    EXPECT_EQ(Form1->State().SelectedAnswer(), step.After);
    std::array<TColor, 4> expected { clSkyBlue, clSkyBlue, clSkyBlue, clSkyBlue };
    expected[size_t(step.After - 1)] = clYellow;
    EXPECT_EQ(Colours(), expected);
    EXPECT_TRUE(Form1->BitBtn1->Enabled());
    EXPECT_TRUE(Form1->AnswerLabel(step.After)->AccessibleChecked());
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowStep,
    ::testing::Values(StepCase { "DownFromNoneIsTheFirst", 0, TKey::Down, 1 },
        StepCase { "UpFromNoneIsTheLast", 0, TKey::Up, 4 },
        StepCase { "RightStepsDown", 2, TKey::Right, 3 },
        StepCase { "LeftStepsUp", 2, TKey::Left, 1 },
        StepCase { "DownFromTheLastIsTheFirst", 4, TKey::Down, 1 },
        StepCase { "UpFromTheFirstIsTheLast", 1, TKey::Up, 4 },
        StepCase { "ADigitReplacesAClickedChoice", 1, TKey::Digit4, 4 }),
    RowName());

TEST_F(AnswerKeys, DigitsOutsideTheStripsAreNotTakenAndChangeNothing)
{
    for (const int digit : { 0, 5, 9 })
        EXPECT_FALSE(Press(DigitKey(digit))) << digit;
    EXPECT_EQ(Form1->State().SelectedAnswer(), 0);
    EXPECT_FALSE(Form1->BitBtn1->Enabled());
}

TEST_F(AnswerKeys, AKeyOnTheFocusedButtonChoosesAgainAndTheButtonKeepsTheFocus)
{
    ASSERT_TRUE(Press(TKey::Digit1));
    ASSERT_TRUE(Press(TKey::Tab));
    ASSERT_TRUE(Press(TKey::Digit3));
    EXPECT_EQ(Form1->State().SelectedAnswer(), 3);
    EXPECT_EQ(Form1->FocusedControl(), Form1->BitBtn1);
    EXPECT_EQ(Form1->AnswerLabel(3)->Color(), clYellow);
    EXPECT_EQ(Form1->AnswerLabel(1)->Color(), clSkyBlue);
}

// A key chooses where the pointer rests: the hover's green stays on the strip it started on.
TEST_F(AnswerKeys, AKeyLeavesTheHoverAsAClickElsewhereWould)
{
    const int y = AnswerLabelTop(2) + AnswerLabelHeight / 2;
    Form1->PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, 300, y, 0 });
    ASSERT_EQ(Form1->AnswerLabel(2)->Color(), clMoneyGreen);
    ASSERT_TRUE(Press(TKey::Digit4));
    const std::array<TColor, 4> expected { clSkyBlue, clMoneyGreen, clSkyBlue, clYellow };
    EXPECT_EQ(Colours(), expected);
    EXPECT_TRUE(Form1->HoverActive);
}
}
