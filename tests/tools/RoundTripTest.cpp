// pack then unpack gives the source back, and the program's own reader finds in the packed file
// the questions and marks the teacher wrote: for the sample and for every character the quiz
// file's code page holds, with each kind of line end.

#include "ByteText.h"
#include "QuizReader.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "TemporaryFolder.h"
#include "Windows1251Text.h"

#include <QString>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// The plain quiz with every byte from 32 to 255 that stands for a character, each in several
// lines, as Windows-1251 lines: the markers "+" (on a different answer in each question) and "-"
// come first on the answer lines.
std::vector<std::string> EveryCharacterLines()
{
    std::string bytes;
    for (int b = 32; b <= 255; ++b) {
        QStringDecoder decoder("windows-1251");
        const char byte = static_cast<char>(b);
        const QString character = decoder.decode(QByteArrayView(&byte, 1));
        if (!decoder.hasError() && character.size() == 1 && character[0] != QChar(0xFFFD))
            bytes += byte;
    }
    std::vector<std::string> lines;
    for (size_t i = 0; i < 40; ++i) {
        std::string text;
        for (size_t k = 0; k < 30; ++k)
            text += bytes[(i * 29 + k) % bytes.size()];
        const size_t question = i / 5;
        const size_t answer = i % 5;
        if (answer == 0)
            lines.push_back(text);
        else
            lines.push_back((answer == question % 4 + 1 ? "+" : "-") + text);
    }
    return lines;
}

std::vector<std::string> SampleLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(SampleSource()))
        lines.push_back(Cp1251(line));
    return lines;
}

std::string PlainSource(const std::vector<std::string>& Lines, const std::string& LineEnd)
{
    std::string text;
    for (const std::string& line : Lines)
        text += Utf8FromCp1251(line) + LineEnd;
    return text;
}

struct RoundTripCase {
    const char* Name;
    std::vector<std::string> (*Lines)();
    std::string Prefix; // before the first line: nothing or a BOM
    std::string LineEnd;
    bool FinalLineEnd;
};

void PrintTo(const RoundTripCase& Row, std::ostream* Out) { *Out << Row.Name; }

class PackUnpackRoundTrip : public ::testing::TestWithParam<RoundTripCase> { };

TEST_P(PackUnpackRoundTrip, GivesTheSourceBackAndTheProgramReadsItsQuestions)
{
    const RoundTripCase& row = GetParam();
    const std::vector<std::string> lines = row.Lines();
    std::string source = row.Prefix + PlainSource(lines, row.LineEnd);
    if (!row.FinalLineEnd)
        source.resize(source.size() - row.LineEnd.size());
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", source);

    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt" });
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    // Every character is stored; an "&" among them is only a warning.
    for (const std::string& line : SplitLines(pack.Err))
        EXPECT_NE(line.find(": warning: "), std::string::npos) << line;
    const std::string packed = ReadWholeFile("test");
    EXPECT_TRUE(packed == ScrambledQuizFile(lines, "\r\n")) << DescribeBytes(packed);

    const QuizpackResult unpack = RunQuizpack({ "unpack", "test" });
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Err;
    EXPECT_TRUE(unpack.Out == PlainSource(lines, "\n")) << DescribeBytes(unpack.Out);

    QuizReader reader;
    reader.OpenQuizFile();
    for (size_t q = 0; q < 8; ++q) {
        const QuizQuestion question = reader.ReadQuestion();
        EXPECT_TRUE(question.Text == lines[q * 5])
            << "question " << q + 1 << ": " << DescribeBytes(question.Text);
        int32_t marked = 0;
        for (int32_t a = 1; a <= 4; ++a) {
            const std::string& line = lines[q * 5 + size_t(a)];
            if (line[0] == '+')
                marked = a;
            EXPECT_TRUE(question.Answer(a) == line.substr(1))
                << "question " << q + 1 << " answer " << a;
        }
        EXPECT_EQ(question.Marked, marked) << "question " << q + 1;
    }
    reader.CloseQuizFile();
}

const std::string Bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(Sources, PackUnpackRoundTrip,
    ::testing::Values(RoundTripCase { "SampleLf", SampleLines, "", "\n", true },
        RoundTripCase { "SampleCrLf", SampleLines, "", "\r\n", true },
        RoundTripCase { "SampleWithBom", SampleLines, Bom, "\n", true },
        RoundTripCase { "SampleCrLfWithBomNoFinalLineEnd", SampleLines, Bom, "\r\n", false },
        RoundTripCase { "EveryCharacterLf", EveryCharacterLines, "", "\n", true },
        RoundTripCase {
            "EveryCharacterCrLfNoFinalLineEnd", EveryCharacterLines, "", "\r\n", false }),
    RowName());

TEST(Sample, TheCommittedQuizFileIsItsSourcePacked)
{
    TemporaryFolder folder;
    const QuizpackResult pack = RunQuizpack({ "pack", EXAMPLES_DIR "/test.txt", "-o", "packed" });
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    EXPECT_TRUE(ReadWholeFile("packed") == ReadWholeFile(EXAMPLES_DIR "/test"))
        << "examples/test is out of date; rebuild it with the update_example target";
}

// Eight questions, one right answer each, on varied places, and nothing the check would flag.
TEST(Sample, HasOneMarkPerQuestionAndPassesTheCheck)
{
    TemporaryFolder folder;
    ASSERT_EQ(RunQuizpack({ "pack", EXAMPLES_DIR "/test.txt", "-o", "test" }).ExitCode, 0);
    QuizReader reader;
    reader.OpenQuizFile();
    std::vector<int32_t> marks;
    for (int q = 0; q < 8; ++q)
        marks.push_back(reader.ReadQuestion().Marked);
    EXPECT_EQ(marks, (std::vector<int32_t> { 2, 3, 1, 4, 2, 4, 3, 1 }));
    for (const char* file : { EXAMPLES_DIR "/test.txt", EXAMPLES_DIR "/test" }) {
        const QuizpackResult check = RunQuizpack({ "check", file });
        EXPECT_EQ(check.ExitCode, 0) << check.Out << check.Err;
    }
}

TEST(Pack, WritesTestBesideTheSourceWhenNoOutputIsGiven)
{
    TemporaryFolder folder;
    std::filesystem::create_directory("lesson");
    folder.WriteFile("lesson/quiz.txt", SampleSource());
    ASSERT_EQ(RunQuizpack({ "pack", "lesson/quiz.txt" }).ExitCode, 0);
    EXPECT_TRUE(std::filesystem::exists("lesson/test"));
    EXPECT_FALSE(std::filesystem::exists("test"));
}

}
