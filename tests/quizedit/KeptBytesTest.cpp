// A file opened, one answer changed, saved: every byte outside that answer is as the teacher's
// own editor wrote it, whatever its encoding, byte-order mark, line ends and blank lines; a
// packed quiz packed again changes only that answer's bytes too.
#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Last: on Windows it brings windows.h.
#include "SystemEncodings.h"

namespace {
const std::string Utf8Bom = "\xEF\xBB\xBF";
constexpr int ChangedQuestion = 3;
constexpr int ChangedAnswer = 2;

// The answer as the teacher retypes it: its last character another, so that it keeps its length
// in characters (a packed quiz's key then runs on over the rest unchanged).
std::string Retyped(const std::string& Answer)
{
    size_t last = Answer.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(Answer[last]) & 0xC0) == 0x80)
        --last;
    return Answer.substr(0, last) + "Ж";
}

struct KeptCase {
    const char* Name;
    // The sample's file in this form, and one text in the file's encoding.
    std::string (*File)();
    std::string (*Encoded)(const std::string& Utf8);
};

void PrintTo(const KeptCase& Row, std::ostream* Out) { *Out << Row.Name; }

std::string Utf16Le(const std::string& Utf8) { return Utf16(Utf8, false).substr(2); }
std::string Utf16Be(const std::string& Utf8) { return Utf16(Utf8, true).substr(2); }
std::string AsUtf8(const std::string& Utf8) { return Utf8; }

// How many bytes at the start and at the end two files share.
std::pair<size_t, size_t> SharedEnds(const std::string& A, const std::string& B)
{
    const size_t most = std::min(A.size(), B.size());
    size_t start = 0;
    while (start < most && A[start] == B[start])
        ++start;
    size_t end = 0;
    while (end < most - start && A[A.size() - 1 - end] == B[B.size() - 1 - end])
        ++end;
    return { start, end };
}

class KeptBytes : public ::testing::TestWithParam<KeptCase> { };

TEST_P(KeptBytes, AreEveryByteButTheChangedAnswers)
{
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "quiz.txt").string();
    const std::string original = GetParam().File();
    WriteWholeFile(path, original);
    QuizDocument document = OpenQuizDocument(path).Document;
    const std::string before = document.Question(ChangedQuestion).Answers[ChangedAnswer - 1];
    const std::string after = Retyped(before);
    ASSERT_TRUE(document.SetAnswer(ChangedQuestion, ChangedAnswer, after));

    std::string saved;
    if (document.FileKind() == QuizFileKind::Packed) {
        const std::string students = (folder.Path() / "students").string();
        std::filesystem::create_directory(students);
        ASSERT_TRUE(PackForStudents(document, students, false).Written);
        saved = ReadWholeFile(std::filesystem::path(students) / "test");
    } else {
        ASSERT_EQ(SaveQuizDocument(document, path), SaveOutcome::Saved);
        saved = ReadWholeFile(path);
    }
    const auto [start, end] = SharedEnds(original, saved);
    EXPECT_LE(original.size() - start - end, GetParam().Encoded(before).size())
        << "bytes changed outside the answer";
    EXPECT_LE(saved.size() - start - end, GetParam().Encoded(after).size())
        << "bytes changed outside the answer";
    const QuizDocument reopened = document.FileKind() == QuizFileKind::Packed
        ? OpenQuizBytes("test", saved).Document
        : OpenQuizDocument(path).Document;
    EXPECT_EQ(reopened.Quiz(), document.Quiz());
}

INSTANTIATE_TEST_SUITE_P(Files, KeptBytes,
    ::testing::Values(
        KeptCase { "Windows1251CrLfBlankLines",
            [] { return Cp1251(PlainText(SampleQuiz(), "\r\n", "\r\n\r\n")); }, Cp1251 },
        KeptCase { "Utf8WithoutBom", [] { return PlainText(SampleQuiz()); }, AsUtf8 },
        KeptCase { "Utf8WithBomCrLf",
            [] { return Utf8Bom + PlainText(SampleQuiz(), "\r\n", "\r\n"); }, AsUtf8 },
        KeptCase { "Utf16LittleEndianCrLf",
            [] { return Utf16(PlainText(SampleQuiz(), "\r\n", "\r\n"), false); }, Utf16Le },
        KeptCase { "Utf16BigEndian", [] { return Utf16(PlainText(SampleQuiz()), true); }, Utf16Be },
        // Lines the program never reads, and blank ones, stay where they are.
        KeptCase { "Utf8TextAfterTheEighthQuestion",
            [] { return "\n\n" + PlainText(SampleQuiz(), "\n", "\n \n") + "\nзаметки\n"; },
            AsUtf8 },
        KeptCase { "Packed",
            [] { return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"); }, Cp1251 }),
    RowName());

// An Aiken bank is saved as a plain source under a new name, in the bank's own encoding and line
// ends.
TEST(KeptBytesOfAnAikenBank, AreItsEncodingAndLineEnds)
{
    TemporaryFolder folder;
    const std::string bank = (folder.Path() / "bank.txt").string();
    std::string crlf;
    for (const char c : AikenText(SampleQuiz()))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteWholeFile(bank, Utf16(crlf, true));
    QuizDocument document = OpenQuizDocument(bank).Document;
    ASSERT_EQ(document.FileKind(), QuizFileKind::Aiken);
    document.SetAnswer(ChangedQuestion, ChangedAnswer, "новый");
    const std::string saved = (folder.Path() / "saved.txt").string();
    ASSERT_EQ(SaveQuizDocument(document, saved), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(saved), Utf16(PlainText(document.Quiz(), "\r\n", "\r\n"), true));
}

// A character Windows-1251 lacks: nothing is written unless UTF-8 is allowed, and then the file
// is UTF-8 with its line ends and other lines kept.
TEST(KeptBytesOfWindows1251, GiveWayToUtf8OnlyWhenAllowed)
{
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "quiz.txt").string();
    const std::string original = Cp1251(PlainText(SampleQuiz(), "\r\n", "\r\n"));
    WriteWholeFile(path, original);
    QuizDocument document = OpenQuizDocument(path).Document;
    document.SetAnswer(1, 1, "中");
    EXPECT_EQ(SaveQuizDocument(document, path), SaveOutcome::NotInWindows1251);
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_TRUE(document.IsDirty());
    ASSERT_EQ(SaveQuizDocument(document, path, true), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(path), Utf8Bom + PlainText(document.Quiz(), "\r\n", "\r\n"));
}

// A quiz never saved gets the system's own line ends.
TEST(KeptBytesOfANewQuiz, AreUtf8WithTheSystemsLineEnds)
{
    TemporaryFolder folder;
    QuizDocument document;
    document.SetQuestionText(1, "Вопрос?");
    const std::string path = (folder.Path() / "new.txt").string();
    ASSERT_EQ(SaveQuizDocument(document, path), SaveOutcome::Saved);
#ifdef _WIN32
    const std::string lineEnd = "\r\n";
#else
    const std::string lineEnd = "\n";
#endif
    EXPECT_EQ(ReadWholeFile(path), Utf8Bom + PlainText(document.Quiz(), lineEnd, lineEnd));
}
}
