#include "QtFormAccessible.h"

#include "QtFormPeer.h"
#include "TForm.h"

#include <algorithm>

QtFormAccessible::QtFormAccessible(QtFormPeer& Form)
    : QAccessibleWidget(&Form, QAccessible::Window)
    , m_Form(Form)
{
}

void QtFormAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* Object) -> QAccessibleInterface* {
            if (auto* form = dynamic_cast<QtFormPeer*>(Object))
                return new QtFormAccessible(*form);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

std::vector<QAccessibleInterface*> QtFormAccessible::Children() const
{
    std::vector<QAccessibleInterface*> children;
    for (const AccessibleNode& node : m_Form.Form().AccessibleChildren()) {
        if (QAccessibleInterface* child = m_Form.AccessibleOf(*node.Control))
            children.push_back(child);
    }
    // The windows of the form's controls are the model's to tell or to leave out (hidden ones).
    std::vector<const QObject*> told;
    for (const TControl* control : m_Form.Form().Controls())
        told.push_back(dynamic_cast<const QObject*>(control->WindowPeer()));
    // The window's other child widgets (a menu bar) answer for themselves.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        if (child != nullptr && std::find(told.begin(), told.end(), child->object()) == told.end())
            children.push_back(child);
    }
    return children;
}

int QtFormAccessible::childCount() const { return int(Children().size()); }

QAccessibleInterface* QtFormAccessible::child(int Index) const
{
    const std::vector<QAccessibleInterface*> children = Children();
    return Index >= 0 && size_t(Index) < children.size() ? children[size_t(Index)] : nullptr;
}

int QtFormAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    const std::vector<QAccessibleInterface*> children = Children();
    const auto found = std::find(children.begin(), children.end(), Child);
    return found == children.end() ? -1 : int(found - children.begin());
}

// The topmost child under the screen point, as the form draws them, later ones above.
QAccessibleInterface* QtFormAccessible::childAt(int X, int Y) const
{
    const std::vector<QAccessibleInterface*> children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->rect().contains(X, Y))
            return *child;
    }
    return nullptr;
}
