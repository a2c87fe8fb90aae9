#include "TMainMenu.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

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
    const TMenuItem* top = this;
    while (top->m_ParentItem != nullptr)
        top = top->m_ParentItem;
    DispatchEvent(top->m_Bar != nullptr ? ErrorSinkOf(*top->m_Bar) : nullptr, [this] {
        if (OnClick)
            OnClick(this);
    });
}

TMainMenu::TMainMenu(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateMainMenuPeer(*this));
}

TMenuItem& TMainMenu::Add(std::unique_ptr<TMenuItem> Item)
{
    Item->m_Bar = this;
    m_Items.push_back(std::move(Item));
    static_cast<IMenuPeer&>(*WindowPeer()).ItemsChanged();
    return *m_Items.back();
}
