// The main of every Win32 window test: the toolkit started as the program starts it, then
// GoogleTest.
#include "ProgramEntry.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    return StartToolkit(argc, argv, [&] {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
