// The teacher's files as editors save them: UTF-8 with or without a BOM, UTF-16 with a BOM in
// both byte orders, Windows-1251, blank lines between the questions; each packs to the same file
// as its UTF-8 twin. pack refuses what would score wrong unless --force and leaves the old "test"
// as it was; an Aiken file gets the same checks as a plain one.

#include "QuizReader.h"
#include "QuizpackMistakeCases.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "Windows1251Text.h"

#include <QString>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string_view>

namespace {

// Runs the quizpack program on altered copies of the committed sample and on a generated Aiken
// bank, then compares exit status, messages and written bytes with fixed expectations. A test
// builds its source text with the helpers, writes it into a temporary folder and passes it to
// RunQuizpack; where the packed content matters, QuizReader reads it back. Two suites are driven
// by tables whose rows carry a function that makes or changes the source. The expected line
// numbers, columns and marks are literals tied to the sample, so changing the sample's order,
// marks or texts can break tests here.
std::string Encoded(const std::string& Utf8, const char* Encoding, bool Bom)
{
    QStringEncoder encoder(
        Encoding, Bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size())));
    return bytes.toStdString();
}

// The sample with a blank line before, between and after its questions, and CR LF line ends.
std::string SampleWithBlankLines()
{
    const std::vector<std::string> lines = SplitLines(SampleSource());
    std::string text = "\r\n";
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i] + "\r\n";
        // i % 5 == 4 is the last answer of a question. Questions 1, 3, 5 and 7 (i = 4, 14, 24, 34)
        // get one empty line after them; the others get a line holding a single space and then an
        // empty one, so a line of blanks and a run of two are covered as well.
        if (i % 5 == 4)
            text += i % 10 == 4 ? "\r\n" : " \r\n\r\n";
    }
    return text;
}

struct TwinCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table must capture nothing. The source is
    // built when the test runs, not when the table is set up.
    std::string (*Source)();
    std::vector<std::string> Options; // before the file
    // True where the encoding has to be guessed: pack and check must then say on standard error
    // that they read Windows-1251. Naming the encoding with an option silences that notice.
    bool SaysWindows1251;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its row
// type; without it a failure would show the row as raw bytes.
void PrintTo(const TwinCase& Row, std::ostream* Out) { *Out << Row.Name; }

class UtfEightTwin : public ::testing::TestWithParam<TwinCase> { };

TEST_P(UtfEightTwin, PacksToTheSameBytes)
{
    const TwinCase& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", row.Source());
    std::vector<std::string> arguments { "pack" };
    arguments.insert(arguments.end(), row.Options.begin(), row.Options.end());
    arguments.insert(arguments.end(), { "quiz.txt", "-o", "packed" });
    const QuizpackResult pack = RunQuizpack(arguments);
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    EXPECT_EQ(pack.Err,
        row.SaysWindows1251 ? "quiz.txt: the file is not UTF-8; it was read as Windows-1251 "
                              "(--encoding names another encoding)\n"
                            : "");
    EXPECT_EQ(pack.Out, "packed written, a quiz of 8 questions\n");
    // The comparison is with the committed packed file, not with a fresh pack of the sample, so
    // these rows also fail when examples/test.txt is changed and examples/test is not rebuilt.
    EXPECT_TRUE(ReadWholeFile("packed") == ReadWholeFile(EXAMPLES_DIR "/test"))
        << "not the same file as the UTF-8 sample packs to";
    arguments[0] = "check";
    // Drops "-o" and "packed", which were appended last, and keeps the options: pack --encoding
    // utf-16 quiz.txt -o packed becomes check --encoding utf-16 quiz.txt.
    arguments.resize(arguments.size() - 2);
    const QuizpackResult check = RunQuizpack(arguments);
    EXPECT_EQ(check.ExitCode, 0) << check.Out;
    // check puts its findings on standard output, so standard error holds just the encoding
    // notice, the same as from pack.
    EXPECT_EQ(check.Err, pack.Err);
}

INSTANTIATE_TEST_SUITE_P(Encodings, UtfEightTwin,
    ::testing::Values(TwinCase { "Utf8WithBom",
                          [] { return Encoded(SampleSource(), "UTF-8", true); }, {}, false },
        TwinCase { "Utf16LittleEndianWithBom",
            [] { return Encoded(SampleSource(), "UTF-16LE", true); }, {}, false },
        TwinCase { "Utf16BigEndianWithBom",
            [] { return Encoded(SampleSource(), "UTF-16BE", true); }, {}, false },
        TwinCase { "Utf16WithoutBomNamed",
            [] { return Encoded(SampleSource(), "UTF-16LE", false); }, { "--encoding", "utf-16" },
            false },
        TwinCase { "Windows1251", [] { return Cp1251(SampleSource()); }, {}, true },
        TwinCase { "Windows1251Named", [] { return Cp1251(SampleSource()); },
            { "--encoding=windows-1251" }, false },
        TwinCase { "BlankLinesBetweenQuestions", SampleWithBlankLines, {}, false },
        TwinCase { "Utf16WithBlankLines",
            [] { return Encoded(SampleWithBlankLines(), "UTF-16LE", true); }, {}, false },
        TwinCase {
            "Windows1251WithBlankLines", [] { return Cp1251(SampleWithBlankLines()); }, {}, true }),
    RowName());

// Between blank lines, a question that begins with "-" is a question; an empty question line
// before four answers is that question's, empty.
TEST(BlankLines, AQuestionBeginningWithAMarkAndAnEmptyQuestion)
{
    std::vector<std::string> lines = SplitLines(SampleSource());
    // Index 5 is the text of question 2, as a question takes five lines: its text and four
    // answers.
    lines[5] = "-5 · 2 = ?";
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i % 5 == 4 ? "\n\n" : "\n");
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", text);
    const QuizpackResult check = RunQuizpack({ "check", "quiz.txt" });
    EXPECT_EQ(check.Out, "quiz.txt: no problems found (plain quiz)\n");

    lines[5] = "";
    text.clear();
    for (size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i % 5 == 4 ? "\n\n" : "\n");
    folder.WriteFile("quiz.txt", text);
    EXPECT_EQ(RunQuizpack({ "check", "quiz.txt" }).Out, "quiz.txt:7: question 2 has no text\n");
}

// A Windows-1251 file read as UTF-8 on purpose: one message for each line it spoils, not two.
TEST(SourceEncoding, AFileReadInTheWrongEncodingHasOneMessagePerLine)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", Cp1251(SampleSource()));
    const QuizpackResult check = RunQuizpack({ "check", "--encoding", "utf-8", "quiz.txt" });
    EXPECT_EQ(check.ExitCode, 1);
    std::map<std::string, int> perLine;
    // The key is the part before the second colon: "quiz.txt:1:1: the text..." counts under
    // "quiz.txt:1", so two messages for different columns of one line add up to 2 and fail below.
    for (const std::string& line : SplitLines(check.Out))
        ++perLine[line.substr(0, line.find(':', line.find(':') + 1))];
    // The lines with Cyrillic letters; "-54" and the like are good UTF-8.
    EXPECT_GE(perLine.size(), 35u) << check.Out;
    for (const auto& [line, count] : perLine)
        EXPECT_EQ(count, 1) << line << "\n" << check.Out;
    EXPECT_NE(
        check.Out.find("quiz.txt:1:1: the text is not UTF-8 from here on"), std::string::npos);
}

// A UTF-8 file with one stray byte is UTF-8 with a fault, not Windows-1251.
TEST(SourceEncoding, OneStrayByteInUtf8IsNamedWhereItIs)
{
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[1] = "-54\xFF";
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const QuizpackResult check = RunQuizpack({ "check", "quiz.txt" });
    EXPECT_EQ(
        check.Out, "quiz.txt:2:4: the text is not UTF-8 from here on; save the file as UTF-8\n");
    // An empty standard error shows that the file was not taken for Windows-1251, which would have
    // brought the notice.
    EXPECT_EQ(check.Err, "");
}

// Stands in the folder as the old "test". It is no real quiz; the tests just compare its bytes to
// see whether pack touched it.
const std::string LastWeeksQuiz = "the quiz of last week\r\n";

TEST(PackChecks, RefusesAnUnmarkedQuestionAndWritesItWithForce)
{
    TemporaryFolder folder;
    folder.WriteFile("test", LastWeeksQuiz);
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[11] = "-Александр Пушкин";
    folder.WriteFile("quiz.txt", JoinLines(lines));

    const QuizpackResult refused = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err,
        "quiz.txt:11: no answer of question 3 is marked \"+\": the program scores it against the "
        "mark of question 2, answer 3\n"
        "quizpack: quiz.txt is not packed: 1 problem above changes the scores or breaks the file; "
        "mend it, or pack anyway with --force\n");
    EXPECT_EQ(ReadWholeFile("test"), LastWeeksQuiz);
    // The two entries are "test" and "quiz.txt"; a third would be a partial or temporary output
    // that the refused pack did not clear away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2)
        << "a file was left behind";

    const QuizpackResult forced = RunQuizpack({ "pack", "--force", "quiz.txt" });
    EXPECT_EQ(forced.ExitCode, 0);
    EXPECT_TRUE(forced.Err.starts_with("quiz.txt:11: no answer of question 3")) << forced.Err;
    EXPECT_EQ(
        forced.Out, "test written, a quiz of 8 questions; it replaces the file that was there\n");
    QuizReader reader;
    reader.OpenQuizFile();
    std::vector<int32_t> marks;
    for (int q = 0; q < 8; ++q)
        marks.push_back(reader.ReadQuestion().Marked);
    // The 0 is question 3: the reader reports no marked answer there, while the other marks are
    // those of the sample.
    EXPECT_EQ(marks, (std::vector<int32_t> { 2, 3, 0, 4, 2, 4, 3, 1 }));
}

using QuizpackMistakes::MistakeCase;

class PackOnAMistake : public ::testing::TestWithParam<MistakeCase> { };

// The pack column of the shared mistakes: what breaks the file or changes the scores is refused
// until --force, leaving last week's test as it was; a warning is told and the file written.
TEST_P(PackOnAMistake, RefusesWhatBreaksAndWarnsOfLooks)
{
    const MistakeCase& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("test", LastWeeksQuiz);
    std::vector<std::string> lines = SplitLines(SampleSource());
    row.Change(lines);
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const std::string told = std::string("quiz.txt:") + row.Where + ": " + row.English + "\n";
    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_TRUE(pack.Err.starts_with(told)) << pack.Err;
    if (std::string_view(row.English).starts_with("warning: ")) {
        EXPECT_EQ(pack.ExitCode, 0) << pack.Err;
        EXPECT_EQ(pack.Err, told);
        EXPECT_NE(ReadWholeFile("test"), LastWeeksQuiz);
        return;
    }
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_NE(pack.Err.find("quizpack: quiz.txt is not packed: "), std::string::npos);
    EXPECT_EQ(ReadWholeFile("test"), LastWeeksQuiz);
    EXPECT_EQ(RunQuizpack({ "pack", "--force", "quiz.txt" }).ExitCode, 0);
    EXPECT_NE(ReadWholeFile("test"), LastWeeksQuiz);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, PackOnAMistake, ::testing::ValuesIn(QuizpackMistakes::MistakeCases()), RowName());

// Problems of looks are warnings: the file is written.
TEST(PackChecks, WarnsOfLooksAndWritesTheFile)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[5] = "Какая река самая длинная в &Европе?";
    lines[7] = "- Днепр";
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const QuizpackResult pack = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_EQ(pack.ExitCode, 0) << pack.Err;
    const std::vector<std::string> reported = SplitLines(pack.Err);
    // Exactly two lines: with warnings alone, pack adds no closing "is not packed" line.
    ASSERT_EQ(reported.size(), 2u) << pack.Err;
    // Columns count characters, not bytes: the "&" is the 28th character, though its UTF-8 byte is
    // the 50th, since each of the 22 Cyrillic letters before it takes two bytes.
    EXPECT_TRUE(reported[0].starts_with("quiz.txt:6:28: warning: the \"&\" in question 2"));
    EXPECT_TRUE(
        reported[1].starts_with("quiz.txt:8:2: warning: answer 2 of question 2 has a space"));
    EXPECT_EQ(pack.Out, "test written, a quiz of 8 questions\n");
}

// An Aiken bank: recognised without --from, and checked like a plain quiz, its columns counted in
// the Aiken lines.
std::string AikenBank(const std::string& FirstOption, const std::string& SecondQuestion)
{
    std::string text;
    for (int q = 1; q <= 8; ++q) {
        text += (q == 2 ? SecondQuestion : "Вопрос " + std::to_string(q) + "?") + "\n";
        text += (q == 1 ? FirstOption : "A. первый") + "\nB) второй\nC. третий\nD. четвёртый\n";
        text += "ANSWER: B\n\n";
    }
    return text;
}

TEST(AikenChecks, AreThoseOfAPlainQuiz)
{
    TemporaryFolder folder;
    folder.WriteFile("bank.txt", AikenBank("A.  Дунай", "Вопрос 2?"));
    const QuizpackResult clean = RunQuizpack({ "check", "bank.txt" });
    // The two spaces after "A." belong to the option's prefix, so they bring no warning, unlike
    // the space after "-" in a plain quiz.
    EXPECT_EQ(clean.Out, "bank.txt: no problems found (Aiken file)\n");
    EXPECT_EQ(clean.ExitCode, 0);

    folder.WriteFile("bank.txt",
        AikenBank("A.  " + std::string(20, 'W') + " и " + std::string(20, 'W'), "Река & море?"));
    const QuizpackResult check = RunQuizpack({ "check", "bank.txt" });
    // check exits with 1 for warnings alone, while pack below gives the same warnings and exits
    // with 0.
    EXPECT_EQ(check.ExitCode, 1);
    const std::vector<std::string> reported = SplitLines(check.Out);
    ASSERT_EQ(reported.size(), 2u) << check.Out;
    EXPECT_TRUE(reported[0].starts_with("bank.txt:2: warning: answer 1 of question 1 is about "))
        << reported[0];
    EXPECT_EQ(reported[1],
        "bank.txt:8:6: warning: the \"&\" in question 2 is not shown and underlines the \" \" "
        "after it; write \"&&\" to show \"&\"");

    // The same warnings from pack, which writes the file; in UTF-16 too.
    folder.WriteFile("bank.txt",
        Encoded(
            AikenBank("A.  " + std::string(20, 'W') + " и " + std::string(20, 'W'), "Река & море?"),
            "UTF-16LE", true));
    const QuizpackResult pack = RunQuizpack({ "pack", "bank.txt" });
    EXPECT_EQ(pack.ExitCode, 0) << pack.Err;
    // Equal text although this file is UTF-16 and the checked one was UTF-8: positions must come
    // from the decoded characters.
    EXPECT_EQ(pack.Err, check.Out);
    QuizReader reader;
    reader.OpenQuizFile();
    // "ANSWER: B" becomes a mark on answer 2. The next call reads question 2, whose "&" must be
    // stored as written, neither doubled nor dropped.
    EXPECT_EQ(reader.ReadQuestion().Marked, 2);
    EXPECT_EQ(reader.ReadQuestion().Text, Cp1251("Река & море?"));
}

}
