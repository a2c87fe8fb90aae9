#pragma once

#include "Graphics.h"

#include <functional>
#include <string>

// What a backend makes for each control: the control holds its state and calls its peer when
// something the screen shows has changed; the peer reads the state back and draws it. No peer
// ever calls into the program's code but through the control.

// A picture decoded by the backend.
class IBitmap {
public:
    virtual ~IBitmap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class IControlPeer {
public:
    virtual ~IControlPeer() = default;
    // Something the control shows has changed: draw it again at the next paint.
    virtual void Invalidate() = 0;
    // The control's box moved or changed size; Old is where it was.
    virtual void BoundsChanged(const TRect& Old) = 0;
    virtual void VisibleChanged() = 0;
    virtual void EnabledChanged() = 0;
};

// The peer of a form: a top-level window whose client area shows the form's windowless controls,
// and which turns the window system's pointer input into the form's pointer reports.
class IFormPeer : public IControlPeer {
public:
    // The caption in the locale's 8-bit code page.
    virtual void CaptionChanged() = 0;
    virtual void ColorChanged() = 0;
    // The frame and the caption bar's buttons.
    virtual void BorderChanged() = 0;
    // The text a taskbar or window list shows for the window (UTF-8); the caption stays its own.
    virtual void SetIconText(const std::string& Text) = 0;
    // Shows the window on the screen and makes it the active one.
    virtual void Show() = 0;
    virtual bool Showing() const = 0;
    // Where the pointer is now, in the client area; false when it is not over the client area.
    virtual bool PointerPosition(int& X, int& Y) const = 0;
    // Shows Text (8-bit, the locale's code page) in a hint window near the client point X, Y,
    // for a control whose box is Area.
    virtual void ShowHint(const std::string& Text, const TRect& Area, int X, int Y) = 0;
    virtual void HideHint() = 0;
};

// A single-shot timer of the backend's event loop.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start(int64_t Milliseconds) = 0;
    virtual void Stop() = 0;
};
