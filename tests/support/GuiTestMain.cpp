// The main of every GUI test: the toolkit started as the program starts it, on the offscreen
// platform, then GoogleTest.
#include "ProgramEntry.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return StartToolkit(argc, argv, [&] {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
