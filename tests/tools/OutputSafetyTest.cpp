// A quiz file that cannot be written leaves the one already there as it was, leaves no partial
// or temporary file behind, and is reported in one clear line.

#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const std::string LastWeeksQuiz = "the quiz of last week\r\n";

struct UnwritableCase {
    const char* Name;
    // Makes the folder "out" unwritable in its way, from the test's side.
    void (*Prepare)();
    // Runs in the child just before quizpack starts.
    void (*InChild)();
    const char* Fragment;
};

void PrintTo(const UnwritableCase& Row, std::ostream* Out) { *Out << Row.Name; }

// The tests run as root, whom no folder's permissions stop; the child becomes "nobody" first.
void BecomeNobody()
{
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(126);
}

class UnwritableOutput : public ::testing::TestWithParam<UnwritableCase> { };

TEST_P(UnwritableOutput, LeavesTheOldFileAndSaysWhy)
{
    const UnwritableCase& row = GetParam();
    TemporaryFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    folder.WriteFile("quiz.txt", SampleSource());
    std::filesystem::create_directory("out");
    folder.WriteFile("out/test", LastWeeksQuiz);
    row.Prepare();

    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt", "-o", "out/test" }, row.InChild);
    ::chmod("out", 0755);
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_EQ(pack.Out, "");
    EXPECT_TRUE(pack.Err.starts_with("quizpack: cannot write out/test: ")) << pack.Err;
    EXPECT_NE(pack.Err.find(row.Fragment), std::string::npos) << pack.Err;
    EXPECT_TRUE(pack.Err.ends_with("; nothing was written\n")) << pack.Err;
    EXPECT_EQ(std::count(pack.Err.begin(), pack.Err.end(), '\n'), 1);
    EXPECT_EQ(ReadWholeFile("out/test"), LastWeeksQuiz);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("out"), {}), 1)
        << "a file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Ways, UnwritableOutput,
    ::testing::Values(UnwritableCase { "ReadOnlyFolder", [] { ::chmod("out", 0555); }, BecomeNobody,
                          "Permission denied" },
        // The limit lets the temporary file be made but not filled: a disk that runs full.
        UnwritableCase { "FullDisk", [] {},
            [] {
                const rlimit limit { 256, 256 };
                ::setrlimit(RLIMIT_FSIZE, &limit);
            },
            "File too large" }),
    RowName());

// A folder where the file should go cannot be replaced by it.
TEST(UnwritableOutput, AFolderInTheWayIsNotReplaced)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    std::filesystem::create_directories("test/lesson");
    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_TRUE(pack.Err.starts_with("quizpack: cannot write test: ")) << pack.Err;
    EXPECT_TRUE(std::filesystem::is_directory("test/lesson"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2)
        << "a file was left behind";
}

// A source that cannot be packed changes nothing either, and a good one replaces the old file
// whole, keeping its permissions.
TEST(PackOutput, ReplacesTheOldFileOnlyWhenTheNewOneIsComplete)
{
    TemporaryFolder folder;
    folder.WriteFile("test", LastWeeksQuiz);
    ::chmod("test", 0640);
    folder.WriteFile("quiz.txt", SampleSource() + "a forty-first line\n");
    const QuizpackResult refused = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Err,
        "quiz.txt:41: text after the eighth question, which the program would never read\n"
        "quizpack: quiz.txt is not packed: 1 problem above changes the scores or breaks the file; "
        "mend it, or pack anyway with --force\n");
    EXPECT_EQ(ReadWholeFile("test"), LastWeeksQuiz);

    folder.WriteFile("quiz.txt", SampleSource());
    ASSERT_EQ(RunQuizpack({ "pack", "quiz.txt" }).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile("test"), ReadWholeFile(EXAMPLES_DIR "/test"));
    struct stat status { };
    ::stat("test", &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

}
