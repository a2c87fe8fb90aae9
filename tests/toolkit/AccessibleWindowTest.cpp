// What a screen reader is told about the test window, read from the toolkit's model as the window
// goes, on a backend with no window system: the question, its four choices, the button, the face.
#include "AnswerLabels.h"
#include "FakeFormsBackend.h"
#include "MarkedQuizLines.h"
#include "QuizProgram.h"
#include "QuizResources.h"
#include "ScrambledQuizFile.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// What one child is told as, compared whole so that a failure shows all of it.
struct Told {
    AccessibleRole Role;
    std::string Name;
    bool Checked;
    bool Enabled;
    // Compares member by member, which is what lets EXPECT_EQ compare whole vectors of children.
    bool operator==(const Told&) const = default;
};

// GoogleTest prints a failed comparison through this operator, which it finds because it stands in
// the same namespace as Told. The role shows as its number in the enumeration.
std::ostream& operator<<(std::ostream& Out, const Told& Child)
{
    return Out << "{role " << static_cast<int>(Child.Role) << ", \"" << Child.Name << "\", "
               << (Child.Checked ? "checked" : "unchecked") << ", "
               << (Child.Enabled ? "enabled" : "disabled") << "}";
}

// The button's caption while more questions follow; on question 8 the tests expect another.
const std::string Next = "следующий вопрос";
const std::string Credit = "Школьный тест, версия 1.0";

class AccessibleWindow : public ::testing::Test {
protected:
    AccessibleWindow()
    {
        // The pictures and the quiz file are put in place before the window is created, and the
        // window is shown last. What the peer is told on opening stays in its list, so a test that
        // does not call Listen counts that too.
        for (const char* name : QuizResourceNames)
            m_Backend.Pictures[name] = { 34, 25 };
        // Answer 1 of every question is the right one.
        m_Folder.WriteFile("test", ScrambledQuizFile(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 })));
        m_Application = std::make_unique<TApplication>();
        CreateQuizWindow();
        m_Application->ShowMainForm();
    }
    // The application goes while the backend and the folder still stand. Its declaration after
    // them gives the same order, since members are destroyed in reverse.
    ~AccessibleWindow() override { m_Application.reset(); }

    FakeFormsBackend::Peer& FormPeer() const
    {
        return dynamic_cast<FakeFormsBackend::Peer&>(Form1->FormPeer());
    }
    static std::vector<Told> Children()
    {
        std::vector<Told> told;
        for (const AccessibleNode& node : Form1->AccessibleChildren())
            told.push_back({ node.Role, node.Name, node.States.Checked, node.States.Enabled });
        return told;
    }
    // What the peer was told so far is not counted from here on.
    void Listen() const { FormPeer().AccessibilityEvents.clear(); }
    // How often the peer was told Event for Control since the window opened or Listen.
    std::ptrdiff_t TimesTold(AccessibleEvent Event, const TControl* Control) const
    {
        const auto& events = FormPeer().AccessibilityEvents;
        return std::count_if(events.begin(), events.end(),
            [&](const auto& Told) { return Told.first == Event && Told.second == Control; });
    }
    static void Click(int Index)
    {
        // Press and release fall on one point, 100 pixels in from the strip's left end and halfway
        // down it. They go in through the form, so finding the strip under the pointer is part of
        // what is tested.
        const int x = AnswerLabelLeft + 100;
        const int y = AnswerLabelTop(Index) + AnswerLabelHeight / 2;
        Form1->PointerInput({ TPointerKind::Press, TMouseButton::mbLeft, x, y, 0 });
        Form1->PointerInput({ TPointerKind::Release, TMouseButton::mbLeft, x, y, 0 });
    }

    FakeFormsBackend m_Backend;
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
};

// The seven children expected while a question is shown: the question at index 0, choices 1 to 4
// at the indexes of their own numbers, the button at 5 and the credit at 6. Checked is the chosen
// answer, or 0 for none, and the button is enabled just when there is one. QuestionChildren(1, 3,
// Next) thus has "Ответ 1.3" checked and the button enabled.
std::vector<Told> QuestionChildren(int Question, int Checked, const std::string& Button)
{
    std::vector<Told> told { { AccessibleRole::StaticText, "Вопрос " + std::to_string(Question),
        false, true } };
    for (int a = 1; a <= 4; ++a)
        told.push_back({ AccessibleRole::RadioButton,
            "Ответ " + std::to_string(Question) + "." + std::to_string(a), a == Checked, true });
    told.push_back({ AccessibleRole::PushButton, Button, false, Checked != 0 });
    told.push_back({ AccessibleRole::Text, Credit, false, true });
    return told;
}

TEST_F(AccessibleWindow, QuestionOneReadsAsTheQuestionItsFourChoicesTheButtonAndTheCredit)
{
    EXPECT_EQ(Children(), QuestionChildren(1, 0, Next));
    // The choices are one group, named by the question, in the strips' own boxes.
    const std::vector<AccessibleNode> nodes = Form1->AccessibleChildren();
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(nodes[size_t(a)].Group, Form1->Label1);
        EXPECT_EQ(nodes[size_t(a)].Box, Form1->AnswerLabel(a)->BoundsRect());
        EXPECT_FALSE(nodes[size_t(a)].States.Focusable);
    }
    // The button counts as focusable although it is still disabled here, with no answer chosen.
    EXPECT_TRUE(nodes[5].States.Focusable);
    EXPECT_FALSE(nodes[5].States.Focused);
    // Listen was not called, so this is the announcement made as the window opened.
    EXPECT_EQ(TimesTold(AccessibleEvent::Announcement, Form1->Label1), 1);
}

TEST_F(AccessibleWindow, ChoosingAnAnswerChecksItAloneAndTellsTheSelection)
{
    Listen();
    Click(2);
    Click(3);
    EXPECT_EQ(Children(), QuestionChildren(1, 3, Next));
    // Strip 2 is told twice in different ways: SelectionChanged when it gains the check,
    // StateChanged when it loses it to strip 3.
    EXPECT_EQ(TimesTold(AccessibleEvent::SelectionChanged, Form1->AnswerLabel(2)), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::StateChanged, Form1->AnswerLabel(2)), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::SelectionChanged, Form1->AnswerLabel(3)), 1);
    // The first click enables the button; the second finds it enabled already and tells nothing
    // more.
    EXPECT_EQ(TimesTold(AccessibleEvent::StateChanged, Form1->BitBtn1), 1);
}

TEST_F(AccessibleWindow, TheNextQuestionRenamesTheChoicesUncheckedAndIsReadOut)
{
    // An answer has to be chosen first, since the button is disabled until then and Tab is to
    // reach it.
    Click(3);
    Form1->KeyPressed(TKey::Tab);
    EXPECT_TRUE(Form1->AccessibleChildren()[5].States.Focused);
    EXPECT_EQ(TimesTold(AccessibleEvent::FocusMoved, Form1->BitBtn1), 1);
    Listen();
    // Enter goes to the button itself, as the control that holds the focus.
    Form1->BitBtn1->KeyPressed(TKey::Enter);
    EXPECT_EQ(Children(), QuestionChildren(2, 0, Next));
    // The disabled button has lost the focus to the window itself.
    EXPECT_EQ(TimesTold(AccessibleEvent::FocusMoved, nullptr), 1);
    // Strip 3 was the chosen one, and losing its check on the new question is its one change of
    // state.
    EXPECT_EQ(TimesTold(AccessibleEvent::StateChanged, Form1->AnswerLabel(3)), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::NameChanged, Form1->Label1), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::NameChanged, Form1->AnswerLabel(4)), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::Announcement, Form1->Label1), 1);
}

TEST_F(AccessibleWindow, TheFaceIsAnImageNamedByItsHintAndIsReadOutAsTheResult)
{
    std::vector<const TControl*> strips;
    for (int q = 1; q <= 8; ++q) {
        if (q == 8) {
            EXPECT_EQ(Children(), QuestionChildren(8, 0, "Закончить тест"));
            // From here the counts cover just the last answer and the change to the result.
            Listen();
        }
        // The strips' addresses are taken while the strips exist, because the result screen does
        // away with them. Each must be told gone once after question 8 began, so the same four
        // controls have to serve all eight questions.
        if (q == 1) {
            for (int a = 1; a <= 4; ++a)
                strips.push_back(Form1->AnswerLabel(a));
        }
        // Answer 1 is right throughout, so the pass ends with 8 of 8 and the face in Image1.
        Click(1);
        Form1->BitBtn1->Click();
    }
    const std::vector<Told> face { { AccessibleRole::Image, "МОЛОДЦЫ!", false, true },
        { AccessibleRole::Text, Credit, false, true } };
    EXPECT_EQ(Children(), face);
    EXPECT_EQ(TimesTold(AccessibleEvent::Announcement, Form1->Image1), 1);
    // One picture joins the children and the question leaves them, and each of the two is told as
    // a change of its own.
    EXPECT_EQ(TimesTold(AccessibleEvent::ChildrenChanged, Form1->Image1), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::ChildrenChanged, Form1->Label1), 1);
    for (const TControl* strip : strips)
        EXPECT_EQ(TimesTold(AccessibleEvent::ControlGone, strip), 1);
}
}
