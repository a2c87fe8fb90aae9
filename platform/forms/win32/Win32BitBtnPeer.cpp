#include "Win32BitBtnPeer.h"

#include "TBitBtn.h"
#include "TForm.h"
#include "Win32Backend.h"
#include "Win32FormPeer.h"
#include "Win32Graphics.h"

Win32BitBtnPeer::Win32BitBtnPeer(TBitBtn& Button)
    : Win32NativePeer(Button, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_OWNERDRAW)
    , m_Button(Button)
{
}

Win32BitBtnPeer* Win32BitBtnPeer::Of(HWND Window)
{
    return dynamic_cast<Win32BitBtnPeer*>(Win32NativeWindow::Of(Window));
}

// A disabled window takes no input: the window system hands the pointer to the form behind it,
// and the form keeps the keyboard, so that Tab can give the focus back once it is enabled.
void Win32BitBtnPeer::EnabledChanged()
{
    EnableOrDisable();
    Invalidate();
}

void Win32BitBtnPeer::Command(WORD Notification)
{
    if (Notification == BN_CLICKED)
        m_Button.Click();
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
    return static_cast<const Win32BitBtnPeer&>(*Button.WindowPeer()).Handle();
}
