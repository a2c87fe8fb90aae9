#include "TControl.h"

#include "EventDispatch.h"

#include <QGuiApplication>
#include <QMouseEvent>

TControl::TControl(QWidget& Widget)
    : m_Widget(Widget)
{
}

void TControl::SetLeft(int Left) { m_Widget.move(Left, m_Widget.y()); }

void TControl::SetTop(int Top) { m_Widget.move(m_Widget.x(), Top); }

void TControl::SetWidth(int Width) { m_Widget.resize(Width, m_Widget.height()); }

void TControl::SetHeight(int Height) { m_Widget.resize(m_Widget.width(), Height); }

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    m_Widget.setGeometry(Left, Top, Width, Height);
}

// Kept apart from Qt's own visibility, which is false for every child until its window is shown.
void TControl::SetVisible(bool Visible)
{
    if (m_Visible == Visible)
        return;
    m_Visible = Visible;
    m_Widget.setVisible(Visible);
}

void TControl::SetEnabled(bool Enabled)
{
    if (m_Widget.isEnabled() == Enabled)
        return;
    m_Widget.setEnabled(Enabled);
}

TShiftState TControl::ShiftOf(const QMouseEvent& Event)
{
    TShiftState shift = 0;
    const Qt::KeyboardModifiers modifiers = Event.modifiers();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    // The window's own routing may hand on a movement without the buttons that do not capture.
    const Qt::MouseButtons buttons = Event.buttons() | QGuiApplication::mouseButtons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

void TControl::ReportMouseMove(const TMouseMoveEvent& Handler, QMouseEvent& Event)
{
    Event.accept();
    const QPoint at = Event.position().toPoint();
    const TShiftState shift = ShiftOf(Event);
    DispatchEvent([this, &Handler, at, shift] {
        if (Handler)
            Handler(this, shift, at.x(), at.y());
    });
}
