#pragma once

#include "FormDescription.h"

// What a form's window frame shows, from its border style and border icons; every backend builds
// its frame from this alone.
struct FormFrame {
    // A caption bar and a frame (bsNone: neither).
    bool Caption = false;
    // The frame can be dragged to another size (bsSizeable).
    bool Sizeable = false;
    // The system menu and the close button.
    bool SystemMenu = false;
    bool MinimizeButton = false;
    bool MaximizeButton = false;
    bool operator==(const FormFrame&) const = default;
};

// The buttons need the system menu; a dialog frame has neither minimise nor maximise, and only a
// sizeable frame maximises.
FormFrame FrameOf(TFormBorderStyle Style, TBorderIcons Icons);
