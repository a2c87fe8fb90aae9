// A file the editor cannot read: a clear message, in the teacher's language, and the document
// open before stays as it was, changes and all; the file itself is not touched.

#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "MoCatalogue.h"
#include "PackedQuiz.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ToolError.h"
#include "Translate.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Makes something that cannot be opened, tries to open it over a changed document, and checks that
// the document and the file stay as they were; then it compares the message in both languages. The
// path that a row's Make returns is both opened and put into the expected text. The installed
// catalogue is shared by the whole program: with none the messages are English, so whoever
// installs the Russian one must remove it again.
struct FailureCase {
    const char* Name;
    // Writes what is to be opened in Folder and gives its path.
    std::string (*Make)(const std::filesystem::path& Folder);
    // The message, "{}" standing for the path.
    const char* English;
    const char* Russian;
};

void PrintTo(const FailureCase& Row, std::ostream* Out) { *Out << Row.Name; }

class Unreadable : public ::testing::TestWithParam<FailureCase> { };

std::string Written(const std::filesystem::path& Folder, const std::string& Bytes)
{
    WriteWholeFile(Folder / "file", Bytes);
    return (Folder / "file").string();
}

// The sample packed, with the byte at Offset changed to a control byte no packer writes.
std::string DamagedPacked(const std::filesystem::path& Folder)
{
    std::string bytes = ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test");
    // Index 3 is the fourth byte of the first line, which the message, counting from 1, gives as
    // 1:4.
    bytes[3] = '\x01';
    return Written(Folder, bytes);
}

void UseRussian()
{
    const std::string mo
        = ReadWholeFile(std::filesystem::path(CATALOGUE_DIR) / "ru/LC_MESSAGES/quizpack.mo");
    // The plural rule goes in with the catalogue because Russian picks the noun's form by the
    // number: 1 вопрос, 2 вопроса, 7 вопросов.
    UseCatalogue(std::make_unique<MoCatalogue>(mo, RussianPluralForm));
}

// Gives the error's text, or "(opened)" when nothing is thrown, which matches no row and so fails
// the comparison. An exception of another type passes through and fails the test.
std::string MessageOfOpening(const std::string& Path)
{
    try {
        OpenQuizDocument(Path);
    } catch (const ToolError& error) {
        return error.what();
    }
    return "(opened)";
}

TEST_P(Unreadable, GivesAClearMessageAndChangesNothing)
{
    const FailureCase& row = GetParam();
    TemporaryFolder folder;
    const std::string path = row.Make(folder.Path());
    // The path may be a folder or may not exist, and then there are no bytes to compare
    // afterwards.
    const bool isFile = std::filesystem::is_regular_file(path);
    const std::string bytes = isFile ? ReadWholeFile(path) : "";

    QuizDocument document(SampleQuiz(), "mine.txt", QuizFileKind::Plain);
    document.SetAnswer(2, 2, "Дон");
    // Copied after the edit, so the comparison below covers the unsaved answer too.
    const QuizDocument before = document;
    // The assignment runs only once OpenQuizDocument has returned, so a throw leaves the old
    // document in place.
    const auto open = [&] { document = OpenQuizDocument(path).Document; };
    EXPECT_THROW(open(), ToolError);
    EXPECT_EQ(document.Quiz(), before.Quiz());
    EXPECT_EQ(document.File(), "mine.txt");
    EXPECT_TRUE(document.IsDirty());
    if (isFile) {
        EXPECT_EQ(ReadWholeFile(path), bytes);
    }

    // English comes first, while no catalogue is installed.
    for (const auto& [russian, expected] :
        { std::pair(false, row.English), std::pair(true, row.Russian) }) {
        if (russian)
            UseRussian();
        const std::string message = MessageOfOpening(path);
        // Removed right after use, or the next row's English message would come out in Russian.
        UseCatalogue(nullptr);
        std::string text(expected);
        // Every row needs one "{}": without it find gives npos and replace throws, and a second
        // one would stay in the text.
        text.replace(text.find("{}"), 2, path);
        EXPECT_EQ(message, text) << (russian ? "in Russian" : "in English");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Unreadable,
    ::testing::Values(
        FailureCase { "NeitherSourceNorPacked",
            [](const std::filesystem::path& F) {
                return Written(F, "Здравствуйте!\nЭто письмо.\n");
            },
            "cannot tell whether {} is a quiz source or a packed quiz; its answer lines should "
            "begin with \"+\" or \"-\"",
            "непонятно, исходный текст теста {} или упакованный тест: строки ответов должны "
            "начинаться с «+» или «-»" },
        FailureCase { "Picture",
            [](const std::filesystem::path& F) {
                // The length is given because the bytes hold zeros; built from the literal alone,
                // the string would end at the first of them, after 8 bytes.
                return Written(F, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20));
            },
            "{} is not a text file (a picture, a document?); the editor opens quiz sources, Aiken "
            "banks and packed quizzes",
            "{} — это не текстовый файл (картинка, документ?); конструктор открывает исходные "
            "тексты тестов, банки Aiken и упакованные тесты" },
        FailureCase { "AikenOfSevenQuestions",
            [](const std::filesystem::path& F) {
                const std::string bank = AikenText(SampleQuiz());
                // Cuts off the last question. The search starts at size - 3 so that a blank line
                // ending the bank, which would begin at size - 2, is passed over and the one
                // before the last question is found; + 2 keeps that blank line.
                return Written(F, bank.substr(0, bank.rfind("\n\n", bank.size() - 3) + 2));
            },
            "{}:48: the file ends after 7 questions; a quiz needs exactly 8",
            "{}:48: в файле только 7 вопросов, а в тесте их нужно ровно 8" },
        FailureCase { "DamagedPacked", DamagedPacked,
            "{}:1:4: the byte 0x01 is in no packed quiz file; the file was damaged or is not a "
            "packed quiz",
            "{}:1:4: байта 0x01 не бывает в упакованном тесте: файл повреждён или это не "
            "упакованный тест" }),
    RowName());

#ifndef _WIN32
// The system's own texts follow the path: the C library's here.
INSTANTIATE_TEST_SUITE_P(SystemFiles, Unreadable,
    ::testing::Values(FailureCase { "Missing",
                          [](const std::filesystem::path& F) { return (F / "gone.txt").string(); },
                          "cannot read {}: No such file or directory",
                          "не удалось прочитать {}: No such file or directory" },
        FailureCase { "Folder", [](const std::filesystem::path& F) { return F.string(); },
            "cannot read {}: Is a directory", "не удалось прочитать {}: Is a directory" }),
    RowName());
#endif
}
