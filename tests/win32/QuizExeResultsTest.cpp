// The real quiz.exe with the teacher's results on, started by the system in a folder holding the
// test and its settings: the name typed through the keyboard's input (Cyrillic), the test
// answered with SendInput clicks, and the attempt file read back; a results folder replaced by a
// file mid-class, and a window closed before the face.
#include "AttemptJson.h"
#include "FolderNames.h"
#include "MarkedQuizLines.h"
#include "ScrambledQuizFile.h"
#include "Sha256.h"
#include "TemporaryFolder.h"
#include "Win32TestText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

#include "TypedInputs.h"

namespace {
namespace fs = std::filesystem;

// The name window and the test window share one class, so FormOfWidth tells them apart by client
// width alone.
constexpr int NameWidth = 420;
constexpr int QuizWidth = 688;
constexpr COLORREF SkyBlue = RGB(166, 202, 240);
constexpr COLORREF Yellow = RGB(255, 255, 0);

// The right answer of each question in turn: choosing 1 is right in questions 1 to 4, and choosing
// 2 in questions 5 to 8.
const std::vector<int> Marks { 1, 1, 1, 1, 2, 2, 2, 2 };

// Polls Condition every 10 ms for up to 20 s.
template <typename Condition> bool Eventually(Condition Holds)
{
    // The sleep stands in the loop's step, so a condition that already holds returns at once.
    for (int tries = 0; tries < 2000; ++tries, Sleep(10))
        if (Holds())
            return true;
    return false;
}

struct FindForm {
    int Width;
    HWND Found = nullptr;
};

// Returning FALSE ends the enumeration at the first match and makes EnumWindows itself return
// FALSE, so the caller reads Found and not that result.
BOOL CALLBACK MatchForm(HWND Window, LPARAM Data)
{
    auto& find = *reinterpret_cast<FindForm*>(Data);
    wchar_t name[32] = {};
    GetClassNameW(Window, name, 32);
    RECT client {};
    GetClientRect(Window, &client);
    if (std::wstring(name) == L"QuizForm" && IsWindowVisible(Window)
        && client.right == find.Width) {
        find.Found = Window;
        return FALSE;
    }
    return TRUE;
}

// The visible form "Тест" whose client area is Width wide, waiting for it; null when none came.
HWND FormOfWidth(int Width)
{
    FindForm find { Width };
    Eventually([&] {
        find.Found = nullptr;
        EnumWindows(MatchForm, reinterpret_cast<LPARAM>(&find));
        return find.Found != nullptr;
    });
    return find.Found;
}

// Reads the screen and not the window's own drawing, so another window lying over the point would
// give its colour instead.
COLORREF PixelAt(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, At.x, At.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

// A failed ASSERT returns from Send only: the calling helper goes on to its next event, with the
// test already marked as failed.
void Send(INPUT Input) { ASSERT_EQ(SendInput(1, &Input, sizeof Input), 1u); }

void ClickAt(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    INPUT input {};
    input.type = INPUT_MOUSE;
    // Rounded up, so that the system's scaling back lands on the very pixel.
    input.mi.dx
        = (At.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
    // With a screen 1080 high, y = 100 gives 6069, which scales back to 100.01 and so to 100;
    // rounded down it would be 6068, which scales back to 99.99 and lands on 99.
    input.mi.dy
        = (At.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
    // The pointer moves first, because the press and release carry no MOVE flag and act wherever
    // the pointer then stands.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    Send(input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(input);
}

void TypeText(const std::wstring& Text)
{
    for (const INPUT& input : TypingOf(Text))
        Send(input);
}

void PressEnter()
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_RETURN;
    Send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(input);
}

std::string FileBytes(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The one attempt file in Folder, waiting for it; empty when none or several came.
std::string OneAttemptIn(const fs::path& Folder)
{
    std::vector<fs::path> files;
    Eventually([&] {
        files = AttemptFilesIn(Folder);
        return !files.empty();
    });
    return files.size() == 1 ? FileBytes(files[0]) : "";
}

// Each answer as { question, chosen, 1 if right or 0 }, so a whole attempt compares with one
// nested list: { 6, 3, 0 } is question 6 answered wrongly with 3.
std::vector<std::vector<int>> Answers(const Attempt& Value)
{
    std::vector<std::vector<int>> rows;
    for (const AttemptAnswer& a : Value.Answers)
        rows.push_back({ a.Question, a.Chosen, a.Right ? 1 : 0 });
    return rows;
}

class QuizExeResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Quiz = ScrambledQuizFile(MarkedQuizLines(Marks));
        m_Folder.WriteFile("test", m_Quiz);
        m_Folder.WriteFile("test.settings", "results = results\n");
        fs::create_directory(Results());
        // The program's pending folder, under the local application data it inherits.
        fs::create_directory(m_Folder.Path() / "local");
        // Has to come before Start: CreateProcessW is given no environment there, so the child
        // copies this process's as it is at that moment.
        SetEnvironmentVariableW(L"LOCALAPPDATA", (m_Folder.Path() / "local").wstring().c_str());
    }
    void TearDown() override
    {
        Stop();
        SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr);
    }

    fs::path Results() const { return m_Folder.Path() / "results"; }
    // SetUp makes only "local"; the folders below it are left to the program.
    fs::path Pending() const { return m_Folder.Path() / "local" / "quiz" / "pending-attempts"; }

    // Ends any earlier run first, so its handles are closed before m_Process is overwritten. The
    // test folder becomes the working directory, where the program finds "test" and its settings.
    void Start()
    {
        Stop();
        const std::wstring exe = fs::absolute(QUIZ_PROGRAM).wstring();
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
            m_Folder.Path().wstring().c_str(), &startup, &m_Process))
            << GetLastError();
    }
    // The wait of 0 ms only asks whether the process still runs. Clearing m_Process makes a second
    // call do nothing, which matters because both Start and TearDown call this.
    void Stop()
    {
        if (m_Process.hProcess == nullptr)
            return;
        if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_Process.hProcess, 1);
        CloseHandle(m_Process.hThread);
        CloseHandle(m_Process.hProcess);
        m_Process = {};
    }
    bool Ends() { return WaitForSingleObject(m_Process.hProcess, 20000) == WAIT_OBJECT_0; }

    // Types Name into the name window and starts with Enter; the test window once it shows.
    HWND StartAs(const std::wstring& Name)
    {
        HWND form = FormOfWidth(NameWidth);
        if (form == nullptr)
            return nullptr;
        ClickAt(form, { 200, 91 });
        TypeText(Name);
        PressEnter();
        // A new run begins at question 1, so the count that tells AnswerByPointer when to expect
        // the face starts again.
        m_Answered = 0;
        m_Window = FormOfWidth(QuizWidth);
        return m_Window;
    }

    // Looks near the right end of each strip, at y = 183, 233, 283 and 333. All four blue means
    // that a question is shown with nothing chosen yet.
    bool StripsSkyBlue() const
    {
        for (int i = 1; i <= 4; ++i)
            if (PixelAt(m_Window, { 620, 50 * i + 133 }) != SkyBlue)
                return false;
        return true;
    }
    // The point lies in the gap between strips 2 (y 230 to 265) and 3 (from 280), so the yellow of
    // a chosen strip is not taken for the face.
    bool FaceShown() const { return PixelAt(m_Window, { 332, 272 }) == Yellow; }

    // Chooses each strip in turn and presses the button. Waiting for yellow first ensures that the
    // choice has been taken, and that blue strips afterwards mean the next question and not the
    // old one. m_Answered lasts between calls, so a pass may be split: after 3 answers, a call
    // with 5 more expects the face at its last. A failed ASSERT leaves only this method, so
    // callers check HasFatalFailure.
    void AnswerByPointer(const std::vector<int>& Chosen)
    {
        ASSERT_TRUE(Eventually([this] { return StripsSkyBlue(); }));
        for (const int strip : Chosen) {
            ClickAt(m_Window, { 300, 50 * strip + 147 });
            ASSERT_TRUE(Eventually([&] {
                return PixelAt(m_Window, { 620, 50 * strip + 133 }) == Yellow;
            })) << "strip "
                << strip << " was not chosen";
            ClickAt(m_Window, { 564, 416 });
            const bool last = ++m_Answered == 8;
            ASSERT_TRUE(Eventually([&] { return last ? FaceShown() : StripsSkyBlue(); }))
                << "question " << m_Answered << " did not move on";
        }
        // Off the window: no hint over the foot of the face.
        SetCursorPos(5, 5);
    }

    // Whether a line of text stands at the face's foot, right of the credit line.
    bool LineUnderFace() const
    {
        // Counts pure black pixels in a band of 234 by 12 at the bottom of the client area; more
        // than 20 count as text, so a few stray ones do not.
        HDC screen = GetDC(nullptr);
        POINT origin {};
        ClientToScreen(m_Window, &origin);
        int dark = 0;
        for (int y = 434; y < 446; ++y)
            for (int x = 450; x < 684; x += 1)
                dark += GetPixel(screen, origin.x + x, origin.y + y) == RGB(0, 0, 0) ? 1 : 0;
        ReleaseDC(nullptr, screen);
        return dark > 20;
    }

    TemporaryFolder m_Folder;
    std::string m_Quiz;
    PROCESS_INFORMATION m_Process {};
    HWND m_Window = nullptr;
    int m_Answered = 0;
};

TEST_F(QuizExeResults, TheTypedNameAndAPassByPointerReachTheResultsFolderWhole)
{
    Start();
    ASSERT_NE(StartAs(L"Иванова Мария"), nullptr);
    // Against Marks, questions 1, 3, 4, 5 and 7 are right, which gives the 5 expected below.
    AnswerByPointer({ 1, 2, 1, 1, 2, 3, 2, 4 });
    if (HasFatalFailure())
        return;
    const AttemptReading read = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(read.Kind, AttemptReadingKind::Valid) << read.Reason;
    EXPECT_EQ(read.Value.Student, "Иванова Мария");
    EXPECT_EQ(read.Value.Quiz, QuizFingerprint(m_Quiz));
    EXPECT_TRUE(read.Value.Finished);
    EXPECT_EQ(Answers(read.Value),
        (std::vector<std::vector<int>> { { 1, 1, 1 }, { 2, 2, 0 }, { 3, 1, 1 }, { 4, 1, 1 },
            { 5, 2, 1 }, { 6, 3, 0 }, { 7, 2, 1 }, { 8, 4, 0 } }));
    EXPECT_EQ(read.Value.Right, 5);
    EXPECT_EQ(read.Value.Grade, ResultGrade::Good);
    EXPECT_FALSE(read.Value.Computer.empty());
    EXPECT_FALSE(read.Value.Account.empty());
    EXPECT_EQ(FilesIn(Results()), 1u);
    EXPECT_FALSE(LineUnderFace());
    PostMessageW(m_Window, WM_CLOSE, 0, 0);
    // The files are counted again only after the process has ended, when it can write no more.
    ASSERT_TRUE(Ends());
    EXPECT_EQ(FilesIn(Results()), 1u) << "the close wrote a second attempt";
}

TEST_F(QuizExeResults, AFolderReplacedByAFileKeepsTheAttemptHereUntilTheNextStart)
{
    Start();
    ASSERT_NE(StartAs(L"Петров Пётр"), nullptr);
    AnswerByPointer({ 1, 1, 1 });
    // The folder goes after question 3, while the program runs, so the finished attempt meets a
    // file in its place.
    fs::remove_all(Results());
    std::ofstream(Results()) << "not a folder";
    // Goes on from question 4: that one and question 8 are wrong, so 3 + 3 = 6 are right.
    AnswerByPointer({ 2, 2, 2, 2, 1 });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Eventually([this] { return LineUnderFace(); })) << "no line under the face";
    const AttemptReading kept = ReadAttemptJson(OneAttemptIn(Pending()));
    ASSERT_EQ(kept.Kind, AttemptReadingKind::Valid) << kept.Reason;
    EXPECT_EQ(kept.Value.Student, "Петров Пётр");
    EXPECT_EQ(kept.Value.Right, 6);
    PostMessageW(m_Window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Ends());

    fs::remove(Results());
    fs::create_directory(Results());
    // No name is typed this time: starting the program must be enough to deliver the kept attempt.
    Start();
    const AttemptReading delivered = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(delivered.Kind, AttemptReadingKind::Valid) << delivered.Reason;
    EXPECT_EQ(delivered.Value.Student, "Петров Пётр");
    EXPECT_TRUE(Eventually([this] { return FilesIn(Pending()) == 0; }));
    HWND name = FormOfWidth(NameWidth);
    ASSERT_NE(name, nullptr);
    PostMessageW(name, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Ends());
    // Still one file: closing the name window without starting the test adds no attempt.
    EXPECT_EQ(FilesIn(Results()), 1u);
}

TEST_F(QuizExeResults, AWindowClosedBeforeTheFaceDeliversTheAnswersSoFarUnfinished)
{
    Start();
    ASSERT_NE(StartAs(L"Сидоров"), nullptr);
    AnswerByPointer({ 1, 3, 1 });
    if (HasFatalFailure())
        return;
    // Question 4 is on the screen unanswered, so the attempt must hold three rows and no grade.
    PostMessageW(m_Window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Ends());
    const AttemptReading read = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(read.Kind, AttemptReadingKind::Valid) << read.Reason;
    EXPECT_FALSE(read.Value.Finished);
    EXPECT_EQ(Answers(read.Value),
        (std::vector<std::vector<int>> { { 1, 1, 1 }, { 2, 3, 0 }, { 3, 1, 1 } }));
    EXPECT_FALSE(read.Value.Grade.has_value());
}
}
