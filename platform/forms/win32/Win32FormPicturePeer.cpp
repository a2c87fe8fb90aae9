#include "TFormPicture.h"
#include "Win32Graphics.h"
#include "Win32NativePeers.h"

#include <vector>

namespace {
const wchar_t* PictureClass()
{
    static const bool registered = [] {
        WNDCLASSW windowClass {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QuizFormPicture";
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    return L"QuizFormPicture";
}
}

Win32FormPicturePeer::Win32FormPicturePeer(TFormPicture& Picture)
    : Win32NativePeer(Picture, PictureClass(), 0)
    , m_Picture(Picture)
{
}

bool Win32FormPicturePeer::Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result)
{
    if (Message == WM_ERASEBKGND) {
        Result = 1;
        return true;
    }
    if (Message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_Window, &paint);
        RECT client;
        GetClientRect(m_Window, &client);
        {
            OffscreenBuffer buffer(dc, client);
            Paint(buffer.Context());
        }
        EndPaint(m_Window, &paint);
        Result = 0;
        return true;
    }
    return Win32NativeWindow::Intercept(Message, W, L, Result);
}

void Win32FormPicturePeer::Paint(HDC Context)
{
    RECT client;
    GetClientRect(m_Window, &client);
    FillRect(Context, &client, GetSysColorBrush(COLOR_BTNFACE));
    const TPixelBuffer& picture = m_Picture.Picture();
    if (picture.Width > 0 && picture.Height > 0) {
        const BITMAPINFO info = TopDownPictureInfo(picture.Width, picture.Height);
        const TSize size = m_Picture.ShownSize();
        if (m_Picture.Scale() == 100) {
            SetDIBitsToDevice(Context, m_Picture.MarginLeft(), 0, static_cast<DWORD>(size.Width),
                static_cast<DWORD>(size.Height), 0, 0, 0, static_cast<UINT>(size.Height),
                picture.Pixels.data(), &info, DIB_RGB_COLORS);
        } else {
            SetStretchBltMode(Context, HALFTONE);
            SetBrushOrgEx(Context, 0, 0, nullptr);
            StretchDIBits(Context, m_Picture.MarginLeft(), 0, size.Width, size.Height, 0, 0,
                picture.Width, picture.Height, picture.Pixels.data(), &info, DIB_RGB_COLORS,
                SRCCOPY);
        }
    }
    const TPolygonOverlay& overlay = m_Picture.Overlay();
    if (overlay.Corners.empty())
        return;
    std::vector<POINT> corners;
    for (const TPoint& corner : overlay.Corners)
        corners.push_back({ corner.X, corner.Y });
    HBRUSH brush = CreateSolidBrush(overlay.Color);
    HGDIOBJ oldBrush = SelectObject(Context, brush);
    HGDIOBJ oldPen = SelectObject(Context, GetStockObject(NULL_PEN));
    Polygon(Context, corners.data(), static_cast<int>(corners.size()));
    SelectObject(Context, oldPen);
    SelectObject(Context, oldBrush);
    DeleteObject(brush);
}
