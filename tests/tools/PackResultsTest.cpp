// pack --results: the settings file that turns a class's results on, written beside the packed
// quiz, which stays byte for byte what pack always wrote.

#include "QuizpackRun.h"
#include "ResultsSettings.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Settings is relative to the temporary folder the test runs in and is spelt as pack prints it;
// Folder must come back exactly as it was given on the command line.
struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Settings; // where the settings file is written
    std::string Folder; // what it names
};

class PackResultsTest : public testing::TestWithParam<Case> { };

TEST_P(PackResultsTest, WritesTheSettingsBesideTheQuizAndTheQuizAsAlways)
{
    const Case& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    fs::create_directory("out");
    const QuizpackResult pack = RunQuizpack(row.Arguments);
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    // Only the first line of the output is compared, so what pack reports after it can change
    // without breaking this test.
    EXPECT_EQ(pack.Out.substr(0, pack.Out.find('\n')),
        row.Settings + " written: each attempt goes into " + row.Folder);
    // The quiz is looked for beside the settings: "out/test.settings" gives "out/test", while
    // "test.settings" has an empty parent path and gives plain "test".
    const fs::path quiz = fs::path(row.Settings).parent_path() / "test";
    EXPECT_EQ(ReadWholeFile(quiz.string()), ReadWholeFile(EXAMPLES_DIR "/test"));
    // Reading the file back, not comparing its text, shows that backslashes, spaces and Cyrillic
    // letters in the folder's name survive the writing.
    const ResultsSettings settings = ReadResultsSettings(row.Settings);
    EXPECT_TRUE(settings.On);
    EXPECT_EQ(settings.Folder, row.Folder) << settings.Problem;
}

INSTANTIATE_TEST_SUITE_P(Folders, PackResultsTest,
    testing::Values(Case { "Share", { "pack", "quiz.txt", "--results", "\\\\server\\share\\7b" },
                        "test.settings", "\\\\server\\share\\7b" },
        Case { "JoinedAndBesideTheOutput",
            { "pack", "--results=/mnt/школа/7 б", "quiz.txt", "-o", "out/test" },
            "out/test.settings", "/mnt/школа/7 б" }),
    RowName());

TEST(PackResultsRefusalTest, AFolderNoSettingsCanNameWritesNothing)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt", "--results", "/a\nb" });
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_NE(pack.Err.find("cannot be named as the results folder"), std::string::npos)
        << pack.Err;
    // The one entry allowed is quiz.txt itself, so neither a quiz nor its settings may appear.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "a file was written";
    // An empty folder, or the option given to check, ends with 2, unlike the 1 for a name with a
    // line break.
    EXPECT_EQ(RunQuizpack({ "pack", "quiz.txt", "--results=" }).ExitCode, 2);
    EXPECT_EQ(RunQuizpack({ "check", "quiz.txt", "--results", "/a" }).ExitCode, 2);
}

TEST(PackResultsRefusalTest, PackWithoutTheOptionLeavesTheSettingsAsTheyWere)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    folder.WriteFile("test.settings", "results = /old\n");
    // Pack has to succeed here, or the unchanged settings would prove nothing.
    ASSERT_EQ(RunQuizpack({ "pack", "quiz.txt" }).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile("test.settings"), "results = /old\n");
}
}
