// quizpack.exe for a teacher who never opens a console, started as Explorer starts it: a quiz
// file dropped on it writes "test" and the preview folder beside it and says so in a message box
// (that it replaced an older "test" too); a quiz with problems gets every problem listed in
// check's words and nothing written; a file it cannot read is told and nothing written; a preview
// it cannot write is told after the "test" it wrote; a double-click gets a box that says how to
// use it. The console Explorer gave it is let go of
// before the box shows. From a console, the same file named alone reports there. The suite runs
// under an English and a Russian locale, each expecting the messages of its own language.
#include "ExplorerStart.h"
#include "QuizpackProcess.h"
#include "RowName.h"
#include "SampleQuiz.h"
#include "TemporaryFolder.h"
#include "UserLanguage.h"
#include "Win32TestText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include <windows.h>

namespace {
namespace fs = std::filesystem;

const std::set<std::string> PreviewPictures { "01-question-1.png", "02-question-2.png",
    "03-question-3.png", "04-question-4.png", "05-question-5.png", "06-question-6.png",
    "07-question-7.png", "08-question-8.png", "09-result-excellent.png", "10-result-good.png",
    "11-result-poor.png" };

std::set<std::string> NamesIn(const fs::path& Folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder))
        names.insert(Utf8(entry.path().filename().wstring()));
    return names;
}

// A path in UTF-8, as Explorer names a dropped file: whole, with backslashes.
std::string Named(const fs::path& Path) { return Utf8(Path.wstring()); }

// quizpack.exe with Files dropped on it, or double-clicked without any.
BoxRun DropOntoQuizpack(const std::vector<std::string>& Files)
{
    std::vector<std::wstring> arguments;
    for (const std::string& file : Files)
        arguments.push_back(Wide(file));
    const BoxRun run = StartAsExplorerDoes(QUIZPACK_PROGRAM, arguments);
    EXPECT_TRUE(run.Started) << "quizpack.exe did not start: " << run.StartError;
    return run;
}

std::string WrittenLine(const fs::path& Test, bool Replaced)
{
    const std::string test = Named(Test);
    if (Replaced)
        return InUserLanguage(
            test + " written, a quiz of 8 questions; it replaces the file that was there",
            "записан файл " + test + ": тест из 8 вопросов; прежний файл заменён");
    return InUserLanguage(
        test + " written, a quiz of 8 questions", "записан файл " + test + ": тест из 8 вопросов");
}

std::string PreviewLine(const fs::path& Folder)
{
    return InUserLanguage(
        "wrote 11 pictures to " + Named(Folder), "11 картинок записано в " + Named(Folder));
}

// The system's own text for an error, as the tool gives it: without its full stop.
std::string SystemText(DWORD Error)
{
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, Error, 0,
        text, 512, nullptr);
    std::wstring trimmed = text;
    while (!trimmed.empty() && std::wstring(L"\r\n .").find(trimmed.back()) != std::wstring::npos)
        trimmed.pop_back();
    return Utf8(trimmed);
}

void WriteUtf8Named(const fs::path& Folder, const std::string& Name, const std::string& Bytes)
{
    std::ofstream out(Folder / Wide(Name), std::ios::binary);
    out << Bytes;
}

struct GoodDropCase {
    const char* Name;
    const char* Quiz; // the dropped file's name, UTF-8
    const char* Preview; // the preview folder beside it
    const char* OlderTest; // what "test" held before, or nullptr for none
    // The dropped file's bytes made from the sample's UTF-8 source; nullptr: the source itself.
    std::string (*Encoded)(const std::string& Utf8) = nullptr;
    // What the box adds about the dropped file after its name, in English and in Russian.
    const char* NoteEnglish = nullptr;
    const char* NoteRussian = nullptr;
};

void PrintTo(const GoodDropCase& Row, std::ostream* Out) { *Out << Row.Name; }

class GoodQuizDropped : public ::testing::TestWithParam<GoodDropCase> { };

TEST_P(GoodQuizDropped, WritesTestAndThePreviewBesideItAndSaysWhere)
{
    const GoodDropCase& row = GetParam();
    TemporaryFolder folder;
    const std::string source = ReadBytes(Examples() / "test.txt");
    WriteUtf8Named(folder.Path(), row.Quiz, row.Encoded != nullptr ? row.Encoded(source) : source);
    if (row.OlderTest != nullptr)
        folder.WriteFile("test", row.OlderTest);
    const BoxRun run = DropOntoQuizpack({ Named(folder.Path() / Wide(row.Quiz)) });
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Caption, "quizpack");
    const std::string note = row.NoteEnglish == nullptr
        ? std::string()
        : "\n\n" + Named(folder.Path() / Wide(row.Quiz)) + ": "
            + InUserLanguage(row.NoteEnglish, row.NoteRussian);
    EXPECT_EQ(run.Text,
        WrittenLine(folder.Path() / "test", row.OlderTest != nullptr) + "\n"
            + PreviewLine(folder.Path() / Wide(row.Preview)) + note);
    EXPECT_FALSE(run.ConsoleKept);
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(ReadBytes("test"), ReadBytes(Examples() / "test"));
    EXPECT_EQ(NamesIn(Wide(row.Preview)), PreviewPictures);
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { row.Preview, row.Quiz, "test" }));
}

INSTANTIATE_TEST_SUITE_P(Drops, GoodQuizDropped,
    ::testing::Values(GoodDropCase { "IntoAFolderWithoutTest", "geo.txt", "geo-preview", nullptr },
        GoodDropCase {
            "OverAnOlderTest", "география 7б.txt", "география 7б-preview", "the old quiz" },
        GoodDropCase { "AWindows1251Source", "geo.txt", "geo-preview", nullptr,
            [](const std::string& Utf8) { return Cp1251(Utf8); },
            "the file is not UTF-8; it was read as Windows-1251 (--encoding names another "
            "encoding)",
            "файл не в кодировке UTF-8, он прочитан как Windows-1251 (другую кодировку можно "
            "указать ключом --encoding)" }),
    RowName());

TEST(QuizpackDrop, AQuizWithProblemsGetsEveryOneListedInChecksWordsAndNothingWritten)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SampleLines();
    lines[2] = "-56"; // question 1 without a "+"
    lines[8] = "+ Волга"; // a space after the mark: a warning only
    lines[11] = "-Александр Пушкин"; // question 3 without a "+"
    folder.WriteFile("quiz.txt", Joined(lines));
    folder.WriteFile("test", "the old quiz");
    const std::string quiz = Named(folder.Path() / "quiz.txt");
    const QuizpackResult check = RunQuizpack({ "check", quiz });
    ASSERT_EQ(check.ExitCode, 1u);

    const BoxRun run = DropOntoQuizpack({ quiz });
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Text,
        InUserLanguage(quiz
                + " is not packed, and nothing was written: 2 problems below change the scores "
                  "or break the file. Mend them and drop the file again.",
            "файл " + quiz
                + " не упакован, и ничего не записано: 2 ошибки ниже искажают оценку или портят "
                  "файл. Исправьте их и перетащите файл снова.")
            + "\n\n" + check.Out.substr(0, check.Out.size() - 1));
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(ReadBytes("test"), "the old quiz");
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "quiz.txt", "test" }));
}

// A quiz with warnings only is packed as any other: the box tells what was written, then the
// warnings in check's words.
TEST(QuizpackDrop, AQuizWithWarningsOnlyIsWrittenAndTheWarningsToldAfter)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SampleLines();
    lines[8] = "+ Волга"; // a space after the mark
    folder.WriteFile("geo.txt", Joined(lines));
    const std::string quiz = Named(folder.Path() / "geo.txt");
    const QuizpackResult check = RunQuizpack({ "check", quiz });
    ASSERT_NE(
        check.Out.find(InUserLanguage(": warning: ", ": предупреждение: ")), std::string::npos)
        << check.Out;

    const BoxRun run = DropOntoQuizpack({ quiz });
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Text,
        WrittenLine(folder.Path() / "test", false) + "\n"
            + PreviewLine(folder.Path() / "geo-preview") + "\n\n"
            + check.Out.substr(0, check.Out.size() - 1));
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "geo-preview", "geo.txt", "test" }));
    const std::string packed = Named(folder.Path() / "by-hand");
    ASSERT_EQ(RunQuizpack({ "pack", quiz, "-o", packed }).ExitCode, 0u);
    EXPECT_EQ(ReadBytes("test"), ReadBytes("by-hand"));
}

// A "test" is written, but the preview cannot be (a file stands where its folder goes): the box
// says both.
TEST(QuizpackDrop, APreviewThatCannotBeWrittenIsToldAfterTheTestWritten)
{
    TemporaryFolder folder;
    folder.WriteFile("geo.txt", ReadBytes(Examples() / "test.txt"));
    folder.WriteFile("geo-preview", "a file in the way");
    const BoxRun run = DropOntoQuizpack({ Named(folder.Path() / "geo.txt") });
    ASSERT_TRUE(run.BoxShown);
    const std::string preview = Named(folder.Path() / "geo-preview");
    EXPECT_EQ(run.Text,
        WrittenLine(folder.Path() / "test", false) + "\n"
            + InUserLanguage("the preview was not written: cannot write the pictures to ",
                "просмотр не записан: не удалось записать картинки в ")
            + preview + ": " + SystemText(ERROR_DIRECTORY)
            + InUserLanguage("; nothing was written", "; ничего не записано"));
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(ReadBytes("test"), ReadBytes(Examples() / "test"));
    EXPECT_EQ(ReadBytes("geo-preview"), "a file in the way");
}

struct UnreadableCase {
    const char* Name;
    const char* File;
    DWORD Error; // what the system says when the tool opens it
};

void PrintTo(const UnreadableCase& Row, std::ostream* Out) { *Out << Row.Name; }

class UnreadableDrops : public ::testing::TestWithParam<UnreadableCase> { };

// "held.txt" is held open by the test with no sharing, as an editor that locks its file does.
TEST_P(UnreadableDrops, SayWhyAndWriteNothing)
{
    const UnreadableCase& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("held.txt", ReadBytes(Examples() / "test.txt"));
    const HANDLE held = CreateFileW(
        L"held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string file = Named(folder.Path() / row.File);
    const BoxRun run = DropOntoQuizpack({ file });
    CloseHandle(held);
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Text,
        InUserLanguage("cannot read ", "не удалось прочитать ") + file + ": "
            + SystemText(row.Error));
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "held.txt" }));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableDrops,
    ::testing::Values(UnreadableCase { "Missing", "missing.txt", ERROR_FILE_NOT_FOUND },
        UnreadableCase { "HeldOpenByAnotherProgram", "held.txt", ERROR_SHARING_VIOLATION }),
    RowName());

TEST(QuizpackDrop, DoubleClickedItSaysHowToUseIt)
{
    TemporaryFolder folder;
    const BoxRun run = DropOntoQuizpack({});
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Caption, "quizpack");
    EXPECT_EQ(run.Text,
        InUserLanguage(
            "To pack a quiz, drop its text file onto quizpack.exe. It checks the quiz and, when "
            "nothing is wrong, writes the file \"test\" that the program reads and a preview of "
            "every screen beside it, then says here what it did.\n\n"
            "From a console, quizpack.exe takes commands: quizpack.exe --help lists them.",
            "Чтобы упаковать тест, перетащите его текстовый файл на quizpack.exe. Программа "
            "проверит тест и, если ошибок нет, запишет рядом с ним файл «test», который читает "
            "программа теста, и картинки всех экранов, а потом скажет здесь, что сделала.\n\n"
            "В командной строке quizpack.exe выполняет команды; их список выводит quizpack.exe "
            "--help."));
    EXPECT_FALSE(run.ConsoleKept);
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_TRUE(fs::is_empty("."));
}

TEST(QuizpackDrop, SeveralFilesDroppedAtOnceAreRefused)
{
    TemporaryFolder folder;
    folder.WriteFile("a.txt", ReadBytes(Examples() / "test.txt"));
    folder.WriteFile("b.txt", ReadBytes(Examples() / "test.txt"));
    const BoxRun run
        = DropOntoQuizpack({ Named(folder.Path() / "a.txt"), Named(folder.Path() / "b.txt") });
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.Text,
        InUserLanguage("Drop one quiz file at a time onto quizpack.exe; 2 files were dropped.",
            "Перетаскивайте на quizpack.exe по одному файлу теста за раз; сейчас перетащено 2 "
            "файла."));
    EXPECT_EQ(run.ExitCode, 2u);
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "a.txt", "b.txt" }));
}

// From a console the teacher sees the same report there, and its exit status; a name that is no
// file is still no command.
TEST(QuizpackDrop, NamedAloneFromAConsoleItReportsThere)
{
    TemporaryFolder folder;
    folder.WriteFile("geo.txt", ReadBytes(Examples() / "test.txt"));
    const QuizpackResult run = RunQuizpack({ "geo.txt" });
    EXPECT_EQ(run.ExitCode, 0u) << run.Err;
    EXPECT_EQ(run.Out,
        InUserLanguage("test written, a quiz of 8 questions\nwrote 11 pictures to geo-preview\n",
            "записан файл test: тест из 8 вопросов\n11 картинок записано в geo-preview\n"));
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(ReadBytes("test"), ReadBytes(Examples() / "test"));
    EXPECT_EQ(NamesIn("geo-preview"), PreviewPictures);

    const QuizpackResult missing = RunQuizpack({ "missing.txt" });
    EXPECT_EQ(missing.ExitCode, 2u);
    EXPECT_EQ(missing.Err,
        InUserLanguage("quizpack: unknown command \"missing.txt\"; see quizpack --help\n",
            "quizpack: неизвестная команда «missing.txt»; см. quizpack --help\n"));
}
}
