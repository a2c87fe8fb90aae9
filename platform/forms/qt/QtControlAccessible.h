#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

class QtFormPeer;
class TControl;

// What a screen reader reads of one control its form draws itself (a label, a picture), from the
// toolkit's model (TControl::Accessible): its role, name, states and box on the screen, and for a
// radio button the action that chooses it as a click does. It has no QObject; its form's peer
// registers it with Qt and drops it (Forget) once the control is gone, after which it is invalid.
class QtControlAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QtControlAccessible(QtFormPeer& Form, TControl& Control);

    // The control is going: nothing of it is read from here on.
    void Forget() { m_Control = nullptr; }

    bool isValid() const override { return m_Control != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation Match) const override;
    QString text(QAccessible::Text Kind) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override;
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString& Name) const override;

private:
    QtFormPeer& m_Form;
    TControl* m_Control;
};
