// The main of every Win32 window test: the toolkit started as the program starts it, with the
// native controls the editor's tests drive, then GoogleTest.
#include "ProgramEntry.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    return StartToolkitWithControls(argc, argv, [&] {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
