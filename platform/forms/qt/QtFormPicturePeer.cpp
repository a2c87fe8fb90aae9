#include "QtFormPicturePeer.h"

#include "TFormPicture.h"

#include <QPainter>
#include <QPolygon>

QtFormPicturePeer::QtFormPicturePeer(TFormPicture& Picture)
    : QtNativePeer(Picture)
    , m_Picture(Picture)
{
    setFocusPolicy(Qt::NoFocus);
}

const QImage& QtFormPicturePeer::Shown()
{
    const TPixelBuffer& picture = m_Picture.Picture();
    if (picture.Pixels.data() != m_ShownPixels || picture.Width != m_Shown.width()
        || picture.Height != m_Shown.height()) {
        // The control's own pixels, read in place: 0x00RRGGBB is RGB32 with its unused top byte.
        m_Shown = picture.Pixels.empty()
            ? QImage()
            : QImage(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                picture.Height, picture.Width * 4, QImage::Format_RGB32);
        m_ShownPixels = picture.Pixels.data();
    }
    return m_Shown;
}

void QtFormPicturePeer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnFace));
    if (m_Picture.Scale() == 100) {
        painter.drawImage(QPoint(m_Picture.MarginLeft(), 0), Shown());
    } else {
        const TSize size = m_Picture.ShownSize();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(m_Picture.MarginLeft(), 0, size.Width, size.Height), Shown());
    }
    const TPolygonOverlay& overlay = m_Picture.Overlay();
    if (overlay.Corners.empty())
        return;
    QPolygon polygon;
    for (const TPoint& corner : overlay.Corners)
        polygon << QPoint(corner.X, corner.Y);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(overlay.Color));
    painter.drawPolygon(polygon);
}
