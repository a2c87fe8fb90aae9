/*
 * Creates the button's peer, then notifies it only when a new caption differs from the old.
 */
#include "TButton.h"

#include "FormsBackend.h"

TButton::TButton(TForm* Owner)
    : TButtonControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateButtonPeer(*this));
}

void TButton::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    static_cast<ICaptionPeer&>(*WindowPeer()).CaptionChanged();
}
