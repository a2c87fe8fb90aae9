// "Save for the students": the document packed into "test" in a folder as quizpack pack packs
// it. Each problem that changes the scores or breaks the file refuses the pack, names itself for
// the box that asks, and leaves the old "test" as it was; confirmed, the quiz is packed anyway.
// A problem of looks only packs at once.

#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "PackedQuiz.h"
#include "QuizpackMistakeCases.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ToolError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string OldTest = "the test that was there";

struct PackCase {
    const char* Name;
    void (*Make)(QuizDocument& Document);
    // The refusing problem's field, {0, 0} when nothing refuses.
    int Question;
    int Answer;
    // Whether the packed file reads back as the document: a character the code page cannot
    // hold, or a tab, is packed as "?", as pack --force packs it.
    bool ReadsBack;
};

void PrintTo(const PackCase& Row, std::ostream* Out) { *Out << Row.Name; }

class PackWith : public ::testing::TestWithParam<PackCase> { };

TEST_P(PackWith, IsRefusedUnlessConfirmedWhenItBreaks)
{
    const PackCase& row = GetParam();
    TemporaryFolder folder;
    QuizDocument document(SampleQuiz(), "quiz.txt", QuizFileKind::Plain);
    row.Make(document);
    const std::string test = (folder.Path() / "test").string();
    WriteWholeFile(test, OldTest);
    const bool refuses = row.Question != 0;

    const StudentsQuiz first = PackForStudents(document, folder.Path().string(), false);
    EXPECT_EQ(first.File, test);
    EXPECT_EQ(first.Written, !refuses);
    if (refuses) {
        ASSERT_EQ(first.Refusing.size(), 1u);
        EXPECT_EQ(first.Refusing[0].Place.Question, row.Question);
        EXPECT_EQ(first.Refusing[0].Place.Answer, row.Answer);
        EXPECT_EQ(first.Refusing[0].Kind, ProblemKind::Breaks);
        EXPECT_FALSE(first.Refusing[0].Message.empty());
        EXPECT_EQ(ReadWholeFile(test), OldTest) << "a refused pack writes nothing";

        const StudentsQuiz confirmed = PackForStudents(document, folder.Path().string(), true);
        EXPECT_TRUE(confirmed.Written);
        EXPECT_TRUE(confirmed.Replaced);
        EXPECT_EQ(confirmed.Refusing.size(), 1u) << "what goes wrong is still told";
    } else {
        EXPECT_TRUE(first.Refusing.empty());
        EXPECT_TRUE(first.Replaced);
    }
    const OpenedDocument packed = OpenQuizDocument(test);
    EXPECT_EQ(packed.Document.FileKind(), QuizFileKind::Packed);
    if (row.ReadsBack) {
        EXPECT_EQ(packed.Document.Quiz(), document.Quiz());
    }
    EXPECT_TRUE(document.NeedsFileName() == false && document.File() == "quiz.txt")
        << "packing leaves the document's own file alone";
}

INSTANTIATE_TEST_SUITE_P(Sample, PackWith,
    ::testing::Values(PackCase { "NoProblem", [](QuizDocument&) {}, 0, 0, true },
        PackCase {
            "EmptyQuestion", [](QuizDocument& D) { D.SetQuestionText(2, " "); }, 2, 0, true },
        PackCase {
            "NotInTheCodePage", [](QuizDocument& D) { D.SetAnswer(3, 4, "日本"); }, 3, 4, false },
        PackCase { "Tab", [](QuizDocument& D) { D.SetAnswer(8, 1, "1\t2"); }, 8, 1, false }),
    RowName());

// The students' test's column of the shared mistakes, for those the document holds: what breaks
// the file or changes the scores refuses the pack, named at its field in check's words, and
// leaves the old test; a warning packs at once.
class PackOnASharedMistake : public ::testing::TestWithParam<QuizpackMistakes::MistakeCase> { };

TEST_P(PackOnASharedMistake, RefusesWhatBreaksAtItsField)
{
    const QuizpackMistakes::MistakeCase& row = GetParam();
    std::vector<std::string> lines = SplitLines(SampleText());
    row.Change(lines);
    const QuizDocument document = OpenQuizBytes("quiz.txt", JoinLines(lines)).Document;
    TemporaryFolder folder;
    const std::string test = (folder.Path() / "test").string();
    WriteWholeFile(test, OldTest);
    const StudentsQuiz packed = PackForStudents(document, folder.Path().string(), false);
    const bool warning = std::string_view(row.English).starts_with("warning: ");
    EXPECT_EQ(packed.Written, warning);
    if (warning) {
        EXPECT_TRUE(packed.Refusing.empty());
        EXPECT_NE(ReadWholeFile(test), OldTest);
        return;
    }
    ASSERT_EQ(packed.Refusing.size(), 1u);
    const ProblemPlace listed { row.ListedQuestion, row.ListedAnswer, row.ListedCharacter };
    EXPECT_EQ(packed.Refusing[0].Place, listed);
    EXPECT_EQ(packed.Refusing[0].Message, row.English);
    EXPECT_EQ(ReadWholeFile(test), OldTest) << "a refused pack writes nothing";
}

// The rows whose mistake the document can hold, and that no fit measures.
std::vector<QuizpackMistakes::MistakeCase> HeldMistakes()
{
    std::vector<QuizpackMistakes::MistakeCase> rows = QuizpackMistakes::MistakeCases();
    std::erase_if(rows, [](const QuizpackMistakes::MistakeCase& Row) {
        return Row.ListedQuestion == 0 || Row.Measured;
    });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Sample, PackOnASharedMistake, ::testing::ValuesIn(HeldMistakes()), RowName());

TEST(PackForStudents, WritesTheBytesQuizpackWritesIntoANewTest)
{
    TemporaryFolder folder;
    const QuizDocument document(SampleQuiz(), "quiz.txt", QuizFileKind::Plain);
    // A folder named with its separator at the end, as a folder dialog may give it.
    const std::string given = folder.Path().string() + "/";
    const StudentsQuiz packed = PackForStudents(document, given, false);
    EXPECT_TRUE(packed.Written);
    EXPECT_FALSE(packed.Replaced);
    EXPECT_EQ(packed.File, given + "test");
    EXPECT_EQ(
        ReadWholeFile(packed.File), ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"))
        << "the sample packs to the committed examples/test";
}

TEST(PackForStudents, IntoAFolderThatIsNotThereFailsAndWritesNothing)
{
    TemporaryFolder folder;
    const QuizDocument document(SampleQuiz(), "quiz.txt", QuizFileKind::Plain);
    EXPECT_THROW(PackForStudents(document, (folder.Path() / "gone").string(), false), ToolError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(PackForStudents, OverTheQuizsOwnSourceIsRefused)
{
    TemporaryFolder folder;
    const std::string source = (folder.Path() / "test").string();
    WriteWholeFile(source, PlainText(SampleQuiz()));
    const QuizDocument document = OpenQuizDocument(source).Document;
    try {
        PackForStudents(document, folder.Path().string(), false);
        ADD_FAILURE() << "packed over its own source";
    } catch (const ToolError& error) {
        EXPECT_EQ(std::string(error.what()),
            source
                + " is the source of this quiz itself; save the test for the students in "
                  "another folder");
    }
    EXPECT_EQ(ReadWholeFile(source), PlainText(SampleQuiz()));

    // A packed quiz opened from there is packed anew in its place.
    WriteWholeFile(source, ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"));
    QuizDocument packed = OpenQuizDocument(source).Document;
    packed.SetMarked(1, 1);
    EXPECT_TRUE(PackForStudents(packed, folder.Path().string(), false).Written);
    EXPECT_EQ(OpenQuizDocument(source).Document.Quiz(), packed.Quiz());
}
}
