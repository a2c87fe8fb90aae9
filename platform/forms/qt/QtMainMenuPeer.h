#pragma once

#include "Peers.h"
#include "QtWindowMenuBar.h"

#include <QMenuBar>
#include <vector>

class QAction;
class TMainMenu;
class TMenuItem;

// A menu bar as Qt's own, in no window until its form's peer shows it above the client area
// (ShowIn); each item's shortcut is then an action of that whole window.
class QtMainMenuPeer final : public QMenuBar, public IMenuPeer, public QtWindowMenuBar {
public:
    explicit QtMainMenuPeer(TMainMenu& Menu);
    void ItemsChanged() override;
    void ShowIn(QWidget* Window) override;

protected:
    // Over the bar, the pointer has left the client area, as from the system's own menu bar.
    void enterEvent(QEnterEvent* Event) override;

private:
    void AddItem(QWidget& Menu, TMenuItem& Item);

    TMainMenu& m_Menu;
    // The bar's menus and actions the last ItemsChanged made, each owning what is under it.
    std::vector<QObject*> m_Made;
    // The actions with a command, which the window takes for their shortcuts.
    std::vector<QAction*> m_Commands;
};
