#include "Win32BitBtnPeer.h"

#include "TBitBtn.h"
#include "TForm.h"
#include "Win32Backend.h"
#include "Win32FormPeer.h"
#include "Win32Graphics.h"

namespace {
constexpr wchar_t PeerProperty[] = L"QuizBitBtnPeer";
}

Win32BitBtnPeer::Win32BitBtnPeer(TBitBtn& Button)
    : m_Button(Button)
{
    HWND parent = Button.Owner() != nullptr ? Win32WindowOf(*Button.Owner()) : nullptr;
    m_Window = CreateWindowExW(0, L"BUTTON", L"",
        WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_OWNERDRAW, 0, 0, 0, 0, parent,
        nullptr, GetModuleHandleW(nullptr), nullptr);
    SetPropW(m_Window, PeerProperty, this);
    m_ButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProc)));
}

Win32BitBtnPeer::~Win32BitBtnPeer()
{
    RemovePropW(m_Window, PeerProperty);
    SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_ButtonProc));
    DestroyWindow(m_Window);
}

Win32BitBtnPeer* Win32BitBtnPeer::Of(HWND Window)
{
    return static_cast<Win32BitBtnPeer*>(GetPropW(Window, PeerProperty));
}

LRESULT CALLBACK Win32BitBtnPeer::ButtonProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    Win32BitBtnPeer* peer = Of(Window);
    if (peer == nullptr)
        return DefWindowProcW(Window, Message, W, L);
    if (Message == WM_KEYDOWN && W == VK_RETURN) {
        peer->m_Button.KeyPressed(TKey::Enter);
        return 0;
    }
    if (Message == WM_KEYDOWN && W == VK_TAB) {
        if (TForm* form = peer->m_Button.Parent())
            form->KeyPressed(GetKeyState(VK_SHIFT) < 0 ? TKey::ShiftTab : TKey::Tab);
        return 0;
    }
    if (Message == WM_SETFOCUS || Message == WM_KILLFOCUS)
        peer->ReportFocus(Message == WM_SETFOCUS);
    return CallWindowProcW(peer->m_ButtonProc, Window, Message, W, L);
}

void Win32BitBtnPeer::Invalidate() { InvalidateRect(m_Window, nullptr, FALSE); }

void Win32BitBtnPeer::BoundsChanged(const TRect&)
{
    const TRect& box = m_Button.BoundsRect();
    MoveWindow(m_Window, box.Left, box.Top, box.Width, box.Height, TRUE);
}

void Win32BitBtnPeer::VisibleChanged()
{
    if (!m_Button.Visible() && GetFocus() == m_Window)
        SetFocus(GetParent(m_Window));
    ShowWindow(m_Window, m_Button.Visible() ? SW_SHOWNA : SW_HIDE);
}

// A disabled window takes no input: the window system hands the pointer to the form behind it.
void Win32BitBtnPeer::EnabledChanged()
{
    // The form keeps the keyboard, so that Tab can give the focus back once the button is enabled.
    if (!m_Button.Enabled() && GetFocus() == m_Window)
        SetFocus(GetParent(m_Window));
    EnableWindow(m_Window, m_Button.Enabled());
    Invalidate();
}

void Win32BitBtnPeer::Clicked() { m_Button.Click(); }

void Win32BitBtnPeer::ReportFocus(bool Focused)
{
    if (TForm* form = m_Button.Parent())
        form->FocusReported(m_Button, Focused);
}

void Win32BitBtnPeer::Draw(const DRAWITEMSTRUCT& Item)
{
    OffscreenBuffer buffer(Item.hDC, Item.rcItem);
    DrawButton(buffer.Context(), Item.rcItem, (Item.itemState & ODS_SELECTED) != 0,
        (Item.itemState & ODS_FOCUS) != 0);
}

void Win32BitBtnPeer::PaintInto(HDC Context, const RECT& Box)
{
    const LRESULT state = SendMessageW(m_Window, BM_GETSTATE, 0, 0);
    DrawButton(Context, Box, (state & BST_PUSHED) != 0, GetFocus() == m_Window);
}

void Win32BitBtnPeer::DrawButton(HDC Context, const RECT& Box, bool Pushed, bool Focused)
{
    RECT face = Box;
    FillRect(Context, &face, GetSysColorBrush(COLOR_BTNFACE));
    DrawFrameControl(Context, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed ? DFCS_PUSHED : 0));
    const ButtonFace layout = m_Button.Face(Win32Backend().TextMeasurer());
    const TextLine caption = m_Button.ShownCaption();
    for (const ButtonFacePass& pass : ButtonFacePasses(m_Button.Enabled(), Pushed))
        DrawFace(Context, Box, layout, caption, pass);
    if (Focused) {
        RECT mark = Box;
        InflateRect(&mark, -ButtonFocusInset, -ButtonFocusInset);
        SetTextColor(Context, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(Context, GetSysColor(COLOR_BTNFACE));
        DrawFocusRect(Context, &mark);
    }
}

void Win32BitBtnPeer::DrawFace(HDC Context, const RECT& Box, const ButtonFace& Face,
    const TextLine& Caption, const ButtonFacePass& Pass)
{
    const TFont& font = m_Button.Font();
    const COLORREF colour = ToColorRef(Pass.Flat ? Pass.FlatColor : font.Color());
    SetBkMode(Context, TRANSPARENT);
    SetTextColor(Context, colour);
    if (!Caption.Text.Empty()) {
        HGDIOBJ previous = SelectObject(Context, FontHandle(font));
        const std::wstring text = WideFromProgramText(WithAccelPrefixes(Caption));
        RECT at = ToRect(Face.Text);
        OffsetRect(&at, Box.left + Pass.Shift, Box.top + Pass.Shift);
        DrawTextW(Context, text.c_str(), static_cast<int>(text.size()), &at,
            DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
        SelectObject(Context, previous);
    }
    const TBitmap& glyph = m_Button.Glyph();
    if (glyph.Empty())
        return;
    const int x = Box.left + Face.Glyph.Left + Pass.Shift;
    const int y = Box.top + Face.Glyph.Top + Pass.Shift;
    if (Pass.Flat)
        DrawPictureShape(Context, glyph, x, y, colour);
    else
        DrawPicture(Context, glyph, x, y, true);
}

HWND Win32ButtonOf(const TBitBtn& Button)
{
    return static_cast<const Win32BitBtnPeer&>(*Button.Peer()).Handle();
}
