#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>

// The window system's own push button with a UTF-8 caption ("&" before its access key); the
// pointer, Space and Enter press it, and the press runs OnClick.
class TButton : public TControl {
public:
    explicit TButton(TForm* Owner);

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the button was pressed. Runs OnClick.
    void Click();

    TNotifyEvent OnClick;

private:
    std::string m_Caption;
};
