#pragma once

#include "Graphics.h"
#include "PointerRouting.h"

#include <cstdint>
#include <functional>

// Whether a press is the second of a double click, as the window system tells it.
enum class TPressCount { First, Second };

// The pointer rules every form peer keeps (Peers.h), written once: a backend feeds what its window
// system gives for the form's client area, raw, and the filter reports to the form what it may
// see. An Enter comes before the first report over the client area; a Move at the position last
// reported is dropped; a left press captures until the left release, and without the capture
// nothing outside the client area is reported; a Leave is held back while captured and sent
// right after the captured release (or the capture's loss) outside. It does not route among
// controls (PointerRouter does) and holds no window: the window system's own capture follows
// OnCaptureChanged.
class PointerFilter {
public:
    using TReportSink = std::function<void(const TPointerReport& Report)>;
    using TClientSize = std::function<TSize()>;

    PointerFilter(TReportSink Report, TClientSize ClientSize);

    // The pointer moved to X, Y (client coordinates; outside the client area only while captured).
    void Move(int X, int Y, TShiftState Shift);
    // A button went down at X, Y; Count is the window system's own double-click verdict.
    void Press(TMouseButton Button, int X, int Y, TShiftState Shift, TPressCount Count);
    // A button went down, for a window system that tells no double click: judged by the
    // toolkit's own double-click time and reach, at Milliseconds from any fixed start.
    void PressAt(TMouseButton Button, int X, int Y, TShiftState Shift, int64_t Milliseconds);
    void Release(TMouseButton Button, int X, int Y, TShiftState Shift);
    // A button went down on another window of the form's (a button's own): no double click pairs
    // across it, as a window system's own detection has it.
    void PressElsewhere();
    // The window system says the pointer is over the client area at X, Y without having moved.
    void Enter(int X, int Y, TShiftState Shift);
    // The window system says the pointer left the client area (a child window of its own counts
    // as outside).
    void Leave();
    // The window system ended the capture itself (another window took it).
    void CaptureLost();
    // The window comes up under a resting pointer at X, Y: a Move reported there is no movement.
    void RestAt(int X, int Y);

    bool Captured() const { return m_Captured; }
    // Told true at a left press and false when its capture ends; invoked only when set.
    std::function<void(bool Captured)> OnCaptureChanged;

    // The classic desktop's double click: a second press within half a second and two pixels.
    static constexpr int64_t DoubleClickTime = 500;
    static constexpr int DoubleClickReach = 2;

private:
    bool InClientArea(int X, int Y) const;
    // Whether a report at X, Y may go out at all, the Enter before it sent when it is the first.
    bool Admit(int X, int Y, TShiftState Shift);
    void Send(TPointerKind Kind, TMouseButton Button, int X, int Y, TShiftState Shift);
    void SendLeave();

    TReportSink m_Report;
    TClientSize m_ClientSize;
    bool m_Inside = false;
    bool m_Captured = false;
    bool m_HasReported = false;
    TPoint m_Reported;
    // Where the window system last put the pointer, for a capture that ends without a release.
    TPoint m_Pointer;
    // The last press, for telling a double click by the clock.
    bool m_HasPress = false;
    TMouseButton m_PressButton = TMouseButton::mbLeft;
    TPoint m_PressAt;
    int64_t m_PressTime = 0;
};
