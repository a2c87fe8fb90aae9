#pragma once

#include "Graphics.h"
#include "Peers.h"
#include "TBitmap.h"
#include "TFont.h"

#include "WideText.h"
#include "Win32Api.h"
#include <string>

// The colour as GDI draws it; system colours come from GetSysColor.
COLORREF ToColorRef(TColor Color);

inline RECT ToRect(const TRect& Rect)
{
    return { Rect.Left, Rect.Top, Rect.Left + Rect.Width, Rect.Top + Rect.Height };
}

// The GDI font of a toolkit font, made through CreateFontW once per distinct font and kept for
// the program's life.
HFONT FontHandle(const TFont& Font);

// The header of a 32-bit picture of Width x Height stored from its top row, as a TPixelBuffer
// holds one: for DIB sections drawn into and for pixels put on the screen.
BITMAPINFO TopDownPictureInfo(int Width, int Height);

// A picture of the Win32 backend: a 24-bit DIB section from the program's resources, and on
// first use the mask of its shape.
class Win32Bitmap final : public IBitmap {
public:
    explicit Win32Bitmap(HBITMAP Handle);
    ~Win32Bitmap() override;
    Win32Bitmap(const Win32Bitmap&) = delete;
    Win32Bitmap& operator=(const Win32Bitmap&) = delete;

    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    TColor PixelAt(int X, int Y) const override;
    HBITMAP Handle() const { return m_Handle; }
    // One bit per pixel: 0 where the picture draws, 1 where it has the see-through colour (one
    // picture has one, its bitmap's).
    HBITMAP ShapeMask(COLORREF SeeThrough) const;

private:
    HBITMAP m_Handle;
    int m_Width = 0;
    int m_Height = 0;
    mutable HBITMAP m_Mask = nullptr;
};

// The Win32 picture a bitmap holds; null for an empty bitmap.
const Win32Bitmap* Win32BitmapOf(const TBitmap& Bitmap);
// Draws the bitmap's picture unscaled at X, Y; with SeeThrough, its see-through colour is left
// undrawn. Nothing for an empty bitmap.
void DrawPicture(HDC Target, const TBitmap& Bitmap, int X, int Y, bool SeeThrough);
// Draws every pixel of the bitmap's picture that is not see-through in one colour.
void DrawPictureShape(HDC Target, const TBitmap& Bitmap, int X, int Y, COLORREF Color);

// A memory bitmap to paint into, copied onto Target in one step, so that nothing flickers.
class OffscreenBuffer {
public:
    OffscreenBuffer(HDC Target, const RECT& Area);
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // Draws in Target's coordinates.
    HDC Context() const { return m_Memory; }

private:
    HDC m_Target;
    RECT m_Area;
    HDC m_Memory;
    HBITMAP m_Bitmap;
    HGDIOBJ m_Previous;
};
