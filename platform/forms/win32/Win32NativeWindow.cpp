#include "Win32NativeWindow.h"

#include "TControl.h"
#include "TForm.h"
#include "WideText.h"
#include "Win32FormPeer.h"

#include <vector>

namespace {
constexpr wchar_t PeerProperty[] = L"QuizNativePeer";
}

Win32NativeWindow::Win32NativeWindow(TControl& Control, const wchar_t* Class, DWORD Style)
    : m_Control(Control)
{
    HWND parent = Control.Owner() != nullptr ? Win32WindowOf(*Control.Owner()) : nullptr;
    m_Window = CreateWindowExW(0, Class, L"", WS_CHILD | WS_CLIPSIBLINGS | Style, 0, 0, 0, 0,
        parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetPropW(m_Window, PeerProperty, this);
    SendMessageW(
        m_Window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    m_SystemProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
}

Win32NativeWindow::~Win32NativeWindow()
{
    RemovePropW(m_Window, PeerProperty);
    SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_SystemProc));
    DestroyWindow(m_Window);
}

Win32NativeWindow* Win32NativeWindow::Of(HWND Window)
{
    return static_cast<Win32NativeWindow*>(GetPropW(Window, PeerProperty));
}

LRESULT CALLBACK Win32NativeWindow::Proc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    Win32NativeWindow* peer = Of(Window);
    if (peer == nullptr)
        return DefWindowProcW(Window, Message, W, L);
    LRESULT result = 0;
    if (peer->Intercept(Message, W, L, result))
        return result;
    return peer->CallSystem(Message, W, L);
}

LRESULT Win32NativeWindow::CallSystem(UINT Message, WPARAM W, LPARAM L)
{
    return CallWindowProcW(m_SystemProc, m_Window, Message, W, L);
}

bool Win32NativeWindow::Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result)
{
    TForm* form = m_Control.Parent();
    // A control of the accessibility model (the bit button) is told as the model has it; a
    // native control as the system tells it, with the name the program gave it.
    if (Message == WM_GETOBJECT && form != nullptr) {
        Win32FormAccessibility* accessibility
            = static_cast<Win32FormPeer&>(form->FormPeer()).Accessibility();
        if (accessibility == nullptr)
            return false;
        if (m_Control.AccessibleRoleOf() != AccessibleRole::None)
            Result = accessibility->Answer(W, L, &m_Control);
        else
            Result = accessibility->AnswerNative(W, L, m_Control, m_Window);
        return Result != 0;
    }
    if (Message == WM_KEYDOWN && W == VK_TAB && form != nullptr) {
        m_Control.KeyPressed(GetKeyState(VK_SHIFT) < 0 ? TKey::ShiftTab : TKey::Tab);
        Result = 0;
        return true;
    }
    // Enter is the control's to take (a button presses itself); otherwise the window's own.
    if (Message == WM_KEYDOWN && W == VK_RETURN && m_Control.KeyPressed(TKey::Enter)) {
        Result = 0;
        return true;
    }
    // A text field or a list keeps its digits and arrows; a button passes them to the form.
    TKey key {};
    if (Message == WM_KEYDOWN && FormKeyOf(W, key) && m_Control.KeyPressed(key)) {
        Result = 0;
        return true;
    }
    // The Tab's character too, which an edit would insert or beep at.
    if (Message == WM_CHAR && W == '\t') {
        Result = 0;
        return true;
    }
    if ((Message == WM_SETFOCUS || Message == WM_KILLFOCUS) && form != nullptr)
        form->FocusReported(m_Control, Message == WM_SETFOCUS);
    return false;
}

bool FormKeyOf(WPARAM VirtualKey, TKey& Key)
{
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_LWIN) < 0
        || GetKeyState(VK_RWIN) < 0)
        return false;
    if (VirtualKey >= '0' && VirtualKey <= '9') {
        Key = DigitKey(static_cast<int>(VirtualKey - '0'));
        return true;
    }
    if (VirtualKey >= VK_NUMPAD0 && VirtualKey <= VK_NUMPAD9) {
        Key = DigitKey(static_cast<int>(VirtualKey - VK_NUMPAD0));
        return true;
    }
    switch (VirtualKey) {
    case VK_UP:
        Key = TKey::Up;
        return true;
    case VK_DOWN:
        Key = TKey::Down;
        return true;
    case VK_LEFT:
        Key = TKey::Left;
        return true;
    case VK_RIGHT:
        Key = TKey::Right;
        return true;
    default:
        return false;
    }
}

void Win32NativeWindow::PlaceWindow()
{
    const TRect& box = m_Control.BoundsRect();
    MoveWindow(m_Window, box.Left, box.Top, box.Width, box.Height, TRUE);
}

void Win32NativeWindow::ShowOrHide()
{
    if (!m_Control.Visible() && GetFocus() == m_Window)
        SetFocus(GetParent(m_Window));
    ShowWindow(m_Window, m_Control.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32NativeWindow::EnableOrDisable()
{
    if (!m_Control.Enabled() && GetFocus() == m_Window)
        SetFocus(GetParent(m_Window));
    EnableWindow(m_Window, m_Control.Enabled());
}

std::string WindowTextOf(HWND Window)
{
    const int length = GetWindowTextLengthW(Window);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    GetWindowTextW(Window, text.data(), length + 1);
    return Utf8FromWide(std::wstring(text.data()));
}

void SetWindowTextUtf8(HWND Window, const std::string& Text)
{
    SetWindowTextW(Window, WideFromUtf8(Text).c_str());
}

HWND Win32NativeWindowOf(const TControl& Control)
{
    return dynamic_cast<const Win32NativeWindow&>(*Control.WindowPeer()).Handle();
}
