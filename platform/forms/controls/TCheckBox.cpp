/*
 * Keeps the caption and the checked state in step with the window peer: a change by the program is
 * passed down to it, a click by the user comes up and runs OnClick.
 */
#include "TCheckBox.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TCheckBox::TCheckBox(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateCheckBoxPeer(*this));
}

ICheckPeer& TCheckBox::CheckPeer() const { return static_cast<ICheckPeer&>(*WindowPeer()); }

void TCheckBox::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    CheckPeer().CaptionChanged();
}

void TCheckBox::SetChecked(bool Checked)
{
    if (m_Checked == Checked)
        return;
    m_Checked = Checked;
    CheckPeer().CheckedChanged();
}

void TCheckBox::Clicked(bool Checked)
{
    // Stored before the event, so that a handler reading Checked() sees the new state.
    m_Checked = Checked;
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
