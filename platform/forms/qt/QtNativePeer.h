#pragma once

#include "QtFormPeer.h"
#include "QtGraphics.h"
#include "QtText.h"
#include "TControl.h"
#include "TForm.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>
#include <string>

// What every windowed control's peer shares: a Qt widget inside its owner's form window,
// following the control's box, visibility and enabled state (a disabled one lets the pointer
// through to the form), reporting its focus to its form and Enter to its control, which may take
// it. Tab reaches the form through QtFormPeer::focusNextPrevChild.
template <class Widget, class Interface> class QtNativePeer : public Widget, public Interface {
public:
    explicit QtNativePeer(TControl& Control)
        : Widget(Control.Owner() != nullptr ? &QtWindowOf(*Control.Owner()) : nullptr)
        , m_Control(Control)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

    void Invalidate() override { this->update(); }
    void BoundsChanged(const TRect&) override { this->setGeometry(QtWindowBox(m_Control)); }
    // Compared with Qt's hidden state: every child is invisible until its window is shown.
    void VisibleChanged() override
    {
        if (this->isHidden() != !m_Control.Visible())
            this->setVisible(m_Control.Visible());
    }
    void EnabledChanged() override
    {
        this->setEnabled(m_Control.Enabled());
        this->setAttribute(Qt::WA_TransparentForMouseEvents, !m_Control.Enabled());
    }
    void TakeFocus() override { this->setFocus(Qt::TabFocusReason); }

protected:
    void enterEvent(QEnterEvent* Event) override
    {
        Widget::enterEvent(Event);
        if (auto* form = dynamic_cast<QtFormPeer*>(this->window()))
            form->PointerOverChild();
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
        if (enter && m_Control.KeyPressed(TKey::Enter)) {
            Event->accept();
            return;
        }
        // A text field or a list keeps its digits and arrows; a button passes them to the form.
        TKey key {};
        if (FormKeyOf(*Event, key) && m_Control.KeyPressed(key)) {
            Event->accept();
            return;
        }
        Widget::keyPressEvent(Event);
    }
    void focusInEvent(QFocusEvent* Event) override
    {
        Widget::focusInEvent(Event);
        ReportFocus(true);
    }
    void focusOutEvent(QFocusEvent* Event) override
    {
        Widget::focusOutEvent(Event);
        ReportFocus(false);
    }

    TControl& m_Control;

private:
    void ReportFocus(bool Focused)
    {
        if (TForm* form = m_Control.Parent())
            form->FocusReported(m_Control, Focused);
    }
};
