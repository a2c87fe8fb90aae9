// The document's fields as the editor's controls set them: a value it holds already changes
// nothing (no echo between a control and the document), line ends become spaces, bytes that are
// not UTF-8 become U+FFFD, and the dirty state follows every change until the next save.

#include "QuizDocument.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

namespace {

// Drives a new QuizDocument through its setters and compares the flag returned, the text held and
// the dirty state. Each text row goes into a question and into an answer, and its expected text
// also decides whether the setter must report a change. The mark and save checks run as one
// sequence, each call starting from the state the last one left. The rest try numbers outside the
// quiz and build documents from a file name and kind.
struct TextCase {
    const char* Name;
    std::string Given;
    std::string Held;
};

void PrintTo(const TextCase& Row, std::ostream* Out) { *Out << Row.Name; }

class FieldText : public ::testing::TestWithParam<TextCase> { };

TEST_P(FieldText, IsHeldOnOneLineInUtf8ByTheQuestionAndEveryAnswer)
{
    const TextCase& row = GetParam();
    QuizDocument document;
    // A new document's texts are empty, so a change is reported exactly when some text is left to
    // hold: the "Empty" row must give false.
    EXPECT_EQ(document.SetQuestionText(2, row.Given), !row.Held.empty());
    EXPECT_EQ(document.Question(2).Text, row.Held);
    EXPECT_EQ(document.SetAnswer(7, 4, row.Given), !row.Held.empty());
    // SetAnswer counts answers from 1 and Answers from 0, so answer 4 is read back at index 3.
    EXPECT_EQ(document.Question(7).Answers[3], row.Held);
    // Held goes in here, not Given: text already cleaned must pass through the cleaning unchanged.
    EXPECT_FALSE(document.SetQuestionText(2, row.Held)) << "the same text again is no change";
}

// A CR LF pair gives one space, not two, while the cut sequence E2 82 gives two U+FFFD, one for
// each byte.
INSTANTIATE_TEST_SUITE_P(Texts, FieldText,
    ::testing::Values(TextCase { "Plain", "Столица Франции?", "Столица Франции?" },
        TextCase { "Empty", "", "" }, TextCase { "LineFeed", "Два\nслова", "Два слова" },
        TextCase { "CarriageReturnLineFeed", "Два\r\nслова\r\n", "Два слова " },
        TextCase { "LoneCarriageReturn", "a\rb\r", "a b " }, TextCase { "TabKept", "a\tb", "a\tb" },
        TextCase { "NotUtf8",
            "a\xFF"
            "b\xD0",
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD" },
        TextCase { "CutSequenceBeforeText", "\xE2\x82x", "\xEF\xBF\xBD\xEF\xBF\xBDx" }),
    RowName());

TEST(DocumentChanges, MakeItDirtyAndTheSameValueDoesNot)
{
    QuizDocument document;
    EXPECT_FALSE(document.IsDirty());
    // 0 means that no answer is marked, so it is a valid mark, though SetAnswer refuses 0 as an
    // answer number.
    EXPECT_FALSE(document.SetMarked(1, 0));
    EXPECT_FALSE(document.SetAnswer(1, 1, ""));
    EXPECT_FALSE(document.IsDirty()) << "values it holds already change nothing";
    EXPECT_TRUE(document.SetMarked(1, 3));
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(document.Question(1).Marked, 3);
    EXPECT_TRUE(document.SetMarked(1, 0));
    EXPECT_TRUE(document.IsDirty()) << "back to the saved value is still a change";
    document.MarkSaved("/lessons/quiz.txt");
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.File(), "/lessons/quiz.txt");
    EXPECT_EQ(document.FileKind(), QuizFileKind::Plain);
}

TEST(DocumentChanges, OutsideTheQuizAreRefused)
{
    QuizDocument document;
    EXPECT_THROW(document.Question(0), std::out_of_range);
    EXPECT_THROW(document.Question(9), std::out_of_range);
    EXPECT_THROW(document.SetQuestionText(9, "x"), std::out_of_range);
    EXPECT_THROW(document.SetAnswer(1, 0, "x"), std::out_of_range);
    EXPECT_THROW(document.SetAnswer(1, 5, "x"), std::out_of_range);
    EXPECT_THROW(document.SetMarked(1, 5), std::out_of_range);
    EXPECT_THROW(document.SetMarked(0, 1), std::out_of_range);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.Quiz(), DocumentQuiz {});
}

TEST(NewDocument, NeedsAFileNameAndSoDoOnesReadFromPackedOrAikenFiles)
{
    EXPECT_TRUE(QuizDocument().NeedsFileName());
    EXPECT_FALSE(QuizDocument({}, "quiz.txt", QuizFileKind::Plain).NeedsFileName());
    // A name is not enough: the kind must be Plain too, or the next save would have no source file
    // to go to.
    EXPECT_TRUE(QuizDocument({}, "test", QuizFileKind::Packed).NeedsFileName());
    EXPECT_TRUE(QuizDocument({}, "bank.txt", QuizFileKind::Aiken).NeedsFileName());
}
}
