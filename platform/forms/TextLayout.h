#pragma once

#include "TFont.h"

#include <QSize>
#include <QString>

// How a label lays out its caption; painting and measuring use the same rules.
struct TextLayoutRules {
    bool WordWrap = false;
    bool ShowAccelChar = true;
};

// The Qt text flags for the rules: one clipped line, or lines broken between words; "&" as a
// prefix that underlines the next character ("&&" shows one "&"); tabs expanded.
int TextFlags(const TextLayoutRules& Rules);

// The size the text takes in the font: one line, or wrapped to WrapWidth pixels.
QSize MeasureText(
    const QFont& Font, const QString& Text, const TextLayoutRules& Rules, int WrapWidth);

// The same for a control's 8-bit caption in a TFont, decoded by the font's character set.
QSize MeasureCaption(
    const TFont& Font, const std::string& Caption, const TextLayoutRules& Rules, int WrapWidth);
