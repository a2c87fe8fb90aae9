// quizedit's window on the Win32 backend, in-process under Wine, driven with SendInput: what the
// teacher types shows at once in the student's window beside it, pixel for pixel as the real
// window shows the saved quiz; closing with changes asks; the preview and the page for a browser
// written from the File menu as quizpack.exe writes them; the results window on a class's folder
// and the students' test saved with a results folder beside it.
#include "AnswerLabels.h"
#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "EditorForm.h"
#include "EditorOnSample.h"
#include "EditorScenarioChecks.h"
#include "FolderNames.h"
#include "MoCatalogue.h"
#include "QuizPageSlot.h"
#include "QuizpackProcess.h"
#include "ResultsClassFixture.h"
#include "ResultsCsv.h"
#include "ResultsSettings.h"
#include "ResultsSheet.h"
#include "RowName.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Translate.h"
#include "Unit1.h"
#include "UserLanguage.h"
#include "WholeFiles.h"
#include "Win32FormPeer.h"
#include "Win32NativeWindow.h"
#include "Win32QuizWindow.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

// After windows.h, which it needs.
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

// After the toolkit's headers, whose names windows.h's macros would take.
#include "TypedInputs.h"

namespace {
// One input, handled before the next.
void Send(INPUT Input) { SendAndWaitHandled(Input); }

// The inputs of a left click at At on the screen.
std::array<INPUT, 3> LeftClickOnScreen(POINT At)
{
    std::array<INPUT, 3> inputs {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = (At.x * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = (At.y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return inputs;
}

// The inputs of a key pressed and let go.
std::array<INPUT, 2> KeyTap(WORD Key)
{
    std::array<INPUT, 2> inputs {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = Key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return inputs;
}

void ClickAt(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    for (const INPUT& input : LeftClickOnScreen(At))
        Send(input);
}

void PressKey(WORD Key)
{
    for (const INPUT& input : KeyTap(Key))
        Send(input);
}

void TypeText(const std::wstring& Text)
{
    for (const INPUT& input : TypingOf(Text))
        Send(input);
}

// The input of one step, sent without waiting: a step runs inside whatever modal loop is on.
void SendNow(INPUT Input) { SendInput(1, &Input, sizeof Input); }

void ClickOnScreen(POINT At)
{
    for (const INPUT& input : LeftClickOnScreen(At))
        SendNow(input);
}

void TapKey(WORD Key)
{
    for (const INPUT& input : KeyTap(Key))
        SendNow(input);
}

// What a person does next, step by step, each step once its window is there: run from a thread
// timer, which fires in the modal loops of the menu, the dialogs and the boxes as in the
// window's own, so that a step can answer what the one before it opened.
class InputScript {
public:
    // Gives true once it has done its part.
    using Step = std::function<bool()>;

    explicit InputScript(std::vector<Step> Steps)
        : m_Steps(std::move(Steps))
    {
        s_Running = this;
        m_Timer = SetTimer(nullptr, 0, 50, Tick);
    }
    ~InputScript()
    {
        KillTimer(nullptr, m_Timer);
        s_Running = nullptr;
    }
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Handles messages until every step is done and what they opened is closed.
    bool Run()
    {
        return WaitFor([this] { return m_Next == m_Steps.size(); }, 60000);
    }

private:
    static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        InputScript* script = s_Running;
        if (script == nullptr || script->m_Next == script->m_Steps.size())
            return;
        if (script->m_Steps[script->m_Next]())
            ++script->m_Next;
    }

    static inline InputScript* s_Running = nullptr;
    std::vector<Step> m_Steps;
    size_t m_Next = 0;
    UINT_PTR m_Timer = 0;
};

// Opens the window's first menu with a click on the bar.
InputScript::Step OpenFileMenu(HWND Window)
{
    return [Window] {
        RECT item {};
        if (!GetMenuItemRect(Window, GetMenu(Window), 0, &item))
            return false;
        ClickOnScreen({ (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
        return true;
    };
}

// Clicks the item of the open first menu whose caption starts with Caption.
InputScript::Step ClickMenuItem(HWND Window, std::wstring Caption)
{
    return [Window, Caption] {
        HMENU menu = GetSubMenu(GetMenu(Window), 0);
        for (int index = 0; index < GetMenuItemCount(menu); ++index) {
            wchar_t text[256] {};
            GetMenuStringW(menu, static_cast<UINT>(index), text, 256, MF_BYPOSITION);
            RECT item {};
            if (std::wstring(text).starts_with(Caption)
                && GetMenuItemRect(Window, menu, static_cast<UINT>(index), &item)) {
                ClickOnScreen({ (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
                return true;
            }
        }
        return false;
    };
}

// The icon a message box shows, as its icon control holds it; null for none.
HICON BoxIcon(HWND Box)
{
    for (HWND child = FindWindowExW(Box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(Box, child, L"Static", nullptr))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    return nullptr;
}

// Presses Keys in the next dialog or box that comes to the foreground, once it has settled,
// after typing Typed into whatever has its focus; keeps a box's text in Text and its icon in
// Icon.
InputScript::Step PressInNextDialog(std::vector<WORD> Keys, std::wstring* Text = nullptr,
    HICON* Icon = nullptr, std::wstring Typed = {})
{
    struct Seen {
        HWND Dialog = nullptr;
        ULONGLONG Since = 0;
    };
    static std::set<HWND> answered;
    auto seen = std::make_shared<Seen>();
    return [Keys, Text, Icon, Typed, seen] {
        HWND dialog = GetForegroundWindow();
        wchar_t name[16] {};
        GetClassNameW(dialog, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(dialog)
            || answered.contains(dialog))
            return false;
        if (seen->Dialog != dialog)
            *seen = { dialog, GetTickCount64() };
        if (GetTickCount64() - seen->Since < 300)
            return false;
        if (Text != nullptr) {
            wchar_t text[2048] {};
            GetDlgItemTextW(dialog, 0xFFFF, text, 2048);
            *Text = text;
        }
        if (Icon != nullptr)
            *Icon = BoxIcon(dialog);
        answered.insert(dialog);
        for (const INPUT& input : TypingOf(Typed))
            SendNow(input);
        for (const WORD key : Keys)
            TapKey(key);
        return true;
    };
}

// The folder the folder dialog's tree has chosen, by its name.
std::wstring ChosenFolderName(HWND Dialog)
{
    HWND tree = FindWindowExW(Dialog, nullptr, WC_TREEVIEWW, nullptr);
    const auto item
        = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    wchar_t text[MAX_PATH] {};
    TVITEMW wanted {};
    wanted.mask = TVIF_TEXT;
    wanted.hItem = item;
    wanted.pszText = text;
    wanted.cchTextMax = MAX_PATH;
    if (tree == nullptr || item == nullptr
        || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&wanted)))
        return {};
    return text;
}

// How long the folder dialog's tree may go without showing the wanted folder chosen before the
// dialog is given up: Wine's tree, filled while the tests beside make and remove their folders,
// sometimes never takes a selection again.
constexpr ULONGLONG FolderDialogPatienceMs = 20000;

// Presses Enter in the folder dialog once it shows Folder chosen, as a person who checks before
// saying OK. Wine's tree follows what other programs change in the folders it shows, and may
// lose the start folder when the tests beside this one make and remove theirs: then the folder
// is chosen again, as the dialog chose it at its start. A tree that still has not chosen it after
// FolderDialogPatienceMs is cancelled, and *GaveUp (when given) set, so that the caller can try
// again instead of the dialog's modal loop holding the test for ever.
InputScript::Step AcceptFolderDialogAt(std::filesystem::path Folder, bool* GaveUp = nullptr)
{
    const InputScript::Step press = PressInNextDialog({ VK_RETURN });
    auto lastChosen = std::make_shared<ULONGLONG>(GetTickCount64());
    auto firstSeen = std::make_shared<ULONGLONG>(0);
    return [Folder, press, lastChosen, firstSeen, GaveUp] {
        HWND dialog = GetForegroundWindow();
        if (ChosenFolderName(dialog) == Folder.filename().wstring())
            return press();
        if (FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr) == nullptr)
            return false;
        const ULONGLONG now = GetTickCount64();
        if (*firstSeen == 0)
            *firstSeen = now;
        if (now - *firstSeen > FolderDialogPatienceMs) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            if (GaveUp != nullptr)
                *GaveUp = true;
            return true;
        }
        if (now - *lastChosen > 1000) {
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE,
                reinterpret_cast<LPARAM>(Folder.wstring().c_str()));
            *lastChosen = now;
        }
        return false;
    };
}

class Win32EditorWindow : public ::testing::Test {
protected:
    explicit Win32EditorWindow(std::string_view BrowserProgram = BuiltQuizPage())
        : m_Sample(EXAMPLES_DIR "/test.txt", Services(BrowserProgram))
    {
        HWND window = Win32WindowOf(Editor());
        if (!WaitFor(
                [window] { return IsWindowVisible(window) && GetForegroundWindow() == window; }))
            throw std::runtime_error("the editor never came to the foreground");
        UpdateWindow(window);
    }
    EditorForm& Editor() const { return m_Sample.Editor(); }
    const TemporaryFolder& Folder() const { return m_Sample.Folder(); }

    void ChooseQuestion(int Number)
    {
        HWND list = Win32NativeWindowOf(*Editor().Questions);
        RECT item {};
        SendMessageW(
            list, LB_GETITEMRECT, static_cast<WPARAM>(Number - 1), reinterpret_cast<LPARAM>(&item));
        ClickAt(list, { (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
    }

    void TypeIntoAnswer(int Index, const std::wstring& Text)
    {
        HWND field = Win32NativeWindowOf(*Editor().Answers[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(field, &box);
        ClickAt(field, { box.right / 2, box.bottom / 2 });
        PressKey(VK_END);
        TypeText(Text);
    }

    void ClickMark(int Index)
    {
        HWND mark = Win32NativeWindowOf(*Editor().Marks[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(mark, &box);
        ClickAt(mark, { 6, box.bottom / 2 });
    }

    // Selects all of answer Index's text with Home and Shift+End, and deletes it.
    void ClearAnswer(int Index)
    {
        HWND field = Win32NativeWindowOf(*Editor().Answers[static_cast<size_t>(Index - 1)]);
        RECT box {};
        GetClientRect(field, &box);
        ClickAt(field, { box.right / 2, box.bottom / 2 });
        PressKey(VK_HOME);
        INPUT shift {};
        shift.type = INPUT_KEYBOARD;
        shift.ki.wVk = VK_SHIFT;
        Send(shift);
        PressKey(VK_END);
        shift.ki.dwFlags = KEYEVENTF_KEYUP;
        Send(shift);
        PressKey(VK_DELETE);
    }

    // The lines the problem list shows, read from its window.
    std::vector<std::wstring> ShownProblems() const
    {
        HWND list = Win32NativeWindowOf(*Editor().ProblemList);
        std::vector<std::wstring> lines;
        const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT row = 0; row < count; ++row) {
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
    static EditorServices Services(std::string_view BrowserProgram)
    {
        EditorServices services;
        services.BrowserProgram = BrowserProgram;
        return services;
    }

    EditorOnSample m_Sample;
};

// The menu bar is the window's own, above the client area, which keeps the form's size: the
// first controls stand a gap under the bar, with no band between.
TEST_F(Win32EditorWindow, TheMenuBarIsAboveTheClientAreaWithNoBandUnderIt)
{
    HWND window = Win32WindowOf(Editor());
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Editor().ClientWidth());
    EXPECT_EQ(client.bottom, Editor().ClientHeight());
    MENUBARINFO bar {};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetMenuBarInfo(window, OBJID_MENU, 0, &bar));
    POINT origin { 0, 0 };
    ClientToScreen(window, &origin);
    EXPECT_LT(bar.rcBar.top, origin.y);
    RECT list {};
    GetWindowRect(Win32NativeWindowOf(*Editor().Questions), &list);
    EXPECT_EQ(list.top - origin.y, Editor().Questions->Top());
    // Wine's bar takes the client area's first row in its bottom edge: a pixel either way.
    EXPECT_LE(std::abs(list.top - bar.rcBar.bottom - Editor().Questions->Top()), 1);
}

// The text of the list's line Row, read from its window.
std::wstring ListLine(HWND List, int Row)
{
    std::wstring line(
        static_cast<size_t>(SendMessageW(List, LB_GETTEXTLEN, static_cast<WPARAM>(Row), 0)), L'\0');
    SendMessageW(List, LB_GETTEXT, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(line.data()));
    return line;
}

std::wstring WindowTitle(HWND Window)
{
    wchar_t title[512] {};
    GetWindowTextW(Window, title, 512);
    return title;
}

// Chooses the File menu's item whose caption starts with Caption, with the pointer.
void ChooseFromFileMenu(HWND Window, const std::wstring& Caption)
{
    InputScript script({ OpenFileMenu(Window), ClickMenuItem(Window, Caption) });
    if (!script.Run())
        throw std::runtime_error("the File menu was not chosen from");
}

// The quiz saved from the window: every byte but the answer's as the teacher's editor wrote it.
TEST_F(Win32EditorWindow, SavingChangesTheFileOnlyInTheAnswerTyped)
{
    const std::filesystem::path quiz = Folder().Path() / "quiz.txt";
    const std::string original = ReadBytes(quiz);
    ChooseQuestion(3);
    TypeIntoAnswer(2, L"!");
    ChooseFromFileMenu(Win32WindowOf(Editor()), L"&Save");
    ASSERT_TRUE(WaitFor([this] { return !Editor().Document().IsDirty(); }));
    const std::string saved = ReadBytes(quiz);
    const std::string answer = Editor().Document().Question(3).Answers[1];
    ASSERT_EQ(saved.size(), original.size() + 1);
    const size_t end = saved.find(answer + "\n");
    ASSERT_NE(end, std::string::npos) << "no line of the answer typed";
    EXPECT_EQ(
        saved.substr(0, end + answer.size() - 1), original.substr(0, end + answer.size() - 1));
    EXPECT_EQ(saved.substr(end + answer.size()), original.substr(end + answer.size() - 1));
}

// The folder an open or save dialog shows, as the dialog tells it.
std::wstring FileDialogFolder(HWND Dialog)
{
    wchar_t folder[MAX_PATH] {};
    SendMessageW(Dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    return folder;
}

// Keeps in Folder what the next dialog shows once Shown gives it, then gives it up with Escape.
InputScript::Step EscapeOnceShown(std::function<std::wstring(HWND)> Shown, std::wstring* Folder)
{
    const InputScript::Step escape = PressInNextDialog({ VK_ESCAPE });
    return [Shown, Folder, escape] {
        HWND dialog = GetForegroundWindow();
        wchar_t name[16] {};
        GetClassNameW(dialog, name, 16);
        if (std::wstring(name) != L"#32770")
            return false;
        *Folder = Shown(dialog);
        return !Folder->empty() && escape();
    };
}

// Presses Key with Modifiers held, as typed.
void PressWith(std::vector<WORD> Modifiers, WORD Key)
{
    INPUT held {};
    held.type = INPUT_KEYBOARD;
    for (const WORD modifier : Modifiers) {
        held.ki.wVk = modifier;
        Send(held);
    }
    PressKey(Key);
    held.ki.dwFlags = KEYEVENTF_KEYUP;
    for (const WORD modifier : Modifiers) {
        held.ki.wVk = modifier;
        Send(held);
    }
}

// The editor's scenarios shared with the other backends, driven with SendInput; the boxes and
// dialogs answered with keys, as the system's own take them: Enter for the default (Yes, OK),
// Tab then Enter for No, Escape for Cancel and for giving a dialog up.
class Win32EditorScenario : public Win32EditorWindow,
                            public EditorScenarios::DrivenEditor,
                            public ::testing::WithParamInterface<EditorScenarios::Scenario> {
protected:
    using Met = EditorScenarios::Met;
    using Reply = EditorScenarios::Reply;

    EditorForm& Editor() const override { return Win32EditorWindow::Editor(); }
    std::filesystem::path Folder() const override { return Win32EditorWindow::Folder().Path(); }

    void ChooseQuestion(int Number) override { Win32EditorWindow::ChooseQuestion(Number); }
    void TypeIntoQuestion(const std::string& Text) override
    {
        ClickIntoQuestion();
        PressWith({ VK_CONTROL }, VK_END);
        TypeText(Wide(Text));
    }
    void ReplaceQuestion(const std::string& Text) override
    {
        ClickIntoQuestion();
        PressWith({ VK_CONTROL }, VK_HOME);
        PressWith({ VK_CONTROL, VK_SHIFT }, VK_END);
        PressKey(VK_DELETE);
        TypeText(Wide(Text));
    }
    void TypeIntoAnswer(int Number, const std::string& Text) override
    {
        Win32EditorWindow::TypeIntoAnswer(Number, Wide(Text));
    }
    void ClearAnswer(int Number) override { Win32EditorWindow::ClearAnswer(Number); }
    void ClickMark(int Number) override { Win32EditorWindow::ClickMark(Number); }

    std::vector<Met> FromFileMenu(
        const std::string& Caption, const std::vector<Reply>& Replies) override
    {
        HWND window = Win32WindowOf(Editor());
        return Answering({ OpenFileMenu(window), ClickMenuItem(window, Wide(Caption)) }, Replies);
    }
    std::vector<Met> PressPackButton(const std::vector<Reply>& Replies) override
    {
        RECT button {};
        GetWindowRect(Win32NativeWindowOf(*Editor().PackButton), &button);
        return Answering({ [button] {
            ClickOnScreen({ (button.left + button.right) / 2, (button.top + button.bottom) / 2 });
            return true;
        } },
            Replies);
    }
    std::vector<Met> Close(const std::vector<Reply>& Replies) override
    {
        HWND window = Win32WindowOf(Editor());
        return Answering({ [window] {
            PostMessageW(window, WM_CLOSE, 0, 0);
            return true;
        } },
            Replies);
    }

    std::string Title() const override { return Utf8(WindowTitle(Win32WindowOf(Editor()))); }
    std::string QuestionLine(int Number) const override
    {
        return Utf8(ListLine(Win32NativeWindowOf(*Editor().Questions), Number - 1));
    }
    int ChosenLine() const override
    {
        return static_cast<int>(
                   SendMessageW(Win32NativeWindowOf(*Editor().Questions), LB_GETCURSEL, 0, 0))
            + 1;
    }
    std::vector<std::string> Problems() const override
    {
        std::vector<std::string> lines;
        for (const std::wstring& line : ShownProblems())
            lines.push_back(Utf8(line));
        return lines;
    }
    bool WindowShown() const override { return IsWindowVisible(Win32WindowOf(Editor())) != FALSE; }
    bool MarkChecked(int Number) const override
    {
        return SendMessageW(Win32NativeWindowOf(*Editor().Marks[static_cast<size_t>(Number - 1)]),
                   BM_GETCHECK, 0, 0)
            == BST_CHECKED;
    }
    bool RedMarkBeside(int Number) const override
    {
        HWND preview = Win32NativeWindowOf(*Editor().Preview);
        UpdateWindow(preview);
        const int margin = Editor().Preview->MarginLeft();
        const WindowPixels marks(preview, RECT { 0, 0, margin, 446 });
        return marks.At(margin - 20, AnswerLabelTop(Number) + AnswerLabelHeight / 2)
            == RGB(200, 0, 0);
    }
    int PreviewDifferencesFromTheStudentWindow() override
    {
        HWND preview = Win32NativeWindowOf(*Editor().Preview);
        UpdateWindow(preview);
        const int left = Editor().Preview->MarginLeft();
        const WindowPixels shownHere(preview, RECT { left, 0, left + 688, 446 });
        const StudentsQuiz saved = PackForStudents(Editor().Document(), Folder().string(), true);
        if (!saved.Written)
            return -1;
        const auto student = Win32QuizWindow::WithFileBytes(ReadWholeFile(saved.File));
        for (int question = 1; question < Editor().CurrentQuestion(); ++question)
            student->Answer(1);
        const WindowPixels shownThere = student->Grab(RECT { 0, 0, 688, 446 });
        std::vector<RECT> areas { { 24, 24, 24 + 633, 24 + 113 } };
        for (int strip = 1; strip <= 4; ++strip)
            areas.push_back({ AnswerLabelLeft, AnswerLabelTop(strip),
                AnswerLabelLeft + AnswerLabelWidth, AnswerLabelTop(strip) + AnswerLabelHeight });
        int differing = 0;
        for (const RECT& area : areas)
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x)
                    differing += shownHere.At(left + x, y) != shownThere.At(x, y) ? 1 : 0;
        return differing;
    }
    bool Eventually(const std::function<bool()>& Condition) override { return WaitFor(Condition); }

private:
    void ClickIntoQuestion() { ClickAt(Win32NativeWindowOf(*Editor().QuestionText), { 4, 4 }); }

    // Runs the steps of Act, then answers each box or dialog it opens by the next reply; waits
    // until the editor has the foreground again with no menu open, or is gone. A box no reply
    // expected fails the test and is given up.
    std::vector<Met> Answering(
        std::vector<InputScript::Step> Act, const std::vector<Reply>& Replies)
    {
        auto met = std::make_shared<std::vector<Met>>(Replies.size());
        auto answered = std::make_shared<size_t>(0);
        for (size_t at = 0; at < Replies.size(); ++at) {
            const InputScript::Step answer = Answer(Replies[at], (*met)[at]);
            Act.push_back([answer, answered] {
                if (!answer())
                    return false;
                ++*answered;
                return true;
            });
        }
        {
            InputScript script(std::move(Act));
            EXPECT_TRUE(script.Run()) << *answered << " of " << Replies.size() << " answered";
        }
        HWND window = Win32WindowOf(Editor());
        const auto settled = [window] {
            GUITHREADINFO thread {};
            thread.cbSize = sizeof thread;
            GetGUIThreadInfo(0, &thread);
            return !IsWindowVisible(window)
                || (GetForegroundWindow() == window
                    && (thread.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) == 0);
        };
        if (!WaitFor(settled)) {
            HWND dialog = GetForegroundWindow();
            ADD_FAILURE() << "a window no reply expected: " << Utf8(WindowTitle(dialog));
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            WaitFor(settled);
        }
        met->resize(*answered);
        return *met;
    }

    static InputScript::Step Answer(const Reply& With, Met& Seen)
    {
        using EditorScenarios::Answer;
        switch (With.With) {
        case Answer::Yes:
        case Answer::Ok:
            return KeepingText(PressInNextDialog({ VK_RETURN }, &s_Told), Seen);
        case Answer::No:
            return KeepingText(PressInNextDialog({ VK_TAB, VK_RETURN }, &s_Told), Seen);
        case Answer::Cancel:
            return KeepingText(PressInNextDialog({ VK_ESCAPE }, &s_Told), Seen);
        case Answer::NameInDialog:
            return PressInNextDialog({ VK_RETURN }, nullptr, nullptr, Wide(With.Name));
        case Answer::GiveUpDialog: {
            if (!With.InTheQuizFolder)
                return PressInNextDialog({ VK_ESCAPE });
            auto folder = std::make_shared<std::wstring>();
            auto nameOnly = std::make_shared<bool>(false);
            const InputScript::Step escape = EscapeOnceShown(
                [nameOnly](HWND Dialog) {
                    *nameOnly = FindWindowExW(Dialog, nullptr, WC_TREEVIEWW, nullptr) != nullptr;
                    return *nameOnly ? ChosenFolderName(Dialog) : FileDialogFolder(Dialog);
                },
                folder.get());
            return [escape, folder, nameOnly, &Seen] {
                if (!escape())
                    return false;
                Seen.Folder = *folder;
                Seen.NameOnly = *nameOnly;
                return true;
            };
        }
        }
        return {};
    }

    // Press, which keeps the box's text in s_Told, then keeps it in Seen.
    static InputScript::Step KeepingText(InputScript::Step Press, Met& Seen)
    {
        return [Press, &Seen] {
            if (!Press())
                return false;
            Seen.Told = Utf8(s_Told);
            return true;
        };
    }

    static inline std::wstring s_Told;
};

TEST_P(Win32EditorScenario, GoesAsTheRowSays)
{
    EditorScenarios::ExpectTheScenario(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Win32EditorScenario, ::testing::ValuesIn(EditorScenarios::Scenarios()), RowName());

// An Aiken bank is not written back in its own form: the first save asks where, writes a plain
// source there, and leaves the bank as it was.
TEST_F(Win32EditorWindow, TheFirstSaveOfAnAikenBankAsksWhereWritesTheSourceAndLeavesTheBank)
{
    const std::string bank = AikenText(SampleQuiz());
    Folder().WriteFile("bank.txt", bank);
    HWND window = Win32WindowOf(Editor());
    InputScript opening({ OpenFileMenu(window), ClickMenuItem(window, Wide(Tr("&Open"))),
        PressInNextDialog({ VK_RETURN }, nullptr, nullptr, L"bank.txt") });
    ASSERT_TRUE(opening.Run());
    ASSERT_TRUE(WaitFor([this] { return Editor().Document().FileKind() == QuizFileKind::Aiken; }));
    TypeIntoAnswer(1, L" \x0435\x0449\x0451"); // " ещё"
    ASSERT_TRUE(Editor().Document().IsDirty());
    const DocumentQuiz edited = Editor().Document().Quiz();
    ASSERT_TRUE(edited[0].Answers[0].ends_with(" ещё"));

    InputScript saving({ OpenFileMenu(window), ClickMenuItem(window, Wide(Tr("&Save"))),
        PressInNextDialog({ VK_RETURN }, nullptr, nullptr, L"edited.txt") });
    ASSERT_TRUE(saving.Run()) << "no save dialog was asked";
    ASSERT_TRUE(WaitFor([this] { return !Editor().Document().IsDirty(); }));
    EXPECT_TRUE(ReadBytes(Folder().Path() / "bank.txt") == bank) << "the bank was changed";
    const std::filesystem::path saved = Folder().Path() / "edited.txt";
    EXPECT_EQ(std::filesystem::path(Editor().Document().File()), saved);
    EXPECT_FALSE(Editor().Document().NeedsFileName());
    EXPECT_TRUE(Editor().Document().Quiz() == edited) << "saving changed the document";
    EXPECT_EQ(WindowTitle(window), L"Quiz editor \x2014 edited.txt");
    EXPECT_EQ(ReadBytes(saved), PlainText(edited, "\n", "\n"));
    EXPECT_EQ(OpenQuizDocument(saved.string()).Document.FileKind(), QuizFileKind::Plain);
    EXPECT_EQ(
        NamesIn(Folder().Path()), (std::set<std::string> { "bank.txt", "edited.txt", "quiz.txt" }));
}

// The editor's texts in the user's language, as quizedit.exe and quizpack.exe speak it, for as
// long as it lives; made before the editor.
class UserLanguageCatalogue {
protected:
    UserLanguageCatalogue()
    {
        if (UserLanguage() == Language::Russian)
            UseCatalogue(std::make_unique<MoCatalogue>(
                ReadWholeFile(std::filesystem::path(CATALOGUE_DIR) / "ru/LC_MESSAGES/quizpack.mo"),
                RussianPluralForm));
    }
    ~UserLanguageCatalogue() { UseCatalogue(nullptr); }
};

// The editor speaking the user's language, so that what it writes is what quizpack.exe writes.
class Win32EditorFileMenu : private UserLanguageCatalogue, public Win32EditorWindow {
protected:
    explicit Win32EditorFileMenu(std::string_view BrowserProgram = BuiltQuizPage())
        : Win32EditorWindow(BrowserProgram)
    {
    }
};

TEST_F(Win32EditorFileMenu, ExportingThePreviewWritesThePicturesQuizpackWritesAndEditingGoesOn)
{
    HWND window = Win32WindowOf(Editor());
    std::wstring told;
    HICON icon = nullptr;
    InputScript script({ OpenFileMenu(window),
        ClickMenuItem(window, Wide(Tr("Export the preview…"))),
        AcceptFolderDialogAt(Folder().Path()), PressInNextDialog({ VK_RETURN }, &told, &icon) });
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_INFORMATION)) << "news in another box";
    const std::filesystem::path exported = Folder().Path() / "quiz-preview";
    EXPECT_EQ(told,
        Wide(TrN("The preview is saved in the folder {1}, {2} picture.",
            "The preview is saved in the folder {1}, {2} pictures.", 11, exported.string(), 11)));

    const std::filesystem::path made = Folder().Path() / "by-quizpack";
    const QuizpackResult run
        = RunQuizpack({ "preview", (Folder().Path() / "quiz.txt").string(), "-o", made.string() });
    ASSERT_EQ(run.ExitCode, 0u) << run.Err;
    ASSERT_TRUE(std::filesystem::is_directory(exported)) << told;
    EXPECT_EQ(NamesIn(exported), NamesIn(made));
    EXPECT_EQ(NamesIn(exported).size(), 11u);
    for (const std::string& name : NamesIn(made))
        EXPECT_TRUE(ReadBytes(exported / name) == ReadBytes(made / name)) << name << " differs";

    // The student's windows of the passes are gone, and the live preview follows the typing.
    EXPECT_EQ(Form1, nullptr);
    const std::vector<uint32_t> before = Editor().Preview->Picture().Pixels;
    TypeIntoAnswer(1, L"!");
    EXPECT_EQ(Editor().Document().Question(1).Answers[0].back(), '!');
    EXPECT_NE(Editor().Preview->Picture().Pixels, before);
}

TEST_F(Win32EditorFileMenu, SavingForTheBrowserWritesThePageQuizpackWebWrites)
{
    if (BuiltQuizPage().empty())
        GTEST_SKIP() << "this build carries no browser program";
    HWND window = Win32WindowOf(Editor());
    std::wstring told;
    HICON icon = nullptr;
    InputScript script(
        { OpenFileMenu(window), ClickMenuItem(window, Wide(Tr("Save for the browser…"))),
            PressInNextDialog({ VK_RETURN }), PressInNextDialog({ VK_RETURN }, &told, &icon) });
    ASSERT_TRUE(script.Run());
    const std::filesystem::path page = Folder().Path() / "quiz.html";
    EXPECT_EQ(told, Wide(Tr("The page for the browser is saved as {1}.", page.string())));
    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_INFORMATION));

    const std::filesystem::path made = Folder().Path() / "by-quizpack.html";
    const QuizpackResult run
        = RunQuizpack({ "web", (Folder().Path() / "quiz.txt").string(), "-o", made.string() });
    ASSERT_EQ(run.ExitCode, 0u) << run.Err;
    const std::string ours = ReadBytes(page);
    EXPECT_FALSE(ours.empty());
    EXPECT_TRUE(ours == ReadBytes(made)) << "the pages differ";
}

// What a quiz with a problem that pack refuses on gives from each command of the File menu, as
// the teacher answers the box that asks with a key.
struct RefusedCase {
    std::string Name;
    // The menu item's English caption.
    std::string Command;
    // The keys that answer the box: Enter is its Yes.
    std::vector<WORD> Keys;
    // What the folder holds afterwards besides the quiz.
    std::set<std::string> Written;
};

class Win32RefusedQuiz : public Win32EditorFileMenu,
                         public ::testing::WithParamInterface<RefusedCase> { };

TEST_P(Win32RefusedQuiz, AsksFirstAndWritesOnlyWhenTold)
{
    if (GetParam().Command.starts_with("Save for") && BuiltQuizPage().empty())
        GTEST_SKIP() << "this build carries no browser program";
    // A character the students' file cannot hold changes what they read.
    TypeIntoAnswer(1, L"\x4E2D");
    HWND window = Win32WindowOf(Editor());
    std::wstring asked;
    std::vector<InputScript::Step> steps { OpenFileMenu(window),
        ClickMenuItem(window, Wide(Tr(GetParam().Command.c_str()))),
        PressInNextDialog(GetParam().Keys, &asked) };
    if (GetParam().Keys == std::vector<WORD> { VK_RETURN }) {
        steps.push_back(GetParam().Command.starts_with("Export")
                ? AcceptFolderDialogAt(Folder().Path())
                : PressInNextDialog({ VK_RETURN }));
        steps.push_back(PressInNextDialog({ VK_RETURN }));
    }
    InputScript script(std::move(steps));
    ASSERT_TRUE(script.Run());
    const std::string problems
        = Tr("The test has problems that change the scores or break it:{1}\n\nSave it anyway?", "");
    EXPECT_TRUE(asked.starts_with(Wide(problems.substr(0, problems.find('\n'))) + L"\n- "))
        << asked;
    std::set<std::string> expected = GetParam().Written;
    expected.insert("quiz.txt");
    EXPECT_EQ(NamesIn(Folder().Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(FileMenu, Win32RefusedQuiz,
    ::testing::Values(RefusedCase { "ExportNo", "Export the preview…", { VK_TAB, VK_RETURN }, {} },
        RefusedCase { "ExportYes", "Export the preview…", { VK_RETURN }, { "quiz-preview" } },
        RefusedCase { "BrowserCancel", "Save for the browser…", { VK_ESCAPE }, {} },
        RefusedCase { "BrowserYes", "Save for the browser…", { VK_RETURN }, { "quiz.html" } },
        RefusedCase { "PlatformYes", "Save for a learning platform (SCORM)…", { VK_RETURN },
            { "quiz.zip" } }),
    RowName());

// The editor of a build that carries no browser program.
class Win32EditorWindowWithoutBrowserProgram : public Win32EditorFileMenu {
protected:
    Win32EditorWindowWithoutBrowserProgram()
        : Win32EditorFileMenu(std::string_view())
    {
    }
};

TEST_F(Win32EditorWindowWithoutBrowserProgram, SavingForTheBrowserSaysSoAndWritesNothing)
{
    HWND window = Win32WindowOf(Editor());
    std::wstring told;
    HICON icon = nullptr;
    InputScript script(
        { OpenFileMenu(window), ClickMenuItem(window, Wide(Tr("Save for the browser…"))),
            PressInNextDialog({ VK_RETURN }, &told, &icon) });
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(told,
        Wide(Tr("This editor was built without the browser program, so it makes no pages for a "
                "browser; nothing was written.")));
    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_ERROR)) << "a refusal without the error icon";
    EXPECT_EQ(NamesIn(Folder().Path()), std::set<std::string> { "quiz.txt" });
}

// Types Text into the next dialog that comes to the foreground (a file dialog's name field has
// the focus), then presses Enter.
InputScript::Step TypeInNextDialog(std::wstring Text)
{
    auto typed = std::make_shared<std::wstring>();
    const InputScript::Step press = PressInNextDialog({});
    return [Text, press, typed] {
        if (!press())
            return false;
        for (const INPUT& input : TypingOf(Text))
            SendNow(input);
        TapKey(VK_RETURN);
        return true;
    };
}

// The cells of row Row of a list view, read from its window.
std::vector<std::string> ListViewRow(HWND View, int Row)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(View, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column) {
        wchar_t text[512] {};
        LVITEMW item {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 512;
        SendMessageW(
            View, LVM_GETITEMTEXTW, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&item));
        cells.push_back(Utf8(text));
    }
    return cells;
}

int ListViewRows(HWND View) { return static_cast<int>(SendMessageW(View, LVM_GETITEMCOUNT, 0, 0)); }

// The editor beside a results folder of the class of 25, "7b" in the quiz's folder.
class Win32ResultsWindow : public Win32EditorWindow {
protected:
    Win32ResultsWindow()
    {
        std::filesystem::create_directory(ClassFolder());
        for (const auto& [name, bytes] : ResultsClassFixture::Files(Quiz))
            std::ofstream(ClassFolder() / name, std::ios::binary) << bytes;
    }
    std::filesystem::path ClassFolder() const { return Folder().Path() / "7b"; }

    // The results window of the class folder, opened from the File menu and shown.
    ResultsForm& OpenResults()
    {
        HWND window = Win32WindowOf(Editor());
        // Wine's folder tree that never took a selection is cancelled; a person opens it again.
        for (int attempt = 1; attempt <= 3 && Editor().Results() == nullptr; ++attempt) {
            bool gaveUp = false;
            InputScript script({ OpenFileMenu(window), ClickMenuItem(window, Wide(Tr("Results…"))),
                AcceptFolderDialogAt(ClassFolder(), &gaveUp) });
            if (!script.Run() || (!gaveUp && Editor().Results() == nullptr))
                break;
        }
        if (Editor().Results() == nullptr)
            throw std::runtime_error("no results window showed");
        HWND results = Win32WindowOf(*Editor().Results());
        if (!WaitFor([results] { return IsWindowVisible(results) != FALSE; }))
            throw std::runtime_error("the results window never showed");
        return *Editor().Results();
    }

    const std::string Quiz = std::string(64, 'a');
};

TEST_F(Win32ResultsWindow, ShowsTheClassInTheSystemsListViewAndFollowsTheFolder)
{
    ResultsForm& results = OpenResults();
    HWND students = Win32NativeWindowOf(*results.Students);
    wchar_t name[32] {};
    GetClassNameW(students, name, 32);
    EXPECT_EQ(std::wstring(name), WC_LISTVIEWW);
    ASSERT_EQ(ListViewRows(students), 25);
    EXPECT_EQ(ListViewRow(students, 0).front(), "=HYPERLINK(\"x\")");
    EXPECT_EQ(ListViewRow(students, 8),
        (std::vector<std::string> { "Иванов 08", "1", ListViewRow(students, 8)[2], "PC8", "8",
            Tr("excellent"), "2*", "2*", "2*", "2*", "2*", "2*", "2*", "2*" }));
    HWND questions = Win32NativeWindowOf(*results.QuestionFigures);
    ASSERT_EQ(ListViewRows(questions), 8);
    std::vector<std::string> first = ListViewRow(questions, 0);
    ASSERT_EQ(first.size(), 11u);
    EXPECT_FALSE(first[3].empty()) << "no discrimination for a class of 25";
    first[3].clear();
    EXPECT_EQ(first,
        (std::vector<std::string> { "1", "22", "88", "", "0", "22", "2", "1", "0", "3", "2" }));
    EXPECT_EQ(ListViewRows(Win32NativeWindowOf(*results.SetApart)), 4);

    // The summary is drawn in the window: dark text on the face.
    const TPixelBuffer picture = results.FormPeer().Render();
    int dark = 0;
    const TRect box = results.Summary->BoundsRect();
    for (int y = box.Top; y < box.Top + box.Height; ++y)
        for (int x = box.Left; x < box.Left + box.Width; ++x) {
            const uint32_t pixel = picture.At(x, y);
            dark += ((pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF)) < 288 ? 1 : 0;
        }
    EXPECT_GT(dark, 100) << "the summary shows no text";

    // A click on the check box, and a student finishing while the window shows.
    HWND all = Win32NativeWindowOf(*results.AllAttempts);
    RECT allBox {};
    GetClientRect(all, &allBox);
    ClickAt(all, { 6, allBox.bottom / 2 });
    EXPECT_EQ(SendMessageW(all, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ListViewRows(students), 26);
    std::ofstream(ClassFolder() / ResultsClassFixture::FileName(60), std::ios::binary)
        << WriteAttemptJson(ResultsClassFixture::StudentAttempt(Quiz, 60, 7, 55));
    EXPECT_TRUE(WaitFor(
        [students] { return ListViewRows(students) == 27; }, 4 * ResultsForm::RefreshMilliseconds));
}

TEST_F(Win32ResultsWindow, ExportWritesTheCsvQuizpackWrites)
{
    ResultsForm& results = OpenResults();
    const std::filesystem::path file = Folder().Path() / "class.csv";
    std::wstring told;
    HWND button = Win32NativeWindowOf(*results.ExportButton);
    RECT box {};
    GetClientRect(button, &box);
    InputScript script({ [button, box] {
                            POINT at { box.right / 2, box.bottom / 2 };
                            ClientToScreen(button, &at);
                            ClickOnScreen(at);
                            return true;
                        },
        TypeInNextDialog(file.wstring()), PressInNextDialog({ VK_RETURN }, &told) });
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(told, Wide(Tr("The results are exported to {1}.", file.string())));
    EXPECT_EQ(ReadBytes(file), ResultsCsv(StudentsSheet(results.Results())));
}

TEST_F(Win32ResultsWindow, TheStudentsTestSavedWithAResultsFolderHasItsSettingsFileBeside)
{
    const std::filesystem::path lesson = Folder().Path() / "lesson";
    std::filesystem::create_directory(lesson);
    HWND button = Win32NativeWindowOf(*Editor().PackButton);
    RECT box {};
    GetClientRect(button, &box);
    std::wstring told;
    InputScript script({ [button, box] {
                            POINT at { box.right / 2, box.bottom / 2 };
                            ClientToScreen(button, &at);
                            ClickOnScreen(at);
                            return true;
                        },
        AcceptFolderDialogAt(lesson), PressInNextDialog({ VK_RETURN }),
        AcceptFolderDialogAt(ClassFolder()), PressInNextDialog({ VK_RETURN }, &told) });
    ASSERT_TRUE(script.Run());
    EXPECT_TRUE(std::filesystem::exists(lesson / "test")) << Utf8(told);
    const ResultsSettings settings = ReadResultsSettings((lesson / "test.settings").string());
    EXPECT_TRUE(settings.On);
    EXPECT_EQ(std::filesystem::path(settings.Folder), ClassFolder());
}
}
