#pragma once

#include "FontCharset.h"
#include "Graphics.h"

#include <functional>
#include <string>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font by face, height, character set, colour and style. A negative Height is the height of the
// characters without internal leading, in pixels; Size is that height in points at the screen's
// resolution. Setting a value it already holds changes nothing. Each backend makes its own font
// from these values.
class TFont {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& Name);
    int Height() const { return m_Height; }
    void SetHeight(int Height);
    int Size() const;
    void SetSize(int Points);
    TFontCharset Charset() const { return m_Charset; }
    void SetCharset(TFontCharset Charset);
    TColor Color() const { return m_Color; }
    void SetColor(TColor Color);
    TFontStyles Style() const { return m_Style; }
    void SetStyle(TFontStyles Style);

    void Assign(const TFont& Source);
    bool SameAs(const TFont& Other) const;

    // The screen's resolution in pixels per inch, which turns points into pixels.
    static int ScreenPixelsPerInch();
    // The Height of a font of Points points on a screen of PixelsPerInch.
    static int HeightOfPoints(int Points, int PixelsPerInch);

    // Called after every change, so that the owning control can repaint or resize.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string m_Name = "MS Sans Serif";
    int m_Height = -11;
    TFontCharset m_Charset = DEFAULT_CHARSET;
    TColor m_Color = clWindowText;
    TFontStyles m_Style = 0;
};
