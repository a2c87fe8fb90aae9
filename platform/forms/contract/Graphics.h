#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A colour as 0x00BBGGRR, or a system colour: 0x80000000 with the index of the system's colour.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clMoneyGreen = 0xC0DCC0;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clInfoBk = clSystemColor | 24;

// A rectangle in pixels; the right column and bottom row are Left + Width - 1, Top + Height - 1.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool Contains(int X, int Y) const
    {
        return X >= Left && X < Left + Width && Y >= Top && Y < Top + Height;
    }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    // Whether the two share at least one pixel.
    bool Intersects(const TRect& Other) const
    {
        return !Empty() && !Other.Empty() && Left < Other.Left + Other.Width
            && Other.Left < Left + Width && Top < Other.Top + Other.Height
            && Other.Top < Top + Height;
    }
    bool operator==(const TRect&) const = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

// Pixels as 0x00RRGGBB, row by row from the top (a picture only to be shown may carry 0xFF in the
// top byte, IFormPeer::RenderInto); empty for no size.
struct TPixelBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    uint32_t At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
};
