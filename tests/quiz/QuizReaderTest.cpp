// QuizReader on real quiz files: questions, marks and answers as prepared, the key running on
// over the whole file, short and long files, and the reader's own failures.

#include "QuizReader.h"
#include "ByteText.h"
#include "FailingClose.h"
#include "InOutErrorExpectations.h"
#include "LineScrambler.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Compares with == inside EXPECT_TRUE so that a mismatch is printed through DescribeBytes, since
// the texts may hold bytes that do not print. Number serves the failure messages alone.
void ExpectSameQuestion(const QuizQuestion& Read, const QuizQuestion& Expected, int Number)
{
    EXPECT_TRUE(Read.Text == Expected.Text)
        << "question " << Number << " text " << DescribeBytes(Read.Text) << ", expected "
        << DescribeBytes(Expected.Text);
    // Answer(i) counts from 1, as Marked does, while the Answers array behind it is filled from
    // index 0.
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i) {
        EXPECT_TRUE(Read.Answer(i) == Expected.Answer(i))
            << "question " << Number << " answer " << i << " " << DescribeBytes(Read.Answer(i))
            << ", expected " << DescribeBytes(Expected.Answer(i));
    }
    EXPECT_EQ(Read.Marked, Expected.Marked) << "question " << Number;
}

QuizQuestion Question(std::string Text, std::array<std::string, 4> Answers, int32_t Marked)
{
    QuizQuestion question;
    question.Text = std::move(Text);
    question.Answers = std::move(Answers);
    question.Marked = Marked;
    return question;
}

// Eight questions whose texts together hold every byte from 32 to 255, "+" and "-" among them,
// marked on each position and on none.
std::vector<QuizQuestion> QuestionsWithEveryByte()
{
    std::string allBytes;
    for (int byte = 32; byte <= 255; ++byte)
        allBytes += static_cast<char>(byte);
    // Takes Length bytes starting at offset By and wraps at the end of the 224 bytes. For question
    // 8, By is 7 * 29 = 203: the text starts on byte 235, reaches 255 after 21 bytes and goes on
    // from 32.
    const auto rotated = [&](size_t By, size_t Length) {
        std::string text;
        for (size_t i = 0; i < Length; ++i)
            text += allBytes[(By + i) % allBytes.size()];
        return text;
    };
    std::vector<QuizQuestion> questions;
    for (size_t q = 0; q < 8; ++q) {
        // The lengths differ on purpose, so that lines start on varying key bytes: the second
        // answer grows from 1 to 64 bytes, the third shrinks from 224 to 217, the fourth grows
        // from 60 to 67. The marks run 0, 1, 2, 3, 4, 0, 1, 2.
        questions.push_back(Question(rotated(q * 29, allBytes.size()),
            { rotated(q * 7 + 11, allBytes.size()), rotated(q * 13 + 3, 1 + q * 9),
                rotated(q * 31 + 100, 224 - q), rotated(q + 200, 60 + q) },
            static_cast<int32_t>(q % 5)));
    }
    return questions;
}

struct LineEndCase {
    const char* Name;
    std::string LineEnd;
    // When false, the last line ends with the file itself and must still be read as a whole line.
    bool FinalLineEnd;
};

void PrintTo(const LineEndCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuizReaderRoundTrip : public ::testing::TestWithParam<LineEndCase> { };

TEST_P(QuizReaderRoundTrip, GivesBackTheQuestionsMarksAndAnswersThatWereScrambled)
{
    const std::vector<QuizQuestion> questions = QuestionsWithEveryByte();
    const std::vector<std::string> lines = PlainLinesOf(questions);
    // Counts the bytes of the plain lines, the marker byte of each answer included and the line
    // ends left out, which is the distance the key has to travel.
    size_t textBytes = 0;
    for (const std::string& line : lines)
        textBytes += line.size();
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(lines, GetParam().LineEnd, GetParam().FinalLineEnd));

    QuizReader reader;
    reader.OpenQuizFile();
    EXPECT_EQ(reader.KeyPos(), 1);
    for (size_t q = 0; q < questions.size(); ++q)
        ExpectSameQuestion(reader.ReadQuestion(), questions[q], static_cast<int>(q + 1));
    // The key ran on over every text byte of the file and over nothing else.
    EXPECT_EQ(reader.KeyPos(), static_cast<int32_t>(textBytes % 5) + 1);
    reader.CloseQuizFile();
    EXPECT_FALSE(reader.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(LineEnds, QuizReaderRoundTrip,
    ::testing::Values(LineEndCase { "Lf", "\n", true }, LineEndCase { "CrLf", "\r\n", true },
        LineEndCase { "LfWithoutTheLastOne", "\n", false },
        LineEndCase { "CrLfWithoutTheLastOne", "\r\n", false }),
    RowName());

// Line 1 of 3 text bytes takes key bytes 1 to 3, so line 2 starts on key byte 4.
TEST(QuizReader, TheKeyRunsOnFromTheQuestionLineIntoTheAnswerLine)
{
    TemporaryFolder folder;
    // "abc" on R, z, 7; then "+AB" on %, q, R: 43 + 37 - 32, 65 + 113 - 32, 66 + 82 - 32.
    folder.WriteFile("test", "\x93\xBC\x7A\n\x30\x92\x74\n\n\n\n");
    QuizReader reader;
    reader.OpenQuizFile();
    ExpectSameQuestion(reader.ReadQuestion(), Question("abc", { "AB", "", "", "" }, 1), 1);
    // Six text bytes were decoded, 3 in each of the first two lines, so the key stands on 6 % 5 +
    // 1 = 2. The three empty answer lines move it nowhere.
    EXPECT_EQ(reader.KeyPos(), 2);
}

// The CR is no part of the text and takes no key position, so what follows decodes rightly.
TEST(QuizReader, ALoneCrInAStoredLineIsDroppedWithoutTakingAKeyPosition)
{
    // One key position runs through all three calls, so they must stay in file order. "What?"
    // takes 5 bytes and brings the key back to 1, "+Yes" leaves it on 5, and "-No" starts there.
    int32_t keyPos = 1;
    const std::string question = EncodeLine("What?", keyPos);
    const std::string answer = EncodeLine("+Yes", keyPos);
    const std::string other = EncodeLine("-No", keyPos);
    TemporaryFolder folder;
    // Puts a CR in the middle of a line, two before a line end and one at the start of a line. If
    // the first one took a key position, the "a" of "What?" would be decoded with key byte 4
    // instead of 3, and everything after it would be wrong too.
    folder.WriteFile("test",
        question.substr(0, 2) + "\r" + question.substr(2) + "\r\r\n" + answer + "\n\r" + other
            + "\n");
    QuizReader reader;
    reader.OpenQuizFile();
    ExpectSameQuestion(reader.ReadQuestion(), Question("What?", { "Yes", "No", "", "" }, 1), 1);
}

// QuestionLine and AnswerLines are the plain lines before scrambling, markers included; Text,
// Answers and Marked are what the reader must make of them.
struct MarkerCase {
    const char* Name;
    std::string QuestionLine;
    std::array<std::string, 4> AnswerLines;
    std::string Text;
    std::array<std::string, 4> Answers;
    int32_t Marked;
};

void PrintTo(const MarkerCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuizReaderMarkers : public ::testing::TestWithParam<MarkerCase> { };

TEST_P(QuizReaderMarkers, TakeTheMarkerByteOffEveryAnswerAndMarkTheLastPlus)
{
    const MarkerCase& row = GetParam();
    TemporaryFolder folder;
    // The second question has just one answer line, so its other three answers come from past the
    // end of the file and are expected empty.
    folder.WriteFile("test",
        ScrambledQuizFile({ row.QuestionLine, row.AnswerLines[0], row.AnswerLines[1],
            row.AnswerLines[2], row.AnswerLines[3], "Next?", "+yes" }));
    QuizReader reader;
    reader.OpenQuizFile();
    ExpectSameQuestion(reader.ReadQuestion(), Question(row.Text, row.Answers, row.Marked), 1);
    // The question after it starts where this one ended.
    ExpectSameQuestion(reader.ReadQuestion(), Question("Next?", { "yes", "", "", "" }, 1), 2);
}

// In "AnyFirstByteIsTakenOff" the first byte goes whatever it is, but a plus alone marks: "++c"
// loses one plus, keeps the other and makes 3 the mark. "\377d" is written in octal because an
// octal escape stops after three digits, while a hexadecimal one would take in the "d" as well.
INSTANTIATE_TEST_SUITE_P(Lines, QuizReaderMarkers,
    ::testing::Values(MarkerCase { "NoneMarked", "Q", { "-a", "-b", "-c", "-d" }, "Q",
                          { "a", "b", "c", "d" }, 0 },
        MarkerCase {
            "FirstMarked", "Q", { "+a", "-b", "-c", "-d" }, "Q", { "a", "b", "c", "d" }, 1 },
        MarkerCase {
            "LastMarked", "Q", { "-a", "-b", "-c", "+d" }, "Q", { "a", "b", "c", "d" }, 4 },
        MarkerCase { "TwoMarkedTheLaterCounts", "Q", { "-a", "+b", "+c", "-d" }, "Q",
            { "a", "b", "c", "d" }, 3 },
        MarkerCase { "AllMarkedTheLastCounts", "Q", { "+a", "+b", "+c", "+d" }, "Q",
            { "a", "b", "c", "d" }, 4 },
        MarkerCase { "PlusAloneIsMarkedWithAnEmptyAnswer", "Q", { "-a", "+", "-c", "-d" }, "Q",
            { "a", "", "c", "d" }, 2 },
        MarkerCase { "EmptyAnswerLineIsAnEmptyUnmarkedAnswer", "Q", { "-a", "", "-c", "+d" }, "Q",
            { "a", "", "c", "d" }, 4 },
        MarkerCase { "OneByteAnswerLineIsAnEmptyAnswer", "Q", { "x", "-b", "-c", "-d" }, "Q",
            { "", "b", "c", "d" }, 0 },
        MarkerCase { "AnyFirstByteIsTakenOff", "Q", { "xa", " b", "++c", "\377d" }, "Q",
            { "a", "b", "+c", "d" }, 3 },
        MarkerCase { "PlusAfterTheFirstByteIsNoMarker", "Q", { "-+a", "- +", "-c+", "-d" }, "Q",
            { "+a", " +", "c+", "d" }, 0 },
        MarkerCase { "QuestionStartingWithPlusKeepsIt", "+Q", { "-a", "-b", "-c", "-d" }, "+Q",
            { "a", "b", "c", "d" }, 0 },
        MarkerCase {
            "EmptyQuestionLine", "", { "-a", "+b", "-c", "-d" }, "", { "a", "b", "c", "d" }, 2 }),
    RowName());

TEST(QuizReader, AFileOf12LinesGivesTwoQuestionsAPartialThirdAndFiveEmptyOnes)
{
    const std::vector<QuizQuestion> whole = {
        Question("One?", { "a1", "b1", "c1", "d1" }, 2),
        Question("Two?", { "a2", "b2", "c2", "d2" }, 4),
    };
    std::vector<std::string> lines = PlainLinesOf(whole);
    // Two whole questions take 10 lines; these two make 12, so question 3 has its text and first
    // answer, and the remaining answers are missing.
    lines.push_back("Three?");
    lines.push_back("+first");
    ASSERT_EQ(lines.size(), 12u);
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(lines));

    QuizReader reader;
    reader.OpenQuizFile();
    ExpectSameQuestion(reader.ReadQuestion(), whole[0], 1);
    ExpectSameQuestion(reader.ReadQuestion(), whole[1], 2);
    ExpectSameQuestion(reader.ReadQuestion(), Question("Three?", { "first", "", "", "" }, 1), 3);
    // Remembered after the last line that holds text. The five questions that follow are read
    // wholly past the end and must not move the key.
    const int32_t keyPos = reader.KeyPos();
    for (int q = 4; q <= 8; ++q)
        ExpectSameQuestion(reader.ReadQuestion(), Question("", { "", "", "", "" }, 0), q);
    EXPECT_EQ(reader.KeyPos(), keyPos);
    reader.CloseQuizFile();
}

// Given its source, the reader reads that file or those bytes alike and never looks at "test" in
// the current folder, which here holds another quiz.
TEST(QuizReader, ASourceOfItsOwnIsReadInsteadOfTestInTheCurrentFolder)
{
    const std::vector<QuizQuestion> quiz = { Question("One?", { "a1", "b1", "c1", "d1" }, 3) };
    const std::string bytes = ScrambledQuizFile(PlainLinesOf(quiz));
    TemporaryFolder folder;
    // A different quiz under the default name: if the reader fell back on it, the texts below
    // would not match.
    folder.WriteFile("test", ScrambledQuizFile({ "Other?", "+x", "-y", "-z", "-w" }));
    folder.WriteFile("elsewhere", bytes);
    for (const QuizFileSource& source :
        { QuizFileSource::Bytes(bytes), QuizFileSource::File("elsewhere") }) {
        QuizReader reader(source);
        reader.OpenQuizFile();
        ExpectSameQuestion(reader.ReadQuestion(), quiz[0], 1);
        // The source holds five lines, so a second question is empty. Text here would mean that
        // reading had gone on into something else.
        ExpectSameQuestion(reader.ReadQuestion(), Question("", { "", "", "", "" }, 0), 2);
        reader.CloseQuizFile();
        EXPECT_FALSE(reader.IsOpen());
    }
    QuizReader missing(QuizFileSource::File("nowhere"));
    EXPECT_IN_OUT_ERROR(missing.OpenQuizFile(), 2, "File not found");
}

TEST(QuizReader, AnEmptyFileGivesEightEmptyUnmarkedQuestions)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "");
    QuizReader reader;
    reader.OpenQuizFile();
    // All 40 lines lie past the end. Each comes back as an empty line and not as an error, and
    // since none has a first byte, no marker is found.
    for (int q = 1; q <= 8; ++q)
        ExpectSameQuestion(reader.ReadQuestion(), Question("", { "", "", "", "" }, 0), q);
    EXPECT_EQ(reader.KeyPos(), 1);
    reader.CloseQuizFile();
}

// Whatever follows line 40 (here two mebibytes of bytes no quiz file holds) is never taken: when
// the first read call brings exactly the 40 lines, the eight questions come out as prepared and
// no further read call is made.
TEST(QuizReader, NothingAfterLine40IsRead)
{
    std::vector<QuizQuestion> questions;
    for (int q = 1; q <= 8; ++q) {
        const std::string n = std::to_string(q);
        // The marks run 2, 3, 4, 1 and then the same again, so no question is unmarked.
        questions.push_back(
            Question("Question " + n, { "a" + n, "b" + n, "c" + n, "d" + n }, q % 4 + 1));
    }
    std::string garbage;
    // 7 shares no factor with 256, so 256 steps in a row go through all byte values, LF, CR and
    // Ctrl-Z among them.
    for (size_t i = 0; i < 2 * 1024 * 1024; ++i)
        garbage += static_cast<char>(i * 7 % 256);
    const std::string fortyLines = ScrambledQuizFile(PlainLinesOf(questions));
    TemporaryFolder folder;
    folder.WriteFile("test", fortyLines + garbage + "\n+more\n");
    ScriptedReads reads({ Deliver(fortyLines.size()) });
    QuizReader reader;
    reader.OpenQuizFile();
    for (int q = 1; q <= 8; ++q)
        ExpectSameQuestion(reader.ReadQuestion(), questions[static_cast<size_t>(q - 1)], q);
    reader.CloseQuizFile();
    EXPECT_EQ(reads.ReadCalls(), 1);
    EXPECT_EQ(reads.Delivered(), fortyLines.size());
}

TEST(QuizReader, WithoutAQuizFileOpenRaisesCode2AndEveryReadCode104)
{
    TemporaryFolder folder;
    QuizReader reader;
    EXPECT_IN_OUT_ERROR(reader.OpenQuizFile(), 2, "File not found");
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(std::filesystem::exists("test")) << "the open must create nothing";
    EXPECT_EQ(reader.KeyPos(), 1);
    // The second attempt shows that a failed read leaves the reader as it was: same code, same key
    // position.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_IN_OUT_ERROR(reader.ReadQuestion(), 104, "I/O error 104");
        EXPECT_EQ(reader.KeyPos(), 1);
    }
}

TEST(QuizReader, AFolderNamedTestRaisesCode5)
{
    TemporaryFolder folder;
    std::filesystem::create_directory("test");
    QuizReader reader;
    EXPECT_IN_OUT_ERROR(reader.OpenQuizFile(), 5, "File access denied");
    EXPECT_FALSE(reader.IsOpen());
}

// The key position goes back to 1 before the open is tried, so even a failed open resets it.
TEST(QuizReader, OpeningSetsTheKeyPositionTo1BeforeOpening)
{
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile({ "Odd", "+a", "-b", "-c", "-d" }));
    QuizReader reader;
    reader.OpenQuizFile();
    reader.ReadQuestion();
    // Guards the test itself. The lines have 3 + 4 * 2 = 11 bytes, which puts the key on 11 % 5 +
    // 1 = 2; were it on 1 already, the check after the failed open would prove nothing.
    ASSERT_NE(reader.KeyPos(), 1);
    reader.CloseQuizFile();
    std::filesystem::remove("test");
    EXPECT_IN_OUT_ERROR(reader.OpenQuizFile(), 2, "File not found");
    EXPECT_EQ(reader.KeyPos(), 1);
}

TEST(QuizReader, AFailedCloseRaisesItsCodeAndTheFileCountsAsClosed)
{
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile({ "Q", "+a", "-b", "-c", "-d" }));
    // Set up before the reader opens the file, so that it is in place when CloseQuizFile runs. EIO
    // is expected to come out as code 30.
    FailingClose failingClose(EIO);
    QuizReader reader;
    reader.OpenQuizFile();
    reader.ReadQuestion();
    EXPECT_IN_OUT_ERROR(reader.CloseQuizFile(), 30, "I/O error 30");
    EXPECT_FALSE(reader.IsOpen());
    // After the failed close the reader behaves as if none had failed: reading gives 104 and
    // closing again gives 103, the codes of a file that is not open.
    EXPECT_IN_OUT_ERROR(reader.ReadQuestion(), 104, "I/O error 104");
    EXPECT_IN_OUT_ERROR(reader.CloseQuizFile(), 103, "I/O error 103");
}

}
