#include "TextLayout.h"

#include <QFontMetrics>
#include <QRect>

int TextFlags(const TextLayoutRules& Rules)
{
    int flags = Qt::TextExpandTabs;
    flags |= Rules.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    if (Rules.ShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QSize MeasureText(
    const QFont& Font, const QString& Text, const TextLayoutRules& Rules, int WrapWidth)
{
    const QFontMetrics metrics(Font);
    const int width = Rules.WordWrap ? WrapWidth : 1 << 24;
    const QRect bounds = metrics.boundingRect(
        QRect(0, 0, width, 1 << 24), TextFlags(Rules) | Qt::AlignLeft | Qt::AlignTop, Text);
    return { bounds.width(), std::max(bounds.height(), metrics.height()) };
}

QSize MeasureCaption(
    const TFont& Font, const std::string& Caption, const TextLayoutRules& Rules, int WrapWidth)
{
    return MeasureText(Font.ToQFont(), DecodeText(Caption, Font.Charset()), Rules, WrapWidth);
}
