// The problems of the document as quizpack check finds them, each at its field: the sample's
// own, and each mistake a teacher makes adding exactly its one problem, with check's text, at
// the question, the answer and the character a click goes to. The fit in the window is measured
// by a fake of ten pixels a character.

#include "DocumentFit.h"
#include "DocumentSamples.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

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

// Positions count characters, not bytes: the tab after "Что" is at 3, though those letters take
// six bytes in UTF-8. The "NoMark" row relies on the sample marking answer 3 of question 2, which
// its message names. In "AnswerCutOff", 70 characters of ten pixels make 700, and about 13 too
// many leaves room for about 57.
INSTANTIATE_TEST_SUITE_P(Sample, Mistake,
    ::testing::Values(
        MistakeCase { "NoMark", [](QuizDocument& D) { D.SetMarked(3, 0); },
            { { 3, 0, -1 },
                "no answer of question 3 is marked \"+\": the program scores it against the "
                "mark of question 2, answer 3",
                Breaks } },
        MistakeCase { "NoMarkFromTheStart", [](QuizDocument& D) { D.SetMarked(1, 0); },
            { { 1, 0, -1 },
                "no answer of question 1 is marked \"+\", nor of any question before it: no "
                "answer to it scores",
                Breaks } },
        MistakeCase { "EmptyAnswer", [](QuizDocument& D) { D.SetAnswer(2, 4, ""); },
            { { 2, 4, -1 }, "answer 4 of question 2 is empty", Breaks } },
        MistakeCase { "BlankAnswer", [](QuizDocument& D) { D.SetAnswer(2, 4, "   "); },
            { { 2, 4, -1 }, "answer 4 of question 2 is empty", Breaks } },
        MistakeCase { "EmptyQuestion", [](QuizDocument& D) { D.SetQuestionText(5, ""); },
            { { 5, 0, -1 }, "question 5 has no text", Breaks } },
        MistakeCase { "NotInTheCodePage", [](QuizDocument& D) { D.SetAnswer(1, 2, "5✓6"); },
            { { 1, 2, 1 },
                "\"✓\" (U+2713) has no place in Windows-1251, the code page of quiz files",
                Breaks } },
        MistakeCase { "Tab", [](QuizDocument& D) { D.SetQuestionText(4, "Что\tэто?"); },
            { { 4, 0, 3 }, "a tab cannot be stored in a quiz file; write spaces instead",
                Breaks } },
        MistakeCase { "AmpersandInQuestion",
            [](QuizDocument& D) { D.SetQuestionText(6, "Rock & roll?"); },
            { { 6, 0, 5 },
                "the \"&\" in question 6 is not shown and underlines the \" \" after it; write "
                "\"&&\" to show \"&\"",
                Looks } },
        MistakeCase { "AmpersandAtTheEndOfAnAnswer",
            [](QuizDocument& D) { D.SetAnswer(8, 2, "AT&"); },
            { { 8, 2, 2 },
                "the \"&\" at the end of answer 2 of question 8 is not shown; write \"&&\" to "
                "show \"&\"",
                Looks } },
        MistakeCase { "SpaceAfterTheMark",
            [](QuizDocument& D) {
                // The expected message speaks of the "+", so answer 3 has to be the marked one,
                // whatever the sample marks.
                D.SetMarked(7, 3);
                D.SetAnswer(7, 3, " Байкал");
            },
            { { 7, 3, 0 },
                "answer 3 of question 7 has a space after its \"+\", and the strip shows the "
                "answer indented; write the answer right after the mark",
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
                // Starts at 1 because the text already holds the first word. The 80 words make 4 +
                // 79 * 5 = 399 characters with no space at the end; broken between words, 12 or 13
                // to a line, they need the 7 lines expected.
                for (int word = 1; word < 80; ++word)
                    text += " abcd";
                D.SetQuestionText(2, text);
            },
            { { 2, 0, -1 },
                "question 2 needs 7 lines, and its box shows 5: the text is cut off at the top "
                "and the bottom",
                Looks } }),
    RowName());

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
