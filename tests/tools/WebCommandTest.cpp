// quizpack web: the page it writes is the quiz page with the very bytes pack would
// write in its quiz slot, it refuses what pack refuses, and a quizpack built without the browser
// program says so and writes nothing. The page itself is driven in a browser by tests/web.

#include "Base64.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Base64Case {
    const char* Name;
    const char* Bytes;
    const char* Text;
};

void PrintTo(const Base64Case& Row, std::ostream* Out) { *Out << Row.Name; }

class Base64Encoding : public ::testing::TestWithParam<Base64Case> { };

TEST_P(Base64Encoding, GivesTheStandardsText)
{
    EXPECT_EQ(Base64(GetParam().Bytes), GetParam().Text);
}

// The examples of RFC 4648, and bytes above 127.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Encoding,
    ::testing::Values(Base64Case { "Empty", "", "" }, Base64Case { "One", "f", "Zg==" },
        Base64Case { "Two", "fo", "Zm8=" }, Base64Case { "Three", "foo", "Zm9v" },
        Base64Case { "Four", "foob", "Zm9vYg==" }, Base64Case { "Five", "fooba", "Zm9vYmE=" },
        Base64Case { "Six", "foobar", "Zm9vYmFy" },
        Base64Case { "HighBytes", "\xFF\xFE\xD2\xE5", "//7S5Q==" }),
    RowName());

const std::string EmptySlot = "<script id=\"quiz-file\" type=\"application/octet-stream\">";

#ifdef QUIZ_PAGE_FILE
// The program's page with Quiz in its slot, as the browser's script reads it back.
std::string PageCarrying(const std::string& Quiz)
{
    std::string page = ReadWholeFile(QUIZ_PAGE_FILE);
    const size_t slot = page.find(EmptySlot + "</script>");
    page.insert(slot + EmptySlot.size(), Base64(Quiz));
    return page;
}

std::string PackedSample() { return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"); }

TEST(WebCommand, WritesThePageBesideTheSourceCarryingWhatPackWrites)
{
    TemporaryFolder folder;
    folder.WriteFile("lesson.txt", SampleSource());
    const QuizpackResult web = RunQuizpack({ "web", "lesson.txt" });
    EXPECT_EQ(web.ExitCode, 0) << web.Err;
    EXPECT_EQ(web.Err, "");
    EXPECT_EQ(
        web.Out, "lesson.html written, a page of a quiz of 8 questions to open in a browser\n");
    EXPECT_EQ(ReadWholeFile("lesson.html"), PageCarrying(PackedSample()));
}

TEST(WebCommand, TakesAPackedQuizAsItIsAndSaysWhenItReplacesAPage)
{
    TemporaryFolder folder;
    folder.WriteFile("test", PackedSample());
    folder.WriteFile("quiz.html", "last week's page");
    const QuizpackResult web = RunQuizpack({ "web", "test", "-o", "quiz.html" });
    EXPECT_EQ(web.ExitCode, 0) << web.Err;
    EXPECT_EQ(web.Out,
        "quiz.html written, a page of a quiz of 8 questions to open in a browser; it replaces the "
        "file that was there\n");
    EXPECT_EQ(ReadWholeFile("quiz.html"), PageCarrying(PackedSample()));
}

TEST(WebCommand, RefusesWhatPackRefusesUnlessForced)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SplitLines(SampleSource());
    // Question 2 loses its "+": the program would score it against question 1's mark.
    lines[8][0] = '-';
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const QuizpackResult refused = RunQuizpack({ "web", "quiz.txt" });
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_NE(refused.Err.find("quiz.txt is not packed: 1 problem above"), std::string::npos)
        << refused.Err;
    EXPECT_FALSE(std::filesystem::exists("quiz.html"));
    const QuizpackResult forced = RunQuizpack({ "web", "--force", "quiz.txt" });
    EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
    EXPECT_TRUE(std::filesystem::exists("quiz.html"));
}
#else
TEST(WebCommand, WithoutTheBrowserProgramSaysSoAndWritesNothing)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    const QuizpackResult web = RunQuizpack({ "web", "quiz.txt" });
    EXPECT_EQ(web.ExitCode, 1);
    EXPECT_EQ(web.Err,
        "quizpack: this quizpack was built without the browser program, so it makes no pages; "
        "nothing was written\n");
    EXPECT_FALSE(std::filesystem::exists("quiz.html"));
}
#endif

}
