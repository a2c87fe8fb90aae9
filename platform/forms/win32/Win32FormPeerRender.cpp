// The form's picture: its client area painted into a memory bitmap by the window's own code.
#include "Win32FormPeer.h"
#include "Win32Graphics.h"

// The window's paint code draws into a 32-bit DIB section, whose memory is then copied out as the
// result.
TPixelBuffer Win32FormPeer::Render() const
{
    RECT client;
    GetClientRect(m_Window, &client);
    TPixelBuffer picture;
    picture.Width = client.right - client.left;
    picture.Height = client.bottom - client.top;
    if (picture.Width <= 0 || picture.Height <= 0)
        return picture;
    const BITMAPINFO info = TopDownPictureInfo(picture.Width, picture.Height);
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        PaintArea(memory, client, true);
        // GDI may queue drawing calls, so they are flushed before the DIB's memory is read
        // directly.
        GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(bits);
        picture.Pixels.assign(pixels,
            pixels + static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height));
        // The top byte carries no colour and GDI may leave anything in it: 0xFF123456 becomes
        // 0x123456.
        for (uint32_t& pixel : picture.Pixels)
            pixel &= 0xFFFFFF;
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    // Without a bitmap the size set above is dropped too, so no width and height come back without
    // pixels.
    if (picture.Pixels.empty())
        picture = {};
    return picture;
}
