#pragma once

class QWidget;

// What a form's peer needs of a menu bar, which the controls' library makes (QtMainMenuPeer): so
// that the form's peer places one without the student's program linking any.
class QtWindowMenuBar {
public:
    virtual ~QtWindowMenuBar() = default;
    // Moves the bar into Window, or out of every window (null), its shortcuts with it.
    virtual void ShowIn(QWidget* Window) = 0;
};
