#pragma once

#include "Win32Api.h"
#include <string>

// The hint: a popup of our own in the system's tooltip colours and status-bar font, its text in
// one line, placed below the pointer's arrow as tooltips stand. It never takes the activation or
// the pointer. Made on first show, it goes with its owner's peer.
class Win32HintWindow {
public:
    Win32HintWindow() = default;
    ~Win32HintWindow();
    Win32HintWindow(const Win32HintWindow&) = delete;
    Win32HintWindow& operator=(const Win32HintWindow&) = delete;

    // Shows Text below the pointer standing at the client point X, Y of Owner.
    void Show(HWND Owner, const std::wstring& Text, int X, int Y);
    void Hide();
    // Destroys the window, before its owner goes.
    void Destroy();

    static void RegisterWindowClass();

private:
    HWND m_Window = nullptr;
    std::wstring m_Text;
};
