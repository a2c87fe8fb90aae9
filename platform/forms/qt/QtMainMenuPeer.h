#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QMenuBar>
#include <vector>

class TMainMenu;
class TMenuItem;

// A menu bar as Qt's own, inside the form's window at the control's box; each item's shortcut
// is an action of the whole window.
class QtMainMenuPeer final : public QtNativePeer<QMenuBar, IMenuPeer> {
public:
    explicit QtMainMenuPeer(TMainMenu& Menu);
    void ItemsChanged() override;

private:
    void AddItem(QWidget& Menu, TMenuItem& Item);

    TMainMenu& m_Menu;
    // The bar's menus and actions the last ItemsChanged made, each owning what is under it.
    std::vector<QObject*> m_Made;
};
