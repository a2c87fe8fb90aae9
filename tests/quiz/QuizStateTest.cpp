// QuizState over real quiz files: whole passes for every grade, the scoring rules, the last
// question and the closing of the file, and what stands after each kind of failure.

#include "QuizState.h"
#include "FailingClose.h"
#include "InOutErrorExpectations.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds texts that name their own place, such as "Q3 answer 2", so a question or answer that
// lands in the wrong slot shows in the comparison.
QuizQuestion Question(const std::string& Text, int32_t Marked)
{
    QuizQuestion question;
    question.Text = Text;
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i)
        question.Answer(i) = Text + " answer " + std::to_string(i);
    question.Marked = Marked;
    return question;
}

// Eight questions "Q1" to "Q8" with the given marks (0: none marked).
std::vector<QuizQuestion> Questions(const std::vector<int32_t>& Marks)
{
    std::vector<QuizQuestion> questions;
    for (size_t q = 0; q < Marks.size(); ++q) {
        std::string text = "Q";
        text += std::to_string(q + 1);
        questions.push_back(Question(text, Marks[q]));
    }
    return questions;
}

// Gives the next answer, with 4 going round to 1, so the result lies in 1 to 4 and differs from
// the mark. An unmarked question, 0, gives 1.
int32_t WrongAnswerFor(int32_t Marked) { return Marked % AnswersPerQuestion + 1; }

// The bytes that the first Count of Lines take in a quiz file with LF line ends.
size_t BytesOfFirstLines(const std::vector<std::string>& Lines, size_t Count)
{
    // Scrambling keeps the length of a line, so plain lines can be measured in place of stored
    // ones. The 1 added for each is its LF; with CR LF line ends the sum would be too small.
    size_t bytes = 0;
    for (size_t i = 0; i < Count; ++i)
        bytes += Lines[i].size() + 1;
    return bytes;
}

struct GradeCase {
    const char* Name;
    uint8_t RightQuestions; // bit n - 1 set: question n is answered right
    ResultGrade Grade;
};

void PrintTo(const GradeCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuizStateWholePass : public ::testing::TestWithParam<GradeCase> { };

TEST_P(QuizStateWholePass, CountsTheRightAnswersAndGrades)
{
    const GradeCase& row = GetParam();
    const std::vector<QuizQuestion> questions = Questions({ 1, 2, 3, 4, 4, 3, 2, 1 });
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(PlainLinesOf(questions)));

    QuizState state;
    // StartQuiz opens the file and loads question 1 as well, so a whole pass needs NextQuestion
    // just seven times.
    LoadedQuestion loaded = state.StartQuiz();
    for (int32_t n = 1; n <= QuestionsPerQuiz; ++n) {
        const QuizQuestion& expected = questions[static_cast<size_t>(n - 1)];
        ASSERT_EQ(state.QuestionNumber(), n);
        EXPECT_EQ(loaded.Question.Text, expected.Text);
        EXPECT_EQ(loaded.Question.Answers, expected.Answers);
        EXPECT_EQ(state.CorrectAnswer(), expected.Marked);
        // Loading a question clears the selection made for the one before it.
        EXPECT_EQ(state.SelectedAnswer(), 0);
        // For 0b01010001 the questions 1, 5 and 7 are answered right. Question 2, marked 2, then
        // gets answer 3 from WrongAnswerFor.
        const bool right = (row.RightQuestions >> (n - 1)) & 1;
        state.SelectAnswer(right ? expected.Marked : WrongAnswerFor(expected.Marked));
        const bool over = state.ConfirmAnswer();
        // The result of ConfirmAnswer tells whether the quiz is over, not whether the answer was
        // right. NextQuestion is called only while it is false.
        EXPECT_EQ(over, n == QuestionsPerQuiz) << "confirm of question " << n;
        if (!over)
            loaded = state.NextQuestion();
    }
    EXPECT_EQ(state.CorrectCount(), std::popcount(row.RightQuestions));
    EXPECT_EQ(state.FinalGrade(), row.Grade);
    // Asking for the grade must change nothing, so the second call gives the same result.
    EXPECT_EQ(state.FinalGrade(), row.Grade) << "asked a second time";
    EXPECT_EQ(state.QuestionNumber(), QuestionsPerQuiz);
}

// The grade turns between 4 and 5 right answers and again between 6 and 7, and both sides of each
// step are covered. "OneRightIsPoor" has question 8 as its right one, so an answer to the last
// question that was not counted would show.
INSTANTIATE_TEST_SUITE_P(Counts, QuizStateWholePass,
    ::testing::Values(GradeCase { "NoneRightIsPoor", 0b00000000, ResultGrade::Poor },
        GradeCase { "OneRightIsPoor", 0b10000000, ResultGrade::Poor },
        GradeCase { "TwoRightIsPoor", 0b00100100, ResultGrade::Poor },
        GradeCase { "ThreeRightIsPoor", 0b01010001, ResultGrade::Poor },
        GradeCase { "FourRightIsPoor", 0b00001111, ResultGrade::Poor },
        GradeCase { "FiveRightIsGood", 0b11110001, ResultGrade::Good },
        GradeCase { "SixRightIsGood", 0b01111110, ResultGrade::Good },
        GradeCase { "SevenRightIsExcellent", 0b11101111, ResultGrade::Excellent },
        GradeCase { "EightRightIsExcellent", 0b11111111, ResultGrade::Excellent }),
    RowName());

TEST(QuizState, TheLastQuestionIsTheEighthAndTheFileClosesAsSoonAsItIsLoaded)
{
    TemporaryFolder folder;
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 1, 1, 1, 1, 1, 1, 1, 1 }))));
    QuizState state;
    LoadedQuestion loaded = state.StartQuiz();
    for (int32_t n = 1; n < QuestionsPerQuiz; ++n) {
        EXPECT_FALSE(loaded.IsLast) << "question " << n;
        EXPECT_FALSE(state.IsLastQuestion()) << "question " << n;
        // Up to question 7 the file has to stay open, because NextQuestion goes on reading from
        // it.
        EXPECT_TRUE(state.Reader().IsOpen()) << "question " << n;
        state.SelectAnswer(1);
        ASSERT_FALSE(state.ConfirmAnswer());
        loaded = state.NextQuestion();
    }
    EXPECT_EQ(loaded.Question.Text, "Q8");
    EXPECT_TRUE(loaded.IsLast);
    EXPECT_TRUE(state.IsLastQuestion());
    // Closed before question 8 is answered.
    EXPECT_FALSE(state.Reader().IsOpen());
    state.SelectAnswer(1);
    EXPECT_TRUE(state.ConfirmAnswer());
    EXPECT_TRUE(state.IsLastQuestion()) << "once finished";
    EXPECT_EQ(state.QuestionNumber(), 8);
    EXPECT_EQ(state.CorrectCount(), 8);
}

// CorrectCount is the count after question 4 alone, as the three questions before it are answered
// wrong.
struct CarriedMarkCase {
    const char* Name;
    int32_t Selected;
    int32_t CorrectCount;
};

void PrintTo(const CarriedMarkCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuizStateUnmarkedQuestion : public ::testing::TestWithParam<CarriedMarkCase> { };

// Question 3 has answer 2 marked, question 4 none: question 4 is scored against answer 2.
TEST_P(QuizStateUnmarkedQuestion, IsScoredAgainstTheMarkOfTheLastMarkedQuestion)
{
    TemporaryFolder folder;
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 4, 1, 2, 0, 3, 3, 3, 3 }))));
    QuizState state;
    state.StartQuiz();
    for (int32_t n = 1; n <= 3; ++n) {
        // The marks 4, 1 and 2 get the answers 1, 2 and 3, so the count is still 0 when question 4
        // is loaded by the last round of the loop.
        state.SelectAnswer(WrongAnswerFor(state.CorrectAnswer()));
        state.ConfirmAnswer();
        state.NextQuestion();
    }
    ASSERT_EQ(state.QuestionNumber(), 4);
    EXPECT_EQ(state.CorrectAnswer(), 2);
    state.SelectAnswer(GetParam().Selected);
    state.ConfirmAnswer();
    EXPECT_EQ(state.CorrectCount(), GetParam().CorrectCount);
}

INSTANTIATE_TEST_SUITE_P(Selections, QuizStateUnmarkedQuestion,
    ::testing::Values(CarriedMarkCase { "Answer1IsWrong", 1, 0 },
        CarriedMarkCase { "Answer2IsRight", 2, 1 }, CarriedMarkCase { "Answer3IsWrong", 3, 0 },
        CarriedMarkCase { "Answer4IsWrong", 4, 0 }),
    RowName());

TEST(QuizState, AnUnmarkedFirstQuestionCannotBeAnsweredRight)
{
    TemporaryFolder folder;
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 0, 1, 1, 1, 1, 1, 1, 1 }))));
    // Each selection gets a state of its own, which opens the file anew. The correct answer stays
    // 0 because no earlier mark can be carried over, and 0 matches none of the four selections.
    for (int32_t selected = 1; selected <= AnswersPerQuestion; ++selected) {
        QuizState state;
        state.StartQuiz();
        EXPECT_EQ(state.CorrectAnswer(), 0);
        state.SelectAnswer(selected);
        EXPECT_FALSE(state.ConfirmAnswer());
        EXPECT_EQ(state.CorrectCount(), 0) << "answer " << selected;
    }
}

TEST(QuizState, OnlyTheLastOfSeveralSelectionsIsScored)
{
    TemporaryFolder folder;
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 3, 2, 1, 1, 1, 1, 1, 1 }))));
    QuizState state;
    state.StartQuiz();
    // Passes through wrong answers and ends by selecting 3 twice. A selection that toggled would
    // end with nothing selected.
    for (int32_t selected : { 3, 1, 4, 3, 3 })
        state.SelectAnswer(selected);
    EXPECT_EQ(state.SelectedAnswer(), 3) << "selecting the selected answer keeps it";
    state.ConfirmAnswer();
    EXPECT_EQ(state.CorrectCount(), 1);
    state.NextQuestion();
    // Answer 2 would be right for this question, but 4 is selected last, so the count stays at 1.
    for (int32_t selected : { 2, 2, 4 })
        state.SelectAnswer(selected);
    state.ConfirmAnswer();
    EXPECT_EQ(state.CorrectCount(), 1);
}

// Missing lines come back empty: questions 5 to 8 are empty, unmarked, and carry the mark of
// question 4, which has only its question line and one answer.
TEST(QuizState, AFileShorterThan40LinesStillGivesEightQuestions)
{
    // Three questions of 5 lines and the two lines below make 17, which leaves 23 of the 40 lines
    // missing.
    std::vector<std::string> lines = PlainLinesOf(Questions({ 2, 3, 4 }));
    lines.push_back("Q4");
    lines.push_back("+only answer");
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(lines));

    QuizState state;
    LoadedQuestion loaded = state.StartQuiz();
    int32_t n = 1;
    // n is the question being answered and n + 1 the one just loaded. Answer 1 is wrong for
    // questions 1 to 3, whose marks are 2, 3 and 4, so these add nothing to the count.
    for (; n < QuestionsPerQuiz; ++n) {
        state.SelectAnswer(1);
        state.ConfirmAnswer();
        loaded = state.NextQuestion();
        if (n + 1 == 4) {
            EXPECT_EQ(loaded.Question.Answer(1), "only answer");
        }
        if (n + 1 > 4) {
            EXPECT_EQ(loaded.Question.Text, "") << "question " << n + 1;
            EXPECT_EQ(loaded.Question.Marked, 0) << "question " << n + 1;
        }
    }
    EXPECT_TRUE(loaded.IsLast);
    // The loaded question says 0, none marked, while the state still holds the 1 carried from
    // question 4. Scoring goes by the latter.
    EXPECT_EQ(state.CorrectAnswer(), 1);
    state.SelectAnswer(1);
    EXPECT_TRUE(state.ConfirmAnswer());
    // Right: question 4 (marked 1) and questions 5 to 8 (carrying 1).
    EXPECT_EQ(state.CorrectCount(), 5);
}

TEST(QuizState, WhenStartFailsEveryNextQuestionRaises104AndNothingIsCounted)
{
    TemporaryFolder folder;
    QuizState state;
    EXPECT_IN_OUT_ERROR(state.StartQuiz(), 2, "File not found");
    EXPECT_EQ(state.QuestionNumber(), 0);
    EXPECT_FALSE(state.Reader().IsOpen());
    for (int32_t selected = 1; selected <= AnswersPerQuestion; ++selected) {
        state.SelectAnswer(selected);
        // With question number 0 there is nothing to score: confirming returns false and counts
        // nothing, whichever answer is selected.
        EXPECT_FALSE(state.ConfirmAnswer());
        EXPECT_IN_OUT_ERROR(state.NextQuestion(), 104, "I/O error 104");
        EXPECT_EQ(state.QuestionNumber(), 0);
        EXPECT_EQ(state.CorrectCount(), 0);
        EXPECT_EQ(state.CorrectAnswer(), 0);
        // A load that fails does not clear the selection, unlike one that succeeds.
        EXPECT_EQ(state.SelectedAnswer(), selected);
        EXPECT_EQ(state.Reader().KeyPos(), 1);
    }
}

// The first read call brings questions 1 and 2, the question line of question 3 and its first
// answer; the read of question 3's second answer fails. Nothing of the state moves, except the
// key position, which has gone on over the two lines read, and the file stays open. The next
// NextQuestion reads on from question 3's second answer line.
TEST(QuizState, AFailedReadInsideNextQuestionChangesNoFieldButTheKeyMovedOverTheLinesRead)
{
    const std::vector<std::string> lines = PlainLinesOf(Questions({ 1, 4, 2, 3, 3, 3, 3, 3 }));
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(lines));
    // The scripted steps serve the first two read calls; the later call that NextQuestion needs
    // after the failure has to go through.
    ScriptedReads reads({ Deliver(BytesOfFirstLines(lines, 12)), Fail(EIO) });

    QuizState state;
    state.StartQuiz();
    state.SelectAnswer(1);
    state.ConfirmAnswer();
    state.NextQuestion();
    state.SelectAnswer(4);
    ASSERT_FALSE(state.ConfirmAnswer());
    const int32_t keyPos = state.Reader().KeyPos();
    EXPECT_IN_OUT_ERROR(state.NextQuestion(), 30, "I/O error 30");
    EXPECT_EQ(state.QuestionNumber(), 2);
    EXPECT_EQ(state.CorrectAnswer(), 4);
    EXPECT_EQ(state.SelectedAnswer(), 4);
    EXPECT_EQ(state.CorrectCount(), 2);
    EXPECT_TRUE(state.Reader().IsOpen());
    const size_t linesRead = lines[10].size() + lines[11].size();
    // Questions 1 and 2 take 50 text bytes each, so the key is back on 1 before the failure. "Q3"
    // and "-Q3 answer 1" add 2 + 12 = 14 bytes, which gives (0 + 14) % 5 + 1 = 5.
    EXPECT_EQ(state.Reader().KeyPos(), static_cast<int32_t>((keyPos - 1 + linesRead) % 5) + 1);

    // Question 2 is still the current one, so this confirms it a second time. The count checked at
    // the end is still 2, not 3.
    ASSERT_FALSE(state.ConfirmAnswer());
    const LoadedQuestion loaded = state.NextQuestion();
    // The two lines read before the failure are not read again, so the next line, "+Q3 answer 2",
    // becomes the question text. It keeps its plus, because markers are taken off answer lines
    // only. The following line gives answer 1, yet the question counts as number 3.
    EXPECT_EQ(loaded.Question.Text, lines[12]);
    EXPECT_EQ(loaded.Question.Answer(1), lines[13].substr(1));
    EXPECT_EQ(state.QuestionNumber(), 3);
    EXPECT_EQ(state.CorrectCount(), 2);
}

// When the very first read fails, StartQuiz leaves question number 0 with the file open, and the
// next NextQuestion reads question 1.
TEST(QuizState, AFailedFirstReadLeavesQuestion0AndTheNextReadGivesQuestion1)
{
    TemporaryFolder folder;
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 2, 1, 1, 1, 1, 1, 1, 1 }))));
    ScriptedReads reads({ Fail(EIO) });
    QuizState state;
    EXPECT_IN_OUT_ERROR(state.StartQuiz(), 30, "I/O error 30");
    EXPECT_EQ(state.QuestionNumber(), 0);
    EXPECT_TRUE(state.Reader().IsOpen());
    // Answer 2 is the right one for question 1, but that question is not loaded yet, so confirming
    // it must not count.
    state.SelectAnswer(2);
    EXPECT_FALSE(state.ConfirmAnswer());
    EXPECT_EQ(state.CorrectCount(), 0);
    // The failed call brought no bytes, so no line was lost and reading starts with the first line
    // of the file.
    const LoadedQuestion loaded = state.NextQuestion();
    EXPECT_EQ(loaded.Question.Text, "Q1");
    EXPECT_EQ(state.QuestionNumber(), 1);
    EXPECT_EQ(state.CorrectAnswer(), 2);
}

// FailedReads is the number of rounds of confirming and failing to load before the last confirm.
// CorrectCount is the count after that confirm, when only question 1 has been scored.
struct ReconfirmCase {
    const char* Name;
    int FailedReads;
    int32_t FirstSelection;
    int32_t SelectionAfterFailure; // 0: the same selection is confirmed again
    int32_t CorrectCount;
};

void PrintTo(const ReconfirmCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuizStateConfirmAfterFailedRead : public ::testing::TestWithParam<ReconfirmCase> { };

// The first read call brings question 1 (answer 2 marked), so loading question 2 needs another
// read call; the next ones fail. Confirming question 1 again scores it anew, never twice.
TEST_P(QuizStateConfirmAfterFailedRead, ScoresTheQuestionOnceWithTheLastSelection)
{
    const ReconfirmCase& row = GetParam();
    const std::vector<std::string> lines = PlainLinesOf(Questions({ 2, 1, 1, 1, 1, 1, 1, 1 }));
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(lines));
    std::vector<ReadStep> steps { Deliver(BytesOfFirstLines(lines, 5)) };
    for (int i = 0; i < row.FailedReads; ++i)
        steps.push_back(Fail(EIO));
    ScriptedReads reads(steps);

    QuizState state;
    state.StartQuiz();
    state.SelectAnswer(row.FirstSelection);
    for (int attempt = 0; attempt < row.FailedReads; ++attempt) {
        ASSERT_FALSE(state.ConfirmAnswer());
        // In a second round the count must be the same as in the first. If each confirm simply
        // added a point, it would be 2 by then.
        EXPECT_EQ(state.CorrectCount(), row.FirstSelection == 2 ? 1 : 0);
        EXPECT_IN_OUT_ERROR(state.NextQuestion(), 30, "I/O error 30");
    }
    if (row.SelectionAfterFailure != 0)
        state.SelectAnswer(row.SelectionAfterFailure);
    ASSERT_FALSE(state.ConfirmAnswer());
    EXPECT_EQ(state.CorrectCount(), row.CorrectCount);
    state.NextQuestion();
    EXPECT_EQ(state.QuestionNumber(), 2);
    EXPECT_EQ(state.CorrectCount(), row.CorrectCount);
    // Question 2 is scored on its own.
    state.SelectAnswer(1);
    state.ConfirmAnswer();
    EXPECT_EQ(state.CorrectCount(), row.CorrectCount + 1);
}

// In "RightChangedToWrong" answer 2 first gives a count of 1; confirming answer 3 afterwards takes
// that point back and leaves 0. "WrongChangedToRight" goes from 0 to 1. Two failures mean three
// confirms in all, and still one point.
INSTANTIATE_TEST_SUITE_P(Selections, QuizStateConfirmAfterFailedRead,
    ::testing::Values(ReconfirmCase { "RightConfirmedAgain", 1, 2, 0, 1 },
        ReconfirmCase { "RightConfirmedThreeTimesOverTwoFailures", 2, 2, 0, 1 },
        ReconfirmCase { "RightChangedToWrong", 1, 2, 3, 0 },
        ReconfirmCase { "WrongChangedToRight", 1, 4, 2, 1 },
        ReconfirmCase { "WrongConfirmedAgain", 1, 4, 0, 0 }),
    RowName());

// Question 8 has been read when the close fails: it is the last question, the file counts as
// closed, and the selection of question 7 still stands and is what the next confirm scores.
TEST(QuizState, AFailedCloseAfterQuestion8LeavesTheLastQuestionWithThePreviousSelection)
{
    TemporaryFolder folder;
    // Questions 7 and 8 are both marked 3, so the selection left over from question 7 is also
    // right for question 8 and can be seen in the count.
    folder.WriteFile(
        "test", ScrambledQuizFile(PlainLinesOf(Questions({ 1, 1, 1, 1, 1, 1, 3, 3 }))));
    FailingClose failingClose(EIO);
    QuizState state;
    state.StartQuiz();
    // Six rounds answer questions 1 to 6 and end with question 7 loaded. The file is closed after
    // question 8 is read, so the failing close has no effect up to here.
    for (int32_t n = 1; n < 7; ++n) {
        state.SelectAnswer(1);
        state.ConfirmAnswer();
        state.NextQuestion();
    }
    state.SelectAnswer(3);
    ASSERT_FALSE(state.ConfirmAnswer());
    ASSERT_EQ(state.CorrectCount(), 7);
    EXPECT_IN_OUT_ERROR(state.NextQuestion(), 30, "I/O error 30");
    EXPECT_EQ(state.QuestionNumber(), 8);
    EXPECT_TRUE(state.IsLastQuestion());
    EXPECT_EQ(state.CorrectAnswer(), 3);
    // A load that went through to the end would have set this to 0; the failed close comes before
    // the selection is cleared.
    EXPECT_EQ(state.SelectedAnswer(), 3);
    EXPECT_FALSE(state.Reader().IsOpen());
    EXPECT_TRUE(state.ConfirmAnswer());
    // The point for question 7 stays and question 8 adds its own, 7 + 1 = 8. This second confirm
    // counts as a new score because the question number has moved on to 8.
    EXPECT_EQ(state.CorrectCount(), 8);
    EXPECT_EQ(state.FinalGrade(), ResultGrade::Excellent);
}

}
