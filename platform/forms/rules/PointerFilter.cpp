#include "PointerFilter.h"

#include <cstdlib>
#include <utility>

PointerFilter::PointerFilter(TReportSink Report, TClientSize ClientSize)
    : m_Report(std::move(Report))
    , m_ClientSize(std::move(ClientSize))
{
}

bool PointerFilter::InClientArea(int X, int Y) const
{
    const TSize size = m_ClientSize();
    return TRect { 0, 0, size.Width, size.Height }.Contains(X, Y);
}

bool PointerFilter::Admit(int X, int Y, TShiftState Shift)
{
    m_Pointer = { X, Y };
    if (!InClientArea(X, Y))
        return m_Captured;
    if (!m_Inside) {
        m_Inside = true;
        m_Report({ TPointerKind::Enter, TMouseButton::mbLeft, X, Y, Shift });
    }
    return true;
}

void PointerFilter::Send(TPointerKind Kind, TMouseButton Button, int X, int Y, TShiftState Shift)
{
    m_HasReported = true;
    m_Reported = { X, Y };
    m_Report({ Kind, Button, X, Y, Shift });
}

void PointerFilter::Move(int X, int Y, TShiftState Shift)
{
    if (!Admit(X, Y, Shift))
        return;
    // A window system repeats the position when windows come and go: no movement.
    if (m_HasReported && m_Reported == TPoint { X, Y })
        return;
    Send(TPointerKind::Move, TMouseButton::mbLeft, X, Y, Shift);
}

void PointerFilter::Press(TMouseButton Button, int X, int Y, TShiftState Shift, TPressCount Count)
{
    if (!Admit(X, Y, Shift))
        return;
    const bool takesCapture = Button == TMouseButton::mbLeft && !m_Captured;
    // Movements outside the window still reach what was pressed.
    if (takesCapture) {
        m_Captured = true;
        if (OnCaptureChanged)
            OnCaptureChanged(true);
    }
    Send(Count == TPressCount::Second ? TPointerKind::DoubleClick : TPointerKind::Press, Button, X,
        Y, Shift);
}

void PointerFilter::PressAt(
    TMouseButton Button, int X, int Y, TShiftState Shift, int64_t Milliseconds)
{
    const bool second = m_HasPress && Button == m_PressButton
        && Milliseconds - m_PressTime <= DoubleClickTime
        && std::abs(X - m_PressAt.X) <= DoubleClickReach
        && std::abs(Y - m_PressAt.Y) <= DoubleClickReach;
    // A third press starts a new pair.
    m_HasPress = !second;
    m_PressButton = Button;
    m_PressAt = { X, Y };
    m_PressTime = Milliseconds;
    Press(Button, X, Y, Shift, second ? TPressCount::Second : TPressCount::First);
}

void PointerFilter::PressElsewhere() { m_HasPress = false; }

void PointerFilter::Release(TMouseButton Button, int X, int Y, TShiftState Shift)
{
    if (!Admit(X, Y, Shift))
        return;
    const bool endsCapture = Button == TMouseButton::mbLeft && m_Captured;
    // The capture goes before the report, whose handlers may open windows of their own.
    if (endsCapture) {
        m_Captured = false;
        if (OnCaptureChanged)
            OnCaptureChanged(false);
    }
    Send(TPointerKind::Release, Button, X, Y, Shift);
    if (endsCapture && !InClientArea(X, Y))
        SendLeave();
}

void PointerFilter::Enter(int X, int Y, TShiftState Shift)
{
    if (InClientArea(X, Y))
        Admit(X, Y, Shift);
}

void PointerFilter::Leave()
{
    // While captured the pointer's place at the capture's end decides.
    if (!m_Captured)
        SendLeave();
}

void PointerFilter::CaptureLost()
{
    if (!m_Captured)
        return;
    m_Captured = false;
    if (!InClientArea(m_Pointer.X, m_Pointer.Y))
        SendLeave();
}

void PointerFilter::RestAt(int X, int Y)
{
    m_HasReported = true;
    m_Reported = { X, Y };
}

void PointerFilter::SendLeave()
{
    if (!m_Inside)
        return;
    m_Inside = false;
    m_HasReported = false;
    m_Report({ TPointerKind::Leave });
}
