#pragma once

#include "Classes.h"
#include "Win32Api.h"

#include <string>

class TControl;

// A windowed control's window, a child of its form's window: a system window class (EDIT, BUTTON,
// LISTBOX) or one of ours, subclassed so that Tab goes to the form, Enter to the control, and the
// focus is reported.
// Its form's window hands it the notifications the system sends the parent (WM_COMMAND,
// WM_NOTIFY).
class Win32NativeWindow {
public:
    Win32NativeWindow(TControl& Control, const wchar_t* Class, DWORD Style);
    virtual ~Win32NativeWindow();
    Win32NativeWindow(const Win32NativeWindow&) = delete;
    Win32NativeWindow& operator=(const Win32NativeWindow&) = delete;

    HWND Handle() const { return m_Window; }
    TControl& Control() const { return m_Control; }
    // The native window's peer; null for any other window.
    static Win32NativeWindow* Of(HWND Window);
    // A notification to the parent about this window (WM_COMMAND's high word).
    virtual void Command(WORD Notification) { (void)Notification; }
    // A notification the common controls send the parent about this window (WM_NOTIFY).
    virtual LRESULT Notify(const NMHDR& Header)
    {
        (void)Header;
        return 0;
    }

    // The parts of IWindowPeer that every native control does the same way.
    void PlaceWindow();
    void ShowOrHide();
    void EnableOrDisable();
    void Focus() { SetFocus(m_Window); }

protected:
    // A message to the window before the system's own handling; true when it is handled.
    virtual bool Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result);
    LRESULT CallSystem(UINT Message, WPARAM W, LPARAM L);

    TControl& m_Control;
    HWND m_Window = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    WNDPROC m_SystemProc = nullptr;
};

// Text of a native window, in UTF-8, and set from UTF-8.
// The form's key for a WM_KEYDOWN of a digit (main row or keypad) or an arrow with no Ctrl, Alt or
// Windows key held; false for any other key.
bool FormKeyOf(WPARAM VirtualKey, TKey& Key);

std::string WindowTextOf(HWND Window);
void SetWindowTextUtf8(HWND Window, const std::string& Text);

// The window of a native control, for tests that drive it.
HWND Win32NativeWindowOf(const TControl& Control);
