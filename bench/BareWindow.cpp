// The least Win32 program the start-up benchmark compares quiz.exe with: one window of the same
// client size and frame, filled and painted once. Like quiz.exe, it writes "first-frame" to stderr
// after its first paint when QUIZ_REPORT_FIRST_FRAME is set, and then ends when
// QUIZ_QUIT_AFTER_FIRST_FRAME is set as well.
#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace {
LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    static bool painted = false;
    switch (Message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(Window, &paint);
        if (!painted && IsWindowVisible(Window)) {
            painted = true;
            if (std::getenv("QUIZ_REPORT_FIRST_FRAME") != nullptr) {
                std::fputs("first-frame\n", stderr);
                std::fflush(stderr);
                if (std::getenv("QUIZ_QUIT_AFTER_FIRST_FRAME") != nullptr)
                    PostQuitMessage(0);
            }
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}
}

int main()
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    const DWORD style = WS_CAPTION | WS_SYSMENU;
    RECT outer { 0, 0, 688, 446 };
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window
        = CreateWindowExW(0, L"BareWindow", L"Bare", style, 444, 208, outer.right - outer.left,
            outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
