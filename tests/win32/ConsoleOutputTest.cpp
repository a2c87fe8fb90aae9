// quizpack.exe's messages on a console, read back from the console's screen: the Russian usage
// and a long Cyrillic quiz, whose letters straddle every 4096-byte boundary of its UTF-8 bytes,
// show whole, as does an error on standard error, each the very text that a file gets; and the
// same long text through a pipe is its UTF-8 bytes exactly. The suite runs under an English and a
// Russian locale.
#include "QuizpackProcess.h"
#include "RowName.h"
#include "SampleQuiz.h"
#include "TemporaryFolder.h"
#include "Win32TestText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <windows.h>

namespace {
namespace fs = std::filesystem;

// The screen's width that the probe sets.
constexpr size_t ScreenWidth = 120;

struct ConsoleRun {
    DWORD ExitCode = 0xFFFFFFFF;
    std::string Screen; // the rows shown, each without trailing spaces, each ended by LF
};

// Runs quizpack.exe with Arguments on a new console of its own through console_screen_probe,
// which reads the screen back once the tool has ended.
ConsoleRun RunOnAConsole(const std::vector<std::string>& Arguments)
{
    const fs::path report = fs::absolute("console-screen.txt");
    std::vector<std::wstring> arguments { report.wstring(), fs::absolute(QUIZPACK_PROGRAM) };
    for (const std::string& argument : Arguments)
        arguments.push_back(Wide(argument));
    std::wstring command = QuotedCommandLine(CONSOLE_SCREEN_PROBE, arguments);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    ConsoleRun run;
    if (!CreateProcessW(fs::absolute(CONSOLE_SCREEN_PROBE).wstring().c_str(), command.data(),
            nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "console_screen_probe.exe did not start: " << GetLastError();
        return run;
    }
    if (WaitForSingleObject(process.hProcess, 90000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::string text = ReadBytes(report);
    fs::remove(report);
    const size_t firstLineEnd = text.find('\n');
    if (!text.starts_with("exit ") || firstLineEnd == std::string::npos) {
        ADD_FAILURE() << "the probe wrote no screen: " << text;
        return run;
    }
    run.ExitCode = static_cast<DWORD>(std::stoul(text.substr(5, firstLineEnd - 5)));
    run.Screen = text.substr(firstLineEnd + 1);
    return run;
}

// What a console ScreenWidth characters wide shows of Text: each line in rows of that width,
// trailing spaces dropped, and a last line without its line end too.
std::string ScreenOf(const std::string& Text)
{
    std::string screen;
    size_t start = 0;
    while (start < Text.size()) {
        const size_t end = std::min(Text.find('\n', start), Text.size());
        const std::wstring line = Wide(Text.substr(start, end - start));
        // A line that fills its last row exactly would leave the cursor on an empty row.
        EXPECT_TRUE(line.empty() || line.size() % ScreenWidth != 0) << "choose another length";
        size_t at = 0;
        do {
            std::wstring row = line.substr(at, ScreenWidth);
            row.erase(row.find_last_not_of(L' ') + 1);
            screen += Utf8(row) + "\n";
            at += ScreenWidth;
        } while (at < line.size());
        start = end + 1;
    }
    return screen;
}

// Runs quizpack.exe with its standard output into a pipe read as it writes, as "| more" does.
std::string RunIntoAPipe(const std::vector<std::string>& Arguments)
{
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inherit, 0)) {
        ADD_FAILURE() << "no pipe: " << GetLastError();
        return {};
    }
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    const HANDLE errors = InheritableFile(fs::absolute("pipe-errors.txt"));
    PROCESS_INFORMATION process {};
    const bool started = StartQuizpack(Arguments, writer, errors, process);
    CloseHandle(writer);
    CloseHandle(errors);
    std::string bytes;
    if (started) {
        char block[1000];
        DWORD count = 0;
        while (ReadFile(reader, block, sizeof block, &count, nullptr) && count > 0)
            bytes.append(block, count);
        WaitForSingleObject(process.hProcess, 60000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "quizpack.exe did not start: " << GetLastError();
    }
    CloseHandle(reader);
    return bytes;
}

// The sample with a question so long that its UTF-8 runs past 8 KiB, its two-byte letters
// straddling each 4096-byte boundary of the unpacked text.
std::string LongCyrillicQuiz()
{
    std::vector<std::string> lines = SampleLines();
    lines[0] = "?";
    for (int i = 0; i < 4100; ++i)
        lines[0] += "Ж";
    const std::string text = Joined(lines);
    for (size_t boundary = 4096; boundary < 8193; boundary += 4096)
        EXPECT_EQ(static_cast<unsigned char>(text[boundary]) & 0xC0, 0x80) << boundary;
    return text;
}

void PackLongQuiz(const TemporaryFolder& Folder)
{
    Folder.WriteFile("long.txt", LongCyrillicQuiz());
    ASSERT_EQ(RunQuizpack({ "pack", "long.txt", "-o", "long.test" }).ExitCode, 0u);
}

struct ConsoleCase {
    const char* Name;
    void (*Prepare)(const TemporaryFolder& Folder); // makes the files the command reads
    std::vector<std::string> Arguments;
};

void PrintTo(const ConsoleCase& Row, std::ostream* Out) { *Out << Row.Name; }

class OnAConsole : public ::testing::TestWithParam<ConsoleCase> { };

TEST_P(OnAConsole, ShowsWhatAFileGetsWhole)
{
    const ConsoleCase& row = GetParam();
    TemporaryFolder folder;
    if (row.Prepare != nullptr)
        row.Prepare(folder);
    const QuizpackResult toFiles = RunQuizpack(row.Arguments);
    const ConsoleRun run = RunOnAConsole(row.Arguments);
    EXPECT_EQ(run.ExitCode, toFiles.ExitCode);
    EXPECT_EQ(run.Screen, ScreenOf(toFiles.Err + toFiles.Out));
}

INSTANTIATE_TEST_SUITE_P(Quizpack, OnAConsole,
    ::testing::Values(
        ConsoleCase { "LongCyrillicQuizUnpacked", PackLongQuiz, { "unpack", "long.test" } },
        ConsoleCase { "UsageInTheUsersLanguage", nullptr, { "--help" } },
        ConsoleCase { "ErrorOnStandardError", nullptr, { "проверка" } }),
    RowName());

TEST(QuizpackPipe, GetsTheUtf8BytesOfALongCyrillicTextExactly)
{
    TemporaryFolder folder;
    PackLongQuiz(folder);
    EXPECT_EQ(RunIntoAPipe({ "unpack", "long.test" }), LongCyrillicQuiz());
}
}
