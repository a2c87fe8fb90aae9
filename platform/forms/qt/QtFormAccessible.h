#pragma once

#include <QAccessibleWidget>
#include <vector>

class QtFormPeer;

// What a screen reader reads of a form's window: a window named by its caption whose children are
// the toolkit's model in reading order (TForm::AccessibleChildren), each drawn control by its own
// interface and each windowed one by its widget's, then the window's other child widgets (a menu
// bar, the native controls), which speak for themselves.
class QtFormAccessible final : public QAccessibleWidget {
public:
    explicit QtFormAccessible(QtFormPeer& Form);

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;

    // Makes every form's window answer with this interface; once, before any is asked for.
    static void Install();

private:
    std::vector<QAccessibleInterface*> Children() const;

    QtFormPeer& m_Form;
};
