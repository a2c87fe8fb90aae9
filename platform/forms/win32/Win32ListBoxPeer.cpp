#include "TListBox.h"
#include "WideText.h"
#include "Win32NativePeers.h"

Win32ListBoxPeer::Win32ListBoxPeer(TListBox& List)
    : Win32NativePeer(
        List, L"LISTBOX", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT)
    , m_List(List)
{
}

void Win32ListBoxPeer::ItemsChanged()
{
    SendMessageW(m_Window, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_Window, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : m_List.Items())
        SendMessageW(
            m_Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(item).c_str()));
    SendMessageW(m_Window, WM_SETREDRAW, TRUE, 0);
    ItemIndexChanged();
    InvalidateRect(m_Window, nullptr, TRUE);
}

void Win32ListBoxPeer::ItemIndexChanged()
{
    SendMessageW(m_Window, LB_SETCURSEL, static_cast<WPARAM>(m_List.ItemIndex()), 0);
}

void Win32ListBoxPeer::Command(WORD Notification)
{
    if (Notification == LBN_SELCHANGE)
        m_List.ItemChosen(static_cast<int>(SendMessageW(m_Window, LB_GETCURSEL, 0, 0)));
}

// A click on the line already chosen changes nothing the system tells: it is told here.
bool Win32ListBoxPeer::Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result)
{
    if (Message == WM_LBUTTONDOWN)
        m_IndexAtPress = static_cast<int>(SendMessageW(m_Window, LB_GETCURSEL, 0, 0));
    if (Message == WM_LBUTTONUP) {
        Result = CallSystem(Message, W, L);
        const int now = static_cast<int>(SendMessageW(m_Window, LB_GETCURSEL, 0, 0));
        if (now >= 0 && now == m_IndexAtPress)
            m_List.ItemChosen(now);
        m_IndexAtPress = -1;
        return true;
    }
    return Win32NativeWindow::Intercept(Message, W, L, Result);
}
