// The sample quiz in each encoding and format a teacher may bring, opened, edited, marked, saved
// and opened again: the same quiz each time, and the saved file a plain source in the same
// encoding (KeptBytesTest.cpp shows what else it keeps).

#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "RowName.h"
#include "SampleEncodings.h"
#include "TemporaryFolder.h"
#include "ToolError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Writes the sample quiz as bytes in the form a table row names, then follows it through open,
// edit, save and reopen, comparing quizzes, file kind, dirty flag and note at each stage. Each row
// supplies the bytes and what opening them should report, so one test body serves the whole table.
// A separate test saves into a missing folder and checks that document, file and folder are as
// before.
struct FormatCase {
    const char* Name;
    std::string (*Bytes)(const DocumentQuiz& Quiz);
    QuizFileKind Kind;
    bool ReadAsWindows1251;
};

void PrintTo(const FormatCase& Row, std::ostream* Out) { *Out << Row.Name; }

class EachFormat : public ::testing::TestWithParam<FormatCase> { };

// A namespace constant, so the table's lambdas can use it without a capture; with one they would
// not convert to the plain function pointer in the row.
const std::string Utf8Bom = "\xEF\xBB\xBF";

TEST_P(EachFormat, OpensEditsSavesAndReopensToTheSameQuiz)
{
    const FormatCase& row = GetParam();
    TemporaryFolder folder;
    // The name is the same for every row and has no extension, so the kind expected below has to
    // come from the bytes.
    const std::string original = (folder.Path() / "quiz-file").string();
    WriteWholeFile(original, row.Bytes(SampleQuiz()));

    OpenedDocument opened = OpenQuizDocument(original);
    // A reference, so the edits and the save below act on the document inside opened.
    QuizDocument& document = opened.Document;
    EXPECT_EQ(document.Quiz(), SampleQuiz());
    EXPECT_EQ(document.FileKind(), row.Kind);
    EXPECT_EQ(document.File(), original);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.NeedsFileName(), row.Kind != QuizFileKind::Plain);
    for (const QuizProblem& problem : opened.FileProblems)
        ADD_FAILURE() << "line " << problem.Line << ": " << problem.Message;
    // A note is expected exactly for the Windows-1251 rows, on this opening and again on the saved
    // file.
    EXPECT_EQ(opened.Note.has_value(), row.ReadAsWindows1251);

    // The typed text keeps to characters Windows-1251 has, so those rows can be saved in their own
    // encoding.
    EXPECT_TRUE(document.SetQuestionText(3, "Сколько будет 2 + 2?"));
    EXPECT_TRUE(document.SetAnswer(3, 1, "четыре"));
    EXPECT_TRUE(document.SetMarked(3, 2));
    EXPECT_TRUE(document.SetMarked(8, 2));
    EXPECT_TRUE(document.IsDirty());
    // Copied before saving, so the reopened file is compared with what was typed and not with
    // anything the save did to the document.
    const DocumentQuiz edited = document.Quiz();

    const std::string saved = (folder.Path() / "saved.txt").string();
    SaveQuizDocument(document, saved);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.File(), saved);
    EXPECT_EQ(document.FileKind(), QuizFileKind::Plain);
    EXPECT_FALSE(document.NeedsFileName());
    EXPECT_EQ(ReadWholeFile(original), row.Bytes(SampleQuiz())) << "the file opened is left alone";

    const OpenedDocument reopened = OpenQuizDocument(saved);
    EXPECT_EQ(reopened.Document.Quiz(), edited);
    EXPECT_EQ(reopened.Document.FileKind(), QuizFileKind::Plain);
    EXPECT_FALSE(reopened.Document.IsDirty());
    EXPECT_TRUE(reopened.FileProblems.empty());
    EXPECT_EQ(reopened.Note.has_value(), row.ReadAsWindows1251);
}

// Ignores the quiz passed in and returns a ready-made packed file, which must therefore hold the
// same quiz as SampleQuiz.
std::string PackedSample(const DocumentQuiz&)
{
    return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test");
}

// In the blank-lines row the last answer's line end is followed by two more, which leaves two
// empty lines between questions. In the Aiken rows a mark of 2 is written as "ANSWER: B".
INSTANTIATE_TEST_SUITE_P(Sample, EachFormat,
    ::testing::Values(FormatCase { "PlainUtf8", [](const DocumentQuiz& Q) { return PlainText(Q); },
                          QuizFileKind::Plain, false },
        FormatCase { "PlainUtf8WithBom",
            [](const DocumentQuiz& Q) { return Utf8Bom + PlainText(Q); }, QuizFileKind::Plain,
            false },
        FormatCase { "PlainUtf8CrLfAndBlankLines",
            [](const DocumentQuiz& Q) { return PlainText(Q, "\r\n", "\r\n\r\n"); },
            QuizFileKind::Plain, false },
        FormatCase { "PlainUtf16LittleEndian",
            [](const DocumentQuiz& Q) { return Utf16(PlainText(Q, "\r\n"), false); },
            QuizFileKind::Plain, false },
        FormatCase { "PlainUtf16BigEndian",
            [](const DocumentQuiz& Q) { return Utf16(PlainText(Q), true); }, QuizFileKind::Plain,
            false },
        FormatCase { "PlainWindows1251",
            [](const DocumentQuiz& Q) { return Cp1251(PlainText(Q, "\r\n")); }, QuizFileKind::Plain,
            true },
        FormatCase { "AikenUtf8", [](const DocumentQuiz& Q) { return AikenText(Q); },
            QuizFileKind::Aiken, false },
        FormatCase { "AikenUtf16LittleEndian",
            [](const DocumentQuiz& Q) { return Utf16(AikenText(Q), false); }, QuizFileKind::Aiken,
            false },
        FormatCase { "AikenWindows1251", [](const DocumentQuiz& Q) { return Cp1251(AikenText(Q)); },
            QuizFileKind::Aiken, true },
        FormatCase { "Packed", PackedSample, QuizFileKind::Packed, false }),
    RowName());

TEST(SavingTheDocument, ToAFolderThatIsNotThereFailsAndChangesNothing)
{
    TemporaryFolder folder;
    const std::string original = (folder.Path() / "quiz.txt").string();
    WriteWholeFile(original, PlainText(SampleQuiz()));
    QuizDocument document = OpenQuizDocument(original).Document;
    // Makes the document dirty, so the check after the failed save can tell whether the flag was
    // wrongly cleared.
    document.SetAnswer(1, 1, "пятьдесят четыре");
    const QuizDocument before = document;
    EXPECT_THROW(
        SaveQuizDocument(document, (folder.Path() / "no" / "quiz.txt").string()), ToolError);
    EXPECT_EQ(document.Quiz(), before.Quiz());
    EXPECT_EQ(document.File(), original);
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(ReadWholeFile(original), PlainText(SampleQuiz()));
    // Counts the folder's direct entries: quiz.txt alone gives 1, and a leftover file or a newly
    // made "no" folder would give 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                  std::filesystem::directory_iterator()),
        1)
        << "no temporary file is left behind";
}
}
