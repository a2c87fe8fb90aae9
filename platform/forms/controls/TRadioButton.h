#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>

// The window system's own radio button with a UTF-8 caption. The radio buttons of one parent
// form one group: checking one unchecks the others. The user's click comes up from the peer
// (Clicked), checks it and runs OnClick; checked by the program, it runs nothing.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TForm* Owner);

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);
    bool Checked() const { return m_Checked; }
    // Checking unchecks the group's others; the state it has already changes nothing.
    void SetChecked(bool Checked);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the user chose this button.
    void Clicked();

    TNotifyEvent OnClick;

private:
    ICheckPeer& CheckPeer() const;
    void UncheckOthers();

    std::string m_Caption;
    bool m_Checked = false;
};
