#pragma once

#include "Peers.h"

// A picture the page holds, drawn by its id.
class WebBitmap final : public IBitmap {
public:
    WebBitmap(int Id, int Width, int Height)
        : m_Id(Id)
        , m_Width(Width)
        , m_Height(Height)
    {
    }
    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    int Id() const { return m_Id; }

private:
    int m_Id;
    int m_Width;
    int m_Height;
};

// The page's picture a toolkit picture holds; null for none.
inline const WebBitmap* WebBitmapOf(const IBitmap* Image)
{
    return static_cast<const WebBitmap*>(Image);
}
