#pragma once

#include "Win32Api.h"

class TForm;

// A form window's mouse messages turned into the form's pointer reports, as Peers.h has them: an
// Enter (and leave tracking) before the first movement, no movement at the position last
// reported (the window system repeats it whenever a window appears or goes under a resting
// pointer), the pointer captured from a left press to the left release, a Leave held back while
// captured and sent after a captured release outside the client area.
class Win32PointerInput {
public:
    explicit Win32PointerInput(TForm& Form)
        : m_Form(Form)
    {
    }

    // A mouse message of the form's window (WM_MOUSEMOVE, the buttons', WM_MOUSELEAVE).
    void Message(HWND Window, UINT Message, WPARAM W, LPARAM L);
    // WM_CAPTURECHANGED: the window no longer has the capture.
    void CaptureLost() { m_Captured = false; }
    // The window is being shown: the pointer resting where it is now has not moved.
    void RestWhereThePointerIs(HWND Window);

private:
    TForm& m_Form;
    bool m_Tracking = false;
    bool m_Captured = false;
    POINT m_LastPointer { -100000, -100000 };
};
