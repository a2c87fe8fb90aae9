#include "Win32PointerInput.h"

#include "TForm.h"

#include <windowsx.h>

namespace {
TShiftState ShiftOf(WPARAM W)
{
    TShiftState shift = 0;
    if (W & MK_SHIFT)
        shift |= ssShift;
    if (W & MK_CONTROL)
        shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (W & MK_LBUTTON)
        shift |= ssLeft;
    if (W & MK_RBUTTON)
        shift |= ssRight;
    if (W & MK_MBUTTON)
        shift |= ssMiddle;
    return shift;
}

TMouseButton ButtonOf(UINT Message)
{
    switch (Message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return TMouseButton::mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}
}

Win32PointerInput::Win32PointerInput(TForm& Form, HWND& Window)
    : m_Window(Window)
    , m_Filter([&Form](const TPointerReport& Report) { Form.PointerInput(Report); },
          [this] {
              RECT client;
              GetClientRect(m_Window, &client);
              return TSize { client.right - client.left, client.bottom - client.top };
          })
{
    m_Filter.OnCaptureChanged = [this](bool Captured) {
        if (Captured) {
            SetCapture(m_Window);
            return;
        }
        ReleaseCapture();
        // The tracking may have ended while captured: the next movement arms it again.
        m_Tracking = false;
    };
}

void Win32PointerInput::RestWhereThePointerIs()
{
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(m_Window, &at);
    m_Filter.RestAt(at.x, at.y);
}

void Win32PointerInput::Message(UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_MOUSELEAVE) {
        m_Tracking = false;
        m_Filter.Leave();
        return;
    }
    if (!m_Tracking) {
        TRACKMOUSEEVENT track { sizeof track, TME_LEAVE, m_Window, 0 };
        m_Tracking = TrackMouseEvent(&track) != FALSE;
    }
    const int x = GET_X_LPARAM(L);
    const int y = GET_Y_LPARAM(L);
    const TShiftState shift = ShiftOf(W);
    switch (Message) {
    case WM_MOUSEMOVE:
        m_Filter.Move(x, y, shift);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        m_Filter.Press(ButtonOf(Message), x, y, shift, TPressCount::First);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        m_Filter.Press(ButtonOf(Message), x, y, shift, TPressCount::Second);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        m_Filter.Release(ButtonOf(Message), x, y, shift);
        break;
    default:
        break;
    }
}
