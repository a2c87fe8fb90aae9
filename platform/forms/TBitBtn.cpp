#include "TBitBtn.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TBitBtn::TBitBtn(TForm* Owner)
    : TControl(Owner)
{
    m_Font.OnChange = [this] { Invalidate(); };
    SetPeer(FormsBackend().CreateBitBtnPeer(*this));
}

void TBitBtn::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    Invalidate();
}

void TBitBtn::SetGlyph(const TBitmap& Glyph)
{
    m_Glyph = Glyph;
    Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Layout)
{
    if (m_Layout == Layout)
        return;
    m_Layout = Layout;
    Invalidate();
}

void TBitBtn::SetSpacing(int Spacing)
{
    if (m_Spacing == Spacing)
        return;
    m_Spacing = Spacing;
    Invalidate();
}

void TBitBtn::SetMargin(int Margin)
{
    if (m_Margin == Margin)
        return;
    m_Margin = Margin;
    Invalidate();
}

void TBitBtn::Click()
{
    DispatchEvent([this] {
        if (OnClick)
            OnClick(this);
    });
}
