#include "QtLabelPeer.h"

#include "QtGraphics.h"
#include "QtText.h"
#include "TLabel.h"

#include <QPainter>

QtLabelPeer::QtLabelPeer(TLabel& Label)
    : m_Label(Label)
{
}

void QtLabelPeer::Paint(QPainter& Painter)
{
    const QRect box(0, 0, m_Label.Width(), m_Label.Height());
    if (!m_Label.Transparent())
        Painter.fillRect(box, ColorToQColor(m_Label.Color()));
    const TextBlock& block = m_Label.TextLines();
    if (block.Lines.empty())
        return;
    Painter.setFont(ToQFont(m_Label.Font()));
    Painter.setPen(ColorToQColor(m_Label.Font().Color()));
    int flags = Qt::TextExpandTabs | Qt::TextSingleLine | Qt::AlignTop;
    switch (m_Label.Alignment()) {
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
    const bool accel = m_Label.ShowAccelChar();
    if (accel)
        flags |= Qt::TextShowMnemonic;
    for (const TextBlock::Line& line : block.Lines) {
        const QRectF lineBox(
            0, line.Top / double(SubPixels), box.width(), block.LineHeight / double(SubPixels));
        if (!lineBox.intersects(box) || line.Text.Text.Empty())
            continue;
        Painter.drawText(
            lineBox, flags, accel ? MnemonicText(line.Text) : DecodeText(line.Text.Text));
    }
}
