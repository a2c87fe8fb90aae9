#pragma once

#include "Graphics.h"
#include "ProgramText.h"
#include "TFont.h"

#include <cstddef>
#include <vector>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// How a label lays out its caption; painting and measuring use the same rules.
struct TextLayoutRules {
    bool WordWrap = false;
    bool ShowAccelChar = true;
};

// One line of text as it is drawn: its 8-bit characters with every "&" prefix resolved, and the
// positions (in Text) of the characters drawn underlined.
struct TextLine {
    ProgramText Text;
    std::vector<size_t> Underlined;
    bool operator==(const TextLine&) const = default;
};

// The "&" prefix rule: an "&" is not shown and underlines the character after it; "&&" shows one
// "&"; an "&" at the very end is dropped.
TextLine ResolveAccelChars(const ProgramText& Text);

// The line written back with "&" prefixes, as a toolkit's own text drawing takes it: each
// underlined character behind an "&", each shown "&" doubled.
ProgramText WithAccelPrefixes(const TextLine& Line);

// Vertical text metrics are in 64ths of a pixel, so that a line centred in a box lands where the
// toolkit's own centring would put it.
constexpr int SubPixels = 64;

// What a backend measures for the layout: the width in pixels of one line of shown text (tabs
// expanded, no prefixes) in a font, and the font's line height (ascent and descent) and
// line-to-line step in SubPixels.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual int TextWidth(const TFont& Font, const ProgramText& Text) = 0;
    virtual int LineHeight(const TFont& Font) = 0;
    virtual int LineSpacing(const TFont& Font) = 0;
};

// A caption laid out in a box: every line with its top (from the box's top in SubPixels,
// negative when the text is taller than a centred box) and its width in pixels. Lines reaching
// past the box are kept; the painter clips them.
struct TextBlock {
    struct Line {
        TextLine Text;
        int Top = 0;
        int Width = 0;
    };
    std::vector<Line> Lines;
    // In SubPixels.
    int LineHeight = 0;
    // From the first line's top to the last line's bottom, in SubPixels; 0 for no lines.
    int Height = 0;
    // The widest line.
    int Width = 0;
};

// Lays out Caption: one line (a line end shows as a space), or with WordWrap lines broken
// between words where a line would be wider than BoxWidth (a word wider than the box stands
// alone and is cut off), then placed up and down by Layout in a box BoxHeight tall.
TextBlock LayOutText(const ProgramText& Caption, const TFont& Font, const TextLayoutRules& Rules,
    TTextLayout Layout, int BoxWidth, int BoxHeight, ITextMeasurer& Measurer);

// The size in pixels the caption takes: its widest line, and its lines' height (rounded up) but
// at least one line.
TSize MeasureCaption(const ProgramText& Caption, const TFont& Font, const TextLayoutRules& Rules,
    int WrapWidth, ITextMeasurer& Measurer);
