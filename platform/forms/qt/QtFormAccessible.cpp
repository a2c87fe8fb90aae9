#include "QtFormAccessible.h"

#include "QtFormPeer.h"
#include "TForm.h"

#include <algorithm>

QtFormAccessible::QtFormAccessible(QtFormPeer& Form)
    : QAccessibleWidget(&Form, QAccessible::Window)
    , m_Form(Form)
{
}

namespace {
// A plain widget that is a control's window (a form's picture): its role is the model's, read
// each time, so that a mark made after Qt first asked still holds.
class WindowedAccessible final : public QAccessibleWidget {
public:
    explicit WindowedAccessible(QWidget& Widget)
        : QAccessibleWidget(&Widget)
    {
    }
    QAccessible::Role role() const override
    {
        const TControl* control = ControlOf(*widget());
        if (control != nullptr && control->AccessibleRoleOf() == AccessibleRole::Image)
            return QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

    // The control whose window Widget is, on the form of the window it is in; null for none.
    static const TControl* ControlOf(const QWidget& Widget)
    {
        auto* form = dynamic_cast<QtFormPeer*>(Widget.window());
        if (form == nullptr || form == &Widget)
            return nullptr;
        for (const TControl* control : form->Form().Controls()) {
            if (dynamic_cast<const QObject*>(control->WindowPeer()) == &Widget)
                return control;
        }
        return nullptr;
    }
};
}

void QtFormAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& ClassName, QObject* Object) -> QAccessibleInterface* {
                if (auto* form = dynamic_cast<QtFormPeer*>(Object))
                    return new QtFormAccessible(*form);
                // Widgets of Qt's own classes keep Qt's own interfaces.
                auto* widget = qobject_cast<QWidget*>(Object);
                if (ClassName != QLatin1String("QWidget") || widget == nullptr
                    || WindowedAccessible::ControlOf(*widget) == nullptr)
                    return nullptr;
                return new WindowedAccessible(*widget);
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
    // The windows of the controls in the model are the model's to tell or to leave out (hidden
    // ones); the other child widgets (native controls, a menu bar) answer for themselves.
    std::vector<const QObject*> told;
    for (const TControl* control : m_Form.Form().Controls()) {
        if (control->AccessibleRoleOf() != AccessibleRole::None)
            told.push_back(dynamic_cast<const QObject*>(control->WindowPeer()));
    }
    bool others = false;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        if (child != nullptr
            && std::find(told.begin(), told.end(), child->object()) == told.end()) {
            children.push_back(child);
            others = true;
        }
    }
    // With those among them, all are read as the model reads its own: top to bottom, then left
    // to right.
    if (others) {
        std::stable_sort(
            children.begin(), children.end(), [](QAccessibleInterface* A, QAccessibleInterface* B) {
                const QRect a = A->rect();
                const QRect b = B->rect();
                return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
            });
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
