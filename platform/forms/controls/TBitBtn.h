#pragma once

#include "ButtonFace.h"
#include "TBitmap.h"
#include "TButtonControl.h"
#include "TFont.h"
#include "TextLayout.h"

// A push button with a caption and a glyph picture side by side (LayOutButtonFace), drawn in the
// classic look: greyed and embossed while disabled, made from the one glyph and the caption. The
// glyph's bottom-left colour is see-through. Tab gives it the focus once it is enabled; Space and
// Enter press it. It is a window of its own; while disabled it takes no pointer input, so
// movements over it reach the form.
class TBitBtn : public TButtonControl {
public:
    explicit TBitBtn(TForm* Owner);

    const ProgramText& Caption() const { return m_Caption; }
    void SetCaption(const ProgramText& Caption);
    // The glyph; an empty bitmap removes it.
    const TBitmap& Glyph() const { return m_Glyph; }
    void SetGlyph(const TBitmap& Glyph);
    bool HasGlyph() const { return !m_Glyph.Empty(); }
    TButtonLayout Layout() const { return m_Layout; }
    void SetLayout(TButtonLayout Layout);
    int Spacing() const { return m_Spacing; }
    void SetSpacing(int Spacing);
    // -1 centres caption and glyph together; otherwise the glyph's distance from the edge.
    int Margin() const { return m_Margin; }
    void SetMargin(int Margin);
    TFont& Font() { return m_Font; }
    const TFont& Font() const { return m_Font; }
    // The caption as drawn, its "&" prefixes resolved as a label's are.
    TextLine ShownCaption() const { return ResolveAccelChars(m_Caption); }
    // Where the caption and the glyph go in the button's box, the caption measured by Measurer.
    ButtonFace Face(ITextMeasurer& Measurer) const;

protected:
    AccessibleRole DefaultAccessibleRole() const override { return AccessibleRole::PushButton; }
    std::string TextName() const override { return AccessibleText(ShownCaption().Text); }

private:
    ProgramText m_Caption;
    TBitmap m_Glyph;
    TButtonLayout m_Layout = blGlyphLeft;
    int m_Spacing = 4;
    int m_Margin = -1;
    TFont m_Font;
};
