// quizpack launcher: a desktop entry that desktop-file-validate accepts, whose Path is the
// folder whatever its name holds, and whose Exec line no folder name can change.

#include "CommandOutput.h"
#include "QuizpackRun.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The value of Key in the entry, with the desktop entry escapes undone.
std::string DesktopValue(const std::string& Entry, const std::string& Key)
{
    for (const std::string& line : SplitLines(Entry)) {
        if (!line.starts_with(Key + "="))
            continue;
        std::string value;
        for (size_t i = Key.size() + 1; i < line.size(); ++i) {
            if (line[i] != '\\' || i + 1 == line.size()) {
                value += line[i];
                continue;
            }
            const char next = line[++i];
            value += next == 's' ? ' '
                : next == 'n'    ? '\n'
                : next == 't'    ? '\t'
                : next == 'r'    ? '\r'
                                 : next;
        }
        return value;
    }
    return "<no " + Key + ">";
}

std::string Validate(const std::string& File)
{
    const std::string command = "desktop-file-validate '" + File + "' 2>&1";
    int status = -1;
    const std::string output = CommandOutput(command, &status);
    return status == 0 ? output : "exit " + std::to_string(status) + ": " + output;
}

TEST(Launcher, StartsTheQuizInAFolderOfAnyName)
{
    TemporaryFolder folder;
    const std::string name = " 7 \"Б\" класс $HOME `id` \\ %f; #\tзачёт\nэкзамен=1";
    std::filesystem::create_directory(name);
    folder.WriteFile(name + "/test", "");
    const QuizpackResult run = RunQuizpack({ "launcher", name, "-o", "quiz-7b.desktop" });
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string absolute = (folder.Path() / name).string();
    EXPECT_EQ(run.Out, "quiz-7b.desktop written: it starts the quiz in " + absolute + "\n");

    EXPECT_EQ(Validate("quiz-7b.desktop"), "");
    const std::string entry = ReadWholeFile("quiz-7b.desktop");
    EXPECT_EQ(DesktopValue(entry, "Path"), absolute) << entry;
    EXPECT_EQ(DesktopValue(entry, "Type"), "Application");
    EXPECT_EQ(DesktopValue(entry, "Name"), "Тест — " + name);
    // The program beside quizpack in the build folder, named by its path: the folder is nowhere
    // in the line that is run.
    const std::string program = std::filesystem::path(QUIZPACK_PATH).parent_path() / "quiz";
    EXPECT_EQ(DesktopValue(entry, "Exec"), program);
    struct stat status { };
    ::stat("quiz-7b.desktop", &status);
    EXPECT_NE(status.st_mode & S_IXUSR, 0u) << "desktops start only executable launchers";

    // Without -o the entry goes to standard output, the same.
    const QuizpackResult shown = RunQuizpack({ "launcher", name });
    EXPECT_EQ(shown.Out, entry);
}

TEST(Launcher, AFolderWithoutTestIsNotedAndAWrongPlaceRefused)
{
    TemporaryFolder folder;
    std::filesystem::create_directory("lesson");
    const QuizpackResult noted = RunQuizpack({ "launcher", "lesson", "-o", "lesson.desktop" });
    EXPECT_EQ(noted.ExitCode, 0);
    EXPECT_EQ(noted.Err,
        "quizpack: warning: " + (folder.Path() / "lesson").string()
            + " holds no file \"test\" yet; the quiz will say it is missing until one is put "
              "there\n");

    const QuizpackResult absent = RunQuizpack({ "launcher", "absent", "-o", "absent.desktop" });
    EXPECT_EQ(absent.ExitCode, 1);
    EXPECT_EQ(absent.Err, "quizpack: absent is not a folder\n");
    const QuizpackResult extension = RunQuizpack({ "launcher", "lesson", "-o", "lesson.txt" });
    EXPECT_EQ(extension.ExitCode, 2);
    EXPECT_FALSE(std::filesystem::exists("lesson.txt"));
    EXPECT_FALSE(std::filesystem::exists("absent.desktop"));
}

}
