/*
 * Runs AggregateAttempts over the fixture class and checks the rows, the files set apart, and the
 * figures of the class and its questions. ClassOf does this in one call, with Read turning the
 * fixture's names and bytes into ResultsFile values. The expected numbers follow the fixture's
 * pattern: student N, from 0 to 24, has the first N % 9 questions right. The parameterised test at
 * the end checks StudentKey alone.
 */
#include "ClassResults.h"

#include "ResultsClassFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const std::string Quiz(64, 'a');

// The third field stays empty here; for a file that could not be read it carries the error text.
std::vector<ResultsFile> Read(const std::vector<std::pair<std::string, std::string>>& Files)
{
    std::vector<ResultsFile> read;
    for (const auto& [name, bytes] : Files)
        read.push_back({ name, ReadAttemptJson(bytes), std::nullopt, false });
    return read;
}

ClassResults ClassOf(AttemptsShown Shown = AttemptsShown::FirstOfEach,
    const std::optional<std::string>& Asked = Quiz)
{
    return AggregateAttempts(Read(ResultsClassFixture::Files(Quiz)), Asked, Shown);
}

// The pointer is into Results.SetApart, so it holds only while Results lives; null means no file
// of that name was set apart.
const SetApartFile* Apart(const ClassResults& Results, const std::string& Name)
{
    for (const SetApartFile& file : Results.SetApart)
        if (file.Name == Name)
            return &file;
    return nullptr;
}

TEST(ClassResultsTest, TheTableHoldsEachStudentsFirstFinishedAttemptByName)
{
    const ClassResults results = ClassOf();
    ASSERT_EQ(results.Rows.size(), 25u);
    EXPECT_EQ(results.LaterAttempts, 1);
    // Student 7 typed a formula as the name, so there is no "Иванов 07" and the 25 rows are 1 +
    // 24. The '=' sorts before Cyrillic letters.
    EXPECT_EQ(results.Rows.front().Value.Student, "=HYPERLINK(\"x\")");
    EXPECT_EQ(results.Rows[1].Value.Student, "Иванов 00");
    EXPECT_EQ(results.Rows.back().Value.Student, "Иванов 24");
    const auto third = std::find_if(results.Rows.begin(), results.Rows.end(),
        [](const StudentRow& Row) { return Row.Value.Student == "Иванов 03"; });
    ASSERT_NE(third, results.Rows.end());
    EXPECT_EQ(third->Value.Right, 3) << "the first attempt, not the later one with 8";
}

TEST(ClassResultsTest, AllAttemptsPutsTheLaterOneAfterTheFirstOfTheSameStudent)
{
    const ClassResults results = ClassOf(AttemptsShown::All);
    ASSERT_EQ(results.Rows.size(), 26u);
    // LaterAttempts counts the attempts left out of the rows, so it is 0 when all are shown and
    // the rows are 25 + 1.
    EXPECT_EQ(results.LaterAttempts, 0);
    const auto first = std::find_if(results.Rows.begin(), results.Rows.end(),
        [](const StudentRow& Row) { return Row.Value.Student == "Иванов 03"; });
    ASSERT_NE(first + 1, results.Rows.end());
    // The row keeps the name as typed, although its spaces and letter case do not make it another
    // student.
    EXPECT_EQ((first + 1)->Value.Student, "  иванов   03 ");
    EXPECT_EQ((first + 1)->AttemptNumber, 2);
    EXPECT_EQ((first + 1)->Value.Right, 8);
}

TEST(ClassResultsTest, EveryOtherFileIsSetApartWithItsReason)
{
    using namespace ResultsClassFixture;
    const ClassResults results = ClassOf();
    ASSERT_EQ(results.SetApart.size(), 4u);
    const struct {
        std::string Name;
        SetApartReason Reason;
        std::string Detail;
    } expected[] = {
        { FileName(30), SetApartReason::Unfinished, "3" },
        { FileName(5, "_copy"), SetApartReason::Duplicate, FileName(5) },
        { FileName(40), SetApartReason::AnotherQuiz, OtherQuiz },
        { FileName(41), SetApartReason::Damaged, "" },
    };
    for (const auto& file : expected) {
        const SetApartFile* apart = Apart(results, file.Name);
        ASSERT_NE(apart, nullptr) << file.Name;
        EXPECT_EQ(apart->Reason, file.Reason) << file.Name;
        // A damaged file's Detail is not compared, so the empty string in its row above is only a
        // filler.
        if (file.Reason != SetApartReason::Damaged) {
            EXPECT_EQ(apart->Detail, file.Detail) << file.Name;
        }
    }
}

TEST(ClassResultsTest, WithoutAQuizTheOneMostAttemptsCarryIsTaken)
{
    const ClassResults results = ClassOf(AttemptsShown::FirstOfEach, std::nullopt);
    // A single fixture file carries OtherQuiz, so Quiz wins the count and the result is that of
    // asking for it by name.
    EXPECT_EQ(results.Quiz, Quiz);
    EXPECT_EQ(results.Rows.size(), 25u);
}

TEST(ClassResultsTest, AskedForTheOtherQuizTheClassIsSetApart)
{
    const ClassResults results
        = ClassOf(AttemptsShown::FirstOfEach, ResultsClassFixture::OtherQuiz);
    ASSERT_EQ(results.Rows.size(), 1u);
    EXPECT_EQ(results.Rows[0].Value.Right, 8);
    EXPECT_TRUE(results.Questions.size() == 8u);
}

TEST(ClassResultsTest, TheClassFiguresAreOfTheRows)
{
    const ClassResults results = ClassOf();
    // Scores run 0 to 8 twice (36 + 36) and then 0 to 6 (21), which makes 93. Sorted, twelve
    // scores are below 4, so the 13th of 25, the median, is 4. Grades go from the best down: four
    // scores of 7 or 8, six of 5 or 6, fifteen of 4 or less.
    EXPECT_DOUBLE_EQ(results.Mean, 93.0 / 25);
    EXPECT_DOUBLE_EQ(results.Median, 4);
    EXPECT_EQ(results.Grades, (std::array<int, 3> { 4, 6, 15 }));
}

TEST(ClassResultsTest, EachQuestionCountsTheAnswersAndNamesTheMostChosenWrongOne)
{
    const ClassResults results = ClassOf();
    ASSERT_EQ(results.Questions.size(), 8u);
    const QuestionFigures& first = results.Questions[0];
    EXPECT_EQ(first.Right, 22); // all but students 0, 9 and 18
    EXPECT_DOUBLE_EQ(first.Facility, 22.0 / 25);
    // The index is the answer's number: 22 students chose the right answer 2, two chose 3 and one
    // chose 4, so 3 is the most chosen wrong one.
    EXPECT_EQ(first.Chosen, (std::array<int, 5> { 0, 0, 22, 2, 1 }));
    EXPECT_EQ(first.MostChosenWrong, 3);
    EXPECT_EQ(first.RightAnswers, (std::array<bool, 5> { false, false, true, false, false }));
    const QuestionFigures& last = results.Questions[7];
    EXPECT_EQ(last.Right, 2); // students 8 and 17
}

TEST(ClassResultsTest, DiscriminationIsShownFromTwentyStudentsAndFollowsTheRestOfTheQuiz)
{
    const ClassResults whole = ClassOf();
    for (const QuestionFigures& question : whole.Questions) {
        ASSERT_TRUE(question.Discrimination) << question.Question;
        // Whoever has a later question right has every earlier one right too.
        EXPECT_GT(*question.Discrimination, 0.4) << question.Question;
    }
    auto files = ResultsClassFixture::Files(Quiz);
    // One short of twenty. The cut relies on the fixture listing 19 different students first,
    // which the row count below confirms.
    files.resize(19);
    const ClassResults small = AggregateAttempts(Read(files), Quiz, AttemptsShown::FirstOfEach);
    ASSERT_EQ(small.Rows.size(), 19u);
    for (const QuestionFigures& question : small.Questions)
        EXPECT_FALSE(question.Discrimination) << question.Question;
}

TEST(ClassResultsTest, AnEmptyFolderGivesNoRowsAndNoFigures)
{
    const ClassResults results = AggregateAttempts({}, std::nullopt, AttemptsShown::FirstOfEach);
    EXPECT_TRUE(results.Quiz.empty());
    EXPECT_TRUE(results.Rows.empty());
    EXPECT_TRUE(results.Questions.empty());
}

// Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct KeyCase {
    const char* Name;
    const char* First;
    const char* Second;
};

class StudentKeyTest : public testing::TestWithParam<KeyCase> { };

TEST_P(StudentKeyTest, NamesTypedDifferentlyAreOneStudent)
{
    EXPECT_EQ(StudentKey(GetParam().First), StudentKey(GetParam().Second));
}

INSTANTIATE_TEST_SUITE_P(Names, StudentKeyTest,
    testing::Values(KeyCase { "Spaces", "  Петрова   Анна ", "Петрова Анна" },
        KeyCase { "CyrillicCase", "ПЕТРОВА АННА", "петрова анна" },
        KeyCase { "Yo", "Королёв Ёжик", "королев ежик" },
        KeyCase { "LatinCase", "SMITH Jo", "smith jo" }),
    [](const testing::TestParamInfo<KeyCase>& Info) { return Info.param.Name; });
}
