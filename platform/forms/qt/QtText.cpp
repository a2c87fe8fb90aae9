#include "QtText.h"

#include "FontMapper.h"
#include "UnicodeText.h"

#include <QFontMetrics>
#include <QLocale>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

QString DecodeText(const ProgramText& Text)
{
    return QString::fromStdU16String(Utf16FromProgramText(Text));
}

QString FromUtf8(const std::string& Text) { return QString::fromStdU16String(Utf16FromUtf8(Text)); }

std::string Utf8Of(const QString& Text) { return Utf8FromUtf16(Text.toStdU16String()); }

// Plain ASCII other than "I" (which Turkish and Azeri lower to a dotless i) is lowered alike in
// every locale, so the locale's case rules are only started for any other name.
QString LowerCase(const QString& Text)
{
    const bool plain = std::all_of(Text.begin(), Text.end(), [](QChar Character) {
        return Character.unicode() < 0x80 && Character != QLatin1Char('I');
    });
    if (!plain)
        return QLocale().toLower(Text);
    QString lower = Text;
    for (QChar& character : lower) {
        if (character >= QLatin1Char('A') && character <= QLatin1Char('Z'))
            character = QChar(character.unicode() + ('a' - 'A'));
    }
    return lower;
}

QFont ToQFont(const TFont& Font)
{
    QFont font(MappedFontFamily(Font.Name()));
    font.setPixelSize(std::max(1, std::abs(Font.Height())));
    font.setWeight((Font.Style() & fsBold) ? QFont::Bold : QFont::Normal);
    font.setItalic((Font.Style() & fsItalic) != 0);
    font.setUnderline((Font.Style() & fsUnderline) != 0);
    font.setStrikeOut((Font.Style() & fsStrikeOut) != 0);
    return font;
}

QString MnemonicText(const TextLine& Line) { return DecodeText(WithAccelPrefixes(Line)); }

namespace {
// The height of Lines lines as Qt lays out wrapped text, which rounds each line's step up.
qreal LinesHeight(const TFont& Font, int Lines)
{
    QString text = QStringLiteral("x");
    for (int i = 1; i < Lines; ++i)
        text += QStringLiteral("\nx");
    return QFontMetricsF(ToQFont(Font))
        .boundingRect(QRectF(0, 0, 1 << 24, 1 << 24), Qt::TextWordWrap, text)
        .height();
}
}

const QtTextMeasurer::Metrics& QtTextMeasurer::MetricsOf(const TFont& Font)
{
    const auto key = std::make_tuple(Font.Name(), Font.Height(), Font.Style());
    const auto known = m_Metrics.find(key);
    if (known != m_Metrics.end())
        return known->second;
    const qreal one = LinesHeight(Font, 1);
    const qreal two = LinesHeight(Font, 2);
    return m_Metrics
        .emplace(key,
            Metrics { QFontMetrics(ToQFont(Font)), static_cast<int>(std::lround(one * SubPixels)),
                static_cast<int>(std::lround((two - one) * SubPixels)) })
        .first->second;
}

int QtTextMeasurer::TextWidth(const TFont& Font, const ProgramText& Text)
{
    return MetricsOf(Font)
        .Font
        .boundingRect(QRect(0, 0, 1 << 24, 1 << 24),
            Qt::TextExpandTabs | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop,
            DecodeText(Text))
        .width();
}

int QtTextMeasurer::LineHeight(const TFont& Font) { return MetricsOf(Font).LineHeight; }

int QtTextMeasurer::LineSpacing(const TFont& Font) { return MetricsOf(Font).LineSpacing; }
