#include "QtBitBtnPeer.h"

#include "QtFormPeer.h"
#include "QtGraphics.h"
#include "QtText.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QtBitBtnPeer::QtBitBtnPeer(TBitBtn& Button)
    : QPushButton(Button.Owner() != nullptr ? &QtWindowOf(*Button.Owner()) : nullptr)
    , m_Button(Button)
{
    // Tab and a left press give the focus; Qt's click focus would take it on any button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true); // Enter presses the focused button, as Space does.
    connect(this, &QPushButton::clicked, this, [this] { m_Button.Click(); });
}

void QtBitBtnPeer::BoundsChanged(const TRect&) { setGeometry(ToQRect(m_Button.BoundsRect())); }

// Compared with Qt's hidden state, not its visibility, which is false for every child until its
// window is shown; a button Qt already shows with its window is left alone (showing it early
// would set up its style and font before they are needed).
void QtBitBtnPeer::VisibleChanged()
{
    if (isHidden() == !m_Button.Visible())
        return;
    setVisible(m_Button.Visible());
}

// A disabled control takes no pointer input: Qt must hand the movements to the form behind.
void QtBitBtnPeer::EnabledChanged()
{
    setEnabled(m_Button.Enabled());
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_Button.Enabled());
}

void QtBitBtnPeer::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(Event);
}

// A pressed button keeps every movement until the release; Qt's push button lets those outside
// it pass on to the form, where they would end a hover.
void QtBitBtnPeer::mouseMoveEvent(QMouseEvent* Event)
{
    QPushButton::mouseMoveEvent(Event);
    Event->accept();
}

void QtBitBtnPeer::UpdateGlyph()
{
    if (m_Button.Glyph().Image() == m_GlyphOf)
        return;
    m_GlyphOf = m_Button.Glyph().Image();
    const QImage& glyph = QImageOf(m_Button.Glyph());
    if (glyph.isNull()) {
        m_Glyph = QPixmap();
        m_GlyphShape = QBitmap();
        return;
    }
    const QRgb seeThrough = glyph.pixel(0, glyph.height() - 1);
    m_Glyph = QPixmap::fromImage(glyph);
    m_Glyph.setMask(QBitmap::fromImage(glyph.createMaskFromColor(seeThrough, Qt::MaskInColor)));
    m_GlyphShape = QBitmap::fromImage(glyph.createMaskFromColor(seeThrough, Qt::MaskInColor));
}

void QtBitBtnPeer::paintEvent(QPaintEvent*)
{
    UpdateGlyph();
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    if (isEnabled()) {
        DrawFace(painter, isDown() ? QPoint(1, 1) : QPoint(0, 0), nullptr);
    } else {
        const QColor highlight = ColorToQColor(clBtnHighlight);
        const QColor shadow = ColorToQColor(clBtnShadow);
        DrawFace(painter, QPoint(1, 1), &highlight);
        DrawFace(painter, QPoint(0, 0), &shadow);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Three pixels in, the mark clears the 25-pixel glyph of a 33-pixel button.
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Flat draws the shapes in one colour, for the embossed disabled look.
void QtBitBtnPeer::DrawFace(QPainter& Painter, const QPoint& Offset, const QColor* Flat)
{
    const QFont font = ToQFont(m_Button.Font());
    const QFontMetrics metrics(font);
    const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QString text = DecodeText(m_Button.Caption());
    const QSize textSize = text.isEmpty() ? QSize(0, 0) : metrics.size(flags, text);
    const QSize glyphSize = m_Glyph.isNull() ? QSize(0, 0) : m_Glyph.size();
    const ButtonFace face = LayOutButtonFace({ width(), height() },
        { textSize.width(), textSize.height() }, { glyphSize.width(), glyphSize.height() },
        m_Button.Layout(), m_Button.Spacing(), m_Button.Margin());

    Painter.setFont(font);
    Painter.setPen(Flat ? *Flat : ColorToQColor(m_Button.Font().Color()));
    if (!text.isEmpty())
        Painter.drawText(ToQRect(face.Text).translated(Offset), flags | Qt::AlignCenter, text);
    if (m_Glyph.isNull())
        return;
    const QPoint glyphAt(face.Glyph.Left, face.Glyph.Top);
    if (Flat) {
        Painter.setBackgroundMode(Qt::TransparentMode);
        Painter.drawPixmap(glyphAt + Offset, m_GlyphShape);
    } else {
        Painter.drawPixmap(glyphAt + Offset, m_Glyph);
    }
}

QPushButton& QtButtonOf(const TBitBtn& Button)
{
    return dynamic_cast<QtBitBtnPeer&>(*Button.Peer());
}
