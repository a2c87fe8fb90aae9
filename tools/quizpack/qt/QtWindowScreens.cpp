#include "WindowScreens.h"

#include "QtBackend.h"

#include <QCoreApplication>

// Needs a QApplication; the window is shown on whatever platform that runs on.
WindowScreens CaptureWindowScreens(const std::string& QuizBytes)
{
    UseClassicLook();
    QtFormsBackend backend;
    return TakeWindowScreens(
        QuizBytes, backend, { [] { QCoreApplication::processEvents(); }, true });
}
