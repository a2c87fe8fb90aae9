#include "QtMainMenuPeer.h"

#include "QtNativePeer.h"
#include "TMainMenu.h"

#include <QAction>
#include <QEnterEvent>
#include <QKeySequence>
#include <QMenu>

namespace {
QKeySequence KeysOf(const TShortCut& ShortCut)
{
    if (ShortCut.Key == 0)
        return {};
    int key = ShortCut.Key;
    if (ShortCut.Key == TShortCut::PageUp)
        key = Qt::Key_PageUp;
    else if (ShortCut.Key == TShortCut::PageDown)
        key = Qt::Key_PageDown;
    Qt::KeyboardModifiers modifiers;
    if (ShortCut.Shift & ssCtrl)
        modifiers |= Qt::ControlModifier;
    if (ShortCut.Shift & ssShift)
        modifiers |= Qt::ShiftModifier;
    if (ShortCut.Shift & ssAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
}

QtMainMenuPeer::QtMainMenuPeer(TMainMenu& Menu)
    : QMenuBar(nullptr)
    , m_Menu(Menu)
{
    setFocusPolicy(Qt::NoFocus);
}

void QtMainMenuPeer::ItemsChanged()
{
    clear();
    // The actions go from the form's window with them, so that no shortcut is there twice.
    qDeleteAll(m_Made);
    m_Made.clear();
    m_Commands.clear();
    for (const auto& item : m_Menu.Items())
        AddItem(*this, *item);
}

void QtMainMenuPeer::ShowIn(QWidget* Window)
{
    if (parentWidget() != nullptr)
        for (QAction* action : m_Commands)
            parentWidget()->removeAction(action);
    setParent(Window);
    if (Window == nullptr)
        return;
    for (QAction* action : m_Commands)
        Window->addAction(action);
    show();
}

void QtMainMenuPeer::enterEvent(QEnterEvent* Event)
{
    QMenuBar::enterEvent(Event);
    if (auto* form = dynamic_cast<QtFormPeer*>(parentWidget()))
        form->PointerOverChild();
}

void QtMainMenuPeer::AddItem(QWidget& Menu, TMenuItem& Item)
{
    const QString caption = FromUtf8(Item.Caption());
    if (!Item.Items().empty()) {
        QMenu* submenu = new QMenu(caption, &Menu);
        if (&Menu == this)
            m_Made.push_back(submenu);
        for (const auto& child : Item.Items())
            AddItem(*submenu, *child);
        Menu.addAction(submenu->menuAction());
        return;
    }
    auto* action = new QAction(caption, &Menu);
    if (&Menu == this)
        m_Made.push_back(action);
    action->setShortcut(KeysOf(Item.ShortCut()));
    // The shortcut works wherever the focus is in the form's window, the menu closed or not.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, action, [&Item] { Item.Click(); });
    Menu.addAction(action);
    m_Commands.push_back(action);
    if (parentWidget() != nullptr)
        parentWidget()->addAction(action);
}
