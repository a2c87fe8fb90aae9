// quizpack check: each surprise the program has in store shown on a small change to the sample,
// in the packed form and in the plain form where the shared mistakes table (QuizpackMistakeCases.h,
// run in both languages by MessagesTest) has no row for it, with the line it names and the exit
// status; and the command line's own errors.

#include "QuizpackRun.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "TemporaryFolder.h"
#include "Windows1251Text.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

enum class Form { Plain, Packed };

struct CheckCase {
    const char* Name;
    void (*Change)(std::vector<std::string>& Lines); // on the sample's UTF-8 lines
    Form As;
    int ExitCode;
    const char* Where; // "LINE" or "LINE:COLUMN"; empty for a clean file
    const char* Fragment;
    void (*ChangeFile)(std::string& Bytes) = nullptr; // on the file as written
};

void PrintTo(const CheckCase& Row, std::ostream* Out) { *Out << Row.Name; }

// The quiz file for the lines: as they are, or scrambled the way the program expects.
std::string QuizFile(const std::vector<std::string>& Lines, Form As)
{
    if (As == Form::Plain)
        return JoinLines(Lines);
    std::vector<std::string> encoded;
    for (const std::string& line : Lines)
        encoded.push_back(Cp1251(line));
    return ScrambledQuizFile(encoded, "\r\n");
}

void Keep(std::vector<std::string>&) { }

class CheckFixture : public ::testing::TestWithParam<CheckCase> { };

TEST_P(CheckFixture, ReportsTheOneProblemAtItsLine)
{
    const CheckCase& row = GetParam();
    std::vector<std::string> lines = SplitLines(SampleSource());
    row.Change(lines);
    std::string bytes = QuizFile(lines, row.As);
    if (row.ChangeFile != nullptr)
        row.ChangeFile(bytes);
    TemporaryFolder folder;
    folder.WriteFile("quiz", bytes);

    const QuizpackResult check = RunQuizpack({ "check", "quiz" });
    EXPECT_EQ(check.ExitCode, row.ExitCode) << check.Out << check.Err;
    EXPECT_EQ(check.Err, "");
    EXPECT_EQ(std::count(check.Out.begin(), check.Out.end(), '\n'), 1) << check.Out;
    const std::string where
        = *row.Where == '\0' ? "quiz: " : std::string("quiz:") + row.Where + ": ";
    EXPECT_TRUE(check.Out.starts_with(where)) << check.Out;
    EXPECT_NE(check.Out.find(row.Fragment), std::string::npos) << check.Out;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CheckFixture,
    ::testing::Values(
        CheckCase { "CleanPlain", Keep, Form::Plain, 0, "", "no problems found (plain quiz)" },
        CheckCase { "CleanPacked", Keep, Form::Packed, 0, "", "no problems found (packed quiz)" },
        CheckCase { "DoubledAmpersandShowsOne",
            [](auto& L) { L[5] = "Какая река длиннее всех в Европе && Азии?"; }, Form::Plain, 0, "",
            "no problems found" },
        CheckCase { "NoMarkFallsBackOnTheMarkBeforePacked",
            [](auto& L) { L[11] = "-Александр Пушкин"; }, Form::Packed, 1, "11",
            "scores it against the mark of question 2, answer 3" },
        CheckCase { "SeveralMarksTheLastCountsPacked", [](auto& L) { L[6] = "+Дунай"; },
            Form::Packed, 1, "7", "only the last, answer 3, counts" },
        CheckCase { "FewerThanFortyLinesPacked", [](auto& L) { L.resize(37); }, Form::Packed, 1,
            "38", "the file has only 37 lines" },
        CheckCase { "LinesAfterTheFortiethPacked", [](auto& L) { L.push_back("Девятый вопрос?"); },
            Form::Packed, 1, "41", "which the program never reads" },
        CheckCase { "EmptyAnswerLine", [](auto& L) { L[9] = ""; }, Form::Packed, 1, "10",
            "answer 4 of question 2 is empty" },
        CheckCase { "EmptyQuestion", [](auto& L) { L[15] = ""; }, Form::Packed, 1, "16",
            "question 4 has no text" },
        CheckCase { "EmptyQuestionInThePlainForm", [](auto& L) { L[15] = ""; }, Form::Plain, 1,
            "16", "question 4 has no text" },
        CheckCase { "AmpersandInAnAnswer", [](auto& L) { L[22] = "+Серд&це"; }, Form::Packed, 1,
            "23:6", "the \"&\" in answer 2 of question 5 is not shown and underlines the \"ц\"" },
        CheckCase { "AmpersandAtTheEnd", [](auto& L) { L[26] = "-В 1957 году&"; }, Form::Plain, 1,
            "27:13", "the \"&\" at the end of answer 1 of question 6 is not shown" },
        CheckCase { "AnswerWiderThanItsStrip",
            [](auto& L) {
                L[36] = "+Глаголом, то есть частью речи, которая обозначает действие или состояние "
                        "предмета";
            },
            Form::Packed, 1, "37",
            "warning: answer 1 of question 8 is about 28 characters too long for its strip: the "
            "end is cut off" },
        CheckCase { "CarriageReturnWithoutLineFeed", [](auto& L) { L[1] = "-5\r4"; }, Form::Plain,
            1, "2:3", "a carriage return without a line feed cannot be stored" },
        CheckCase { "NotUtf8", [](auto& L) { L[1] = "-54\xFF"; }, Form::Plain, 1, "2:4",
            "the text is not UTF-8 from here on" },
        // Line 1 is 36 bytes and its CR LF; the second byte of line 2 becomes a control byte.
        CheckCase { "DamagedPackedFile", Keep, Form::Packed, 1, "2:2",
            "the byte 0x01 is in no packed quiz file",
            [](std::string& Bytes) { Bytes[39] = '\x01'; } }),
    RowName());

// Every problem of a file is reported, in the order of its lines.
TEST(Check, ReportsEveryProblemInLineOrder)
{
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[22] = "-Сердце";
    lines[6] = "+Дунай";
    lines[2] = "-";
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const QuizpackResult check = RunQuizpack({ "check", "quiz.txt" });
    EXPECT_EQ(check.ExitCode, 1);
    const std::vector<std::string> reported = SplitLines(check.Out);
    ASSERT_EQ(reported.size(), 4u) << check.Out;
    const char* starts[] = { "quiz.txt:1: no answer of question 1",
        "quiz.txt:3: answer 2 of question 1 is empty",
        "quiz.txt:7: question 2 marks answers 1 and 3", "quiz.txt:21: no answer of question 5" };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(reported[i].starts_with(starts[i])) << reported[i];
}

// Lines that begin with a marker neither as they stand nor descrambled: the flag must say.
TEST(Check, AFileThatCouldBeEitherNeedsAFlag)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz", JoinLines(std::vector<std::string>(40, "abc")));
    const QuizpackResult guess = RunQuizpack({ "check", "quiz" });
    EXPECT_EQ(guess.ExitCode, 2);
    EXPECT_EQ(guess.Err,
        "quizpack: cannot tell whether quiz is a plain or a packed quiz; say which with --plain or "
        "--packed\n");

    const QuizpackResult plain = RunQuizpack({ "check", "--plain", "quiz" });
    EXPECT_EQ(plain.ExitCode, 1);
    EXPECT_NE(
        plain.Out.find("quiz:2:1: answer 1 of question 1 begins with \"a\""), std::string::npos)
        << plain.Out;
    const QuizpackResult packed = RunQuizpack({ "check", "--packed", "quiz" });
    EXPECT_EQ(packed.ExitCode, 1);
    EXPECT_EQ(packed.Out.find("begins with \"a\""), std::string::npos) << packed.Out;
}

struct UsageCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitCode;
    const char* Fragment; // in the one line on standard error, or on standard output for --help
};

void PrintTo(const UsageCase& Row, std::ostream* Out) { *Out << Row.Name; }

class CommandLineUse : public ::testing::TestWithParam<UsageCase> { };

TEST_P(CommandLineUse, ExitsWithItsStatusAndOneLine)
{
    const UsageCase& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    const QuizpackResult run = RunQuizpack(row.Arguments);
    EXPECT_EQ(run.ExitCode, row.ExitCode) << run.Err;
    if (row.ExitCode == 0) {
        EXPECT_NE(run.Out.find(row.Fragment), std::string::npos) << run.Out;
        EXPECT_EQ(run.Err, "");
        return;
    }
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_NE(run.Err.find(row.Fragment), std::string::npos) << run.Err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1)
        << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineUse,
    ::testing::Values(
        UsageCase { "Help", { "--help" }, 0,
            "quizpack pack [--from plain|aiken] [--encoding ENC] [--force] SOURCE [-o OUT]" },
        UsageCase { "Version", { "--version" }, 0, "quizpack 1.0.0\n" },
        UsageCase { "HelpAfterACommand", { "check", "--help" }, 0, "Exit status:" },
        UsageCase { "NoCommand", {}, 2, "quizpack: no command given; see quizpack --help" },
        UsageCase { "UnknownCommand", { "zip", "quiz.txt" }, 2, "unknown command \"zip\"" },
        UsageCase { "NoFile", { "pack" }, 2, "\"pack\" needs a file" },
        UsageCase { "TwoFiles", { "check", "quiz.txt", "quiz.txt" }, 2, "takes one file, not 2" },
        UsageCase { "UnknownOption", { "pack", "--fast", "quiz.txt" }, 2,
            "\"pack\" takes no option \"--fast\"" },
        UsageCase {
            "OutputWithoutAName", { "pack", "quiz.txt", "-o" }, 2, "option -o needs a value" },
        UsageCase { "UnknownSourceFormat", { "pack", "--from", "gift", "quiz.txt" }, 2,
            "unknown source format \"gift\" (plain or aiken)" },
        UsageCase { "CheckWritesNoFile", { "check", "quiz.txt", "-o", "out" }, 2,
            "\"check\" takes no option \"-o\"" },
        UsageCase { "PlainAndPackedAtOnce", { "check", "--plain", "--packed", "quiz.txt" }, 2,
            "--from, --plain and --packed must agree on what the file is" },
        UsageCase { "AikenAndPackedAtOnce", { "check", "--from", "aiken", "--packed", "quiz.txt" },
            2, "--from, --plain and --packed must agree on what the file is" },
        UsageCase { "UnknownEncoding", { "pack", "--encoding", "koi8-r", "quiz.txt" }, 2,
            "unknown encoding \"koi8-r\" (utf-8, utf-16 or windows-1251)" },
        UsageCase { "UnpackTakesNoForce", { "unpack", "quiz.txt", "--force" }, 2,
            "\"unpack\" takes no option \"--force\"" },
        UsageCase { "MissingFile", { "check", "absent.txt" }, 1,
            "quizpack: cannot read absent.txt: No such file or directory" },
        UsageCase {
            "UnpackAPlainFile", { "unpack", "quiz.txt" }, 1, "quiz.txt is a plain quiz already" },
        UsageCase { "PackAPackedFile", { "pack", EXAMPLES_DIR "/test", "-o", "again" }, 1,
            "/test is a packed quiz already; unpack it to change it" },
        UsageCase { "PackOverItsOwnSource", { "pack", "quiz.txt", "-o", "quiz.txt" }, 1,
            "quiz.txt is the input file itself" }),
    RowName());

}
