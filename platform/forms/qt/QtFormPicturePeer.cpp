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

void QtFormPicturePeer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnFace));
    painter.drawImage(QPoint(m_Picture.MarginLeft(), 0), ToQImage(m_Picture.Picture()));
    if (!m_Picture.Marked())
        return;
    QPolygon arrow;
    for (const TPoint& corner : m_Picture.MarkCorners())
        arrow << QPoint(corner.X, corner.Y);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(TFormPicture::MarkColor));
    painter.drawPolygon(arrow);
}
