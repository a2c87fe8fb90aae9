#pragma once

#include "TFont.h"
#include "TextLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <map>
#include <string>
#include <tuple>

// The program's 8-bit text (captions, the quiz's text, messages), read by the runtime's one rule.
QString DecodeText(const ProgramText& Text);

// UTF-8 text (the native controls', the dialogs', file names) to and from Qt's, through the
// runtime's one codec.
QString FromUtf8(const std::string& Text);
std::string Utf8Of(const QString& Text);

// Text in lower case by the rules of Qt's default locale, which is the system's.
QString LowerCase(const QString& Text);

// The font as the system's font mapper finds it (fontconfig's substitutes for missing faces).
QFont ToQFont(const TFont& Font);

// A laid-out line as Qt draws it with Qt::TextShowMnemonic: each underlined character behind an
// "&", each shown "&" doubled.
QString MnemonicText(const TextLine& Line);

// Text measured by Qt's font metrics, as the Qt peers draw it. Each font's metrics are looked up
// once.
class QtTextMeasurer final : public ITextMeasurer {
public:
    int TextWidth(const TFont& Font, const ProgramText& Text) override;
    int LineHeight(const TFont& Font) override;
    int LineSpacing(const TFont& Font) override;

private:
    struct Metrics {
        QFontMetrics Font;
        int LineHeight;
        int LineSpacing;
    };
    const Metrics& MetricsOf(const TFont& Font);

    std::map<std::tuple<std::string, int, TFontStyles>, Metrics> m_Metrics;
};
