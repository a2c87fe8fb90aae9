#pragma once

#include "Peers.h"
#include "Win32Api.h"

#include <vector>

class TMainMenu;
class TMenuItem;

// A menu bar as the system's own: the menu of the form's window that shows it (ShowIn), above its
// client area, its items' shortcuts an accelerator table the event loop translates for that
// window. The items' ids are their places in a table of this peer.
class Win32MainMenuPeer final : public IMenuPeer {
public:
    explicit Win32MainMenuPeer(TMainMenu& Menu);
    ~Win32MainMenuPeer() override;
    Win32MainMenuPeer(const Win32MainMenuPeer&) = delete;
    Win32MainMenuPeer& operator=(const Win32MainMenuPeer&) = delete;

    void ItemsChanged() override;
    // Makes the bar FormWindow's menu, or no window's (null); the form's peer sizes the window.
    void ShowIn(HWND FormWindow);

    // From the form's window: WM_COMMAND of a menu item or an accelerator; false for another id.
    bool Chosen(WORD Id);
    HACCEL Accelerators() const { return m_Accelerators; }
    // The menu peer shown in a form's window; null when it shows none.
    static Win32MainMenuPeer* Of(HWND FormWindow);

private:
    void Add(HMENU Menu, TMenuItem& Item);
    void TakeDown();

    TMainMenu& m_Menu;
    HWND m_FormWindow = nullptr;
    HMENU m_Bar = nullptr;
    HACCEL m_Accelerators = nullptr;
    std::vector<TMenuItem*> m_Items;
    std::vector<ACCEL> m_Keys;
};
