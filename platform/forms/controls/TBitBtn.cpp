/*
 * Keeps what the button looks like and asks for a repaint when it changes; Face then works out
 * where caption and glyph go from the current size, font and settings, storing nothing.
 */
#include "TBitBtn.h"

#include "FormsBackend.h"
#include "TForm.h"

TBitBtn::TBitBtn(TForm* Owner)
    : TButtonControl(Owner)
{
    // Callers change the font through the reference from Font(), past any setter, so the repaint
    // hangs on the font's own notification.
    m_Font.OnChange = [this] { Invalidate(); };
    SetWindowPeer(FormsBackend().CreateBitBtnPeer(*this));
}

void TBitBtn::SetCaption(const ProgramText& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    Invalidate();
    TellAccessibility(AccessibleEvent::NameChanged);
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

ButtonFace TBitBtn::Face(ITextMeasurer& Measurer) const
{
    const TextLine caption = ShownCaption();
    TSize text;
    // Line height is counted in parts of a pixel and rounded up, so a fraction over takes one more
    // whole pixel.
    if (!caption.Text.Empty())
        text = { Measurer.TextWidth(m_Font, caption.Text),
            (Measurer.LineHeight(m_Font) + SubPixels - 1) / SubPixels };
    return LayOutButtonFace({ Width(), Height() }, text, { m_Glyph.Width(), m_Glyph.Height() },
        m_Layout, m_Spacing, m_Margin);
}
