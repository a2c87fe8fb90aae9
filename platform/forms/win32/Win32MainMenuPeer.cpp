#include "Win32MainMenuPeer.h"

#include "TMainMenu.h"
#include "WideText.h"

namespace {
constexpr wchar_t PeerProperty[] = L"QuizMainMenuPeer";
// Menu ids start here, clear of the controls' notifications.
constexpr WORD FirstId = 0x100;

std::wstring CaptionWithKeys(const TMenuItem& Item)
{
    std::wstring caption = WideFromUtf8(Item.Caption());
    const TShortCut& keys = Item.ShortCut();
    if (keys.Key == 0)
        return caption;
    caption += L'\t';
    if (keys.Shift & ssCtrl)
        caption += L"Ctrl+";
    if (keys.Shift & ssShift)
        caption += L"Shift+";
    if (keys.Shift & ssAlt)
        caption += L"Alt+";
    if (keys.Key == TShortCut::PageUp)
        caption += L"PgUp";
    else if (keys.Key == TShortCut::PageDown)
        caption += L"PgDn";
    else
        caption += static_cast<wchar_t>(keys.Key);
    return caption;
}
}

Win32MainMenuPeer::Win32MainMenuPeer(TMainMenu& Menu)
    : m_Menu(Menu)
{
}

Win32MainMenuPeer::~Win32MainMenuPeer()
{
    ShowIn(nullptr);
    TakeDown();
}

void Win32MainMenuPeer::ShowIn(HWND FormWindow)
{
    if (m_FormWindow != nullptr) {
        RemovePropW(m_FormWindow, PeerProperty);
        SetMenu(m_FormWindow, nullptr);
    }
    m_FormWindow = FormWindow;
    if (m_FormWindow == nullptr)
        return;
    SetPropW(m_FormWindow, PeerProperty, this);
    SetMenu(m_FormWindow, m_Bar);
}

Win32MainMenuPeer* Win32MainMenuPeer::Of(HWND FormWindow)
{
    return static_cast<Win32MainMenuPeer*>(GetPropW(FormWindow, PeerProperty));
}

void Win32MainMenuPeer::TakeDown()
{
    if (m_Bar != nullptr)
        DestroyMenu(m_Bar);
    if (m_Accelerators != nullptr)
        DestroyAcceleratorTable(m_Accelerators);
    m_Bar = nullptr;
    m_Accelerators = nullptr;
    m_Items.clear();
    m_Keys.clear();
}

void Win32MainMenuPeer::ItemsChanged()
{
    if (m_FormWindow != nullptr)
        SetMenu(m_FormWindow, nullptr);
    TakeDown();
    m_Bar = CreateMenu();
    for (const auto& item : m_Menu.Items())
        Add(m_Bar, *item);
    if (!m_Keys.empty())
        m_Accelerators = CreateAcceleratorTableW(m_Keys.data(), static_cast<int>(m_Keys.size()));
    // Still one row: the window keeps its size around the client area.
    if (m_FormWindow != nullptr)
        SetMenu(m_FormWindow, m_Bar);
}

void Win32MainMenuPeer::Add(HMENU Menu, TMenuItem& Item)
{
    if (!Item.Items().empty()) {
        HMENU submenu = CreatePopupMenu();
        for (const auto& child : Item.Items())
            Add(submenu, *child);
        AppendMenuW(Menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
            WideFromUtf8(Item.Caption()).c_str());
        return;
    }
    const auto id = static_cast<WORD>(FirstId + m_Items.size());
    m_Items.push_back(&Item);
    AppendMenuW(Menu, MF_STRING, id, CaptionWithKeys(Item).c_str());
    const TShortCut& keys = Item.ShortCut();
    if (keys.Key == 0)
        return;
    ACCEL key {};
    key.fVirt = static_cast<BYTE>(FVIRTKEY | ((keys.Shift & ssCtrl) ? FCONTROL : 0)
        | ((keys.Shift & ssShift) ? FSHIFT : 0) | ((keys.Shift & ssAlt) ? FALT : 0));
    // Letters, digits and the page keys have the same codes as virtual keys.
    key.key = static_cast<WORD>(keys.Key);
    key.cmd = id;
    m_Keys.push_back(key);
}

bool Win32MainMenuPeer::Chosen(WORD Id)
{
    if (Id < FirstId || static_cast<size_t>(Id - FirstId) >= m_Items.size())
        return false;
    m_Items[static_cast<size_t>(Id - FirstId)]->Click();
    return true;
}
