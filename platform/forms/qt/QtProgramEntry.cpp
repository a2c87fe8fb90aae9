#include "FirstFrameProbe.h"
#include "FontMapper.h"
#include "ProgramEntry.h"
#include "QtBackend.h"

#include <QApplication>

int StartToolkit(int argc, char* argv[], const std::function<int()>& Body)
{
    // Window and strips keep their pixel sizes on any screen; fonts in points follow its dpi.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The font set-up overlaps the connection to the window system; Qt uses no font before.
    FontMapperSetUp fontSetUp;
    // The program takes no arguments: Qt gets only the program's name, so that options such as
    // -reverse or -qwindowgeometry cannot change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    fontSetUp.Join();
    UseClassicLook();
    FirstFrameProbe::InstallIfRequested();
    QtFormsBackend backend;
    InstallFormsBackend(&backend);
    const int result = Body();
    InstallFormsBackend(nullptr);
    return result;
}
