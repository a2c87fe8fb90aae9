// The preview's pages on Windows: drawn with GDI around the window's pictures, made PNG by the
// system's imaging component (WIC); Windows has no PDF writer the tool could use.
#include "PreviewDocuments.h"

#include "PreviewMark.h"
#include "PreviewPlan.h"
#include "PreviewQuiz.h"
#include "SystemErrorText.h"
#include "ToolError.h"
#include "Translate.h"
#include "Win32Graphics.h"

#include <cstring>
#include <objbase.h>
#include <stdexcept>
#include <wincodec.h>

namespace {
// Holds one reference to a COM object.
template <class T> class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (m_Object != nullptr)
            m_Object->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    T* operator->() const { return m_Object; }
    T* Get() const { return m_Object; }
    T** Out() { return &m_Object; }
    void** OutVoid() { return reinterpret_cast<void**>(&m_Object); }

private:
    T* m_Object = nullptr;
};

// COM for the imaging component, for as long as the command runs.
class ComUse {
public:
    ComUse()
        : m_Started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
    }
    ~ComUse()
    {
        if (m_Started)
            CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;

private:
    bool m_Started;
};

void Check(HRESULT Result)
{
    if (FAILED(Result))
        throw ToolError(Tr("cannot make a PNG picture through the system's imaging component: {1}",
            SystemErrorText(static_cast<DWORD>(Result))));
}

// A 32-bit top-down memory bitmap to draw a page on.
class PageBitmap {
public:
    PageBitmap(int Width, int Height)
        : m_Width(Width)
        , m_Height(Height)
    {
        const BITMAPINFO info = TopDownPictureInfo(Width, Height);
        m_Context = CreateCompatibleDC(nullptr);
        m_Bitmap = CreateDIBSection(m_Context, &info, DIB_RGB_COLORS, &m_Bits, nullptr, 0);
        if (m_Bitmap == nullptr) {
            DeleteDC(m_Context);
            throw ToolError(Tr("cannot draw the window into a picture"));
        }
        m_Previous = SelectObject(m_Context, m_Bitmap);
    }
    ~PageBitmap()
    {
        SelectObject(m_Context, m_Previous);
        DeleteObject(m_Bitmap);
        DeleteDC(m_Context);
    }
    PageBitmap(const PageBitmap&) = delete;
    PageBitmap& operator=(const PageBitmap&) = delete;

    HDC Context() const { return m_Context; }
    uint32_t* Pixels() const
    {
        GdiFlush();
        return static_cast<uint32_t*>(m_Bits);
    }
    TPixelBuffer Picture() const
    {
        const uint32_t* pixels = Pixels();
        TPixelBuffer picture { m_Width, m_Height, {} };
        picture.Pixels.assign(
            pixels, pixels + static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height));
        for (uint32_t& pixel : picture.Pixels)
            pixel &= 0xFFFFFF;
        return picture;
    }

private:
    int m_Width;
    int m_Height;
    HDC m_Context = nullptr;
    HBITMAP m_Bitmap = nullptr;
    HGDIOBJ m_Previous = nullptr;
    void* m_Bits = nullptr;
};

// The window's picture on a white page with a frame just outside it, the heading above and, for a
// question, the arrow at the right answer's strip.
TPixelBuffer PageAround(const TPixelBuffer& Window, const PreviewPagePlan& Plan)
{
    using namespace PreviewLayout;
    PageBitmap page(PreviewPageWidth(Window.Width), PreviewPageHeight(Window.Height));
    HDC dc = page.Context();
    RECT all { 0, 0, PreviewPageWidth(Window.Width), PreviewPageHeight(Window.Height) };
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    RECT frame { MarginLeft - 1, MarginTop - 1, MarginLeft + Window.Width + 1,
        MarginTop + Window.Height + 1 };
    FrameRect(dc, &frame, grey);
    DeleteObject(grey);

    HFONT font = CreateFontW(-HeadingPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_SWISS, L"Arial");
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const std::wstring heading = WideFromUtf8(Plan.Heading);
    RECT headingBox { MarginLeft, 0, MarginLeft + Window.Width, MarginTop - 4 };
    DrawTextW(dc, heading.c_str(), static_cast<int>(heading.size()), &headingBox,
        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, previousFont);
    DeleteObject(font);

    if (Plan.MarkedStrip != 0) {
        POINT corners[3];
        const auto marks = PreviewMarkCorners(Plan.MarkedStrip);
        for (size_t i = 0; i < marks.size(); ++i)
            corners[i] = { marks[i].X, marks[i].Y };
        HBRUSH red = CreateSolidBrush(PreviewMark::Color);
        HGDIOBJ previousBrush = SelectObject(dc, red);
        HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Polygon(dc, corners, 3);
        SelectObject(dc, previousPen);
        SelectObject(dc, previousBrush);
        DeleteObject(red);
    }

    // The window's own pixels, untouched.
    uint32_t* pixels = page.Pixels();
    const size_t pageWidth = static_cast<size_t>(PreviewPageWidth(Window.Width));
    for (int y = 0; y < Window.Height; ++y)
        std::memcpy(pixels + static_cast<size_t>(MarginTop + y) * pageWidth + MarginLeft,
            Window.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Window.Width),
            static_cast<size_t>(Window.Width) * sizeof(uint32_t));
    return page.Picture();
}

// The picture as a PNG file's bytes, through the system's imaging component.
std::string Win32PngBytes(const TPixelBuffer& Picture)
{
    ComRef<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
        IID_IWICImagingFactory, factory.OutVoid()));
    ComRef<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()));
    ComRef<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ComRef<IWICBitmapFrameEncode> frame;
    ComRef<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(frame.Out(), options.Out()));
    Check(frame->Initialize(options.Get()));
    Check(frame->SetSize(static_cast<UINT>(Picture.Width), static_cast<UINT>(Picture.Height)));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&format));
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    const size_t width = static_cast<size_t>(Picture.Width);
    const size_t stride = (width * 3 + 3) / 4 * 4;
    std::vector<BYTE> rows(stride * static_cast<size_t>(Picture.Height));
    for (size_t y = 0; y < static_cast<size_t>(Picture.Height); ++y)
        for (size_t x = 0; x < width; ++x) {
            const uint32_t pixel = Picture.Pixels[y * width + x];
            BYTE* at = rows.data() + y * stride + x * 3;
            at[0] = static_cast<BYTE>(pixel & 0xFF);
            at[1] = static_cast<BYTE>((pixel >> 8) & 0xFF);
            at[2] = static_cast<BYTE>((pixel >> 16) & 0xFF);
        }
    Check(frame->WritePixels(static_cast<UINT>(Picture.Height), static_cast<UINT>(stride),
        static_cast<UINT>(rows.size()), rows.data()));
    Check(frame->Commit());
    Check(encoder->Commit());
    ULARGE_INTEGER end {};
    Check(stream->Seek(LARGE_INTEGER {}, STREAM_SEEK_CUR, &end));
    HGLOBAL memory = nullptr;
    Check(GetHGlobalFromStream(stream.Get(), &memory));
    const void* bytes = GlobalLock(memory);
    if (bytes == nullptr)
        Check(E_OUTOFMEMORY);
    std::string png(static_cast<const char*>(bytes), static_cast<size_t>(end.QuadPart));
    GlobalUnlock(memory);
    return png;
}

}

std::string DefaultPreviewDocument(const std::string& Stem) { return Stem; }

void CheckPreviewOutput(const std::string& Output)
{
    if (IsPdfPath(Output))
        throw ToolError(Tr("{1}: the Windows build of quizpack writes the preview as PNG pictures "
                           "into a folder (-o FOLDER); make the PDF on Linux; nothing was written",
            Output));
}

std::vector<PngPage> PreviewPngPages(const WindowScreens& Screens, const std::string& QuizName)
{
    const ComUse com;
    std::vector<PngPage> pngs;
    for (const ScreenPage& screen : PlanScreenPages(Screens, QuizName))
        pngs.push_back({ screen.Plan.Name, Win32PngBytes(PageAround(screen.Window, screen.Plan)) });
    return pngs;
}

// Never asked: CheckPreviewOutput refuses a PDF before the quiz is read.
std::string PreviewPdfDocument(const WindowScreens&, const std::string&)
{
    throw std::logic_error("the Windows build writes no PDF");
}
