/*
 * Keeps what a picture window draws and asks for a redraw when it changes; m_Shown points either
 * at the control's own buffer or at one its host owns.
 */
#include "TFormPicture.h"

#include "FormsBackend.h"

#include <algorithm>
#include <utility>

TFormPicture::TFormPicture(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateFormPicturePeer(*this));
}

void TFormPicture::SetPicture(TPixelBuffer Picture)
{
    m_Picture = std::move(Picture);
    m_Shown = &m_Picture;
    Invalidate();
}

void TFormPicture::ShowPicture(const TPixelBuffer& Picture)
{
    m_Shown = &Picture;
    // No test for the same address: the host may have drawn new pixels into the buffer already
    // shown.
    Invalidate();
}

void TFormPicture::SetMarginLeft(int MarginLeft)
{
    if (m_MarginLeft == MarginLeft)
        return;
    m_MarginLeft = MarginLeft;
    Invalidate();
}

void TFormPicture::SetOverlay(TPolygonOverlay Overlay)
{
    if (m_Overlay == Overlay)
        return;
    m_Overlay = std::move(Overlay);
    Invalidate();
}

void TFormPicture::SetScale(int Percent)
{
    Percent = std::clamp(Percent, 10, 100);
    if (m_Scale == Percent)
        return;
    m_Scale = Percent;
    Invalidate();
}

TSize TFormPicture::ShownSize() const
{
    // Multiplied before dividing, so that only the last fraction is cut: 333 pixels at 50 percent
    // give 166.
    return { m_Shown->Width * m_Scale / 100, m_Shown->Height * m_Scale / 100 };
}
