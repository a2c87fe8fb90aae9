#include "TBitBtn.h"

#include "EventDispatch.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TBitBtn::TBitBtn(QWidget* Parent)
    : QPushButton(Parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // Tab and a left press give the focus; Qt's click focus would take it on any button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true); // Enter presses the focused button, as Space does.
    m_Font.OnChange = [this] {
        m_Text = DecodeText(m_Caption, m_Font.Charset());
        update();
    };
    connect(this, &QPushButton::clicked, this, [this] {
        DispatchEvent([this] {
            if (OnClick)
                OnClick(this);
        });
    });
}

void TBitBtn::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    m_Text = DecodeText(m_Caption, m_Font.Charset());
    update();
}

void TBitBtn::SetGlyph(const QImage& Glyph)
{
    if (Glyph.isNull()) {
        m_Glyph = QPixmap();
        m_GlyphShape = QBitmap();
    } else {
        const QRgb seeThrough = Glyph.pixel(0, Glyph.height() - 1);
        m_Glyph = QPixmap::fromImage(Glyph);
        m_Glyph.setMask(QBitmap::fromImage(Glyph.createMaskFromColor(seeThrough, Qt::MaskInColor)));
        m_GlyphShape = QBitmap::fromImage(Glyph.createMaskFromColor(seeThrough, Qt::MaskInColor));
    }
    update();
}

void TBitBtn::SetLayout(TButtonLayout Layout)
{
    if (m_Layout == Layout)
        return;
    m_Layout = Layout;
    update();
}

void TBitBtn::SetSpacing(int Spacing)
{
    if (m_Spacing == Spacing)
        return;
    m_Spacing = Spacing;
    update();
}

void TBitBtn::SetMargin(int Margin)
{
    if (m_Margin == Margin)
        return;
    m_Margin = Margin;
    update();
}

// A disabled control takes no pointer input: Qt must hand the movements to the form behind.
void TBitBtn::SetEnabled(bool Enabled)
{
    TControl::SetEnabled(Enabled);
    setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled);
}

void TBitBtn::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(Event);
}

// A pressed button keeps every movement until the release; Qt's push button lets those outside
// it pass on to the form, where they would end a hover.
void TBitBtn::mouseMoveEvent(QMouseEvent* Event)
{
    QPushButton::mouseMoveEvent(Event);
    Event->accept();
}

void TBitBtn::paintEvent(QPaintEvent*)
{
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

// Caption and glyph side by side, centred together (or the glyph Margin pixels from its edge),
// each centred up and down. Flat draws the shapes in one colour, for the embossed disabled look.
void TBitBtn::DrawFace(QPainter& Painter, const QPoint& Offset, const QColor* Flat) const
{
    const QFont font = m_Font.ToQFont();
    const QFontMetrics metrics(font);
    const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QSize textSize = m_Text.isEmpty() ? QSize() : metrics.size(flags, m_Text);
    const QSize glyphSize = m_Glyph.isNull() ? QSize() : m_Glyph.size();
    const int gap = (!m_Text.isEmpty() && !m_Glyph.isNull()) ? m_Spacing : 0;
    const bool glyphFirst = m_Layout == blGlyphLeft;
    const int total = textSize.width() + gap + glyphSize.width();
    int x = m_Margin < 0 ? (width() - total) / 2
                         : (glyphFirst ? m_Margin : width() - m_Margin - total);
    const QRect textRect(
        QPoint(x + (glyphFirst ? glyphSize.width() + gap : 0), (height() - textSize.height()) / 2),
        textSize);
    const QPoint glyphAt(
        glyphFirst ? x : x + textSize.width() + gap, (height() - glyphSize.height()) / 2);

    Painter.setFont(font);
    Painter.setPen(Flat ? *Flat : ColorToQColor(m_Font.Color()));
    if (!m_Text.isEmpty())
        Painter.drawText(textRect.translated(Offset), flags | Qt::AlignCenter, m_Text);
    if (m_Glyph.isNull())
        return;
    if (Flat) {
        Painter.setBackgroundMode(Qt::TransparentMode);
        Painter.drawPixmap(glyphAt + Offset, m_GlyphShape);
    } else {
        Painter.drawPixmap(glyphAt + Offset, m_Glyph);
    }
}
