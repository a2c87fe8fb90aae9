#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

void FirstFrameProbe::InstallIfRequested()
{
    // Users never set it, so the program runs without any filter at all.
    if (!qEnvironmentVariableIsSet("QUIZ_REPORT_FIRST_FRAME"))
        return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe);
}

FirstFrameProbe::FirstFrameProbe()
    : QObject(QCoreApplication::instance())
{
}

bool FirstFrameProbe::eventFilter(QObject* Watched, QEvent* Event)
{
    if (m_FrameSeen || Event->type() != QEvent::Paint)
        return false;
    // A message box (the quiz file's error) is not the main window; it is never reported.
    const auto* widget = qobject_cast<QWidget*>(Watched);
    if (widget == nullptr || !widget->isWindow() || qobject_cast<const QDialog*>(widget) != nullptr
        || widget->windowHandle() == nullptr || !widget->windowHandle()->isExposed())
        return false;
    // The window's own paint comes first; its children paint and the frame is flushed before the
    // event loop runs the queued call, so the stamp covers the whole frame.
    m_FrameSeen = true;
    QMetaObject::invokeMethod(
        this, [this] { Report(); }, Qt::QueuedConnection);
    return false;
}

void FirstFrameProbe::Report()
{
    QCoreApplication::instance()->removeEventFilter(this);
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-frame-ns %lld\n",
        static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec));
    std::fflush(stderr);
    if (qEnvironmentVariableIsSet("QUIZ_QUIT_AFTER_FIRST_FRAME"))
        QCoreApplication::quit();
}
