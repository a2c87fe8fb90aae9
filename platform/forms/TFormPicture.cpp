#include "TFormPicture.h"

#include "FormsBackend.h"

#include <algorithm>
#include <utility>

namespace {
// The arrow's size, as the preview pages draw it.
constexpr int MarkGap = 10;
constexpr int MarkLength = 26;
constexpr int MarkHalfHeight = 14;
}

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
    Invalidate();
}

void TFormPicture::SetMarginLeft(int MarginLeft)
{
    if (m_MarginLeft == MarginLeft)
        return;
    m_MarginLeft = MarginLeft;
    Invalidate();
}

void TFormPicture::SetMark(int Top, int Height)
{
    if (m_MarkTop == Top && m_MarkHeight == Height)
        return;
    m_MarkTop = Top;
    m_MarkHeight = Height;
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
    return { m_Shown->Width * m_Scale / 100, m_Shown->Height * m_Scale / 100 };
}

std::array<TPoint, 3> TFormPicture::MarkCorners() const
{
    const int middle = (m_MarkTop + m_MarkHeight / 2) * m_Scale / 100;
    const int tip = m_MarginLeft - MarkGap;
    return { { { tip, middle }, { tip - MarkLength, middle - MarkHalfHeight },
        { tip - MarkLength, middle + MarkHalfHeight } } };
}
