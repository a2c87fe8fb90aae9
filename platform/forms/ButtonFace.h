#pragma once

#include "Graphics.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Where a glyph button draws its caption and its glyph.
struct ButtonFace {
    TRect Text;
    TRect Glyph;
};

// Caption and glyph side by side, Spacing pixels apart when both are there, centred together
// across the button (Margin -1) or the glyph Margin pixels from its edge; each centred up and
// down. An empty size stands for no caption or no glyph. blGlyphLeft puts the glyph first; every
// other layout puts it after the caption.
ButtonFace LayOutButtonFace(
    TSize Button, TSize Text, TSize Glyph, TButtonLayout Layout, int Spacing, int Margin);
