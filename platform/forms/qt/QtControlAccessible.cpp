/*
 * Translates one form-drawn control's accessibility model into Qt's terms whenever a screen reader
 * asks. Nothing is cached: role, name, states and box are read from the control at each call, and
 * the form supplies window, parent and screen position. Once Forget has cleared m_Control, the
 * methods that read it give empty or invalid answers, so each of them must allow for null.
 */
#include "QtControlAccessible.h"

#include "QtFormPeer.h"
#include "TControl.h"
#include "TLabel.h"

#include <QWidget>
#include <QWindow>

namespace {
QString Utf8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}
}

QtControlAccessible::QtControlAccessible(QtFormPeer& Form, TControl& Control)
    : m_Form(Form)
    , m_Control(&Control)
{
}

QWindow* QtControlAccessible::window() const { return m_Form.windowHandle(); }

QAccessibleInterface* QtControlAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(&m_Form);
}

QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> QtControlAccessible::relations(
    QAccessible::Relation Match) const
{
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    // Match is a set of flags; the label is looked up only when that relation is among those asked
    // for.
    if (m_Control == nullptr || (Match & QAccessible::Label) == 0)
        return found;
    if (TControl* label = m_Control->Accessible().LabelledBy)
        if (QAccessibleInterface* labelling = m_Form.AccessibleOf(*label))
            found.append({ labelling, QAccessible::Label });
    return found;
}

QString QtControlAccessible::text(QAccessible::Text Kind) const
{
    if (m_Control == nullptr || Kind != QAccessible::Name)
        return {};
    return Utf8(m_Control->Accessible().Name);
}

QRect QtControlAccessible::rect() const
{
    if (m_Control == nullptr)
        return {};
    const TRect& box = m_Control->BoundsRect();
    // The control's box is relative to the client area, which starts ClientTop below the widget's
    // top edge: with Top 10 and ClientTop 20, the corner maps from y 30.
    const QPoint corner = m_Form.mapToGlobal(QPoint(box.Left, box.Top + m_Form.ClientTop()));
    return { corner, QSize(box.Width, box.Height) };
}

QAccessible::Role QtControlAccessible::role() const
{
    if (m_Control == nullptr)
        return QAccessible::NoRole;
    // There is no default label, so a role that is not listed also ends at NoRole below.
    switch (m_Control->AccessibleRoleOf()) {
    case AccessibleRole::StaticText:
        return QAccessible::StaticText;
    case AccessibleRole::RadioButton:
        return QAccessible::RadioButton;
    case AccessibleRole::PushButton:
        return QAccessible::Button;
    case AccessibleRole::Image:
        return QAccessible::Graphic;
    case AccessibleRole::Text:
        return QAccessible::Paragraph;
    case AccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

QAccessible::State QtControlAccessible::state() const
{
    QAccessible::State state;
    if (m_Control == nullptr) {
        state.invalid = true;
        return state;
    }
    const AccessibleNode node = m_Control->Accessible();
    state.invisible = !m_Control->Showing();
    state.disabled = !node.States.Enabled;
    state.focusable = node.States.Focusable;
    state.focused = node.States.Focused;
    if (node.Role == AccessibleRole::RadioButton) {
        state.checkable = true;
        state.checked = node.States.Checked;
    }
    if (node.Role == AccessibleRole::StaticText || node.Role == AccessibleRole::Text)
        state.readOnly = true;
    return state;
}

void* QtControlAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // Qt gets an untyped pointer and treats it as the action interface. The static_cast picks that
    // base's part of the object, which with two bases need not be where the object starts.
    if (Type == QAccessible::ActionInterface && role() == QAccessible::RadioButton)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList QtControlAccessible::actionNames() const
{
    if (role() != QAccessible::RadioButton || state().disabled)
        return {};
    return { toggleAction() };
}

// A screen reader's "choose" is a click on the strip, so that the window takes it as one.
void QtControlAccessible::doAction(const QString& Name)
{
    if (Name != toggleAction() && Name != pressAction())
        return;
    // The cast gives null for a forgotten control and for one that is no label, so both are passed
    // over, as is a disabled label.
    if (auto* label = dynamic_cast<TLabel*>(m_Control); label != nullptr && label->Enabled())
        label->Click();
}

QStringList QtControlAccessible::keyBindingsForAction(const QString&) const { return {}; }
