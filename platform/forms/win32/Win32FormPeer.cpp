#include "Win32FormPeer.h"

#include "FormFrame.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "Win32Backend.h"
#include "Win32BitBtnPeer.h"
#include "Win32Graphics.h"

#include <cstdio>
#include <cstdlib>
#include <windowsx.h>

namespace {
constexpr wchar_t FormClass[] = L"QuizForm";
constexpr wchar_t HintClass[] = L"QuizHint";
// Between the hint window's frame and its text.
constexpr int HintPadding = 2;

TShiftState ShiftOf(WPARAM W)
{
    TShiftState shift = 0;
    if (W & MK_SHIFT)
        shift |= ssShift;
    if (W & MK_CONTROL)
        shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (W & MK_LBUTTON)
        shift |= ssLeft;
    if (W & MK_RBUTTON)
        shift |= ssRight;
    if (W & MK_MBUTTON)
        shift |= ssMiddle;
    return shift;
}

HFONT HintFont()
{
    static HFONT font = [] {
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            return CreateFontIndirectW(&metrics.lfStatusFont);
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

LRESULT CALLBACK HintProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window, &paint);
        RECT client;
        GetClientRect(Window, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
        const auto* text = reinterpret_cast<const std::wstring*>(GetWindowLongPtrW(Window, 0));
        if (text != nullptr) {
            HGDIOBJ previous = SelectObject(dc, HintFont());
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
            RECT box = client;
            InflateRect(&box, -HintPadding, -HintPadding);
            DrawTextW(dc, text->c_str(), static_cast<int>(text->size()), &box,
                DT_NOPREFIX | DT_SINGLELINE | DT_LEFT | DT_TOP);
            SelectObject(dc, previous);
        }
        EndPaint(Window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}

// For the start-up benchmark: with QUIZ_REPORT_FIRST_FRAME set, "first-frame" on stderr once the
// first form has painted; with QUIZ_QUIT_AFTER_FIRST_FRAME as well, the event loop then ends.
void ReportFirstFrame()
{
    if (std::getenv("QUIZ_REPORT_FIRST_FRAME") == nullptr)
        return;
    std::fputs("first-frame\n", stderr);
    std::fflush(stderr);
    if (std::getenv("QUIZ_QUIT_AFTER_FIRST_FRAME") != nullptr)
        PostQuitMessage(0);
}
}

void Win32FormPeer::RegisterWindowClass()
{
    WNDCLASSEXW form {};
    form.cbSize = sizeof form;
    // Double clicks come as their own message, so that the second press is not a press.
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = WindowProc;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursor(nullptr, IDC_ARROW);
    form.lpszClassName = FormClass;
    RegisterClassExW(&form);

    WNDCLASSEXW hint {};
    hint.cbSize = sizeof hint;
    hint.style = CS_SAVEBITS;
    hint.lpfnWndProc = HintProc;
    hint.cbWndExtra = sizeof(LONG_PTR);
    hint.hInstance = GetModuleHandleW(nullptr);
    hint.hCursor = LoadCursor(nullptr, IDC_ARROW);
    hint.lpszClassName = HintClass;
    RegisterClassExW(&hint);
}

Win32FormPeer::Win32FormPeer(TForm& Form, HWND Owner)
    : m_Form(Form)
{
    m_Window = CreateWindowExW(
        0, FormClass, L"", Style(), 0, 0, 0, 0, Owner, nullptr, GetModuleHandleW(nullptr), this);
    Win32FormsBackend& backend = Win32Backend();
    if (backend.LargeIcon() != nullptr)
        SendMessageW(m_Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(backend.LargeIcon()));
    if (backend.SmallIcon() != nullptr)
        SendMessageW(
            m_Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(backend.SmallIcon()));
}

Win32FormPeer::~Win32FormPeer()
{
    if (m_Hint != nullptr)
        DestroyWindow(m_Hint);
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, 0);
    DestroyWindow(m_Window);
}

DWORD Win32FormPeer::Style() const
{
    const FormFrame frame = FrameOf(m_Form.BorderStyle(), m_Form.BorderIcons());
    DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!frame.Caption)
        return style | WS_POPUP;
    style |= WS_CAPTION;
    if (frame.Sizeable)
        style |= WS_THICKFRAME;
    if (frame.SystemMenu)
        style |= WS_SYSMENU;
    if (frame.MinimizeButton)
        style |= WS_MINIMIZEBOX;
    if (frame.MaximizeButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

void Win32FormPeer::Place()
{
    const TRect& bounds = m_Form.BoundsRect();
    RECT outer { 0, 0, bounds.Width, bounds.Height };
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(m_Window, GWL_STYLE));
    const DWORD extended = static_cast<DWORD>(GetWindowLongPtrW(m_Window, GWL_EXSTYLE));
    AdjustWindowRectEx(&outer, style, FALSE, extended);
    // Neither centred nor moved onto the screen: the corner goes exactly where the form says.
    SetWindowPos(m_Window, nullptr, bounds.Left, bounds.Top, outer.right - outer.left,
        outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Win32FormPeer::Invalidate() { InvalidateRect(m_Window, nullptr, FALSE); }

void Win32FormPeer::InvalidateArea(const TRect& Area)
{
    const RECT box = ToRect(Area);
    InvalidateRect(m_Window, &box, FALSE);
}

void Win32FormPeer::BoundsChanged(const TRect&) { Place(); }

void Win32FormPeer::CaptionChanged()
{
    SetWindowTextW(m_Window, WideFromAnsi(m_Form.Caption()).c_str());
}

void Win32FormPeer::ColorChanged() { Invalidate(); }

void Win32FormPeer::BorderChanged()
{
    const LONG_PTR visible = GetWindowLongPtrW(m_Window, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(m_Window, GWL_STYLE, static_cast<LONG_PTR>(Style()) | visible);
    Place();
}

void Win32FormPeer::SetIconText(const std::string& Text)
{
    SetWindowTextW(Win32Backend().ApplicationWindow(), WideFromUtf8(Text).c_str());
}

void Win32FormPeer::Show()
{
    Win32Backend().ShowApplicationWindow();
    GetCursorPos(&m_LastPointer);
    ScreenToClient(m_Window, &m_LastPointer);
    ShowWindow(m_Window, SW_SHOW);
    SetForegroundWindow(m_Window);
    UpdateWindow(m_Window);
}

void Win32FormPeer::Hide()
{
    HideHint();
    ShowWindow(m_Window, SW_HIDE);
}

bool Win32FormPeer::Showing() const { return IsWindowVisible(m_Window) != FALSE; }

bool Win32FormPeer::PointerPosition(int& X, int& Y) const
{
    POINT at;
    if (!GetCursorPos(&at))
        return false;
    ScreenToClient(m_Window, &at);
    X = at.x;
    Y = at.y;
    RECT client;
    GetClientRect(m_Window, &client);
    return Showing() && PtInRect(&client, at);
}

void Win32FormPeer::ShowHint(const std::string& Text, int X, int Y)
{
    m_HintText = WideFromAnsi(Text);
    if (m_Hint == nullptr) {
        m_Hint = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, HintClass,
            L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, m_Window, nullptr, GetModuleHandleW(nullptr),
            nullptr);
        SetWindowLongPtrW(m_Hint, 0, reinterpret_cast<LONG_PTR>(&m_HintText));
    }
    SetWindowTextW(m_Hint, m_HintText.c_str());
    HDC dc = GetDC(m_Hint);
    HGDIOBJ previous = SelectObject(dc, HintFont());
    RECT text { 0, 0, 0, 0 };
    DrawTextW(dc, m_HintText.c_str(), static_cast<int>(m_HintText.size()), &text,
        DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(m_Hint, dc);
    RECT outer { 0, 0, text.right + 2 * HintPadding, text.bottom + 2 * HintPadding };
    AdjustWindowRectEx(&outer, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    // Below the pointer's arrow, as tooltips stand.
    POINT at { X, Y };
    ClientToScreen(m_Window, &at);
    at.y += GetSystemMetrics(SM_CYCURSOR) * 3 / 4;
    SetWindowPos(m_Hint, HWND_TOPMOST, at.x, at.y, outer.right - outer.left,
        outer.bottom - outer.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(m_Hint, nullptr, TRUE);
}

void Win32FormPeer::HideHint()
{
    if (m_Hint != nullptr)
        ShowWindow(m_Hint, SW_HIDE);
}

LRESULT CALLBACK Win32FormPeer::WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(L);
        SetWindowLongPtrW(
            Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (peer == nullptr || peer->m_Window == nullptr)
        return DefWindowProcW(Window, Message, W, L);
    try {
        return peer->Handle(Message, W, L);
    } catch (...) {
        return 0;
    }
}

LRESULT Win32FormPeer::Handle(UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSELEAVE:
        Pointer(Message, W, L);
        return 0;
    case WM_CAPTURECHANGED:
        m_Captured = false;
        return 0;
    case WM_KEYDOWN:
        if (W == VK_TAB) {
            m_Form.KeyPressed(GetKeyState(VK_SHIFT) < 0 ? TKey::ShiftTab : TKey::Tab);
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(L);
        if (auto* button = Win32BitBtnPeer::Of(item->hwndItem)) {
            button->Draw(*item);
            return TRUE;
        }
        break;
    }
    case WM_COMMAND:
        if (HIWORD(W) == BN_CLICKED) {
            if (auto* button = Win32BitBtnPeer::Of(reinterpret_cast<HWND>(L)))
                button->Clicked();
            return 0;
        }
        break;
    case WM_CLOSE:
        // The window stays until its form goes; the form hides it.
        m_Form.CloseRequested();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_Window, Message, W, L);
}

void Win32FormPeer::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_Window, &paint);
    if (!IsRectEmpty(&paint.rcPaint)) {
        OffscreenBuffer buffer(dc, paint.rcPaint);
        PaintArea(buffer.Context(), paint.rcPaint, false);
    }
    EndPaint(m_Window, &paint);
    if (!m_FramePainted && Showing()) {
        m_FramePainted = true;
        ReportFirstFrame();
    }
}

void Win32FormPeer::PaintArea(HDC Context, const RECT& Area, bool Children) const
{
    HBRUSH surface = CreateSolidBrush(ToColorRef(m_Form.Color()));
    FillRect(Context, &Area, surface);
    DeleteObject(surface);
    const TRect dirty { Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top };
    m_Form.PaintWalk(dirty, Children, [Context](TControl& Control, const TRect& Box) {
        auto* windowless = dynamic_cast<Win32WindowlessPeer*>(Control.Peer());
        auto* button = dynamic_cast<Win32BitBtnPeer*>(Control.Peer());
        if (windowless == nullptr && button == nullptr)
            return;
        const RECT box = ToRect(Box);
        const int saved = SaveDC(Context);
        // The clip region is in device units: the buffer's origin is the painted area's.
        IntersectClipRect(Context, box.left, box.top, box.right, box.bottom);
        if (windowless != nullptr)
            windowless->Paint(Context, box);
        else
            button->PaintInto(Context, box);
        RestoreDC(Context, saved);
    });
}

void Win32FormPeer::Pointer(UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_MOUSELEAVE) {
        m_Tracking = false;
        if (!m_Captured)
            m_Form.PointerInput({ TPointerKind::Leave });
        return;
    }
    const int x = GET_X_LPARAM(L);
    const int y = GET_Y_LPARAM(L);
    const TShiftState shift = ShiftOf(W);
    if (!m_Tracking) {
        TRACKMOUSEEVENT track { sizeof track, TME_LEAVE, m_Window, 0 };
        m_Tracking = TrackMouseEvent(&track) != FALSE;
        m_Form.PointerInput({ TPointerKind::Enter, TMouseButton::mbLeft, x, y, shift });
    }
    TPointerReport report { TPointerKind::Move, TMouseButton::mbLeft, x, y, shift };
    switch (Message) {
    case WM_MOUSEMOVE:
        // The window system repeats the position when windows come and go: no movement.
        if (x == m_LastPointer.x && y == m_LastPointer.y)
            return;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        report.Kind = Message == WM_LBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        // Movements outside the window still reach the control that was pressed.
        SetCapture(m_Window);
        m_Captured = true;
        break;
    case WM_LBUTTONUP:
        report.Kind = TPointerKind::Release;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        report.Kind = Message == WM_RBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        report.Button = TMouseButton::mbRight;
        break;
    case WM_RBUTTONUP:
        report.Kind = TPointerKind::Release;
        report.Button = TMouseButton::mbRight;
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        report.Kind = Message == WM_MBUTTONDOWN ? TPointerKind::Press : TPointerKind::DoubleClick;
        report.Button = TMouseButton::mbMiddle;
        break;
    case WM_MBUTTONUP:
        report.Kind = TPointerKind::Release;
        report.Button = TMouseButton::mbMiddle;
        break;
    default:
        return;
    }
    m_LastPointer = { x, y };
    m_Form.PointerInput(report);
    if (Message == WM_LBUTTONUP && m_Captured) {
        m_Captured = false;
        ReleaseCapture();
        RECT client;
        GetClientRect(m_Window, &client);
        if (!PtInRect(&client, POINT { x, y })) {
            m_Tracking = false;
            m_Form.PointerInput({ TPointerKind::Leave });
        }
    }
}

HWND Win32WindowOf(const TForm& Form)
{
    return static_cast<const Win32FormPeer&>(Form.FormPeer()).Handle();
}

Win32Picture Win32PictureOf(const TForm& Form)
{
    const auto& peer = static_cast<const Win32FormPeer&>(Form.FormPeer());
    RECT client;
    GetClientRect(peer.Handle(), &client);
    Win32Picture picture;
    picture.Width = client.right - client.left;
    picture.Height = client.bottom - client.top;
    if (picture.Width <= 0 || picture.Height <= 0)
        return picture;
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        peer.PaintArea(memory, client, true);
        GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(bits);
        picture.Pixels.assign(pixels,
            pixels + static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height));
        for (uint32_t& pixel : picture.Pixels)
            pixel &= 0xFFFFFF;
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    if (picture.Pixels.empty())
        picture = {};
    return picture;
}
