#pragma once

#include "TFont.h"
#include "TextLayout.h"

#include <string>

// The CSS font of a toolkit font: its height in pixels, its style, and its face followed by the
// faces a browser is likely to have where it has not that one (as fontconfig picks on Linux).
std::string CssFont(const TFont& Font);

// The colour as the page draws it, 0xRRGGBB; system colours are the classic desktop's.
uint32_t RgbOf(TColor Color);

// Text measured by the page's canvas, in the fonts the peers draw with.
class WebTextMeasurer final : public ITextMeasurer {
public:
    int TextWidth(const TFont& Font, const ProgramText& Text) override;
    int LineHeight(const TFont& Font) override;
    int LineSpacing(const TFont& Font) override;
};
