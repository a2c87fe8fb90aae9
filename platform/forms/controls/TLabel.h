#pragma once

#include "Graphics.h"
#include "TControl.h"
#include "TFont.h"
#include "TextLayout.h"

#include <cstddef>

// A label without a window of its own: it fills its box with its colour (unless transparent) and
// draws its caption, the program's 8-bit text, clipped to the box. A press on it keeps the drag
// that follows; a click is a left press and a left release inside the box, and a double-click
// clicks once. Its peer draws the lines that TextLines() gives.
class TLabel : public TControl {
public:
    // How much of a caption is laid out and drawn: far more than any box shows, so a longer one
    // is centred on its first MaxShownBytes.
    static constexpr size_t MaxShownBytes = 64 * 1024;

    explicit TLabel(TForm* Owner);

    const ProgramText& Caption() const { return m_Caption; }
    // Taken by value, so that a quiz's long line is held once, not copied again.
    void SetCaption(ProgramText Caption);
    TColor Color() const { return m_Color; }
    void SetColor(TColor Color);
    bool ParentColor() const { return m_ParentColor; }
    void SetParentColor(bool ParentColor);
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool Transparent);
    TAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(TAlignment Alignment);
    TTextLayout Layout() const { return m_Layout; }
    void SetLayout(TTextLayout Layout);
    bool WordWrap() const { return m_Rules.WordWrap; }
    void SetWordWrap(bool WordWrap);
    bool ShowAccelChar() const { return m_Rules.ShowAccelChar; }
    void SetShowAccelChar(bool ShowAccelChar);
    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool AutoSize);
    TFont& Font() { return m_Font; }
    const TFont& Font() const { return m_Font; }
    bool ParentFont() const { return m_ParentFont; }
    // Takes the parent's font while ParentFont holds; a change of the label's own font ends it.
    void TakeParentFont(const TFont& ParentFont);

    // The caption laid out in the box, as the peer draws it; measured by the backend once per
    // change.
    const TextBlock& TextLines() const;

    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnClick;

    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // Runs OnClick as a click on the label does, its exceptions reported to its form's sink.
    void Click();

protected:
    void ParentChanged() override;
    AccessibleRole DefaultAccessibleRole() const override { return AccessibleRole::StaticText; }
    std::string TextName() const override;

private:
    void FontChanged();
    void TextChanged();
    ProgramText ShownCaption() const;
    void AdjustBounds();

    ProgramText m_Caption;
    TColor m_Color = clBtnFace;
    bool m_ParentColor = true;
    bool m_Transparent = false;
    TAlignment m_Alignment = taLeftJustify;
    TTextLayout m_Layout = tlTop;
    TextLayoutRules m_Rules;
    bool m_AutoSize = true;
    TFont m_Font;
    bool m_ParentFont = true;
    bool m_TakingParentFont = false;
    bool m_LeftPressed = false;
    mutable TextBlock m_Lines;
    mutable bool m_LinesStale = true;
    mutable TSize m_LinesBox;
};
