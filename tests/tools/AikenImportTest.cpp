// pack --from aiken: eight Aiken questions become a quiz marked by their ANSWER letters; a bank
// of another shape is refused with the question and the line named, and nothing is written.

#include "QuizReader.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct AikenQuestion {
    std::string Text;
    std::vector<std::string> Options; // "A. ...", as written
    std::string Answer; // the whole ANSWER line, or empty for none
};

// Eight questions, their answers on A, B, C, D, D, C, B, A.
std::vector<AikenQuestion> EightQuestions()
{
    const char letters[] = "ABCDDCBA";
    std::vector<AikenQuestion> bank;
    for (int q = 0; q < 8; ++q) {
        const std::string n = std::to_string(q + 1);
        bank.push_back({ "Question " + n + "?",
            { "A. first " + n, "B) second " + n, "C.  third " + n, "D. fourth " + n },
            std::string("ANSWER: ") + letters[q] });
    }
    return bank;
}

std::string AikenText(const std::vector<AikenQuestion>& Bank)
{
    std::string text;
    for (const AikenQuestion& question : Bank) {
        text += question.Text + "\n";
        for (const std::string& option : question.Options)
            text += option + "\n";
        if (!question.Answer.empty())
            text += question.Answer + "\n";
        text += "\n";
    }
    return text;
}

TEST(AikenPack, EightQuestionsPackWithTheAnswerLettersAsMarks)
{
    TemporaryFolder folder;
    folder.WriteFile("bank.txt", AikenText(EightQuestions()));
    const QuizpackResult pack = RunQuizpack({ "pack", "--from", "aiken", "bank.txt" });
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;

    QuizReader reader;
    reader.OpenQuizFile();
    std::vector<int32_t> marks;
    for (int q = 0; q < 8; ++q) {
        const QuizQuestion question = reader.ReadQuestion();
        const std::string n = std::to_string(q + 1);
        EXPECT_EQ(question.Text, "Question " + n + "?");
        EXPECT_EQ(question.Answer(1), "first " + n);
        EXPECT_EQ(question.Answer(2), "second " + n);
        EXPECT_EQ(question.Answer(3), "third " + n);
        EXPECT_EQ(question.Answer(4), "fourth " + n);
        marks.push_back(question.Marked);
    }
    EXPECT_EQ(marks, (std::vector<int32_t> { 1, 2, 3, 4, 4, 3, 2, 1 }));
}

// Cyrillic survives the way through the Aiken file, and the option text is taken without its
// letter and the blanks after it.
TEST(AikenPack, RussianQuestionsUnpackIntoThePlainForm)
{
    std::vector<AikenQuestion> bank = EightQuestions();
    bank[0]
        = { "Столица России?", { "A. Казань", "B. Москва", "C. Самара", "D. Омск" }, "ANSWER: B" };
    TemporaryFolder folder;
    folder.WriteFile("bank.txt", AikenText(bank));
    ASSERT_EQ(RunQuizpack({ "pack", "--from=aiken", "bank.txt", "-o", "quiz" }).ExitCode, 0);
    const QuizpackResult unpack = RunQuizpack({ "unpack", "quiz" });
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Err;
    EXPECT_TRUE(
        unpack.Out.starts_with("Столица России?\n-Казань\n+Москва\n-Самара\n-Омск\nQuestion 2?\n"))
        << unpack.Out;
}

struct RefusalCase {
    const char* Name;
    void (*Change)(std::vector<AikenQuestion>& Bank);
    int Line; // the line the error must name
    const char* Fragment;
    int ErrLines = 1;
};

void PrintTo(const RefusalCase& Row, std::ostream* Out) { *Out << Row.Name; }

class AikenRefusal : public ::testing::TestWithParam<RefusalCase> { };

// Each question takes 7 lines with its blank line: question q (from 1) starts on line 7q - 6.
TEST_P(AikenRefusal, NamesTheLineAndLeavesTheOldQuizAlone)
{
    const RefusalCase& row = GetParam();
    std::vector<AikenQuestion> bank = EightQuestions();
    row.Change(bank);
    TemporaryFolder folder;
    folder.WriteFile("bank.txt", AikenText(bank));
    folder.WriteFile("test", "the quiz of last week");

    const QuizpackResult pack = RunQuizpack({ "pack", "--from", "aiken", "bank.txt" });
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_EQ(pack.Out, "");
    EXPECT_TRUE(pack.Err.starts_with("bank.txt:" + std::to_string(row.Line) + ":")) << pack.Err;
    EXPECT_NE(pack.Err.find(row.Fragment), std::string::npos) << pack.Err;
    // A bank of the wrong shape is one line; a line the quiz file cannot hold is its problem
    // and the refusal.
    EXPECT_EQ(std::count(pack.Err.begin(), pack.Err.end(), '\n'), row.ErrLines) << pack.Err;
    EXPECT_EQ(ReadWholeFile("test"), "the quiz of last week");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2)
        << "a file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Banks, AikenRefusal,
    ::testing::Values(RefusalCase { "SevenQuestions", [](auto& Bank) { Bank.pop_back(); }, 48,
                          "the file ends after 7 questions; a quiz needs exactly 8" },
        RefusalCase { "NineQuestions", [](auto& Bank) { Bank.push_back(Bank.front()); }, 57,
            "a ninth question starts here" },
        RefusalCase { "FiveOptions", [](auto& Bank) { Bank[2].Options.push_back("E. fifth"); }, 20,
            "question 3 has a fifth option \"E.\"" },
        RefusalCase { "ThreeOptions", [](auto& Bank) { Bank[1].Options.pop_back(); }, 12,
            "question 2 has 3 options" },
        RefusalCase { "OptionsOutOfOrder", [](auto& Bank) { Bank[0].Options[1] = "C. second"; }, 3,
            "question 1 has option \"C.\" where \"B.\" should come" },
        RefusalCase { "MissingAnswer", [](auto& Bank) { Bank[3].Answer.clear(); }, 27,
            "question 4 has no \"ANSWER:\" line" },
        RefusalCase { "MissingAnswerOfTheLastQuestion", [](auto& Bank) { Bank[7].Answer.clear(); },
            55, "question 8 has no \"ANSWER:\" line" },
        RefusalCase { "UnknownAnswer", [](auto& Bank) { Bank[4].Answer = "ANSWER: E"; }, 34,
            "the ANSWER of question 5 is \"E\"; it must name one of its options, A to D" },
        RefusalCase { "EmptyAnswer", [](auto& Bank) { Bank[5].Answer = "ANSWER:"; }, 41,
            "the ANSWER of question 6 is empty" },
        RefusalCase { "QuestionOfTwoLines",
            [](auto& Bank) { Bank[0].Options[0] = "and more of the question"; }, 2,
            "question 1 goes on past its first line" },
        RefusalCase { "TabInAnOption", [](auto& Bank) { Bank[0].Options[2] = "C. tab\there"; }, 4,
            "a tab cannot be stored", 2 }),
    RowName());

// The column of a character the code page cannot hold counts in the Aiken line, not in the quiz.
TEST(AikenPack, AnUnstorableCharacterIsNamedAtItsColumnInTheAikenLine)
{
    std::vector<AikenQuestion> bank = EightQuestions();
    bank[1].Options[3] = "D.  日本";
    TemporaryFolder folder;
    folder.WriteFile("bank.txt", AikenText(bank));
    const QuizpackResult pack = RunQuizpack({ "pack", "--from", "aiken", "bank.txt" });
    EXPECT_EQ(pack.ExitCode, 1);
    EXPECT_TRUE(pack.Err.starts_with("bank.txt:12:5: \"日\" (U+65E5) has no place in Windows-1251"))
        << pack.Err;
}

}
