#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

// The real quiz.exe (QUIZ_PROGRAM) started by the system in a folder of its own, and ended when
// the test is done with it.
struct QuizExeProcess {
    PROCESS_INFORMATION Process {};

    explicit QuizExeProcess(const std::filesystem::path& Folder)
    {
        const std::wstring exe = std::filesystem::absolute(QUIZ_PROGRAM).wstring();
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                Folder.wstring().c_str(), &startup, &Process))
            ADD_FAILURE() << "quiz.exe did not start: " << GetLastError();
    }
    ~QuizExeProcess()
    {
        if (Process.hProcess == nullptr)
            return;
        if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(Process.hProcess, 1);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    QuizExeProcess(const QuizExeProcess&) = delete;
    QuizExeProcess& operator=(const QuizExeProcess&) = delete;

    DWORD ExitCode() const
    {
        DWORD code = 0;
        GetExitCodeProcess(Process.hProcess, &code);
        return code;
    }
};

// The first visible top-level window of that class and title, waiting up to 20 s.
inline HWND WaitForWindow(const wchar_t* Class, const wchar_t* Title)
{
    for (int tries = 0; tries < 2000; ++tries) {
        HWND window = FindWindowW(Class, Title);
        if (window != nullptr && IsWindowVisible(window))
            return window;
        Sleep(10);
    }
    return nullptr;
}

// A pixel of Window's client area as the screen shows it.
inline COLORREF ScreenPixel(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, At.x, At.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}
