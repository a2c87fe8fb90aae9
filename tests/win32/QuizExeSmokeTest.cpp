// The real quiz.exe from outside, started by the system in a folder of its own: its window at its
// place and size with sky-blue strips, the error box of a missing quiz file, and the end of the
// program when the window is closed.
#include "TemporaryFolder.h"
#include "Win32TestText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {
constexpr COLORREF SkyBlue = RGB(166, 202, 240);

// Owns both handles of the started process. Each test declares it after its TemporaryFolder, so it
// is destroyed first, while the program's working folder still has its owner.
struct Program {
    PROCESS_INFORMATION Process {};

    explicit Program(const std::filesystem::path& Folder)
    {
        const std::wstring exe = std::filesystem::absolute(QUIZ_PROGRAM).wstring();
        // CreateProcessW may write into its command line, hence a modifiable string; the quotes
        // keep a path with spaces as one argument.
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        // A failed start leaves Process zeroed, which the destructor takes as nothing to close.
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                Folder.wstring().c_str(), &startup, &Process))
            ADD_FAILURE() << "quiz.exe did not start: " << GetLastError();
    }
    ~Program()
    {
        if (Process.hProcess == nullptr)
            return;
        // A zero timeout only polls. The program is still running here when an assertion left the
        // test early.
        if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(Process.hProcess, 1);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    // Meaningful only after the process has ended; until then the system reports STILL_ACTIVE
    // (259).
    DWORD ExitCode() const
    {
        DWORD code = 0;
        GetExitCodeProcess(Process.hProcess, &code);
        return code;
    }
};

// The first visible top-level window of that class and title, waiting up to 20 s.
HWND WaitForWindow(const wchar_t* Class, const wchar_t* Title)
{
    for (int tries = 0; tries < 2000; ++tries) {
        HWND window = FindWindowW(Class, Title);
        if (window != nullptr && IsWindowVisible(window))
            return window;
        Sleep(10);
    }
    return nullptr;
}

// Reads the composed screen, not the window's own surface, so whatever covers the window at that
// point is what gets read.
COLORREF ScreenPixel(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, At.x, At.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

bool StripsAreSkyBlue(HWND Window)
{
    // Samples x = 627 at y = 183, 233, 283 and 333, one point per strip.
    for (int i = 1; i <= 4; ++i)
        if (ScreenPixel(Window, { 627, 50 * i + 133 }) != SkyBlue)
            return false;
    return true;
}

void ExpectClosesAndEnds(const Program& Quiz, HWND Window)
{
    PostMessageW(Window, WM_CLOSE, 0, 0);
    // The close is only posted, so the exit code has to wait for the process to end. A timeout
    // leaves this helper, not the calling test.
    ASSERT_EQ(WaitForSingleObject(Quiz.Process.hProcess, 20000), WAIT_OBJECT_0);
    EXPECT_EQ(Quiz.ExitCode(), 0u);
}

TEST(QuizExeSmokeTest, SampleQuizOpensAtItsPlaceWithSkyBlueStripsAndEndsOnClose)
{
    TemporaryFolder folder;
    // Must be in place before the program starts, or it shows the error box of the next test
    // instead.
    std::filesystem::copy_file(QUIZ_SAMPLE, folder.Path() / "test");
    Program quiz(folder.Path());
    HWND window = WaitForWindow(L"QuizForm", L"Тест");
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 444);
    EXPECT_EQ(outer.top, 208);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 688);
    EXPECT_EQ(client.bottom, 446);
    EXPECT_EQ(WindowText(GetWindow(window, GW_OWNER)), "quiz");
    // A window can be visible before it has painted, so the colours are polled for about 5 s.
    bool blue = false;
    for (int tries = 0; tries < 500 && !blue; ++tries, Sleep(10))
        blue = StripsAreSkyBlue(window);
    EXPECT_TRUE(blue);
    ExpectClosesAndEnds(quiz, window);
}

TEST(QuizExeSmokeTest, MissingQuizFileIsReportedBeforeTheWindowOpens)
{
    TemporaryFolder folder;
    Program quiz(folder.Path());
    HWND box = WaitForWindow(L"#32770", L"quiz");
    ASSERT_NE(box, nullptr);
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    EXPECT_EQ(Utf8(text), "File not found.");
    // The form may already exist behind the box, as long as it is hidden.
    EXPECT_EQ(FindWindowW(L"QuizForm", L"Тест") == nullptr
            || !IsWindowVisible(FindWindowW(L"QuizForm", L"Тест")),
        true);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    HWND window = WaitForWindow(L"QuizForm", L"Тест");
    ASSERT_NE(window, nullptr);
    ExpectClosesAndEnds(quiz, window);
}
}
