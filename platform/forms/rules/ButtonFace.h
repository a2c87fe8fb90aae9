#pragma once

#include "Graphics.h"

#include <vector>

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

// One drawing of the caption and glyph over the button's frame, Shift pixels right and down: in
// their own colours, or with Flat every pixel they draw in FlatColor.
struct ButtonFacePass {
    int Shift = 0;
    bool Flat = false;
    TColor FlatColor = 0;
    bool operator==(const ButtonFacePass&) const = default;
};

// The classic look's passes, in order: the face as it is, a pixel down and right while pushed;
// while disabled, embossed: flat in the highlight colour at 1, 1, then in the shadow colour at 0,
// 0.
std::vector<ButtonFacePass> ButtonFacePasses(bool Enabled, bool Pushed);

// The focus mark's distance inside the button's edge: three pixels in, it clears the 25-pixel
// glyph of a 33-pixel button.
constexpr int ButtonFocusInset = 3;
