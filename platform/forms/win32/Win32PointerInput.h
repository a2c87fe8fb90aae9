#pragma once

#include "PointerFilter.h"
#include "Win32Api.h"

class TForm;

// A form window's mouse messages fed to the form's PointerFilter, which keeps the rules of
// Peers.h; here only the window system's side: the leave tracking re-armed whenever it ended,
// the capture taken and given back as the filter says, the system's double clicks
// (CS_DBLCLKS) passed on as its own verdict.
class Win32PointerInput {
public:
    // Window is the form's window, which the form's peer sets once it is made.
    Win32PointerInput(TForm& Form, HWND& Window);

    // A mouse message of the form's window (WM_MOUSEMOVE, the buttons', WM_MOUSELEAVE).
    void Message(UINT Message, WPARAM W, LPARAM L);
    // WM_CAPTURECHANGED: the window no longer has the capture.
    void CaptureLost() { m_Filter.CaptureLost(); }
    // The window is being shown: the pointer resting where it is now has not moved.
    void RestWhereThePointerIs();

private:
    HWND& m_Window;
    PointerFilter m_Filter;
    bool m_Tracking = false;
};
