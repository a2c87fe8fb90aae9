#include "WindowScreens.h"

#include "Win32Backend.h"

namespace {
void HandleMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
}

// The window is never shown: the form paints its client area into a memory bitmap.
WindowScreens CaptureWindowScreens(const std::string& QuizBytes)
{
    // Pixel sizes as the program itself keeps them on any screen.
    SetProcessDPIAware();
    Win32FormsBackend backend;
    return TakeWindowScreens(QuizBytes, backend, { HandleMessages, false });
}
