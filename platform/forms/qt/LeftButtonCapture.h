#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

// Pointer capture for the left button only, on a top-level window. Qt hands every movement to
// the widget that took the first press of any button until all are up; here a right or middle
// press goes to the widget under the pointer without capturing, and movements while only such
// a button is held are routed as if no button were held. It does not change the left button's
// capture, which lasts from its press to its release.
class LeftButtonCapture : public QObject {
public:
    // Watches the pointer input of Window's native window; Window owns the object.
    explicit LeftButtonCapture(QWidget& Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Hands another button's press or release to the widget under the pointer, past Qt's capture.
    void DeliverUnderPointer(const QMouseEvent& Event);
    // Hands the event on to the native window as Qt would see it with the left button alone.
    void ResendWithLeftButtonOnly(QObject& Target, const QMouseEvent& Event);

    QWidget& m_Window;
    bool m_Resending = false;
};
