#include "LeftButtonCapture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

LeftButtonCapture::LeftButtonCapture(QWidget& Window)
    : QObject(&Window)
    , m_Window(Window)
{
    // The native window is made and remade by Qt as it likes; watching all events finds it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool LeftButtonCapture::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    if (m_Resending || Watched != m_Window.windowHandle())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*Event);
    const bool leftHeld = mouse.buttons().testFlag(Qt::LeftButton);
    const bool otherButton = type != QEvent::MouseMove && mouse.button() != Qt::LeftButton;
    if (otherButton) {
        // While the left button is held its capture takes every event, as Qt routes it.
        if (leftHeld)
            return false;
        DeliverUnderPointer(mouse);
        return true;
    }
    if ((mouse.buttons() & ~Qt::MouseButtons(Qt::LeftButton)) == Qt::NoButton)
        return false;
    // Outside the client area, with no capture, the movement is nobody's.
    if (!leftHeld && type == QEvent::MouseMove
        && !m_Window.rect().contains(mouse.position().toPoint()))
        return true;
    ResendWithLeftButtonOnly(*Watched, mouse);
    return true;
}

void LeftButtonCapture::DeliverUnderPointer(const QMouseEvent& Event)
{
    const QPoint at = Event.position().toPoint();
    if (!m_Window.rect().contains(at))
        return;
    QWidget* receiver = m_Window.childAt(at);
    if (receiver == nullptr)
        receiver = &m_Window;
    QMouseEvent copy(Event.type(), receiver->mapFrom(&m_Window, Event.position()),
        Event.scenePosition(), Event.globalPosition(), Event.button(), Event.buttons(),
        Event.modifiers(), Event.pointingDevice());
    copy.setTimestamp(Event.timestamp());
    QCoreApplication::sendEvent(receiver, &copy);
}

void LeftButtonCapture::ResendWithLeftButtonOnly(QObject& Target, const QMouseEvent& Event)
{
    QMouseEvent copy(Event.type(), Event.position(), Event.scenePosition(), Event.globalPosition(),
        Event.button(), Event.buttons() & Qt::LeftButton, Event.modifiers(),
        Event.pointingDevice());
    copy.setTimestamp(Event.timestamp());
    m_Resending = true;
    QCoreApplication::sendEvent(&Target, &copy);
    m_Resending = false;
}
