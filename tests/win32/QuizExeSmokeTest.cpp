// The real quiz.exe from outside, started by the system in a folder of its own: its window at its
// place and size with sky-blue strips, the error box of a missing quiz file, and the end of the
// program when the window is closed.
#include "QuizExeProcess.h"
#include "TemporaryFolder.h"
#include "Win32TestText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {
constexpr COLORREF SkyBlue = RGB(166, 202, 240);

bool StripsAreSkyBlue(HWND Window)
{
    // Samples x = 627 at y = 183, 233, 283 and 333, one point per strip.
    for (int i = 1; i <= 4; ++i)
        if (ScreenPixel(Window, { 627, 50 * i + 133 }) != SkyBlue)
            return false;
    return true;
}

void ExpectClosesAndEnds(const QuizExeProcess& Quiz, HWND Window)
{
    PostMessageW(Window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(Quiz.Process.hProcess, 20000), WAIT_OBJECT_0);
    EXPECT_EQ(Quiz.ExitCode(), 0u);
}

TEST(QuizExeSmokeTest, SampleQuizOpensAtItsPlaceWithSkyBlueStripsAndEndsOnClose)
{
    TemporaryFolder folder;
    std::filesystem::copy_file(QUIZ_SAMPLE, folder.Path() / "test");
    QuizExeProcess quiz(folder.Path());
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
    bool blue = false;
    for (int tries = 0; tries < 500 && !blue; ++tries, Sleep(10))
        blue = StripsAreSkyBlue(window);
    EXPECT_TRUE(blue);
    ExpectClosesAndEnds(quiz, window);
}

TEST(QuizExeSmokeTest, MissingQuizFileIsReportedBeforeTheWindowOpens)
{
    TemporaryFolder folder;
    QuizExeProcess quiz(folder.Path());
    HWND box = WaitForWindow(L"#32770", L"quiz");
    ASSERT_NE(box, nullptr);
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    EXPECT_EQ(Utf8(text), "File not found.");
    EXPECT_EQ(FindWindowW(L"QuizForm", L"Тест") == nullptr
            || !IsWindowVisible(FindWindowW(L"QuizForm", L"Тест")),
        true);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    HWND window = WaitForWindow(L"QuizForm", L"Тест");
    ASSERT_NE(window, nullptr);
    ExpectClosesAndEnds(quiz, window);
}
}
