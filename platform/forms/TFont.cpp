#include "TFont.h"

#include "FontMapper.h"

#include <QGuiApplication>
#include <QScreen>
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
    return -static_cast<int>(std::lround(m_Height * 72.0 / ScreenPixelsPerInch()));
}

void TFont::SetSize(int Points)
{
    SetHeight(-static_cast<int>(std::lround(Points * ScreenPixelsPerInch() / 72.0)));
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
    m_Name = Source.m_Name;
    m_Height = Source.m_Height;
    m_Charset = Source.m_Charset;
    m_Color = Source.m_Color;
    m_Style = Source.m_Style;
    Changed();
}

QFont TFont::ToQFont() const
{
    QFont font(MappedFontFamily(m_Name));
    font.setPixelSize(std::max(1, std::abs(m_Height)));
    font.setWeight((m_Style & fsBold) ? QFont::Bold : QFont::Normal);
    font.setItalic((m_Style & fsItalic) != 0);
    font.setUnderline((m_Style & fsUnderline) != 0);
    font.setStrikeOut((m_Style & fsStrikeOut) != 0);
    return font;
}

int TFont::ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
