#include "QtImagePeer.h"

#include "QtGraphics.h"
#include "TImage.h"

#include <QBitmap>
#include <QPainter>

QtImagePeer::QtImagePeer(TImage& Image)
    : m_Image(Image)
{
}

void QtImagePeer::Paint(QPainter& Painter)
{
    const TBitmap& picture = m_Image.Picture();
    if (picture.Image() != m_PixmapOf || m_Image.Transparent() != m_PixmapTransparent) {
        m_PixmapOf = picture.Image();
        m_PixmapTransparent = m_Image.Transparent();
        const QImage& image = QImageOf(picture);
        m_Pixmap = QPixmap::fromImage(image);
        if (m_PixmapTransparent && !image.isNull())
            m_Pixmap.setMask(SeeThroughMask(picture));
    }
    Painter.drawPixmap(0, 0, m_Pixmap);
}
