/*
 * Stores a font's values and calls OnChange when a setter alters one. Height is the only size
 * kept; points are converted to and from it at the screen's resolution.
 */
#include "TFont.h"

#include "FormsBackend.h"

#include <cmath>

void TFont::SetName(const std::string& Name)
{
    if (m_Name == Name)
        return;
    m_Name = Name;
    Changed();
}

void TFont::SetHeight(int Height)
{
    if (m_Height == Height)
        return;
    m_Height = Height;
    Changed();
}

int TFont::Size() const
{
    // Rounding makes this inexact: at 96 pixels per inch a Height of -11 gives 8.25 and -10 gives
    // 7.5, and both read as 8 points.
    return -static_cast<int>(std::lround(m_Height * 72.0 / ScreenPixelsPerInch()));
}

void TFont::SetSize(int Points) { SetHeight(HeightOfPoints(Points, ScreenPixelsPerInch())); }

int TFont::HeightOfPoints(int Points, int PixelsPerInch)
{
    // At 96 pixels per inch 8 points are 10.67 pixels, rounded to 11 and returned as -11.
    return -static_cast<int>(std::lround(Points * PixelsPerInch / 72.0));
}

void TFont::SetCharset(TFontCharset Charset)
{
    if (m_Charset == Charset)
        return;
    m_Charset = Charset;
    Changed();
}

void TFont::SetColor(TColor Color)
{
    if (m_Color == Color)
        return;
    m_Color = Color;
    Changed();
}

void TFont::SetStyle(TFontStyles Style)
{
    if (m_Style == Style)
        return;
    m_Style = Style;
    Changed();
}

void TFont::Assign(const TFont& Source)
{
    // The fields are copied directly so that OnChange runs once, not once per value. The source's
    // OnChange is not copied.
    m_Name = Source.m_Name;
    m_Height = Source.m_Height;
    m_Charset = Source.m_Charset;
    m_Color = Source.m_Color;
    m_Style = Source.m_Style;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const
{
    return m_Name == Other.m_Name && m_Height == Other.m_Height && m_Charset == Other.m_Charset
        && m_Color == Other.m_Color && m_Style == Other.m_Style;
}

int TFont::ScreenPixelsPerInch() { return FormsBackend().ScreenPixelsPerInch(); }

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
