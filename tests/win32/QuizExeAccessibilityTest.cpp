// The real quiz.exe as a screen reader reads it from another process, through the system's
// oleacc: the question, the four answers as radio buttons with their checked state, the button and
// at the end the face named by its hint; the events a choice, a new question and the result send;
// and a whole pass by keyboard alone (a digit, Tab, Enter, eight times) ending on the right face.
#include "AccessibleTree.h"
#include "MarkedQuizLines.h"
#include "QuizExeProcess.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <string>
#include <vector>

namespace {
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF SkyBlue = RGB(166, 202, 240);

// Handles this thread's messages (the event hook's calls come that way) for up to Milliseconds,
// or until Condition holds; gives Condition's last answer.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        if (Condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// The client object's children as lines: role, "name", states, [box in client coordinates].
std::vector<std::string> Outline(const AccessibleItem& Client, HWND Window)
{
    POINT origin {};
    ClientToScreen(Window, &origin);
    std::vector<std::string> lines;
    for (const AccessibleItem& child : Client.Children) {
        const RECT& at = child.Location;
        lines.push_back(RoleName(child.Role) + " \"" + child.Name + "\" " + StateNames(child.State)
            + " [" + std::to_string(at.left - origin.x) + "," + std::to_string(at.top - origin.y)
            + " " + std::to_string(at.right - at.left) + "x" + std::to_string(at.bottom - at.top)
            + "]");
    }
    return lines;
}

// Question Number's lines while it is shown: the question, its answers (Checked of them, 0: none)
// and the button as the keyboard leaves it.
std::vector<std::string> QuestionOutline(int Number, int Checked, const std::string& Button)
{
    const std::string n = std::to_string(Number);
    std::vector<std::string> lines { "static-text \"Вопрос " + n + "\" read-only [24,24 633x113]" };
    for (int a = 1; a <= 4; ++a)
        lines.push_back("radio-button \"Ответ " + n + "." + std::to_string(a) + "\" "
            + (a == Checked ? "checked" : "-") + " [50," + std::to_string(50 * a + 130)
            + " 580x35]");
    lines.push_back("push-button \""
        + std::string(Number == 8 ? "Закончить тест" : "следующий вопрос") + "\" " + Button
        + " [456,400 217x33]");
    return lines;
}

// The credit line ends every outline; its box is its text's, measured by the system's fonts.
std::vector<std::string> WithoutCredit(std::vector<std::string> Lines)
{
    if (!Lines.empty() && Lines.back().rfind("text \"", 0) == 0
        && Lines.back().find("\" read-only [0,432 ") != std::string::npos)
        Lines.pop_back();
    else
        Lines.push_back("(no credit line last)");
    return Lines;
}

// An event of the quiz's process as an out-of-context hook hears it.
struct HeardEvent {
    DWORD Event;
    HWND Window;
    LONG Object;
    LONG Child;
};

// The accessibility events of one process from the moment it is made, heard on this thread.
class EventLog {
public:
    explicit EventLog(DWORD Process)
    {
        s_Heard = &m_Heard;
        m_Hook = SetWinEventHook(
            EVENT_MIN, EVENT_MAX, nullptr, Heard, Process, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~EventLog()
    {
        UnhookWinEvent(m_Hook);
        s_Heard = nullptr;
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool Hooked() const { return m_Hook != nullptr; }
    void Clear() { m_Heard.clear(); }
    // The names of the items events of that kind named so far, in order.
    std::vector<std::string> NamesOf(DWORD Event) const
    {
        std::vector<std::string> names;
        for (const HeardEvent& heard : m_Heard)
            if (heard.Event == Event)
                names.push_back(ItemOfEvent(heard.Window, heard.Object, heard.Child).Name);
        return names;
    }
    bool HeardAny(DWORD Event) const
    {
        for (const HeardEvent& heard : m_Heard)
            if (heard.Event == Event)
                return true;
        return false;
    }

private:
    static void CALLBACK Heard(
        HWINEVENTHOOK, DWORD Event, HWND Window, LONG Object, LONG Child, DWORD, DWORD)
    {
        if (s_Heard != nullptr && Object == OBJID_CLIENT)
            s_Heard->push_back({ Event, Window, Object, Child });
    }

    static inline std::vector<HeardEvent>* s_Heard = nullptr;
    std::vector<HeardEvent> m_Heard;
    HWINEVENTHOOK m_Hook = nullptr;
};

// quiz.exe on the marked quiz, its window up with question 1 shown.
class RunningQuiz {
public:
    explicit RunningQuiz(const std::vector<int>& Marks)
    {
        std::ofstream(m_Folder.Path() / "test", std::ios::binary)
            << ScrambledQuizFile(MarkedQuizLines(Marks));
        m_Process = std::make_unique<QuizExeProcess>(m_Folder.Path());
        m_Window = WaitForWindow(L"QuizForm", L"Тест");
        if (m_Window != nullptr)
            ReadWhen([](const AccessibleItem& Tree) { return Tree.Children.size() > 5; });
    }

    HWND Window() const { return m_Window; }
    DWORD ProcessId() const { return m_Process->Process.dwProcessId; }

    void Key(WORD VirtualKey) const
    {
        SetForegroundWindow(m_Window);
        INPUT input[2] {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = VirtualKey;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof input[0]);
    }

    // The tree once Condition holds of it (or as it is after 10 s).
    AccessibleItem ReadWhen(const std::function<bool(const AccessibleItem&)>& Condition) const
    {
        AccessibleItem tree;
        WaitFor([&] {
            tree = ReadAccessibleTree(m_Window);
            return Condition(tree);
        });
        return tree;
    }
    // The outline without the credit line once it is Expected (or as it is after 10 s).
    std::vector<std::string> OutlineWhen(const std::vector<std::string>& Expected) const
    {
        std::vector<std::string> lines;
        ReadWhen([&](const AccessibleItem& Tree) {
            lines = WithoutCredit(Outline(Tree, m_Window));
            return lines == Expected;
        });
        return lines;
    }

private:
    TemporaryFolder m_Folder;
    std::unique_ptr<QuizExeProcess> m_Process;
    HWND m_Window = nullptr;
};

class ComInThisThread : public testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

using QuizExeAccessibilityTest = ComInThisThread;

TEST_F(QuizExeAccessibilityTest, QuestionAnswersAndButtonAreReadAndAKeyChecksTheAnswer)
{
    RunningQuiz quiz({ 3, 3, 3, 3, 3, 3, 3, 3 });
    ASSERT_NE(quiz.Window(), nullptr);
    const AccessibleItem client = ReadAccessibleTree(quiz.Window());
    EXPECT_EQ(RoleName(client.Role), "client");
    EXPECT_EQ(client.Name, "Тест");
    EXPECT_EQ(quiz.OutlineWhen(QuestionOutline(1, 0, "unavailable focusable")),
        QuestionOutline(1, 0, "unavailable focusable"));
    ASSERT_FALSE(client.Children.empty());
    EXPECT_FALSE(client.Children.back().Name.empty()) << "the credit line has its text";
    EXPECT_EQ(FocusedItem(quiz.Window()).Name, "Тест") << "no control has the focus at first";

    quiz.Key('3');
    EXPECT_EQ(
        quiz.OutlineWhen(QuestionOutline(1, 3, "focusable")), QuestionOutline(1, 3, "focusable"));
    EXPECT_EQ(ScreenPixel(quiz.Window(), { 627, 283 }), Yellow) << "the same yellow as a click";
    EXPECT_EQ(ScreenPixel(quiz.Window(), { 627, 233 }), SkyBlue);

    quiz.Key(VK_TAB);
    EXPECT_EQ(quiz.OutlineWhen(QuestionOutline(1, 3, "focused focusable")),
        QuestionOutline(1, 3, "focused focusable"));
    const AccessibleItem focused = FocusedItem(quiz.Window());
    EXPECT_EQ(RoleName(focused.Role), "push-button");
    EXPECT_EQ(focused.Name, "следующий вопрос");

    quiz.Key(VK_RETURN);
    EXPECT_EQ(quiz.OutlineWhen(QuestionOutline(2, 0, "unavailable focusable")),
        QuestionOutline(2, 0, "unavailable focusable"));
}

TEST_F(QuizExeAccessibilityTest, WhatThePointerRestsOnIsTheItemAtThatPoint)
{
    RunningQuiz quiz({ 1, 1, 1, 1, 1, 1, 1, 1 });
    ASSERT_NE(quiz.Window(), nullptr);
    const struct {
        POINT At;
        const char* Role;
        const char* Name;
    } places[] = {
        { { 340, 80 }, "static-text", "Вопрос 1" },
        { { 100, 247 }, "radio-button", "Ответ 1.2" },
        { { 600, 345 }, "radio-button", "Ответ 1.4" },
        { { 560, 416 }, "push-button", "следующий вопрос" },
        { { 20, 300 }, "client", "Тест" },
    };
    for (const auto& place : places) {
        POINT at = place.At;
        ClientToScreen(quiz.Window(), &at);
        const AccessibleItem item = ItemAtPoint(at);
        EXPECT_EQ(RoleName(item.Role), place.Role) << place.Name;
        EXPECT_EQ(item.Name, place.Name);
    }
}

TEST_F(QuizExeAccessibilityTest, DefaultActionsChooseAnAnswerAndPressTheButton)
{
    RunningQuiz quiz({ 1, 1, 1, 1, 1, 1, 1, 1 });
    ASSERT_NE(quiz.Window(), nullptr);
    std::string action;
    EXPECT_EQ(DoChildDefaultAction(quiz.Window(), 5, action), DISP_E_MEMBERNOTFOUND)
        << "the disabled button presses nothing";
    EXPECT_EQ(DoChildDefaultAction(quiz.Window(), 2, action), S_OK);
    EXPECT_EQ(action, "Выбрать");
    EXPECT_EQ(
        quiz.OutlineWhen(QuestionOutline(1, 2, "focusable")), QuestionOutline(1, 2, "focusable"));
    EXPECT_EQ(ScreenPixel(quiz.Window(), { 627, 233 }), Yellow);
    EXPECT_EQ(DoChildDefaultAction(quiz.Window(), 5, action), S_OK);
    EXPECT_EQ(action, "Нажать");
    EXPECT_EQ(quiz.OutlineWhen(QuestionOutline(2, 0, "unavailable focusable")),
        QuestionOutline(2, 0, "unavailable focusable"));
}

TEST_F(QuizExeAccessibilityTest, AChoiceANewQuestionAndTheResultAreHeardAsEvents)
{
    RunningQuiz quiz({ 2, 2, 2, 2, 2, 2, 2, 2 });
    ASSERT_NE(quiz.Window(), nullptr);
    EventLog events(quiz.ProcessId());
    ASSERT_TRUE(events.Hooked());

    quiz.Key('3');
    EXPECT_TRUE(WaitFor([&] { return events.HeardAny(EVENT_OBJECT_SELECTION); }));
    EXPECT_EQ(events.NamesOf(EVENT_OBJECT_SELECTION), std::vector<std::string> { "Ответ 1.3" });
    quiz.Key(VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return events.HeardAny(EVENT_OBJECT_FOCUS); }));
    EXPECT_EQ(events.NamesOf(EVENT_OBJECT_FOCUS).back(), "следующий вопрос");

    events.Clear();
    quiz.Key(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return events.HeardAny(EVENT_SYSTEM_ALERT); }));
    EXPECT_EQ(events.NamesOf(EVENT_SYSTEM_ALERT), std::vector<std::string> { "Вопрос 2" })
        << "the new question is read out";

    for (int question = 2; question <= 8; ++question) {
        quiz.Key('2');
        quiz.Key(VK_TAB);
        quiz.Key(VK_RETURN);
    }
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<std::string> alerts = events.NamesOf(EVENT_SYSTEM_ALERT);
        return !alerts.empty() && alerts.back() == "МОЛОДЦЫ!";
    })) << "seven right: the face's hint is read out as the result";
}

struct PassCase {
    const char* Name;
    std::vector<int> Marks;
    // The digit pressed at each question.
    std::vector<int> Digits;
    const char* Face;
    int FaceLeft;
};

class QuizExeKeyboardPass : public ComInThisThread,
                            public testing::WithParamInterface<PassCase> { };

TEST_P(QuizExeKeyboardPass, DigitTabEnterEightTimesEndsOnTheFaceOfTheGrade)
{
    const PassCase& pass = GetParam();
    RunningQuiz quiz(pass.Marks);
    ASSERT_NE(quiz.Window(), nullptr);
    for (int question = 1; question <= 8; ++question) {
        quiz.Key(static_cast<WORD>('0' + pass.Digits[size_t(question - 1)]));
        quiz.Key(VK_TAB);
        quiz.Key(VK_RETURN);
        if (question == 8)
            break;
        const std::vector<std::string> next
            = QuestionOutline(question + 1, 0, "unavailable focusable");
        ASSERT_EQ(quiz.OutlineWhen(next), next);
    }
    const std::string face = "graphic \"" + std::string(pass.Face) + "\" - ["
        + std::to_string(pass.FaceLeft) + ",8 481x433]";
    EXPECT_EQ(quiz.OutlineWhen({ face }), std::vector<std::string> { face });
    // The face is drawn: yellow in its head, left of the eyes and above the mouth.
    EXPECT_TRUE(WaitFor([&] {
        return ScreenPixel(quiz.Window(), { pass.FaceLeft + 100, 8 + 216 }) == Yellow;
    }));
    EXPECT_EQ(ScreenPixel(quiz.Window(), { 627, 283 }), GetSysColor(COLOR_BTNFACE))
        << "no strip is left";
}

INSTANTIATE_TEST_SUITE_P(Grades, QuizExeKeyboardPass,
    testing::Values(PassCase { "EightRight", { 1, 2, 3, 4, 4, 3, 2, 1 }, { 1, 2, 3, 4, 4, 3, 2, 1 },
                        "МОЛОДЦЫ!", 99 },
        PassCase {
            "FiveRight", { 3, 3, 3, 3, 3, 1, 1, 1 }, { 3, 3, 3, 3, 3, 3, 3, 3 }, "Хорошо", 100 },
        PassCase { "FourRight", { 3, 3, 3, 3, 1, 1, 1, 1 }, { 3, 3, 3, 3, 3, 3, 3, 3 },
            "Печально...", 100 }),
    RowName());
}
