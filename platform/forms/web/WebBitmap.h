#pragma once

#include "Peers.h"

#include <cstdint>
#include <vector>

// A picture the page holds, drawn by its id; its pixels stay here for PixelAt.
class WebBitmap final : public IBitmap {
public:
    // Pixels as 0xAARRGGBB, row by row from the top.
    WebBitmap(int Id, int Width, int Height, std::vector<uint32_t> Pixels)
        : m_Id(Id)
        , m_Width(Width)
        , m_Height(Height)
        , m_Pixels(std::move(Pixels))
    {
    }
    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    TColor PixelAt(int X, int Y) const override
    {
        const uint32_t argb = m_Pixels[static_cast<size_t>(Y * m_Width + X)];
        return ((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF);
    }
    int Id() const { return m_Id; }

private:
    int m_Id;
    int m_Width;
    int m_Height;
    std::vector<uint32_t> m_Pixels;
};

// The page's picture a toolkit picture holds; null for none.
inline const WebBitmap* WebBitmapOf(const IBitmap* Image)
{
    return static_cast<const WebBitmap*>(Image);
}
