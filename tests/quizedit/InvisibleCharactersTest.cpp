// U+FEFF after a file's BOM (a second BOM, as two files joined end to end leave, or one inside
// the text) is dropped by every reader: the editor opens the file changed, saves it without
// them, and the checks and the packer see what the editor shows.
#include "DocumentFiles.h"
#include "DocumentProblems.h"
#include "QuizAnalysis.h"
#include "RowName.h"
#include "SourceLayout.h"
#include "TemporaryFolder.h"
#include "WholeFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
const std::string Bom = "\xEF\xBB\xBF";

// Eight questions "Вопрос N?" with "+да", "-нет", "-a", "-b", in UTF-8 with LF.
std::string Plain()
{
    std::string text;
    for (char q = '1'; q <= '8'; ++q)
        text += std::string("Вопрос ") + q + "?\n+да\n-нет\n-a\n-b\n";
    return text;
}

// Each character as two bytes, the high first, and the BOM FE FF before them.
std::string Utf16BigEndian(const std::u16string& Text)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : Text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

struct InvisibleCase {
    const char* Name;
    std::string Bytes;
    // The question 1 text and the answer 1 of question 5 that the editor shows.
    std::string FirstQuestion;
    std::string FifthsFirstAnswer;
};

void PrintTo(const InvisibleCase& Row, std::ostream* Out) { *Out << Row.Name; }

class InvisibleCharacters : public ::testing::TestWithParam<InvisibleCase> { };

TEST_P(InvisibleCharacters, AreDroppedByEveryReaderAndSavedAway)
{
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "quiz.txt").string();
    WriteWholeFile(path, GetParam().Bytes);
    OpenedDocument opened = OpenQuizDocument(path);
    QuizDocument& document = opened.Document;
    EXPECT_EQ(document.Question(1).Text, GetParam().FirstQuestion);
    EXPECT_EQ(document.Question(5).Answers[0], GetParam().FifthsFirstAnswer);
    EXPECT_TRUE(document.IsDirty()) << "the file holds what the document does not";
    ASSERT_TRUE(opened.Note.has_value());
    EXPECT_NE(opened.Note->find("U+FEFF"), std::string::npos) << *opened.Note;

    // quizpack's reading of the same bytes gives the same lines, with nothing to complain of.
    const AnalysedQuiz checked = AnalyseQuiz(path, GetParam().Bytes, QuizFileKind::Plain);
    EXPECT_EQ(checked.Lines.at(0), AnalyseDocument(document).Lines.at(0));
    for (const DocumentProblem& problem : RefusingProblems(document))
        ADD_FAILURE() << problem.Message;

    ASSERT_EQ(SaveQuizDocument(document, path), SaveOutcome::Saved);
    const std::string saved = ReadWholeFile(path);
    const size_t start = saved.starts_with(Bom) ? Bom.size()
        : saved.starts_with("\xFE\xFF")         ? 2
                                                : 0;
    EXPECT_EQ(saved.find(Bom, start), std::string::npos) << "U+FEFF saved in UTF-8";
    if (saved.starts_with("\xFE\xFF")) {
        for (size_t at = start; at + 1 < saved.size(); at += 2) {
            EXPECT_FALSE(saved[at] == '\xFE' && saved[at + 1] == '\xFF')
                << "U+FEFF saved at " << at;
        }
    }
    const OpenedDocument reopened = OpenQuizDocument(path);
    EXPECT_EQ(reopened.Document.Quiz(), document.Quiz());
    EXPECT_FALSE(reopened.Document.IsDirty());
    EXPECT_FALSE(reopened.Note.has_value());
}

std::string Joined()
{
    const std::string plain = Plain();
    size_t half = 0;
    for (int line = 0; line < 20; ++line)
        half = plain.find('\n', half) + 1;
    return Bom + plain.substr(0, half) + Bom + plain.substr(half);
}

INSTANTIATE_TEST_SUITE_P(Files, InvisibleCharacters,
    ::testing::Values(
        InvisibleCase { "SecondBomAtTheStart", Bom + Bom + "\n" + Plain(), "Вопрос 1?", "да" },
        InvisibleCase { "BomOnTheLineAfterABlankOne", "\n" + Bom + Plain(), "Вопрос 1?", "да" },
        InvisibleCase { "ThirdBomInUtf16",
            Utf16BigEndian(
                u"\uFEFF\uFEFF"
                u"Q?\n+a\n-b\n-c\n-d\nQ?\n+a\n-b\n-c\n-d\nQ?\n+a\n-b\n-c\n-d\nQ?\n+a\n-b\n-c\n-d\n"
                u"Q?\n+a\uFEFFa\n-b\n-c\n-d\nQ?\n+a\n-b\n-c\n-d\nQ?\n+a\n-b\n-c\n-d\nQ?\n+a\n-b\n-"
                u"c\n-d\n"),
            "Q?", "aa" },
        InvisibleCase { "TwoFilesJoined", Joined(), "Вопрос 1?", "да" },
        InvisibleCase { "BomInsideABom",
            [] {
                std::string text = Plain();
                const size_t fifth = text.find("Вопрос 5?\n+д");
                return text.insert(
                    fifth + std::string("Вопрос 5?\n+д").size(), "\xEF\xEF\xBB\xBF\xBB\xBF");
            }(),
            "Вопрос 1?", "да" },
        InvisibleCase { "InsideAnAnswer",
            [] {
                std::string text = Plain();
                const size_t fifth = text.find("Вопрос 5?\n+д");
                return text.insert(fifth + std::string("Вопрос 5?\n+д").size(), Bom);
            }(),
            "Вопрос 1?", "да" }),
    RowName());

// What the teacher pastes: U+FEFF never reaches the document.
TEST(InvisibleCharactersTyped, NeverReachTheDocument)
{
    QuizDocument document;
    EXPECT_TRUE(document.SetAnswer(1, 1, "да\uFEFF"));
    EXPECT_EQ(document.Question(1).Answers[0], "да");
    EXPECT_FALSE(document.SetQuestionText(1, "\uFEFF"));
}
}
