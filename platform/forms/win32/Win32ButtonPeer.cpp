#include "TButton.h"
#include "TCheckBox.h"
#include "TRadioButton.h"
#include "Win32NativePeers.h"

Win32ButtonPeer::Win32ButtonPeer(TButton& Button)
    : Win32NativePeer(Button, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON)
    , m_Button(Button)
{
}

void Win32ButtonPeer::CaptionChanged() { SetWindowTextUtf8(m_Window, m_Button.Caption()); }

void Win32ButtonPeer::Command(WORD Notification)
{
    if (Notification == BN_CLICKED)
        m_Button.Click();
}

Win32RadioButtonPeer::Win32RadioButtonPeer(TRadioButton& Button)
    : Win32NativePeer(Button, L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON | BS_NOTIFY)
    , m_Button(Button)
{
}

void Win32RadioButtonPeer::CaptionChanged() { SetWindowTextUtf8(m_Window, m_Button.Caption()); }

void Win32RadioButtonPeer::CheckedChanged()
{
    SendMessageW(m_Window, BM_SETCHECK, m_Button.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32RadioButtonPeer::Command(WORD Notification)
{
    if (Notification == BN_CLICKED)
        m_Button.Clicked();
}

Win32CheckBoxPeer::Win32CheckBoxPeer(TCheckBox& Box)
    : Win32NativePeer(Box, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX)
    , m_Box(Box)
{
}

void Win32CheckBoxPeer::CaptionChanged() { SetWindowTextUtf8(m_Window, m_Box.Caption()); }

void Win32CheckBoxPeer::CheckedChanged()
{
    SendMessageW(m_Window, BM_SETCHECK, m_Box.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32CheckBoxPeer::Command(WORD Notification)
{
    if (Notification == BN_CLICKED)
        m_Box.Clicked(SendMessageW(m_Window, BM_GETCHECK, 0, 0) == BST_CHECKED);
}
