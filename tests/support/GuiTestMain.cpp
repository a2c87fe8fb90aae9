// The main of every GUI test: the toolkit started as the program starts it, with the native
// controls the editor's tests drive, on the offscreen platform, then GoogleTest.
#include "ProgramEntry.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return StartToolkitWithControls(argc, argv, [&] {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
