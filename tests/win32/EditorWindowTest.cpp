// quizedit's window on the Win32 backend, in-process under Wine, driven with SendInput: what the
// teacher types shows at once in the student's window beside it, pixel for pixel as the real
// window shows the saved quiz; closing with changes asks.
#include "AnswerLabels.h"
#include "DocumentFiles.h"
#include "EditorForm.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Win32FormPeer.h"
#include "Win32NativeWindow.h"
#include "Win32QuizWindow.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string FileBytes(const std::string& Path)
{
    // Binary mode keeps line ends as they are in the file; a file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream file(Path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// One input, handled before the next.
void Send(INPUT Input)
{
    if (SendInput(1, &Input, sizeof Input) != 1)
        throw std::runtime_error("SendInput refused the input");
    // Zero means no message is waiting in this thread's queue, which is also so while the injected
    // event is still on its way here.
    WaitFor([] { return GetQueueStatus(QS_ALLINPUT) == 0; });
    // With no handles to wait for, this pauses for at most 20 ms and ends early when a message
    // arrives, so late input is there for the last WaitFor.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    WaitFor([] { return true; });
}

// At is in Window's client coordinates. Absolute mouse input runs from 0 to 65535 across the
// screen, hence the division by the size less one: on a screen 1024 wide, x = 1023 gives 65535 and
// x = 512 gives 32799.
void ClickAt(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (At.x * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = (At.y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(input);
    // Without the move flag dx and dy are ignored, so the button goes down and up where the move
    // left the pointer.
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    Send(input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(input);
}

// Touches no modifier key, so a Shift that the caller holds down applies to Key; ClearAnswer
// relies on this.
void PressKey(WORD Key)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = Key;
    Send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(input);
}

// Each character as the keyboard's input method gives it, whatever the layout.
void TypeText(const std::wstring& Text)
{
    // The text goes to whichever control has the focus, so a caller clicks the field first. Each
    // UTF-16 unit is one press and release, with wVk left at 0 as KEYEVENTF_UNICODE requires.
    for (const wchar_t character : Text) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        Send(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        Send(input);
    }
}

class Win32EditorWindow : public ::testing::Test {
protected:
    Win32EditorWindow()
    {
        // The tests edit a copy, so the example file stays as it is.
        m_Folder.WriteFile("quiz.txt", FileBytes(EXAMPLES_DIR "/test.txt"));
        m_Application = std::make_unique<TApplication>();
        m_Application->CreateForm(m_Editor, EditorServices {});
        m_Editor->OpenFile((m_Folder.Path() / "quiz.txt").string());
        m_Application->ShowMainForm();
        HWND window = Win32WindowOf(*m_Editor);
        // SendInput reaches the foreground window, not a window of our choice; typing before the
        // editor is in front would go elsewhere.
        if (!WaitFor(
                [window] { return IsWindowVisible(window) && GetForegroundWindow() == window; }))
            throw std::runtime_error("the editor never came to the foreground");
        UpdateWindow(window);
    }
    ~Win32EditorWindow() override { m_Application.reset(); }

    EditorForm& Editor() const { return *m_Editor; }
    const TemporaryFolder& Folder() const { return m_Folder; }

    void ChooseQuestion(int Number)
    {
        // Questions count from 1 and list rows from 0, so question 3 is row 2. The row's rectangle
        // is in the list's client coordinates, as ClickAt expects.
        HWND list = Win32NativeWindowOf(*m_Editor->Questions);
        RECT item {};
        SendMessageW(
            list, LB_GETITEMRECT, static_cast<WPARAM>(Number - 1), reinterpret_cast<LPARAM>(&item));
        ClickAt(list, { (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
    }

    void TypeIntoAnswer(int Index, const std::wstring& Text)
    {
        HWND field = Win32NativeWindowOf(*m_Editor->Answers[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(field, &box);
        ClickAt(field, { box.right / 2, box.bottom / 2 });
        // The click may put the caret in the middle of the existing text; End moves it behind the
        // last character, so Text is appended.
        PressKey(VK_END);
        TypeText(Text);
    }

    void ClickMark(int Index)
    {
        HWND mark = Win32NativeWindowOf(*m_Editor->Marks[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(mark, &box);
        ClickAt(mark, { 6, box.bottom / 2 });
    }

    // Selects all of answer Index's text with Home and Shift+End, and deletes it.
    void ClearAnswer(int Index)
    {
        HWND field = Win32NativeWindowOf(*m_Editor->Answers[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(field, &box);
        ClickAt(field, { box.right / 2, box.bottom / 2 });
        PressKey(VK_HOME);
        INPUT shift {};
        shift.type = INPUT_KEYBOARD;
        shift.ki.wVk = VK_SHIFT;
        // Shift stays down across the End press, which makes End extend the selection from the
        // start of the text. It has to be up again before Delete, since an edit control takes
        // Shift+Delete as Cut.
        Send(shift);
        PressKey(VK_END);
        shift.ki.dwFlags = KEYEVENTF_KEYUP;
        Send(shift);
        PressKey(VK_DELETE);
    }

    // The lines the problem list shows, read from its window.
    std::vector<std::wstring> ShownProblems() const
    {
        HWND list = Win32NativeWindowOf(*m_Editor->ProblemList);
        std::vector<std::wstring> lines;
        const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT row = 0; row < count; ++row) {
            // The length leaves out the terminating null, which LB_GETTEXT writes over the
            // string's own terminator.
            std::wstring line(
                static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0)),
                L'\0');
            SendMessageW(
                list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(line.data()));
            lines.push_back(line);
        }
        return lines;
    }

private:
    // Declared before the application, so the folder is removed only after the application has
    // gone.
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
    EditorForm* m_Editor = nullptr;
};

TEST_F(Win32EditorWindow, ShowsWhatTheStudentWindowShowsOfTheSavedQuizAtQuestion3)
{
    ChooseQuestion(3);
    ASSERT_EQ(Editor().CurrentQuestion(), 3);
    TypeIntoAnswer(2, L" (\x0432\x0435\x0440\x043D\x043E?)"); // " (верно?)"
    ASSERT_NE(Editor().Document().Question(3).Answers[1].find("?)"), std::string::npos);
    // What the preview shows on the screen, read back from its window.
    HWND preview = Win32NativeWindowOf(*Editor().Preview);
    UpdateWindow(preview);
    // The preview has a margin on its left that the student's window lacks: pixel x there is pixel
    // left + x here.
    const int left = Editor().Preview->MarginLeft();
    const WindowPixels shownHere(preview, RECT { left, 0, left + 688, 446 });

    const StudentsQuiz saved = PackForStudents(Editor().Document(), Folder().Path().string(), true);
    ASSERT_TRUE(saved.Written);
    const auto student = Win32QuizWindow::WithFileBytes(FileBytes(saved.File));
    // Two answers take the student's window from question 1 to question 3, the one chosen in the
    // editor.
    student->Answer(1);
    student->Answer(1);
    const WindowPixels shownThere = student->Grab(RECT { 0, 0, 688, 446 });
    // Only these five areas are compared: one from (24, 24) to (657, 137) and the four answer
    // strips.
    std::vector<RECT> areas { { 24, 24, 24 + 633, 24 + 113 } };
    for (int strip = 1; strip <= 4; ++strip)
        areas.push_back({ AnswerLabelLeft, AnswerLabelTop(strip),
            AnswerLabelLeft + AnswerLabelWidth, AnswerLabelTop(strip) + AnswerLabelHeight });
    for (const RECT& area : areas) {
        // Differing pixels are counted, so an area gives one failure with its extent rather than
        // one for each pixel.
        int differing = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                differing += shownHere.At(left + x, y) != shownThere.At(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "in the area at " << area.left << "," << area.top;
    }
}

TEST_F(Win32EditorWindow, MovingTheMarkMovesTheMarkedStrip)
{
    ChooseQuestion(3);
    const int before = Editor().StudentScreen().RightAnswer;
    // Picks another answer whichever is marked: 1 gives 2, and 4 wraps round to 1.
    const int moved = before % 4 + 1;
    ClickMark(moved);
    EXPECT_EQ(Editor().Document().Question(3).Marked, moved);
    EXPECT_EQ(Editor().StudentScreen().RightAnswer, moved);
    HWND preview = Win32NativeWindowOf(*Editor().Preview);
    UpdateWindow(preview);
    const int margin = Editor().Preview->MarginLeft();
    const WindowPixels marks(preview, RECT { 0, 0, margin, 446 });
    // Samples one pixel in the margin, 20 to the left of its edge and halfway down the strip.
    const auto markAt = [&](int Strip) {
        return marks.At(margin - 20, AnswerLabelTop(Strip) + AnswerLabelHeight / 2);
    };
    EXPECT_EQ(markAt(moved), RGB(200, 0, 0));
    EXPECT_NE(markAt(before), RGB(200, 0, 0));
    EXPECT_EQ(SendMessageW(Win32NativeWindowOf(*Editor().Marks[static_cast<size_t>(moved - 1)]),
                  BM_GETCHECK, 0, 0),
        BST_CHECKED);
    EXPECT_EQ(SendMessageW(Win32NativeWindowOf(*Editor().Marks[static_cast<size_t>(before - 1)]),
                  BM_GETCHECK, 0, 0),
        BST_UNCHECKED);
}

TEST_F(Win32EditorWindow, AProblemComesAndGoesWithTheText)
{
    const std::wstring empty = L"answer 2 of question 3 is empty";
    const auto shown = [this, &empty] {
        const auto lines = ShownProblems();
        return std::find(lines.begin(), lines.end(), empty) != lines.end();
    };
    ChooseQuestion(3);
    // The problem must be absent at first, or its showing after ClearAnswer would prove nothing.
    ASSERT_FALSE(shown());
    ClearAnswer(2);
    EXPECT_TRUE(shown());
    // No click is needed, as ClearAnswer left the focus in answer 2.
    TypeText(L"\x041D\x043E\x0432\x044B\x0439"); // "Новый"
    EXPECT_FALSE(shown());
    EXPECT_EQ(Editor().Document().Question(3).Answers[1], "Новый");
}

// The box is the system's own: Escape, sent once it shows, is its Cancel.
VOID CALLBACK PressEscapeInTheBox(HWND, UINT, UINT_PTR Timer, DWORD)
{
    // A timer repeats until killed; a second run would send Escape again.
    KillTimer(nullptr, Timer);
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_ESCAPE;
    // The events are only queued here, not waited for as Send does: the box's own message loop
    // takes them once this callback returns.
    SendInput(1, &input, sizeof input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

TEST_F(Win32EditorWindow, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    TypeIntoAnswer(1, L"!");
    ASSERT_TRUE(Editor().Document().IsDirty());
    // Set before WM_CLOSE, because SendMessageW does not return until the box is closed. The box's
    // message loop runs the timer meanwhile, after 300 ms.
    SetTimer(nullptr, 0, 300, PressEscapeInTheBox);
    SendMessageW(Win32WindowOf(Editor()), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindowVisible(Win32WindowOf(Editor())));
    EXPECT_TRUE(Editor().Document().IsDirty());
}
}
