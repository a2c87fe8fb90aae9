// quizpack results on a real folder: the figures in Russian, the quiz told by its packed file or
// its source, the CSV as python's csv module reads it under a Russian locale, and an export that
// is written whole or not at all.

#include "CommandOutput.h"
#include "QuizpackRun.h"
#include "ResultsClassFixture.h"
#include "Sha256.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// WriteClass gives the fixture the fingerprint of these bytes, and the first test passes the same
// path as --quiz, so both sides speak of one quiz.
const std::filesystem::path SampleQuiz = std::filesystem::path(EXAMPLES_DIR) / "test";

// Passed to RunQuizpack as InChild. It runs in the forked child after LC_ALL was set to C.UTF-8,
// so its overwriting setenv wins and the test process keeps its own locale.
void SpeakRussian()
{
    ::setenv("LOCPATH", TEST_LOCPATH, 1);
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
}

// The fixture class of the sample quiz, in the folder "7b" of the current folder.
void WriteClass(const TemporaryFolder& Folder)
{
    std::filesystem::create_directory(Folder.Path() / "7b");
    for (const auto& [name, bytes] :
        ResultsClassFixture::Files(QuizFingerprint(ReadWholeFile(SampleQuiz))))
        Folder.WriteFile("7b/" + name, bytes);
}

// Gives each row on a line of its own, fields joined by "|". File goes unescaped into a Python
// string inside a shell string, so it must hold no quote, backslash or dollar sign. Python's
// errors come back in the text too and show up in a failed comparison.
std::string PythonReads(const std::string& File, char Delimiter)
{
    // utf-8-sig drops a leading BOM, which would otherwise stick to the first heading; newline=''
    // leaves the line ends to the csv module.
    const std::string command = std::string("/usr/bin/python3 -c \"import csv\n"
                                            "for row in csv.reader(open('")
        + File + "', encoding='utf-8-sig', newline=''), delimiter='" + Delimiter
        + "'):\n    print('|'.join(row))\" 2>&1";
    return CommandOutput(command.c_str());
}

TEST(ResultsCommand, ShowsTheClassInRussianAndExportsItForARussianSpreadsheet)
{
    TemporaryFolder folder;
    WriteClass(folder);
    const QuizpackResult run = RunQuizpack(
        { "results", "7b", "--quiz", SampleQuiz.string(), "-o", "7b.csv" }, SpeakRussian);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.starts_with("7b: в таблице 25 попыток, тест ")) << run.Out;
    EXPECT_NE(run.Out.find("1 более поздняя попытка не показана"), std::string::npos) << run.Out;
    // The three grades add up to the attempts in the table: 4 + 6 + 15 = 25.
    EXPECT_NE(run.Out.find("В среднем верно 3,7, медиана 4,0; отлично: 4, хорошо: 6, плохо: 15"),
        std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("4 файла отложены:"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find(": не закончена: окно закрыто после 3 вопросов из 8"), std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find(": повреждён: это не текст JSON"), std::string::npos) << run.Out;
    EXPECT_TRUE(run.Out.ends_with("записан 7b.csv\n")) << run.Out;

    // The skip stands after the checks of the printed text, so those still count on a machine
    // without python.
    if (!std::filesystem::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no /usr/bin/python3 to read the CSV back";
    const std::string read = PythonReads("7b.csv", ';');
    EXPECT_TRUE(
        read.starts_with("Ученик|Попытка|Начало|Компьютер|Верно|Оценка|В1|В2|В3|В4|В5|В6|В7|В8\n"))
        << read;
    // The apostrophe before "=" keeps a spreadsheet from running the name as a formula.
    EXPECT_NE(
        read.find("\n'=HYPERLINK(\"x\")|1|2027-01-04 09:07|PC7|7|отлично|"), std::string::npos)
        << read;
}

TEST(ResultsCommand, TheWorkbookHoldsBothSheetsInRussianAndTheNameAsText)
{
    TemporaryFolder folder;
    WriteClass(folder);
    const QuizpackResult run = RunQuizpack({ "results", "7b", "-o", "7b.xlsx" }, SpeakRussian);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Only a missing interpreter skips; without openpyxl the traceback lands in read and the test
    // fails.
    if (!std::filesystem::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no /usr/bin/python3 to read the workbook back";
    FILE* pipe = ::popen("/usr/bin/python3 -c \"import openpyxl\n"
                         "b = openpyxl.load_workbook('7b.xlsx')\n"
                         "print(b.sheetnames, repr(b.worksheets[0]['A2'].value), "
                         "b.worksheets[0]['A2'].data_type)\" 2>&1",
        "r");
    std::string read;
    char buffer[512];
    // If popen fails, read stays empty and the comparison below fails.
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        read += buffer;
    if (pipe != nullptr)
        ::pclose(pipe);
    // The single quotes come from repr and are not in the cell. Type "s" is a string, where a
    // formula would give "f", so no apostrophe is needed as in the CSV.
    EXPECT_EQ(read, "['ученики', 'вопросы'] '=HYPERLINK(\"x\")' s\n");
}

TEST(ResultsCommand, TheSourceNamesTheSameQuizAsItsPackedFile)
{
    TemporaryFolder folder;
    WriteClass(folder);
    const std::string source = (std::filesystem::path(EXAMPLES_DIR) / "test.txt").string();
    const QuizpackResult run = RunQuizpack({ "results", "7b", "--quiz", source });
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("7b: 25 attempts in the table")) << run.Out;
}

TEST(ResultsCommand, AllAttemptsShowsTheLaterOneToo)
{
    TemporaryFolder folder;
    WriteClass(folder);
    const QuizpackResult run = RunQuizpack({ "results", "--all-attempts", "7b" });
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The 25 attempts shown by default plus the one later attempt.
    EXPECT_TRUE(run.Out.starts_with("7b: 26 attempts in the table")) << run.Out;
}

TEST(ResultsCommand, AnExportOfAnotherKindIsRefusedAndNothingIsWritten)
{
    TemporaryFolder folder;
    WriteClass(folder);
    const QuizpackResult run = RunQuizpack({ "results", "7b", "-o", "7b.txt" });
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "quizpack: 7b.txt: the export is a .csv or an .xlsx file\n");
    // A relative path works here because the child runs in this process's current folder.
    EXPECT_FALSE(std::filesystem::exists("7b.txt"));
}

TEST(ResultsCommand, AFolderThatIsNotThereIsOneLineOfError)
{
    TemporaryFolder folder;
    const QuizpackResult run = RunQuizpack({ "results", "missing" });
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.starts_with("quizpack: cannot read the folder missing: ")) << run.Err;
    EXPECT_EQ(run.Out, "");
}
}
