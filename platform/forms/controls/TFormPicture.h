#pragma once

#include "Graphics.h"
#include "TControl.h"

#include <vector>

// A polygon filled in one colour, its corners in a control's coordinates.
struct TPolygonOverlay {
    std::vector<TPoint> Corners;
    TColor Color = clBlack;
    bool operator==(const TPolygonOverlay&) const = default;
};

// A hosted form's picture (IFormPeer::Render) shown at 1:1, or scaled down by Scale percent where
// the screen has no room for it, MarginLeft pixels in from the control's left edge, on the form's
// surface colour, with a filled polygon over it that the program gives (a mark in that margin,
// say). A window of its own.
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
    // Drawn over the control, in its coordinates; without corners, nothing is drawn.
    const TPolygonOverlay& Overlay() const { return m_Overlay; }
    void SetOverlay(TPolygonOverlay Overlay);
    bool Windowless() const override { return false; }

private:
    TPixelBuffer m_Picture;
    const TPixelBuffer* m_Shown = &m_Picture;
    int m_MarginLeft = 0;
    int m_Scale = 100;
    TPolygonOverlay m_Overlay;
};
