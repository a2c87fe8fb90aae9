// The problems of the document as quizpack check finds them, each at its field: the sample's
// own, each mistake of the shared table told on opening as check tells it and listed at the
// question, the answer and the character a click goes to, and the editor's own cases. The fit in
// the window is measured here by a fake of ten pixels a character, in Qt's own metrics by
// QtDocumentFitTest.

#include "DocumentFiles.h"
#include "DocumentFit.h"
#include "DocumentSamples.h"
#include "QuizpackMistakeCases.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// For the failure messages of gtest, which finds it beside the type.
void PrintTo(const DocumentProblem& Problem, std::ostream* Out)
{
    *Out << "question " << Problem.Place.Question << " answer " << Problem.Place.Answer
         << " character " << Problem.Place.Character << ": " << Problem.Message
         << (Problem.Kind == ProblemKind::Looks ? " (looks)" : " (breaks)");
}

namespace {

// Each call makes its own measurer, so two lists differ through the document alone and can be
// compared directly.
std::vector<DocumentProblem> ProblemsOf(const QuizDocument& Document)
{
    FakeMeasurer measurer;
    return FindProblems(Document, measurer);
}

struct MistakeCase {
    const char* Name;
    void (*Make)(QuizDocument& Document);
    // Compared whole: place, message and kind. The place is question, answer and character: answer
    // 0 is the question's own text or its mark, and character -1 the field as a whole, while real
    // characters count from 0.
    DocumentProblem Expected;
};

void PrintTo(const MistakeCase& Row, std::ostream* Out) { *Out << Row.Name; }

class Mistake : public ::testing::TestWithParam<MistakeCase> { };

// The sample has problems of its own, so the lists before and after the mistake are compared, and
// what is new in the second must be the row's one problem.
TEST_P(Mistake, AddsItsOneProblemAtItsField)
{
    const MistakeCase& row = GetParam();
    QuizDocument document(SampleQuiz(), "quiz.txt", QuizFileKind::Plain);
    const std::vector<DocumentProblem> before = ProblemsOf(document);
    row.Make(document);
    const std::vector<DocumentProblem> after = ProblemsOf(document);
    std::vector<DocumentProblem> added;
    // Problems are matched by equality, so one of the sample's own whose message or place changed
    // would count as added too.
    for (const DocumentProblem& problem : after)
        if (std::find(before.begin(), before.end(), problem) == before.end())
            added.push_back(problem);
    // An assertion, not an expectation, because the next line reads added[0], which an empty list
    // does not have.
    ASSERT_EQ(added.size(), 1u) << ::testing::PrintToString(after);
    EXPECT_EQ(added[0], row.Expected);
    // Catches a mistake that hides one of the sample's problems while adding its own: the sizes
    // would then be equal.
    EXPECT_EQ(after.size(), before.size() + 1) << "nothing else went";
}

constexpr auto Breaks = ProblemKind::Breaks;
constexpr auto Looks = ProblemKind::Looks;

INSTANTIATE_TEST_SUITE_P(Sample, Mistake,
    ::testing::Values(
        MistakeCase { "BlankAnswer", [](QuizDocument& D) { D.SetAnswer(2, 4, "   "); },
            { { 2, 4, -1 }, "answer 4 of question 2 is empty", Breaks } },
        MistakeCase { "EmptyQuestion", [](QuizDocument& D) { D.SetQuestionText(5, ""); },
            { { 5, 0, -1 }, "question 5 has no text", Breaks } },
        MistakeCase { "AmpersandAtTheEndOfAnAnswer",
            [](QuizDocument& D) { D.SetAnswer(8, 2, "AT&"); },
            { { 8, 2, 2 },
                "the \"&\" at the end of answer 2 of question 8 is not shown; write \"&&\" to "
                "show \"&\"",
                Looks } },
        MistakeCase { "AnswerCutOff",
            [](QuizDocument& D) { D.SetAnswer(2, 1, std::string(70, 'x')); },
            { { 2, 1, -1 },
                "answer 1 of question 2 is about 13 characters too long for its strip: the end "
                "is cut off",
                Looks } },
        MistakeCase { "QuestionTallerThanItsBox",
            [](QuizDocument& D) {
                std::string text = "abcd";
                for (int word = 1; word < 80; ++word)
                    text += " abcd";
                D.SetQuestionText(2, text);
            },
            { { 2, 0, -1 },
                "question 2 needs 7 lines, and its box shows 5: the text is cut off at the top "
                "and the bottom",
                Looks } }),
    RowName());

// The editor's column of the shared table: opening the file tells what check tells, at check's
// line and column (a warning without its "warning: "), and the problem list shows the mistake
// at its field when the document can hold it.
class SharedMistake : public ::testing::TestWithParam<QuizpackMistakes::MistakeCase> { };

TEST_P(SharedMistake, IsToldOnOpeningAndListedAtItsField)
{
    const QuizpackMistakes::MistakeCase& row = GetParam();
    std::vector<std::string> lines = SplitLines(SampleText());
    const std::vector<DocumentProblem> before
        = ProblemsOf(OpenQuizBytes("quiz.txt", JoinLines(lines)).Document);
    row.Change(lines);
    const OpenedDocument opened = OpenQuizBytes("quiz.txt", JoinLines(lines));

    const std::string where = row.Where;
    const size_t colon = where.find(':');
    const int line = std::stoi(where.substr(0, colon));
    const int column = colon == std::string::npos ? 0 : std::stoi(where.substr(colon + 1));
    std::string message = row.English;
    const bool warning = message.starts_with("warning: ");
    if (warning)
        message.erase(0, std::string("warning: ").size());
    ASSERT_EQ(opened.FileProblems.size(), 1u);
    EXPECT_EQ(opened.FileProblems[0].Line, line);
    EXPECT_EQ(opened.FileProblems[0].Column, column);
    EXPECT_EQ(opened.FileProblems[0].Message, message);

    if (row.ListedQuestion == 0)
        return;
    std::vector<DocumentProblem> added;
    for (const DocumentProblem& problem : ProblemsOf(opened.Document))
        if (std::find(before.begin(), before.end(), problem) == before.end())
            added.push_back(problem);
    const DocumentProblem expected { { row.ListedQuestion, row.ListedAnswer, row.ListedCharacter },
        message, warning ? Looks : Breaks };
    EXPECT_EQ(added, std::vector<DocumentProblem> { expected });
}

// The rows not measured in the window's fonts: the fit is the editor's own rows' above.
std::vector<QuizpackMistakes::MistakeCase> UnmeasuredMistakes()
{
    std::vector<QuizpackMistakes::MistakeCase> rows = QuizpackMistakes::MistakeCases();
    std::erase_if(rows, [](const QuizpackMistakes::MistakeCase& Row) { return Row.Measured; });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SharedMistake, ::testing::ValuesIn(UnmeasuredMistakes()), RowName());

TEST(DocumentProblems, AreTheSamplesOwnAndFollowEveryChange)
{
    QuizDocument document(SampleQuiz(), "quiz.txt", QuizFileKind::Plain);
    const std::vector<DocumentProblem> sample = ProblemsOf(document);
    // With nothing in the sample that breaks, a refusing problem in the other tests can come from
    // their edits alone.
    for (const DocumentProblem& problem : sample)
        EXPECT_EQ(problem.Kind, ProblemKind::Looks) << ::testing::PrintToString(problem);
    document.SetAnswer(4, 2, "");
    EXPECT_EQ(ProblemsOf(document).size(), sample.size() + 1);
    document.SetAnswer(4, 2, "назад");
    // The whole lists are compared, so the order of the problems must come back as well as their
    // number.
    EXPECT_EQ(ProblemsOf(document), sample) << "the problem goes as the text is mended";
}

TEST(DocumentProblems, OfANewQuizNameEveryQuestionAndAnswer)
{
    const std::vector<DocumentProblem> problems = ProblemsOf(QuizDocument());
    // Each question: no text, four empty answers, no mark.
    EXPECT_EQ(problems.size(), 8u * 6u);
    // Every problem must belong to a real question and be of the breaking kind: an empty field
    // adds no problem of looks, such as one about its fit.
    for (const DocumentProblem& problem : problems) {
        EXPECT_GE(problem.Place.Question, 1) << ::testing::PrintToString(problem);
        EXPECT_LE(problem.Place.Question, 8) << ::testing::PrintToString(problem);
        EXPECT_EQ(problem.Kind, ProblemKind::Breaks) << ::testing::PrintToString(problem);
    }
}
}
