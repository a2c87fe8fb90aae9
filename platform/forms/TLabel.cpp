#include "TLabel.h"

#include "EventDispatch.h"

#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget* Parent)
    : QWidget(Parent)
    , TControl(static_cast<QWidget&>(*this))
{
    m_Font.OnChange = [this] { FontChanged(); };
    setAttribute(Qt::WA_OpaquePaintEvent, !m_Transparent);
    // Every movement over a label is the label's, handler or not: none reaches the form behind it.
    setMouseTracking(true);
}

void TLabel::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    m_Text = ShownText();
    AdjustBounds();
    update();
}

void TLabel::SetColor(TColor Color)
{
    m_ParentColor = false;
    if (m_Color == Color)
        return;
    m_Color = Color;
    update();
}

void TLabel::SetParentColor(bool ParentColor) { m_ParentColor = ParentColor; }

void TLabel::SetTransparent(bool Transparent)
{
    if (m_Transparent == Transparent)
        return;
    m_Transparent = Transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_Transparent);
    update();
}

void TLabel::SetAlignment(TAlignment Alignment)
{
    if (m_Alignment == Alignment)
        return;
    m_Alignment = Alignment;
    update();
}

void TLabel::SetLayout(TTextLayout Layout)
{
    if (m_Layout == Layout)
        return;
    m_Layout = Layout;
    update();
}

void TLabel::SetWordWrap(bool WordWrap)
{
    if (m_Rules.WordWrap == WordWrap)
        return;
    m_Rules.WordWrap = WordWrap;
    AdjustBounds();
    update();
}

void TLabel::SetShowAccelChar(bool ShowAccelChar)
{
    if (m_Rules.ShowAccelChar == ShowAccelChar)
        return;
    m_Rules.ShowAccelChar = ShowAccelChar;
    AdjustBounds();
    update();
}

void TLabel::SetAutoSize(bool AutoSize)
{
    if (m_AutoSize == AutoSize)
        return;
    m_AutoSize = AutoSize;
    AdjustBounds();
}

void TLabel::TakeParentFont(const TFont& ParentFont)
{
    if (!m_ParentFont)
        return;
    m_TakingParentFont = true;
    m_Font.Assign(ParentFont);
    m_TakingParentFont = false;
}

void TLabel::FontChanged()
{
    if (!m_TakingParentFont)
        m_ParentFont = false;
    m_Text = ShownText();
    AdjustBounds();
    update();
}

// Text past the first MaxShownBytes cannot show in any box on the screen; laying out a caption of
// millions of characters would stall the window for minutes.
QString TLabel::ShownText() const
{
    if (m_Caption.size() <= MaxShownBytes)
        return DecodeText(m_Caption, m_Font.Charset());
    return DecodeText(m_Caption.substr(0, MaxShownBytes), m_Font.Charset());
}

// With AutoSize the box takes the size of its text, its top-left corner staying where it is.
void TLabel::AdjustBounds()
{
    // An empty caption leaves the box as it is: a new label has no text to fit yet.
    if (!m_AutoSize || m_Caption.empty())
        return;
    const QSize size = MeasureText(m_Font.ToQFont(), m_Text, m_Rules, width());
    resize(m_Rules.WordWrap ? width() : size.width(), size.height());
}

int TLabel::AlignmentFlags() const
{
    int flags = 0;
    switch (m_Alignment) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (m_Layout) {
    case tlTop:
        flags |= Qt::AlignTop;
        break;
    case tlCenter:
        flags |= Qt::AlignVCenter;
        break;
    case tlBottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    if (!m_Transparent)
        painter.fillRect(rect(), ColorToQColor(m_Color));
    painter.setFont(m_Font.ToQFont());
    painter.setPen(ColorToQColor(m_Font.Color()));
    // Every line is laid out and placed, the box clips: a text taller than the box stays centred
    // and shows its middle lines, not its first ones.
    painter.drawText(rect(), TextFlags(m_Rules) | AlignmentFlags() | Qt::TextDontClip, m_Text);
}

void TLabel::mousePressEvent(QMouseEvent* Event)
{
    Event->accept();
    if (Event->button() == Qt::LeftButton)
        m_LeftPressed = true;
}

void TLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    Event->accept();
    if (Event->button() != Qt::LeftButton || !m_LeftPressed)
        return;
    m_LeftPressed = false;
    if (rect().contains(Event->position().toPoint()))
        DispatchEvent([this] {
            if (OnClick)
                OnClick(this);
        });
}

// The second press of a double-click is no new press, so its release clicks nothing.
void TLabel::mouseDoubleClickEvent(QMouseEvent* Event) { Event->accept(); }

void TLabel::mouseMoveEvent(QMouseEvent* Event) { ReportMouseMove(OnMouseMove, *Event); }
