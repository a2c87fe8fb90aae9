// The real quizpack.exe run as a child process by the system: the sample packing to the committed
// quiz file and back, the usual mistakes with their exact messages, pack refusing and --force,
// the three encodings of one source, and outputs it cannot write. The suite runs twice, under an
// English and a Russian locale: Wine gives a process the UI language of the locale it was started
// in, and its children the same, so each run expects the messages of its own language.
#include "Base64.h"
#include "QuizpackMistakeCases.h"
#include "QuizpackProcess.h"
#include "RowName.h"
#include "SampleQuiz.h"
#include "TemporaryFolder.h"
#include "UserLanguage.h"
#include "Win32TestText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>
#include <windows.h>

namespace {
TEST(QuizpackExe, PacksTheSampleToTheCommittedQuizFileAndUnpacksItBack)
{
    // The folder has to exist before anything else runs: the bare names below, here and in the
    // child process, are resolved against the current directory, which these tests expect to be
    // this folder.
    TemporaryFolder folder;
    folder.WriteFile("test.txt", ReadBytes(Examples() / "test.txt"));
    const QuizpackResult pack = RunQuizpack({ "pack", "test.txt", "-o", "packed" });
    EXPECT_EQ(pack.ExitCode, 0u) << pack.Err;
    EXPECT_EQ(pack.Out,
        InUserLanguage("packed written, a quiz of 8 questions\n",
            "записан файл packed: тест из 8 вопросов\n"));
    EXPECT_EQ(pack.Err, "");
    // Both sides are raw bytes, so a changed byte in the packed format fails here even if the quiz
    // would still read the same.
    EXPECT_EQ(ReadBytes("packed"), ReadBytes(Examples() / "test"));

    const QuizpackResult unpack = RunQuizpack({ "unpack", "packed" });
    EXPECT_EQ(unpack.ExitCode, 0u) << unpack.Err;
    // Unpack without an output name prints the source, and the comparison is exact. The sample
    // text must therefore stay in the very form unpack produces, down to its spacing and line
    // ends, or this fails while packing still succeeds.
    EXPECT_EQ(unpack.Out, ReadBytes(Examples() / "test.txt"));
    const QuizpackResult check = RunQuizpack({ "check", "packed" });
    EXPECT_EQ(check.Out,
        InUserLanguage("packed: no problems found (packed quiz)\n",
            "packed: ошибок не найдено (упакованный тест)\n"));
}

// A Windows path, with backslashes and a Cyrillic folder name, puts "test" beside the source.
TEST(QuizpackExe, WritesTestBesideASourceNamedWithBackslashes)
{
    TemporaryFolder folder;
    // The name is widened before it joins the path, so the folder created does not depend on how a
    // narrow string would be converted.
    const std::filesystem::path lesson = folder.Path() / Wide("урок 7б");
    std::filesystem::create_directory(lesson);
    std::filesystem::copy_file(Examples() / "test.txt", lesson / "quiz.txt");
    const std::string source = Utf8((lesson / "quiz.txt").wstring());
    // Guards the point of the test: if the path held no backslash, the rest could pass without
    // trying that separator.
    ASSERT_NE(source.find('\\'), std::string::npos);
    // With no -o the output name comes from the source's path. The current directory is the parent
    // of the lesson folder, so a "test" written there instead would be missed by the read at the
    // end.
    const QuizpackResult pack = RunQuizpack({ "pack", source });
    EXPECT_EQ(pack.ExitCode, 0u) << pack.Err;
    const std::string test = Utf8((lesson / "test").wstring());
    EXPECT_EQ(pack.Out,
        InUserLanguage(test + " written, a quiz of 8 questions\n",
            "записан файл " + test + ": тест из 8 вопросов\n"));
    EXPECT_EQ(ReadBytes(lesson / "test"), ReadBytes(Examples() / "test"));
}

using QuizpackMistakes::MistakeCase;

class Mistakes : public ::testing::TestWithParam<MistakeCase> { };

// Each row breaks the good sample in one way and names the place and message expected for it.
TEST_P(Mistakes, AreToldInTheUsersLanguage)
{
    const MistakeCase& row = GetParam();
    std::vector<std::string> lines = SampleLines();
    // The row edits the lines in place, so this must come before they are joined and written.
    row.Change(lines);
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", Joined(lines));
    const QuizpackResult check = RunQuizpack({ "check", "quiz.txt" });
    EXPECT_EQ(check.ExitCode, 1u);
    // A row may carry wording of its own for Windows. The English field alone decides the choice,
    // so a row that sets it must set the Russian one as well.
    const std::string message = row.WindowsEnglish != nullptr
        ? InUserLanguage(row.WindowsEnglish, row.WindowsRussian)
        : InUserLanguage(row.English, row.Russian);
    // The whole output is compared, not searched. A row's change must therefore cause exactly one
    // message; a second problem set off by the same edit would fail the row.
    EXPECT_EQ(check.Out, std::string("quiz.txt:") + row.Where + ": " + message + "\n");
    EXPECT_EQ(check.Err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Sample, Mistakes, ::testing::ValuesIn(QuizpackMistakes::MistakeCases()), RowName());

TEST(QuizpackExe, PackRefusesAnUnmarkedQuestionLeavingTheOldFileAndWritesItWithForce)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SampleLines();
    // Lines count from 0, so index 2 is the third line of the file: an answer of question 1,
    // rewritten with a minus so that the question has no right answer.
    lines[2] = "-56";
    folder.WriteFile("quiz.txt", Joined(lines));
    folder.WriteFile("test", "the old quiz");
    const QuizpackResult refused = RunQuizpack({ "pack", "quiz.txt" });
    EXPECT_EQ(refused.ExitCode, 1u);
    // Only the end is compared, because the problem itself is listed first; the closing sentence
    // refers to it as "above".
    EXPECT_TRUE(refused.Err.ends_with(
        InUserLanguage("quizpack: quiz.txt is not packed: 1 problem above changes the scores or "
                       "breaks the file; mend it, or pack anyway with --force\n",
            "quizpack: файл quiz.txt не упакован: 1 ошибка выше искажает оценку или портит файл; "
            "исправьте её или упакуйте всё равно с ключом --force\n")))
        << refused.Err;
    EXPECT_EQ(ReadBytes("test"), "the old quiz");

    const QuizpackResult forced = RunQuizpack({ "pack", "--force", "quiz.txt" });
    EXPECT_EQ(forced.ExitCode, 0u) << forced.Err;
    EXPECT_EQ(forced.Out,
        InUserLanguage("test written, a quiz of 8 questions; it replaces the file that was there\n",
            "записан файл test: тест из 8 вопросов; прежний файл заменён\n"));
    // Checks only that the old content is gone: the forced quiz differs from the sample, so there
    // is no committed file to compare it with.
    EXPECT_NE(ReadBytes("test"), "the old quiz");
    // The two entries are quiz.txt and "test"; a leftover temporary file would make three. The
    // empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

// A Windows-1251 and a UTF-16 source pack to the very bytes of their UTF-8 twin, and the tool
// says once how it read the first.
TEST(QuizpackExe, EveryEncodingPacksToTheSameFileAsItsUtf8Twin)
{
    TemporaryFolder folder;
    const std::string utf8 = ReadBytes(Examples() / "test.txt");
    const std::wstring wide = Wide(utf8);
    // The byte order mark of little-endian UTF-16, which the loop below must match by writing the
    // low byte first.
    std::string utf16 = "\xFF\xFE";
    // On Windows a wchar_t is one 16-bit UTF-16 unit, so surrogate pairs need no special care. For
    // example, U+0422 becomes the bytes 22 04, and the letter A becomes 41 00; the zero bytes are
    // part of the text.
    for (const wchar_t character : wide) {
        utf16 += static_cast<char>(character & 0xFF);
        utf16 += static_cast<char>(character >> 8);
    }
    folder.WriteFile("utf8.txt", utf8);
    folder.WriteFile("cp1251.txt", Cp1251(utf8));
    folder.WriteFile("utf16.txt", utf16);
    for (const char* name : { "utf8.txt", "cp1251.txt", "utf16.txt" }) {
        // Each source gets an output of its own, such as "utf8.txt.test", so no pass can succeed
        // on a file left by the one before.
        const QuizpackResult pack
            = RunQuizpack({ "pack", name, "-o", std::string(name) + ".test" });
        EXPECT_EQ(pack.ExitCode, 0u) << name << pack.Err;
        EXPECT_EQ(ReadBytes(std::string(name) + ".test"), ReadBytes(Examples() / "test")) << name;
    }
    const QuizpackResult note = RunQuizpack({ "check", "cp1251.txt" });
    // The note goes to the error stream, apart from check's report, and comparing the whole stream
    // proves it is said once.
    EXPECT_EQ(note.Err,
        InUserLanguage("cp1251.txt: the file is not UTF-8; it was read as Windows-1251 (--encoding "
                       "names another encoding)\n",
            "cp1251.txt: файл не в кодировке UTF-8, он прочитан как Windows-1251 (другую кодировку "
            "можно указать ключом --encoding)\n"));
}

// An output that cannot be replaced keeps what it held, and no temporary file stays beside it:
// a "test" that another program holds open (the quiz reading it), a folder in the way, a folder
// that is not there.
TEST(QuizpackExe, AnOutputThatCannotBeWrittenIsLeftAsItWas)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", ReadBytes(Examples() / "test.txt"));
    folder.WriteFile("test", "the old quiz");
    std::filesystem::create_directory("folder");
    const std::string cannotWrite
        = InUserLanguage("quizpack: cannot write ", "quizpack: не удалось записать ");
    const std::string nothingWritten
        = InUserLanguage("; nothing was written\n", "; ничего не записано\n");
    {
        // Sharing is for reading only: others may still read the file, but opening it for writing,
        // deleting it or renaming over it fails while the handle is open.
        HANDLE held = CreateFileW(L"test", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const QuizpackResult busy = RunQuizpack({ "pack", "quiz.txt" });
        // The handle must outlive the child's run, or nothing would be in the way, and it is
        // closed before the test goes on to read the file.
        CloseHandle(held);
        EXPECT_EQ(busy.ExitCode, 1u);
        // The reason in the middle is left out of the comparison; only the text around it is
        // fixed. The folder case below has a fixed reason and is compared whole.
        EXPECT_TRUE(busy.Err.starts_with(cannotWrite + "test: ")) << busy.Err;
        EXPECT_TRUE(busy.Err.ends_with(nothingWritten)) << busy.Err;
        EXPECT_EQ(ReadBytes("test"), "the old quiz");
    }
    const QuizpackResult intoFolder = RunQuizpack({ "pack", "quiz.txt", "-o", "folder" });
    EXPECT_EQ(intoFolder.ExitCode, 1u);
    EXPECT_EQ(intoFolder.Err,
        cannotWrite + "folder: "
            + InUserLanguage(
                "a folder of that name is in the way", "на этом месте стоит папка с тем же именем")
            + nothingWritten);
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
    const QuizpackResult noFolder = RunQuizpack({ "pack", "quiz.txt", "-o", "missing\\test" });
    EXPECT_EQ(noFolder.ExitCode, 1u);
    EXPECT_TRUE(noFolder.Err.starts_with(cannotWrite + "missing\\test: ")) << noFolder.Err;
    // The three entries are quiz.txt, "test" and "folder": no temporary file stayed, and the
    // folder "missing" was not created to hold the output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3);
}

#ifdef QUIZ_PAGE_FILE
// The page carries the very bytes pack writes, in the slot the page's script reads.
TEST(QuizpackExe, WebWritesOnePageCarryingThePackedSample)
{
    TemporaryFolder folder;
    folder.WriteFile("lesson.txt", ReadBytes(Examples() / "test.txt"));
    const QuizpackResult web = RunQuizpack({ "web", "lesson.txt" });
    EXPECT_EQ(web.ExitCode, 0u) << web.Err;
    EXPECT_EQ(web.Out,
        InUserLanguage(
            "lesson.html written, a page of a quiz of 8 questions to open in a browser\n",
            "записан файл lesson.html: страница для браузера с тестом из 8 вопросов\n"));
    std::string page = ReadBytes(QUIZ_PAGE_FILE);
    const std::string slot = "<script id=\"quiz-file\" type=\"application/octet-stream\">";
    // The expected page is the template with the Base64 text put between the opening and closing
    // script tags. The search includes the closing tag, so the template's slot must be empty and
    // spelled exactly like this.
    page.insert(
        page.find(slot + "</script>") + slot.size(), Base64(ReadBytes(Examples() / "test")));
    EXPECT_EQ(ReadBytes("lesson.html"), page);
}
#else
// Built instead of the test above when no page file is configured. The quiz is a good one, so the
// failure comes from the build and not from the source.
TEST(QuizpackExe, WebWithoutTheBrowserProgramSaysSoAndWritesNothing)
{
    TemporaryFolder folder;
    folder.WriteFile("lesson.txt", ReadBytes(Examples() / "test.txt"));
    const QuizpackResult web = RunQuizpack({ "web", "lesson.txt" });
    EXPECT_EQ(web.ExitCode, 1u);
    EXPECT_TRUE(web.Err.starts_with(
        InUserLanguage("quizpack: this quizpack was built without the browser program",
            "quizpack: эта сборка quizpack сделана без программы для браузера")))
        << web.Err;
    EXPECT_FALSE(std::filesystem::exists("lesson.html"));
}
#endif

TEST(QuizpackExe, HelpVersionAndTheCommandsLeftToLinux)
{
    const QuizpackResult help = RunQuizpack({ "--help" });
    EXPECT_EQ(help.ExitCode, 0u);
    EXPECT_TRUE(help.Out.starts_with(
        InUserLanguage("Usage:\n", "Запуск:\n") + "  quizpack pack [--from plain|aiken]"))
        << help.Out;
    EXPECT_NE(help.Out.find(
                  InUserLanguage("On Windows, preview writes PNG", "В Windows команда preview")),
        std::string::npos)
        << help.Out;
    // The version is spelled out here and has to change together with the program's.
    EXPECT_EQ(RunQuizpack({ "--version" }).Out, "quizpack 1.0.0\n");

    TemporaryFolder folder;
    const QuizpackResult launcher = RunQuizpack({ "launcher", "." });
    // Status 1 is for a known command that could not be carried out, 2 for a command line that
    // names no known command, as "zip" below.
    EXPECT_EQ(launcher.ExitCode, 1u);
    EXPECT_TRUE(launcher.Err.starts_with(InUserLanguage(
        "quizpack: launcher writes desktop entries for Linux", "quizpack: команда launcher")))
        << launcher.Err;
    const QuizpackResult unknown = RunQuizpack({ "zip", "quiz.txt" });
    EXPECT_EQ(unknown.ExitCode, 2u);
    EXPECT_EQ(unknown.Err,
        InUserLanguage("quizpack: unknown command \"zip\"; see quizpack --help\n",
            "quizpack: неизвестная команда «zip»; см. quizpack --help\n"));
}
}
