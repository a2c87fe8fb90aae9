/*
 * Checks the name built for an attempt file from its end time, the computer's name and a 64-bit
 * number written in hex, and the test that picks such names out of a folder.
 */
#include "AttemptFileName.h"

#include <gtest/gtest.h>

namespace {
const AttemptTime Ended = *AttemptTime::Parse("2027-01-04T09:21:40+03:00");

struct Case {
    const char* Name;
    std::string Computer;
    std::string FileName;
};

class AttemptFileNameTest : public testing::TestWithParam<Case> { };

TEST_P(AttemptFileNameTest, KeepsOnlyPlainCharactersOfTheComputersName)
{
    EXPECT_EQ(
        AttemptFileName(Ended, GetParam().Computer, 0x9f3ac2d1e0b74c5aULL), GetParam().FileName);
}

// "../..\\x/y" loses its dots and slashes and leaves "xy"; a name with nothing left becomes "pc";
// 40 letters are cut to 32.
INSTANTIATE_TEST_SUITE_P(Computers, AttemptFileNameTest,
    testing::Values(
        Case { "Plain", "CLASS-07", "2027-01-04_09-21-40_CLASS-07_9f3ac2d1e0b74c5a.attempt.json" },
        Case {
            "PathAndDots", "../..\\x/y", "2027-01-04_09-21-40_xy_9f3ac2d1e0b74c5a.attempt.json" },
        Case { "Cyrillic", "КЛАСС", "2027-01-04_09-21-40_pc_9f3ac2d1e0b74c5a.attempt.json" },
        Case { "Long", std::string(40, 'a'),
            "2027-01-04_09-21-40_" + std::string(32, 'a') + "_9f3ac2d1e0b74c5a.attempt.json" }),
    [](const testing::TestParamInfo<Case>& Info) { return Info.param.Name; });

TEST(AttemptFileNameKindTest, TheFolderReaderTellsAttemptsFromOtherFiles)
{
    const std::string name = AttemptFileName(Ended, "PC", 1);
    EXPECT_TRUE(IsAttemptFileName(name));
    EXPECT_TRUE(IsAttemptFileName("copy.ATTEMPT.JSON"));
    EXPECT_FALSE(IsAttemptFileName(AttemptPartialName(name)));
    EXPECT_FALSE(IsAttemptFileName("desktop.ini"));
    // The suffix alone is refused: something must stand before it.
    EXPECT_FALSE(IsAttemptFileName(".attempt.json"));
}
}
