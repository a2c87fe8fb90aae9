// The form peer's part in what a screen reader reads: the interfaces of the drawn controls, and
// each change of the toolkit's model told to Qt's accessibility as the event Qt's bridge
// translates (AT-SPI on Linux).
#include "QtControlAccessible.h"
#include "QtFormPeer.h"
#include "TControl.h"
#include "TForm.h"

#include <QAccessibleEvent>

QtFormPeer::~QtFormPeer()
{
    for (auto& [control, id] : m_Accessibles) {
        static_cast<QtControlAccessible*>(QAccessible::accessibleInterface(id))->Forget();
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* QtFormPeer::AccessibleOf(TControl& Control)
{
    if (auto* window = dynamic_cast<QWidget*>(Control.WindowPeer()))
        return QAccessible::queryAccessibleInterface(window);
    if (Control.Parent() != &m_Form || Control.AccessibleRoleOf() == AccessibleRole::None)
        return nullptr;
    const auto known = m_Accessibles.find(&Control);
    if (known != m_Accessibles.end())
        return QAccessible::accessibleInterface(known->second);
    auto* made = new QtControlAccessible(*this, Control);
    m_Accessibles[&Control] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void QtFormPeer::ForgetAccessible(TControl& Control)
{
    const auto known = m_Accessibles.find(&Control);
    if (known == m_Accessibles.end())
        return;
    const QAccessible::Id id = known->second;
    m_Accessibles.erase(known);
    auto* gone = static_cast<QtControlAccessible*>(QAccessible::accessibleInterface(id));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&event);
    }
    gone->Forget();
    QAccessible::deleteAccessibleInterface(id);
}

void QtFormPeer::AccessibilityChanged(AccessibleEvent Event, TControl* Control)
{
    if (Event == AccessibleEvent::ControlGone) {
        if (Control != nullptr)
            ForgetAccessible(*Control);
        return;
    }
    // A windowed control's widget carries its name, as Qt's own interface for it reads it, from
    // the time it has its form on.
    auto* window = Control != nullptr ? dynamic_cast<QWidget*>(Control->WindowPeer()) : nullptr;
    if (window != nullptr
        && (Event == AccessibleEvent::NameChanged || Event == AccessibleEvent::ChildrenChanged)) {
        const std::string name = Control->Accessible().Name;
        window->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
        return;
    }
    // Qt tells its own widgets' focus, enabling, showing and moving itself.
    if (window != nullptr && Event != AccessibleEvent::Announcement)
        return;
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* changed
        = Control != nullptr ? AccessibleOf(*Control) : QAccessible::queryAccessibleInterface(this);
    if (changed == nullptr)
        return;
    switch (Event) {
    case AccessibleEvent::FocusMoved: {
        QAccessibleEvent event(changed, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case AccessibleEvent::SelectionChanged:
    case AccessibleEvent::StateChanged: {
        QAccessible::State states;
        states.checked = true;
        states.disabled = true;
        QAccessibleStateChangeEvent event(changed, states);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case AccessibleEvent::NameChanged: {
        QAccessibleEvent event(changed, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case AccessibleEvent::BoundsChanged: {
        QAccessibleEvent event(changed, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case AccessibleEvent::ChildrenChanged: {
        const bool shown = Control != nullptr && Control->Visible();
        QAccessibleEvent event(changed, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent reorder(
            QAccessible::queryAccessibleInterface(this), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
        break;
    }
    case AccessibleEvent::Announcement: {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent event(changed, changed->text(QAccessible::Name));
        QAccessible::updateAccessibility(&event);
#else
        // Before Qt 6.8 there is no announcement: the control's name is told anew, which a
        // screen reader reads for the object it shows.
        QAccessibleEvent event(changed, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
#endif
        break;
    }
    case AccessibleEvent::ControlGone:
        break;
    }
}
