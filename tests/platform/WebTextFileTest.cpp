// The browser's text-file input: a page has no files, so every name is not found, the way the
// program without "test" starts; what a page carries is read from memory (TextFileFromBytes).

#include "InOutErrorExpectations.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WebTextFileOpen : public ::testing::TestWithParam<const char*> { };

TEST_P(WebTextFileOpen, RaisesFileNotFoundAndLeavesTheFileClosed)
{
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset(GetParam()), 2, "File not found");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
}

INSTANTIATE_TEST_SUITE_P(Names, WebTextFileOpen,
    ::testing::Values("test", "/test", "folder/test", "."),
    [](const ::testing::TestParamInfo<const char*>& Info) {
        return "Name" + std::to_string(Info.index);
    });

TEST(WebTextFile, AFileFromBytesStillOpensAfterAFailedOpen)
{
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset("test"), 2, "File not found");
    file.ResetFromBytes("one\ntwo\n");
    EXPECT_EQ(file.ReadLn(), "one");
    EXPECT_EQ(file.ReadLn(), "two");
    file.Close();
    EXPECT_IN_OUT_ERROR(file.Close(), 103, "I/O error 103");
}

}
