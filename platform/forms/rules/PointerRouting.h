#pragma once

#include "Classes.h"

class TControl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TPointerKind { Move, Press, Release, DoubleClick, Enter, Leave };

// Pointer input on a form's client area as a backend reports it, in client coordinates. Enter
// and Leave tell where the pointer is without being a movement. The second press of a
// double-click comes as DoubleClick instead of Press.
struct TPointerReport {
    TPointerKind Kind = TPointerKind::Move;
    TMouseButton Button = TMouseButton::mbLeft;
    int X = 0;
    int Y = 0;
    TShiftState Shift = 0;
};

// Which receiver a form's pointer report goes to. Under names what lies at the report's position:
// the topmost visible and enabled windowless control whose box holds it, or null for the form's
// own surface. A left press captures: until the left button is released, every report goes to
// what it went down on, and nothing else is hovered; the right and middle buttons capture nothing.
// The hover (for hints) is the control under the pointer, or the captured control while the
// pointer is over it.
class PointerRouter {
public:
    struct Route {
        // Whether the report goes to a receiver at all (Enter and Leave only move the hover).
        bool Deliver = false;
        // Null: the form's surface.
        TControl* Receiver = nullptr;
        // The hover ended on this control, and started on that one.
        TControl* Left = nullptr;
        TControl* Entered = nullptr;
    };

    Route Report(const TPointerReport& Report, TControl* Under);
    // The hover again after controls have come, gone or changed, the pointer resting; Inside
    // false when the pointer is not over the client area.
    Route Rehover(bool Inside, TControl* Under);
    // Forgets a control that is destroyed: it holds no capture and no hover any more.
    void Forget(const TControl& Control);

    bool Captured() const { return m_Captured; }
    TControl* Hovered() const { return m_Hovered; }

private:
    void Hover(TControl* Now, Route& Result);

    bool m_Captured = false;
    TControl* m_Capture = nullptr;
    TControl* m_Hovered = nullptr;
};
