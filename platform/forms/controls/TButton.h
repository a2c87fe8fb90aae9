#pragma once

#include "Peers.h"
#include "TButtonControl.h"

#include <string>

// The window system's own push button with a UTF-8 caption ("&" before its access key); the
// pointer, Space and Enter press it, and the press runs OnClick.
class TButton : public TButtonControl {
public:
    explicit TButton(TForm* Owner);

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);

private:
    std::string m_Caption;
};
