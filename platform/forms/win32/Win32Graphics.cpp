#include "Win32Graphics.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

COLORREF ToColorRef(TColor Color)
{
    if ((Color & clSystemColor) != 0)
        return GetSysColor(static_cast<int>(Color & 0xFF));
    return static_cast<COLORREF>(Color & 0xFFFFFF);
}

BITMAPINFO TopDownPictureInfo(int Width, int Height)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Width;
    info.bmiHeader.biHeight = -Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HFONT FontHandle(const TFont& Font)
{
    using Key = std::tuple<std::string, int, TFontCharset, TFontStyles>;
    // The window's few fonts, searched in order: in less of the student's exe than a tree.
    static std::vector<std::pair<Key, HFONT>> fonts;
    const Key key { Font.Name(), Font.Height(), Font.Charset(), Font.Style() };
    const auto known = std::find_if(
        fonts.begin(), fonts.end(), [&key](const auto& Entry) { return Entry.first == key; });
    if (known != fonts.end())
        return known->second;
    const TFontStyles style = Font.Style();
    // The text is always Cyrillic: a font of the system's own set would lack its letters on a
    // Western system (boxes where the button's caption should be). On a Cyrillic one, where the
    // system's set is Russian, this is the font the description names.
    const TFontCharset charset
        = Font.Charset() == DEFAULT_CHARSET ? RUSSIAN_CHARSET : Font.Charset();
    HFONT font = CreateFontW(Font.Height(), 0, 0, 0, (style & fsBold) ? FW_BOLD : FW_NORMAL,
        (style & fsItalic) != 0, (style & fsUnderline) != 0, (style & fsStrikeOut) != 0, charset,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        WideFromUtf8(Font.Name()).c_str());
    if (font == nullptr)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace_back(key, font);
    return font;
}

Win32Bitmap::Win32Bitmap(HBITMAP Handle)
    : m_Handle(Handle)
{
    DIBSECTION section {};
    if (GetObjectW(m_Handle, sizeof section, &section) == 0)
        return;
    m_Width = section.dsBm.bmWidth;
    m_Height = section.dsBm.bmHeight;
}

TColor Win32Bitmap::PixelAt(int X, int Y) const
{
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, m_Handle);
    const COLORREF pixel = GetPixel(memory, X, Y);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return static_cast<TColor>(pixel & 0xFFFFFF);
}

Win32Bitmap::~Win32Bitmap()
{
    if (m_Mask != nullptr)
        DeleteObject(m_Mask);
    DeleteObject(m_Handle);
}

HBITMAP Win32Bitmap::ShapeMask(COLORREF SeeThrough) const
{
    if (m_Mask != nullptr)
        return m_Mask;
    m_Mask = CreateBitmap(m_Width, m_Height, 1, 1, nullptr);
    HDC source = CreateCompatibleDC(nullptr);
    HDC mask = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(source, m_Handle);
    HGDIOBJ oldMask = SelectObject(mask, m_Mask);
    // A colour-to-monochrome copy turns the background colour into 1 and every other into 0.
    SetBkColor(source, SeeThrough);
    BitBlt(mask, 0, 0, m_Width, m_Height, source, 0, 0, SRCCOPY);
    SelectObject(mask, oldMask);
    SelectObject(source, oldSource);
    DeleteDC(mask);
    DeleteDC(source);
    return m_Mask;
}

const Win32Bitmap* Win32BitmapOf(const TBitmap& Bitmap)
{
    return dynamic_cast<const Win32Bitmap*>(Bitmap.Image());
}

void DrawPicture(HDC Target, const TBitmap& Bitmap, int X, int Y, bool SeeThrough)
{
    const Win32Bitmap* picture = Win32BitmapOf(Bitmap);
    if (picture == nullptr)
        return;
    HDC source = CreateCompatibleDC(Target);
    HGDIOBJ previous = SelectObject(source, picture->Handle());
    if (SeeThrough)
        TransparentBlt(Target, X, Y, picture->Width(), picture->Height(), source, 0, 0,
            picture->Width(), picture->Height(), ToColorRef(Bitmap.SeeThroughColor()));
    else
        BitBlt(Target, X, Y, picture->Width(), picture->Height(), source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

void DrawPictureShape(HDC Target, const TBitmap& Bitmap, int X, int Y, COLORREF Color)
{
    const Win32Bitmap* picture = Win32BitmapOf(Bitmap);
    if (picture == nullptr)
        return;
    // D where the mask is 1, the brush where it is 0: ((D ^ P) & S) ^ P.
    constexpr DWORD BrushWhereMaskIsClear = 0x00B8074A;
    HDC mask = CreateCompatibleDC(Target);
    HGDIOBJ previousMask
        = SelectObject(mask, picture->ShapeMask(ToColorRef(Bitmap.SeeThroughColor())));
    HBRUSH brush = CreateSolidBrush(Color);
    HGDIOBJ previousBrush = SelectObject(Target, brush);
    const COLORREF text = SetTextColor(Target, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(Target, RGB(255, 255, 255));
    BitBlt(Target, X, Y, picture->Width(), picture->Height(), mask, 0, 0, BrushWhereMaskIsClear);
    SetBkColor(Target, back);
    SetTextColor(Target, text);
    SelectObject(Target, previousBrush);
    DeleteObject(brush);
    SelectObject(mask, previousMask);
    DeleteDC(mask);
}

OffscreenBuffer::OffscreenBuffer(HDC Target, const RECT& Area)
    : m_Target(Target)
    , m_Area(Area)
    , m_Memory(CreateCompatibleDC(Target))
    , m_Bitmap(CreateCompatibleBitmap(
          Target, std::max(1L, Area.right - Area.left), std::max(1L, Area.bottom - Area.top)))
    , m_Previous(SelectObject(m_Memory, m_Bitmap))
{
    SetViewportOrgEx(m_Memory, -Area.left, -Area.top, nullptr);
}

OffscreenBuffer::~OffscreenBuffer()
{
    SetViewportOrgEx(m_Memory, 0, 0, nullptr);
    BitBlt(m_Target, m_Area.left, m_Area.top, m_Area.right - m_Area.left,
        m_Area.bottom - m_Area.top, m_Memory, 0, 0, SRCCOPY);
    SelectObject(m_Memory, m_Previous);
    DeleteObject(m_Bitmap);
    DeleteDC(m_Memory);
}
