#pragma once

#include "Graphics.h"
#include "TControl.h"

#include <array>

// A hosted form's picture (IFormPeer::Render) shown at 1:1, or scaled down by Scale percent where
// the screen has no room for it, MarginLeft pixels in from the control's left edge, on the form's
// surface colour; a mark (an arrow in that margin, outside the picture) points at the middle of a
// band of the picture's rows. A window of its own.
class TFormPicture : public TControl {
public:
    explicit TFormPicture(TForm* Owner);

    const TPixelBuffer& Picture() const { return *m_Shown; }
    // Shows a picture of the control's own.
    void SetPicture(TPixelBuffer Picture);
    // Shows Picture where its host keeps it, for a host that draws picture after picture into the
    // same memory: it must stay while shown, and be shown again after each drawing.
    void ShowPicture(const TPixelBuffer& Picture);
    int MarginLeft() const { return m_MarginLeft; }
    void SetMarginLeft(int MarginLeft);
    // 100 shows the picture pixel for pixel; less, scaled down to ShownSize (at least 10).
    int Scale() const { return m_Scale; }
    void SetScale(int Percent);
    TSize ShownSize() const;
    // The picture's rows Top to Top + Height - 1 marked; a Height of 0 marks nothing.
    void SetMark(int Top, int Height);
    bool Marked() const { return m_MarkHeight > 0; }
    // The arrow's corners in the control's coordinates: its tip just left of the picture, beside
    // the band as the picture is shown.
    std::array<TPoint, 3> MarkCorners() const;
    // The preview pages' dark red.
    static constexpr TColor MarkColor = 0x0000C8;
    bool Windowless() const override { return false; }

private:
    TPixelBuffer m_Picture;
    const TPixelBuffer* m_Shown = &m_Picture;
    int m_MarginLeft = 0;
    int m_Scale = 100;
    int m_MarkTop = 0;
    int m_MarkHeight = 0;
};
