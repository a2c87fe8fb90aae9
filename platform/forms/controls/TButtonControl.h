#pragma once

#include "TControl.h"

// What both push buttons share, the window system's own (TButton) and the glyph button (TBitBtn):
// a window of its own and a tab stop, pressed by the pointer, Space or Enter, the press running
// OnClick. Enter is the toolkit's rule here, for every backend: the peer only reports the key.
class TButtonControl : public TControl {
public:
    explicit TButtonControl(TForm* Owner)
        : TControl(Owner)
    {
    }

    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the button was pressed (by the pointer or the keyboard). Runs OnClick.
    void Click();
    // Enter presses the button; Tab and every other key go to the form.
    bool KeyPressed(TKey Key) override;

    TNotifyEvent OnClick;
};
