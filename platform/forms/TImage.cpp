#include "TImage.h"

#include "Graphics.h"
#include "TextCodec.h"

#include <QApplication>
#include <QBitmap>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// Qt's own hideText lets a tooltip linger for 300 ms; the hint goes with the pointer, at once, by
// hiding Qt's tooltip window (its class QTipLabel) itself.
void HideHintWindowNow()
{
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            window->hide();
    }
}
}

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
    m_PictureFile.clear();
    PictureChanged();
}

void TImage::SetPictureFile(const QString& Name)
{
    m_Picture = QImage();
    m_PictureFile = Name;
    PictureChanged();
}

const QImage& TImage::Picture() const
{
    if (!m_PictureFile.isEmpty()) {
        m_Picture = ReadPicture(m_PictureFile);
        m_PictureFile.clear();
    }
    return m_Picture;
}

void TImage::SetTransparent(bool Transparent)
{
    if (m_Transparent == Transparent)
        return;
    m_Transparent = Transparent;
    PictureChanged();
}

// The pixmap and its mask are made when next drawn: the pictures that start hidden cost nothing
// until shown, and a picture set and then made transparent is converted once, not twice.
void TImage::PictureChanged()
{
    m_PixmapStale = true;
    update();
}

void TImage::RebuildPixmap()
{
    m_PixmapStale = false;
    const QImage& picture = Picture();
    m_Pixmap = QPixmap::fromImage(picture);
    if (m_Transparent && !picture.isNull()) {
        const QRgb seeThrough = picture.pixel(0, picture.height() - 1);
        m_Pixmap.setMask(
            QBitmap::fromImage(picture.createMaskFromColor(seeThrough, Qt::MaskInColor)));
    }
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_PixmapStale)
        RebuildPixmap();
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
        HideHintWindowNow();
}
