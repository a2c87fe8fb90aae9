#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>

// The window system's own check box with a UTF-8 caption. The user's click comes up from the
// peer (Clicked), turns it over and runs OnClick; set by the program, it runs nothing.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TForm* Owner);

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);
    bool Checked() const { return m_Checked; }
    void SetChecked(bool Checked);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the user clicked it (pointer or Space); it is now Checked as the peer shows.
    void Clicked(bool Checked);

    TNotifyEvent OnClick;

private:
    ICheckPeer& CheckPeer() const;

    std::string m_Caption;
    bool m_Checked = false;
};
