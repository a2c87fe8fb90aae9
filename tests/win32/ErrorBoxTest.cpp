// The real error box of the Win32 backend: a system message box with the stop icon and OK,
// captioned with the application title, owned by the application's window, and modal for every
// window of the program until OK is pressed.
#include "Win32Backend.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {
const std::wstring TestTitle = L"win32_window_test";

// What the box looked like, seen from another thread, which then presses its OK.
struct SeenBox {
    std::string Text;
    HWND Owner = nullptr;
    bool HasIcon = false;
    bool FormEnabled = true;
};

BOOL CALLBACK FindIcon(HWND Child, LPARAM Found)
{
    wchar_t name[16] = {};
    GetClassNameW(Child, name, 16);
    if (std::wstring(name) == L"Static" && (GetWindowLongPtrW(Child, GWL_STYLE) & SS_ICON) != 0
        && SendMessageW(Child, STM_GETICON, 0, 0) != 0)
        *reinterpret_cast<bool*>(Found) = true;
    return TRUE;
}

// Waits for the next box under the test title, records it, and presses OK.
std::thread CloseNextBox(SeenBox& Seen, HWND Form, std::atomic<bool>& Done)
{
    return std::thread([&Seen, Form, &Done] {
        for (int tries = 0; tries < 1000; ++tries) {
            HWND box = FindWindowW(L"#32770", TestTitle.c_str());
            if (box != nullptr && IsWindowVisible(box)) {
                wchar_t text[256] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 256);
                Seen.Text = Utf8(text);
                Seen.Owner = GetWindow(box, GW_OWNER);
                EnumChildWindows(box, FindIcon, reinterpret_cast<LPARAM>(&Seen.HasIcon));
                Seen.FormEnabled = Form != nullptr && IsWindowEnabled(Form);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                Done = true;
                return;
            }
            Sleep(10);
        }
        Done = true;
    });
}

TEST(ErrorBoxTest, StartUpErrorStandsAloneBeforeTheWindowThenEveryFailedPressIsModal)
{
    SeenBox first;
    std::atomic<bool> firstDone = false;
    std::thread closer = CloseNextBox(first, nullptr, firstDone);
    auto window = Win32QuizWindow::InPreparedFolder([](const TemporaryFolder&) {}, true);
    closer.join();
    EXPECT_EQ(first.Text, "File not found.");
    EXPECT_EQ(first.Owner, Win32Backend().ApplicationWindow());
    EXPECT_TRUE(first.HasIcon);
    EXPECT_TRUE(IsWindowVisible(window->Window())) << "the window opens after OK";

    window->Click(Win32QuizWindow::OnStrip(1));
    SeenBox second;
    std::atomic<bool> secondDone = false;
    closer = CloseNextBox(second, window->Window(), secondDone);
    window->Click(Win32QuizWindow::OnButton());
    WaitFor([&] { return secondDone.load(); });
    closer.join();
    EXPECT_EQ(second.Text, "I/O error 104.");
    EXPECT_FALSE(second.FormEnabled) << "the window takes no input while the box is up";
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window->Window()) != FALSE; }));
}
}
