#pragma once

#include "QtFormPeer.h"
#include "QtGraphics.h"
#include "TControl.h"
#include "TForm.h"

#include <QFocusEvent>
#include <QString>
#include <string>

// What every native control's peer shares: a Qt widget of the window system's own look inside
// its owner's form window, following the control's box, visibility and enabled state, and
// reporting its focus to its form. Tab reaches the form through QtFormPeer::focusNextPrevChild.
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
    void EnabledChanged() override { this->setEnabled(m_Control.Enabled()); }
    void TakeFocus() override { this->setFocus(Qt::TabFocusReason); }

protected:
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

inline QString FromUtf8(const std::string& Text) { return QString::fromStdString(Text); }

// The UTF-16 position of the Unicode character Index of Text (clamped to its end).
int Utf16Position(const QString& Text, int Index);
