#pragma once

// For the start-up benchmark: with QUIZ_REPORT_FIRST_FRAME set, "first-frame" on stderr once the
// first form has painted while shown; with QUIZ_QUIT_AFTER_FIRST_FRAME as well, the event loop
// then ends.
class Win32FirstFrameProbe {
public:
    // The window has painted; Showing, whether it is on the screen.
    void Painted(bool Showing);

private:
    bool m_FramePainted = false;
};
