#include "ButtonFace.h"

ButtonFace LayOutButtonFace(
    TSize Button, TSize Text, TSize Glyph, TButtonLayout Layout, int Spacing, int Margin)
{
    const bool hasText = Text.Width > 0;
    const bool hasGlyph = Glyph.Width > 0;
    const int gap = hasText && hasGlyph ? Spacing : 0;
    const bool glyphFirst = Layout == blGlyphLeft;
    const int total = Text.Width + gap + Glyph.Width;
    const int x = Margin < 0 ? (Button.Width - total) / 2
                             : (glyphFirst ? Margin : Button.Width - Margin - total);
    ButtonFace face;
    face.Text = { x + (glyphFirst ? Glyph.Width + gap : 0), (Button.Height - Text.Height) / 2,
        Text.Width, Text.Height };
    face.Glyph = { glyphFirst ? x : x + Text.Width + gap, (Button.Height - Glyph.Height) / 2,
        Glyph.Width, Glyph.Height };
    return face;
}

std::vector<ButtonFacePass> ButtonFacePasses(bool Enabled, bool Pushed)
{
    if (Enabled)
        return { { Pushed ? 1 : 0, false, 0 } };
    return { { 1, true, clBtnHighlight }, { 0, true, clBtnShadow } };
}
