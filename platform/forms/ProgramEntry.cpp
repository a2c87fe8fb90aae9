#include "ProgramEntry.h"

#include "FirstFrameProbe.h"
#include "FontMapper.h"
#include "TApplication.h"

#include <QApplication>
#include <QStyleFactory>

void UseClassicLook() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows"))); }

int RunProgram(int argc, char* argv[], const std::function<int()>& Body)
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
    TApplication application;
    return Body();
}
