#pragma once

#include "Classes.h"
#include "Peers.h"

#include <memory>
#include <string>
#include <vector>

// A key with the keys held for it, that chooses a menu item from anywhere in its form: Key is an
// upper-case letter or digit as its ASCII code, or one of the codes below.
struct TShortCut {
    static constexpr int PageUp = 0x21;
    static constexpr int PageDown = 0x22;
    int Key = 0; // 0: none
    TShiftState Shift = 0; // ssCtrl, ssShift, ssAlt
    bool operator==(const TShortCut&) const = default;
};

class TForm;
class TMainMenu;

// One item of a menu: a UTF-8 caption ("&" before its access key), its shortcut, and either the
// items of its submenu or a command (OnClick), chosen by the pointer, the keys or the shortcut.
class TMenuItem : public TComponent {
public:
    TMenuItem(std::string Caption, TShortCut ShortCut = {}, TNotifyEvent Command = {});

    const std::string& Caption() const { return m_Caption; }
    const TShortCut& ShortCut() const { return m_ShortCut; }
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return m_Items; }
    TMenuItem& Add(std::unique_ptr<TMenuItem> Item);

    // From the peer: the user chose the item. Runs OnClick, its exceptions reported to the sink of
    // the form whose menu bar holds the item.
    void Click();

    TNotifyEvent OnClick;

private:
    friend class TMainMenu;

    std::string m_Caption;
    TShortCut m_ShortCut;
    std::vector<std::unique_ptr<TMenuItem>> m_Items;
    // The item whose submenu holds this one, or the bar that holds it at the top.
    TMenuItem* m_ParentItem = nullptr;
    TMainMenu* m_Bar = nullptr;
};

// A menu bar: its top-level items, each with a submenu. A form shows it above its client area,
// outside it, once given it (TForm::SetMenu); the shortcuts of its items then work wherever the
// focus is in the form's window.
class TMainMenu : public TComponent {
public:
    TMainMenu();
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return m_Items; }
    // Adds a top-level item and shows the bar again.
    TMenuItem& Add(std::unique_ptr<TMenuItem> Item);
    IMenuPeer& Peer() const { return *m_Peer; }
    // The form the bar was given to; null before.
    TForm* Form() const { return m_Form; }

private:
    friend class TForm;

    std::vector<std::unique_ptr<TMenuItem>> m_Items;
    TForm* m_Form = nullptr;
    // Last, so that it goes before the items it shows.
    std::unique_ptr<IMenuPeer> m_Peer;
};
