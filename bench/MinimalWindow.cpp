// The yardstick for quiz's start-up: the least a Qt Widgets program does to show a window of the
// quiz window's client size with one label, started as StartToolkit starts quiz.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    FirstFrameProbe::InstallIfRequested();
    QWidget window;
    window.setFixedSize(688, 446);
    QLabel label(QStringLiteral("Label1"), &window);
    label.move(24, 24);
    window.show();
    return QApplication::exec();
}
