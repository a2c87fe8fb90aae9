/*
 * Builds menus as trees that own their items, each linked back to its holder, so that a click can
 * find the form whose sink takes its errors.
 */
#include "TMainMenu.h"

#include "EventDispatch.h"
#include "FormsBackend.h"
#include "TForm.h"

#include <utility>

TMenuItem::TMenuItem(std::string Caption, TShortCut ShortCut, TNotifyEvent Command)
    : OnClick(std::move(Command))
    , m_Caption(std::move(Caption))
    , m_ShortCut(ShortCut)
{
}

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> Item)
{
    Item->m_ParentItem = this;
    m_Items.push_back(std::move(Item));
    return *m_Items.back();
}

void TMenuItem::Click()
{
    // Only a top-level item has m_Bar set, so the climb goes to the root first; without a bar or a
    // form, the sink is null.
    const TMenuItem* top = this;
    while (top->m_ParentItem != nullptr)
        top = top->m_ParentItem;
    const TForm* form = top->m_Bar != nullptr ? top->m_Bar->Form() : nullptr;
    DispatchEvent(form != nullptr ? ErrorSinkOf(*form) : nullptr, [this] {
        if (OnClick)
            OnClick(this);
    });
}

TMainMenu::TMainMenu()
    : m_Peer(FormsBackend().CreateMainMenuPeer(*this))
{
}

TMenuItem& TMainMenu::Add(std::unique_ptr<TMenuItem> Item)
{
    Item->m_Bar = this;
    m_Items.push_back(std::move(Item));
    // Told once the item is in the list, so that the peer finds it there.
    m_Peer->ItemsChanged();
    return *m_Items.back();
}
