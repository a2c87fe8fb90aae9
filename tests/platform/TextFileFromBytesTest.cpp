// The line rules on a file already in memory, as every system's reader (the browser's too) takes
// a quiz it carries.

#include "LineRuleCases.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

namespace {

using namespace LineRules;

// A file already in memory reads by the same rules, and reopening it starts again at its start.
class TextFileFromBytes : public ::testing::TestWithParam<Case> { };

TEST_P(TextFileFromBytes, ReadsTheLinesThenEmptyLinesPastTheEnd)
{
    const Case& row = GetParam();
    TextFile file;
    file.ResetFromBytes(row.Bytes);
    ExpectTheLinesOf(row, file);
    EXPECT_TRUE(file.IsOpen());
    file.ResetFromBytes(row.Bytes);
    ExpectTheLinesOf(row, file);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, TextFileFromBytes, ::testing::ValuesIn(Cases()), RowName());
}
