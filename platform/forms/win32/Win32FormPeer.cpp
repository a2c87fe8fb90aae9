#include "Win32FormPeer.h"

#include "FormFrame.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "WideText.h"
#include "Win32Backend.h"
#include "Win32BitBtnPeer.h"
#include "Win32Graphics.h"
#include "Win32NativeWindow.h"

namespace {
constexpr wchar_t FormClass[] = L"QuizForm";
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

    Win32HintWindow::RegisterWindowClass();
}

Win32FormPeer::Win32FormPeer(TForm& Form, HWND Owner)
    : m_Form(Form)
    , m_Pointer(Form, m_Window)
{
    // Until m_Window is set, the window procedure leaves the creation messages to the system.
    m_Window = CreateWindowExW(
        0, FormClass, L"", Style(), 0, 0, 0, 0, Owner, nullptr, GetModuleHandleW(nullptr), this);
    Win32FormsBackend& backend = Win32Backend();
    if (backend.LargeIcon() != nullptr)
        SendMessageW(m_Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(backend.LargeIcon()));
    if (backend.SmallIcon() != nullptr)
        SendMessageW(
            m_Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(backend.SmallIcon()));
    m_Accessibility = std::make_unique<Win32FormAccessibility>(Form, m_Window);
}

Win32FormPeer::~Win32FormPeer()
{
    m_Hint.Destroy();
    // A screen reader may hold the window's objects longer: they are cut off before it goes.
    m_Accessibility.reset();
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
    AdjustWindowRectEx(&outer, style, GetMenu(m_Window) != nullptr, extended);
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
    const std::wstring caption = WideFromUtf8(m_Form.Caption());
    SetWindowTextW(m_Window, caption.c_str());
}

void Win32FormPeer::ColorChanged() { Invalidate(); }

void Win32FormPeer::BorderChanged()
{
    const LONG_PTR visible = GetWindowLongPtrW(m_Window, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(m_Window, GWL_STYLE, static_cast<LONG_PTR>(Style()) | visible);
    Place();
}

void Win32FormPeer::MenuChanged()
{
    Win32Backend().ShowMenu(m_Window, m_Form.Menu());
    // The system's menu is outside the client area: the window grows around it.
    Place();
}

void Win32FormPeer::SetIconText(const std::string& Text)
{
    SetWindowTextW(Win32Backend().ApplicationWindow(), WideFromUtf8(Text).c_str());
}

void Win32FormPeer::Show()
{
    Win32Backend().ShowApplicationWindow();
    m_Pointer.RestWhereThePointerIs();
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

void Win32FormPeer::ShowHint(const ProgramText& Text, int X, int Y)
{
    m_Hint.Show(m_Window, WideFromProgramText(Text), X, Y);
}

void Win32FormPeer::HideHint() { m_Hint.Hide(); }

void Win32FormPeer::AccessibilityChanged(AccessibleEvent Event, TControl* Control)
{
    if (m_Accessibility != nullptr)
        m_Accessibility->Changed(Event, Control);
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
        m_Pointer.Message(Message, W, L);
        return 0;
    case WM_CAPTURECHANGED:
        m_Pointer.CaptureLost();
        return 0;
    case WM_KEYDOWN:
        if (W == VK_TAB) {
            m_Form.KeyPressed(GetKeyState(VK_SHIFT) < 0 ? TKey::ShiftTab : TKey::Tab);
            return 0;
        }
        if (TKey key {}; FormKeyOf(W, key) && m_Form.KeyPressed(key))
            return 0;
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
        if (L == 0) {
            // A menu item or its shortcut; only the controls' backend makes menus.
            if (Win32Backend().MenuChosen(m_Window, LOWORD(W)))
                return 0;
            break;
        }
        if (auto* native = Win32NativeWindow::Of(reinterpret_cast<HWND>(L))) {
            native->Command(HIWORD(W));
            return 0;
        }
        break;
    case Win32FormAccessibility::DefaultActionMessage:
        if (m_Accessibility != nullptr)
            m_Accessibility->RunDefaultAction();
        return 0;
    case WM_GETOBJECT:
        if (m_Accessibility == nullptr)
            break;
        if (const LRESULT object = m_Accessibility->Answer(W, L, nullptr))
            return object;
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(L);
        if (auto* native = Win32NativeWindow::Of(header->hwndFrom))
            return native->Notify(*header);
        break;
    }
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
    m_FirstFrame.Painted(Showing());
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

HWND Win32WindowOf(const TForm& Form)
{
    return static_cast<const Win32FormPeer&>(Form.FormPeer()).Handle();
}
