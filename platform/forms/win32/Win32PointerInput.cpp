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
}

void Win32PointerInput::RestWhereThePointerIs(HWND Window)
{
    GetCursorPos(&m_LastPointer);
    ScreenToClient(Window, &m_LastPointer);
}

void Win32PointerInput::Message(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_MOUSELEAVE) {
        m_Tracking = false;
        if (!m_Captured)
            m_Form.PointerInput({ TPointerKind::Leave });
        return;
    }
    const int x = GET_X_LPARAM(L);
    const int y = GET_Y_LPARAM(L);
    const TShiftState shift = ShiftOf(W);
    if (!m_Tracking) {
        TRACKMOUSEEVENT track { sizeof track, TME_LEAVE, Window, 0 };
        m_Tracking = TrackMouseEvent(&track) != FALSE;
        m_Form.PointerInput({ TPointerKind::Enter, TMouseButton::mbLeft, x, y, shift });
    }
    TPointerReport report { TPointerKind::Move, TMouseButton::mbLeft, x, y, shift };
    switch (Message) {
    case WM_MOUSEMOVE:
        // The window system repeats the position when windows come and go: no movement.
        if (x == m_LastPointer.x && y == m_LastPointer.y)
            return;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        report.Kind = Message == WM_LBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        // Movements outside the window still reach the control that was pressed.
        SetCapture(Window);
        m_Captured = true;
        break;
    case WM_LBUTTONUP:
        report.Kind = TPointerKind::Release;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        report.Kind = Message == WM_RBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        report.Button = TMouseButton::mbRight;
        break;
    case WM_RBUTTONUP:
        report.Kind = TPointerKind::Release;
        report.Button = TMouseButton::mbRight;
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        report.Kind = Message == WM_MBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        report.Button = TMouseButton::mbMiddle;
        break;
    case WM_MBUTTONUP:
        report.Kind = TPointerKind::Release;
        report.Button = TMouseButton::mbMiddle;
        break;
    default:
        return;
    }
    m_LastPointer = { x, y };
    m_Form.PointerInput(report);
    if (Message == WM_LBUTTONUP && m_Captured) {
        m_Captured = false;
        ReleaseCapture();
        RECT client;
        GetClientRect(Window, &client);
        if (!PtInRect(&client, POINT { x, y })) {
            m_Tracking = false;
            m_Form.PointerInput({ TPointerKind::Leave });
        }
    }
}
