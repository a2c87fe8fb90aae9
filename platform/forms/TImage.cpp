#include "TImage.h"

#include "TextCodec.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TImage::TImage(QWidget* Parent)
    : QWidget(Parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setMouseTracking(true);
    m_HintTimer.setSingleShot(true);
    m_HintTimer.setInterval(HintPause);
    QObject::connect(&m_HintTimer, &QTimer::timeout, this, [this] { ShowHintNow(); });
}

void TImage::SetPicture(const QImage& Picture)
{
    m_Picture = Picture;
    RebuildPixmap();
}

void TImage::SetTransparent(bool Transparent)
{
    if (m_Transparent == Transparent)
        return;
    m_Transparent = Transparent;
    RebuildPixmap();
}

void TImage::RebuildPixmap()
{
    m_Pixmap = QPixmap::fromImage(m_Picture);
    if (m_Transparent && !m_Picture.isNull()) {
        const QRgb seeThrough = m_Picture.pixel(0, m_Picture.height() - 1);
        m_Pixmap.setMask(
            QBitmap::fromImage(m_Picture.createMaskFromColor(seeThrough, Qt::MaskInColor)));
    }
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_Pixmap);
}

void TImage::mouseMoveEvent(QMouseEvent* Event)
{
    Event->accept();
    m_PointerAt = Event->globalPosition().toPoint();
    if (m_ShowHint && !m_HintShown && !m_Hint.empty())
        m_HintTimer.start();
}

// A picture shown under a resting pointer is entered without a movement; the rest counts from here.
void TImage::enterEvent(QEnterEvent* Event)
{
    m_PointerAt = Event->globalPosition().toPoint();
    if (m_ShowHint && !m_HintShown && !m_Hint.empty())
        m_HintTimer.start();
}

void TImage::mousePressEvent(QMouseEvent* Event)
{
    Event->accept();
    EndHint();
}

void TImage::leaveEvent(QEvent*)
{
    EndHint();
    m_HintShown = false;
}

void TImage::hideEvent(QHideEvent*) { EndHint(); }

void TImage::ShowHintNow()
{
    if (!isVisible())
        return;
    m_HintShown = true;
    QToolTip::showText(m_PointerAt, DecodeAnsi(m_Hint), this, rect(), HintHidePause);
}

void TImage::EndHint()
{
    m_HintTimer.stop();
    if (m_HintShown)
        QToolTip::hideText();
}
