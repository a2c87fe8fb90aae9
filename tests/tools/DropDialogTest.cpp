// quizpack drop, what the desktop entry "Pack quiz" runs on a quiz file, through the real binary
// on the offscreen platform: the message box it shows is read back through QUIZ_REPORT_DIALOG
// (its title, icon and text, then its OK button pressed), and the files beside the quiz are read
// too. A good quiz gets "test" and its PDF preview, and the box says where (and that an older
// "test" was replaced); a quiz with problems gets every one of them in check's words and nothing
// written; a file that cannot be read is told; a preview that cannot be written is told after the
// "test" that was; without a file the box says how to use it; and with no display to see a box on
// the same report goes to the terminal.

#include "FolderNames.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>

namespace {

namespace fs = std::filesystem;

// What the probe read from the box the tool showed.
struct ShownDialog {
    std::string Title;
    std::string Icon;
    std::string Text;
};

ShownDialog DialogIn(const std::string& Errors)
{
    const auto value = [&](const std::string& Key) {
        const size_t at = Errors.find(Key + ": ");
        if (at == std::string::npos)
            return std::string("<no " + Key + ">");
        const size_t start = at + Key.size() + 2;
        return Errors.substr(start, Errors.find('\n', start) - start);
    };
    const std::string marker = "dialog-text:\n";
    const size_t text = Errors.find(marker);
    if (text == std::string::npos || !Errors.ends_with("\n"))
        return { value("dialog-title"), value("dialog-icon"), "<no dialog in: " + Errors + ">" };
    const size_t start = text + marker.size();
    return { value("dialog-title"), value("dialog-icon"),
        Errors.substr(start, Errors.size() - 1 - start) };
}

enum class Language { English, Russian };

// Runs quizpack drop on the offscreen platform, the box reported and closed, in a language.
QuizpackResult Drop(const std::vector<std::string>& Files, Language In = Language::English)
{
    std::vector<std::string> arguments { "drop" };
    arguments.insert(arguments.end(), Files.begin(), Files.end());
    return RunQuizpack(arguments, [In] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QUIZ_REPORT_DIALOG", "1", 1);
        if (In == Language::Russian) {
            ::setenv("LOCPATH", TEST_LOCPATH, 1);
            ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
        }
    });
}

struct GoodDropCase {
    const char* Name;
    Language In;
    const char* OlderTest; // what "test" held before, or nullptr for none
    const char* Written; // the box's text, {} standing for the quiz's folder
};

void PrintTo(const GoodDropCase& Row, std::ostream* Out) { *Out << Row.Name; }

class GoodQuizDropped : public ::testing::TestWithParam<GoodDropCase> { };

TEST_P(GoodQuizDropped, WritesTestAndThePreviewBesideItAndSaysWhere)
{
    const GoodDropCase& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("geo.txt", SampleSource());
    if (row.OlderTest != nullptr)
        folder.WriteFile("test", row.OlderTest);
    const QuizpackResult run = Drop({ (folder.Path() / "geo.txt").string() }, row.In);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Title, "quizpack");
    EXPECT_EQ(dialog.Icon, "information");
    std::string expected = row.Written;
    for (size_t at = expected.find("{}"); at != std::string::npos; at = expected.find("{}"))
        expected.replace(at, 2, folder.Path().string());
    EXPECT_EQ(dialog.Text, expected);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(ReadWholeFile("test"), ReadWholeFile(fs::path(EXAMPLES_DIR) / "test"));
    EXPECT_TRUE(ReadWholeFile("geo-preview.pdf").starts_with("%PDF-"));
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "geo-preview.pdf", "geo.txt", "test" }));
}

INSTANTIATE_TEST_SUITE_P(Drops, GoodQuizDropped,
    ::testing::Values(
        GoodDropCase { "IntoAFolderWithoutTest", Language::English, nullptr,
            "{}/test written, a quiz of 8 questions\nwrote {}/geo-preview.pdf: 11 pages" },
        GoodDropCase { "OverAnOlderTest", Language::English, "the old quiz",
            "{}/test written, a quiz of 8 questions; it replaces the file that was there\n"
            "wrote {}/geo-preview.pdf: 11 pages" },
        GoodDropCase { "OverAnOlderTestInRussian", Language::Russian, "the old quiz",
            "записан файл {}/test: тест из 8 вопросов; прежний файл заменён\n"
            "записан {}/geo-preview.pdf: 11 страниц" }),
    RowName());

TEST(QuizpackDrop, AQuizWithProblemsGetsEveryOneListedInChecksWordsAndNothingWritten)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[2] = "-56"; // question 1 without a "+"
    lines[8] = "+ Волга"; // a space after the mark: a warning only
    lines[11] = "-Александр Пушкин"; // question 3 without a "+"
    folder.WriteFile("quiz.txt", JoinLines(lines));
    folder.WriteFile("test", "the old quiz");
    const std::string quiz = (folder.Path() / "quiz.txt").string();
    const QuizpackResult check = RunQuizpack({ "check", quiz });
    ASSERT_EQ(check.ExitCode, 1);

    const QuizpackResult run = Drop({ quiz });
    EXPECT_EQ(run.ExitCode, 1);
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Icon, "critical");
    EXPECT_EQ(dialog.Text,
        quiz
            + " is not packed, and nothing was written: 2 problems below change the scores or "
              "break the file. Mend them and drop the file again.\n\n"
            + check.Out.substr(0, check.Out.size() - 1));
    EXPECT_EQ(ReadWholeFile("test"), "the old quiz");
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "quiz.txt", "test" }));
}

// A quiz with warnings only is packed as any other: the box tells what was written, then the
// warnings in check's words.
TEST(QuizpackDrop, AQuizWithWarningsOnlyIsWrittenAndTheWarningsToldAfter)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SplitLines(SampleSource());
    lines[8] = "+ Волга"; // a space after the mark
    folder.WriteFile("geo.txt", JoinLines(lines));
    const std::string quiz = (folder.Path() / "geo.txt").string();
    const QuizpackResult check = RunQuizpack({ "check", quiz });
    ASSERT_NE(check.Out.find(": warning: "), std::string::npos) << check.Out;
    ASSERT_EQ(check.Out.find(": error: "), std::string::npos) << check.Out;

    const QuizpackResult run = Drop({ quiz });
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Icon, "information");
    const std::string at = folder.Path().string();
    EXPECT_EQ(dialog.Text,
        at + "/test written, a quiz of 8 questions\nwrote " + at + "/geo-preview.pdf: 11 pages\n\n"
            + check.Out.substr(0, check.Out.size() - 1));
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "geo-preview.pdf", "geo.txt", "test" }));
    const std::string packed = (folder.Path() / "by-hand").string();
    ASSERT_EQ(RunQuizpack({ "pack", quiz, "-o", packed }).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile("test"), ReadWholeFile(packed));
}

struct UnreadableCase {
    const char* Name;
    const char* File;
    const char* Reason;
};

void PrintTo(const UnreadableCase& Row, std::ostream* Out) { *Out << Row.Name; }

class UnreadableDrops : public ::testing::TestWithParam<UnreadableCase> { };

TEST_P(UnreadableDrops, SayWhyAndWriteNothing)
{
    TemporaryFolder folder;
    fs::create_directory("lessons");
    const std::string file = (folder.Path() / GetParam().File).string();
    const QuizpackResult run = Drop({ file });
    EXPECT_EQ(run.ExitCode, 1);
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Icon, "critical");
    EXPECT_EQ(dialog.Text, "cannot read " + file + ": " + GetParam().Reason);
    EXPECT_EQ(NamesIn("."), (std::set<std::string> { "lessons" }));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableDrops,
    ::testing::Values(UnreadableCase { "Missing", "missing.txt", "No such file or directory" },
        UnreadableCase { "AFolder", "lessons", "Is a directory" }),
    RowName());

TEST(QuizpackDrop, WithoutAFileItSaysHowToUseIt)
{
    TemporaryFolder folder;
    const QuizpackResult run = Drop({});
    EXPECT_EQ(run.ExitCode, 0);
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Icon, "information");
    EXPECT_EQ(dialog.Text,
        "To pack a quiz, open its text file with \"Pack quiz\" (in the file manager's \"Open "
        "with\" menu). It checks the quiz and, when nothing is wrong, writes the file \"test\" "
        "that the program reads and a preview of every screen beside it, then says here what it "
        "did.\n\nIn a terminal, quizpack takes commands: quizpack --help lists them.");
    EXPECT_TRUE(fs::is_empty("."));
}

// A "test" is written, but the preview cannot be (a folder stands where its PDF goes): the box
// says both, with a warning.
TEST(QuizpackDrop, APreviewThatCannotBeWrittenIsToldAfterTheTestWritten)
{
    TemporaryFolder folder;
    folder.WriteFile("geo.txt", SampleSource());
    fs::create_directory("geo-preview.pdf");
    const QuizpackResult run = Drop({ (folder.Path() / "geo.txt").string() });
    EXPECT_EQ(run.ExitCode, 1);
    const ShownDialog dialog = DialogIn(run.Err);
    EXPECT_EQ(dialog.Icon, "warning");
    const std::string at = folder.Path().string();
    EXPECT_EQ(dialog.Text,
        at + "/test written, a quiz of 8 questions\nthe preview was not written: cannot write " + at
            + "/geo-preview.pdf: Is a directory; nothing was written");
    EXPECT_EQ(ReadWholeFile("test"), ReadWholeFile(fs::path(EXAMPLES_DIR) / "test"));
    EXPECT_TRUE(fs::is_empty("geo-preview.pdf"));
}

struct TerminalCase {
    const char* Name;
    void (*Environment)(); // in the child, before the program starts
};

void PrintTo(const TerminalCase& Row, std::ostream* Out) { *Out << Row.Name; }

class NoBoxToSee : public ::testing::TestWithParam<TerminalCase> { };

// No display to show a box on, or only the offscreen platform, where a box would wait for a press
// that never comes: the report goes to the terminal, what was written on standard output and
// what stopped it on standard error.
TEST_P(NoBoxToSee, TheReportGoesToTheTerminal)
{
    TemporaryFolder folder;
    folder.WriteFile("geo.txt", SampleSource());
    const QuizpackResult good = RunQuizpack({ "drop", "geo.txt" }, GetParam().Environment);
    EXPECT_EQ(good.ExitCode, 0);
    EXPECT_EQ(good.Out, "test written, a quiz of 8 questions\nwrote geo-preview.pdf: 11 pages\n");
    EXPECT_EQ(good.Err, "");
    const QuizpackResult missing = RunQuizpack({ "drop", "missing.txt" }, GetParam().Environment);
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Out, "");
    EXPECT_EQ(missing.Err, "cannot read missing.txt: No such file or directory\n");
}

INSTANTIATE_TEST_SUITE_P(Environments, NoBoxToSee,
    ::testing::Values(TerminalCase { "WithoutADisplay",
                          [] {
                              ::unsetenv("QT_QPA_PLATFORM");
                              ::unsetenv("DISPLAY");
                              ::unsetenv("WAYLAND_DISPLAY");
                          } },
        TerminalCase { "OnTheOffscreenPlatform",
            [] {
                ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
                ::unsetenv("QUIZ_REPORT_DIALOG");
            } }),
    RowName());
}
