#pragma once

#include "QtFormPeer.h"

#include <QPixmap>

class IBitmap;
class TImage;

// Paints a picture control: the picture unscaled at its top-left corner, its see-through pixels
// left out. The pixmap and its mask are made when first drawn: pictures that start hidden cost
// nothing until shown.
class QtImagePeer final : public QtWindowlessPeer {
public:
    explicit QtImagePeer(TImage& Image);
    void Paint(QPainter& Painter) override;

private:
    TImage& m_Image;
    QPixmap m_Pixmap;
    const IBitmap* m_PixmapOf = nullptr;
    bool m_PixmapTransparent = false;
};
