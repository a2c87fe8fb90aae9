#include "TButton.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TButton::TButton(TForm* Owner)
    : TControl(Owner)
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

void TButton::Click()
{
    DispatchEvent([this] {
        if (OnClick)
            OnClick(this);
    });
}
