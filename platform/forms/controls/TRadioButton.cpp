/*
 * Keeps a radio button's caption and state in step with its peer and holds its group to one
 * checked button, whether the program or the user checks it.
 */
#include "TRadioButton.h"

#include "EventDispatch.h"
#include "FormsBackend.h"
#include "TForm.h"

TRadioButton::TRadioButton(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateRadioButtonPeer(*this));
}

ICheckPeer& TRadioButton::CheckPeer() const { return static_cast<ICheckPeer&>(*WindowPeer()); }

void TRadioButton::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    CheckPeer().CaptionChanged();
}

void TRadioButton::SetChecked(bool Checked)
{
    if (m_Checked == Checked)
        return;
    m_Checked = Checked;
    CheckPeer().CheckedChanged();
    // Only checking goes on to the group: the others get SetChecked(false), which stops here, so
    // the calls do not circle back.
    if (Checked)
        UncheckOthers();
}

void TRadioButton::UncheckOthers()
{
    if (Parent() == nullptr)
        return;
    for (TControl* control : Parent()->Controls()) {
        auto* other = dynamic_cast<TRadioButton*>(control);
        if (other != nullptr && other != this && other->Parent() == Parent())
            other->SetChecked(false);
    }
}

void TRadioButton::Clicked()
{
    // The group is settled before OnClick runs; a click on a button already checked still runs it.
    SetChecked(true);
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
