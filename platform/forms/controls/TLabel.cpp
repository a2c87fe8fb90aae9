/*
 * Keeps a label's text, look and font, and works out its box and lines from them. Changes of
 * caption, wrapping, accelerator rule or font go through TextChanged, which marks the cached lines
 * stale, fits the box under AutoSize and asks for a redraw; TextLines lays out again only when
 * asked. Colour and font can follow the parent until the label gets its own. Pointer events become
 * OnMouseMove and OnClick.
 */
#include "TLabel.h"

#include "EventDispatch.h"
#include "FormsBackend.h"
#include "TForm.h"

#include <utility>

TLabel::TLabel(TForm* Owner)
    : TControl(Owner)
{
    // Font() hands out a reference that can be changed directly, so this callback is how the label
    // learns of it.
    m_Font.OnChange = [this] { FontChanged(); };
    SetPeer(FormsBackend().CreateLabelPeer(*this));
}

void TLabel::SetCaption(ProgramText Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = std::move(Caption);
    TextChanged();
    TellAccessibility(AccessibleEvent::NameChanged);
}

std::string TLabel::TextName() const
{
    const ProgramText shown = ShownCaption();
    return AccessibleText(m_Rules.ShowAccelChar ? ResolveAccelChars(shown).Text : shown);
}

void TLabel::SetColor(TColor Color)
{
    // Cleared before the test below: setting the colour the label already has still ends following
    // the parent.
    m_ParentColor = false;
    if (m_Color == Color)
        return;
    m_Color = Color;
    Invalidate();
}

void TLabel::SetParentColor(bool ParentColor) { m_ParentColor = ParentColor; }

void TLabel::SetTransparent(bool Transparent)
{
    if (m_Transparent == Transparent)
        return;
    m_Transparent = Transparent;
    Invalidate();
}

void TLabel::SetAlignment(TAlignment Alignment)
{
    if (m_Alignment == Alignment)
        return;
    m_Alignment = Alignment;
    // The cached lines stay valid, since LayOutText is not given the alignment; it is given the
    // layout, so SetLayout marks them stale.
    Invalidate();
}

void TLabel::SetLayout(TTextLayout Layout)
{
    if (m_Layout == Layout)
        return;
    m_Layout = Layout;
    m_LinesStale = true;
    Invalidate();
}

void TLabel::SetWordWrap(bool WordWrap)
{
    if (m_Rules.WordWrap == WordWrap)
        return;
    m_Rules.WordWrap = WordWrap;
    TextChanged();
}

void TLabel::SetShowAccelChar(bool ShowAccelChar)
{
    if (m_Rules.ShowAccelChar == ShowAccelChar)
        return;
    m_Rules.ShowAccelChar = ShowAccelChar;
    TextChanged();
    TellAccessibility(AccessibleEvent::NameChanged);
}

void TLabel::SetAutoSize(bool AutoSize)
{
    if (m_AutoSize == AutoSize)
        return;
    m_AutoSize = AutoSize;
    AdjustBounds();
}

void TLabel::TakeParentFont(const TFont& ParentFont)
{
    if (!m_ParentFont)
        return;
    // Assign can reach FontChanged through OnChange; the flag tells it that this font is the
    // parent's, or m_ParentFont would end with the first font taken over.
    m_TakingParentFont = true;
    m_Font.Assign(ParentFont);
    m_TakingParentFont = false;
}

void TLabel::ParentChanged()
{
    TakeParentFont(Parent()->Font());
    if (m_ParentColor) {
        SetColor(Parent()->Color());
        // SetColor has just cleared the flag, as for a colour of the label's own, so it is set
        // again after the call.
        m_ParentColor = true;
    }
}

void TLabel::FontChanged()
{
    if (!m_TakingParentFont)
        m_ParentFont = false;
    TextChanged();
}

void TLabel::TextChanged()
{
    // A new text can leave the box's size as it was, which the size test in TextLines would not
    // notice.
    m_LinesStale = true;
    AdjustBounds();
    Invalidate();
}

// Text past the first MaxShownBytes cannot show in any box on the screen; laying out a caption of
// millions of characters would stall the window for minutes.
ProgramText TLabel::ShownCaption() const
{
    // A caption of exactly 65536 bytes passes whole; one of 70000 loses its last 4464.
    if (m_Caption.Size() <= MaxShownBytes)
        return m_Caption;
    return ProgramText(m_Caption.Bytes().substr(0, MaxShownBytes));
}

// With AutoSize the box takes the size of its text, its top-left corner staying where it is.
void TLabel::AdjustBounds()
{
    // An empty caption leaves the box as it is: a new label has no text to fit yet.
    if (!m_AutoSize || m_Caption.Empty())
        return;
    const TSize size
        = MeasureCaption(ShownCaption(), m_Font, m_Rules, Width(), FormsBackend().TextMeasurer());
    // With WordWrap the width stays and only the height follows the text; without it, both do.
    SetBounds(Left(), Top(), m_Rules.WordWrap ? Width() : size.Width, size.Height);
}

const TextBlock& TLabel::TextLines() const
{
    const TSize box { Width(), Height() };
    // SetBounds in AdjustBounds marks nothing stale, so the box the lines were laid out for is
    // compared as well.
    if (m_LinesStale || !(box == m_LinesBox)) {
        m_Lines = LayOutText(ShownCaption(), m_Font, m_Rules, m_Layout, box.Width, box.Height,
            FormsBackend().TextMeasurer());
        m_LinesBox = box;
        m_LinesStale = false;
    }
    return m_Lines;
}

void TLabel::MouseMove(TShiftState Shift, int X, int Y)
{
    DispatchEvent(*this, [this, Shift, X, Y] {
        if (OnMouseMove)
            OnMouseMove(this, Shift, X, Y);
    });
}

void TLabel::MouseDown(TMouseButton Button, TShiftState, int, int)
{
    if (Button == TMouseButton::mbLeft)
        m_LeftPressed = true;
}

// The second press of a double-click is no new press, so its release clicks nothing.
void TLabel::MouseUp(TMouseButton Button, TShiftState, int X, int Y)
{
    if (Button != TMouseButton::mbLeft || !m_LeftPressed)
        return;
    // Cleared before the bounds test, so that a release outside the box ends the press too. In a
    // box 80 wide, X from 0 to 79 counts as inside.
    m_LeftPressed = false;
    if (X >= 0 && X < Width() && Y >= 0 && Y < Height())
        Click();
}

void TLabel::Click()
{
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
