// The window as it opens on the Win32 backend: place, frame, size, owner and first colours (the
// start-up failures are shared scenarios).
#include "Win32Backend.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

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
    // A client rectangle starts at 0,0, so right and bottom below are the client width and height;
    // GetWindowRect above gives screen coordinates that include the frame.
    RECT client;
    GetClientRect(window.Window(), &client);
    EXPECT_EQ(client.right, 688);
    EXPECT_EQ(client.bottom, 446);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.Window(), GWL_STYLE));
    // WS_CAPTION is made of two style bits, so the whole mask is compared; a test for non-zero
    // would also accept a window with just a border.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_NE(style & WS_SYSMENU, 0u);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_EQ(WindowText(window.Window()), "Тест");
}

TEST(StartupTest, TheApplicationWindowOwnsTheFormAndCarriesTheTitle)
{
    Win32QuizWindow window(MarkedQuizLines({ 1 }));
    // GW_OWNER asks for the owner of a top-level window, which is a different relation from the
    // parent of a child window.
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
}
