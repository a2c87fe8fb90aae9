// The window as it opens on the Win32 backend: place, frame, size, owner and first colours; and
// the start-up failures, reported before the window shows, leaving it usable.
#include "RowName.h"
#include "Win32Backend.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// The title of this test program, by the application's title rule: its first character as it is.
const std::string TestTitle = "win32_window_test";

TEST(StartupTest, WindowOpensAtItsPlaceWithItsClientSizeAndAFixedFrame)
{
    Win32QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    RECT outer;
    GetWindowRect(window.Window(), &outer);
    EXPECT_EQ(outer.left, 444);
    EXPECT_EQ(outer.top, 208);
    RECT client;
    GetClientRect(window.Window(), &client);
    EXPECT_EQ(client.right, 688);
    EXPECT_EQ(client.bottom, 446);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.Window(), GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_NE(style & WS_SYSMENU, 0u);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_EQ(WindowText(window.Window()), "Тест");
}

TEST(StartupTest, TheApplicationWindowOwnsTheFormAndCarriesTheTitle)
{
    Win32QuizWindow window(MarkedQuizLines({ 1 }));
    HWND owner = GetWindow(window.Window(), GW_OWNER);
    EXPECT_EQ(owner, Win32Backend().ApplicationWindow());
    EXPECT_EQ(WindowText(owner), TestTitle);
    EXPECT_NE(SendMessageW(window.Window(), WM_GETICON, ICON_BIG, 0), 0);
}

TEST(StartupTest, FirstQuestionShowsSkyBlueStripsTealQuestionAndDisabledButton)
{
    Win32QuizWindow window(MarkedQuizLines({ 1 }));
    for (COLORREF colour : window.StripColors())
        EXPECT_EQ(colour, ScreenColours::SkyBlue);
    EXPECT_EQ(window.PixelAt({ 30, 30 }), ScreenColours::Teal);
    EXPECT_EQ(window.PixelAt(Win32QuizWindow::OnSurface()), GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(IsWindowEnabled(window.Button()));
    EXPECT_EQ(Utf8FromCp1251(window.Form().Label1->Caption().Bytes()), "Вопрос 1");
    EXPECT_TRUE(window.Reports().empty());
}

TEST(StartupTest, ProgramCarriesNoVisualStylesManifest)
{
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);
}

struct StartupFailure {
    const char* Name;
    std::function<void(const TemporaryFolder&)> Prepare;
    const char* Report;
};

class StartupFailureTest : public testing::TestWithParam<StartupFailure> { };

TEST_P(StartupFailureTest, ReportedUnderTheTitleThenWindowOpensWithPlaceholders)
{
    auto window = Win32QuizWindow::InPreparedFolder(GetParam().Prepare);
    ASSERT_EQ(window->Reports(), std::vector<std::string> { GetParam().Report });
    EXPECT_EQ(window->ReportTitles(), std::vector<std::string> { TestTitle });
    EXPECT_EQ(window->Form().Label1->Caption().Bytes(), "Label1");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(window->Form().AnswerLabel(i)->Caption().Bytes(), std::to_string(i));
    EXPECT_FALSE(IsWindowEnabled(window->Button()));

    window->Click(Win32QuizWindow::OnStrip(3));
    EXPECT_EQ(window->StripColors()[2], ScreenColours::Yellow);
    ASSERT_TRUE(IsWindowEnabled(window->Button()));
    window->Click(Win32QuizWindow::OnButton());
    ASSERT_EQ(window->Reports().size(), 2u);
    EXPECT_EQ(window->Reports()[1], "I/O error 104.");
    EXPECT_EQ(window->StripColors()[2], ScreenColours::Yellow);
    EXPECT_TRUE(IsWindowEnabled(window->Button()));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupFailureTest,
    testing::Values(StartupFailure { "NoFile", [](const TemporaryFolder&) {}, "File not found." },
        StartupFailure { "TestIsAFolder",
            [](const TemporaryFolder& Folder) {
                std::filesystem::create_directory(Folder.Path() / "test");
            },
            "File access denied." }),
    RowName());
}
