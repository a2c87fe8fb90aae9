/*
 * Shows a glyph button as a Qt push button whose face is painted here. A click from Qt goes to the
 * button object, while caption, font, glyph and layout are read back from it at each paint.
 * paintEvent refreshes the cached glyph first, then draws the bevel, the face passes and the focus
 * frame in that order, each over the last.
 */
#include "QtBitBtnPeer.h"

#include "FormsBackend.h"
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
    : QtNativePeer(Button)
    , m_Button(Button)
{
    // Tab and a left press give the focus; Qt's click focus would take it on any button.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { m_Button.Click(); });
}

void QtBitBtnPeer::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    // The focus moves before Qt sees the press, so the old holder has lost it by the time the
    // button goes down.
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
    // The cache is keyed by the image's address, so the pixmaps are rebuilt only when the button
    // has another image object. A button that never had one matches the initial null and keeps its
    // null pixmap.
    if (m_Button.Glyph().Image() == m_GlyphOf)
        return;
    m_GlyphOf = m_Button.Glyph().Image();
    const QImage& glyph = QImageOf(m_Button.Glyph());
    if (glyph.isNull()) {
        m_Glyph = QPixmap();
        m_GlyphShape = QBitmap();
        return;
    }
    m_Glyph = QPixmap::fromImage(glyph);
    m_GlyphShape = SeeThroughMask(m_Button.Glyph());
    m_Glyph.setMask(m_GlyphShape);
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
    const ButtonFace face = m_Button.Face(FormsBackend().TextMeasurer());
    const TextLine caption = m_Button.ShownCaption();
    for (const ButtonFacePass& pass : ButtonFacePasses(isEnabled(), isDown()))
        DrawFace(painter, face, caption, pass);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame shrinks by the inset on every side: with an inset of 4, a 75 by 25 button gets
        // a 67 by 17 frame.
        focus.rect = rect().adjusted(
            ButtonFocusInset, ButtonFocusInset, -ButtonFocusInset, -ButtonFocusInset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void QtBitBtnPeer::DrawFace(
    QPainter& Painter, const ButtonFace& Face, const TextLine& Caption, const ButtonFacePass& Pass)
{
    const TFont& font = m_Button.Font();
    const QPoint offset(Pass.Shift, Pass.Shift);
    Painter.setFont(ToQFont(font));
    Painter.setPen(ColorToQColor(Pass.Flat ? Pass.FlatColor : font.Color()));
    if (!Caption.Text.Empty())
        Painter.drawText(ToQRect(Face.Text).translated(offset),
            Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignCenter, MnemonicText(Caption));
    if (m_Glyph.isNull())
        return;
    const QPoint glyphAt = QPoint(Face.Glyph.Left, Face.Glyph.Top) + offset;
    // A QBitmap is painted with the pen: its set bits take the flat colour chosen above, and the
    // transparent mode leaves the other pixels as they are.
    if (Pass.Flat) {
        Painter.setBackgroundMode(Qt::TransparentMode);
        Painter.drawPixmap(glyphAt, m_GlyphShape);
    } else {
        Painter.drawPixmap(glyphAt, m_Glyph);
    }
}

QPushButton& QtButtonOf(const TBitBtn& Button)
{
    // The cast is to a reference, so a peer of another class throws std::bad_cast; the button must
    // already have its peer.
    return dynamic_cast<QtBitBtnPeer&>(*Button.Peer());
}
