// "Try it" on Windows through the real start of quiz.exe: the quiz alone in a private folder
// that goes when the program ends or, left by an editor that stopped first, at the next start;
// each failure to start in the system's own words.
#include "EditorSystem.h"
#include "FolderNames.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ToolError.h"
#include "WholeFiles.h"
#include "Win32QuizWindow.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <windows.h>

// After the toolkit's headers, whose names windows.h's macros would take.
#include "SystemErrorText.h"

namespace {
namespace fs = std::filesystem;

// The temporary folder the tries go into, this test's own for as long as it lives.
class Win32TryFolders : public ::testing::Test {
protected:
    Win32TryFolders()
        : m_Root(m_Here.Path() / "tmp")
    {
        fs::create_directory(m_Root);
        wchar_t before[MAX_PATH + 1] {};
        const DWORD length = GetEnvironmentVariableW(L"TMP", before, MAX_PATH + 1);
        m_Before
            = length > 0 && length <= MAX_PATH ? std::optional<std::wstring>(before) : std::nullopt;
        SetEnvironmentVariableW(L"TMP", m_Root.wstring().c_str());
    }
    ~Win32TryFolders() override
    {
        SetEnvironmentVariableW(L"TMP", m_Before ? m_Before->c_str() : nullptr);
    }

    TemporaryFolder m_Here;
    fs::path m_Root;

private:
    std::optional<std::wstring> m_Before;
};

TEST_F(Win32TryFolders, HoldOnlyTheQuizAndGoWhenTheProgramEnds)
{
    StartStudentProgram(QUIZ_PROGRAM, ReadWholeFile(QUIZ_SAMPLE));
    // Shown once the program has opened its quiz.
    HWND student = nullptr;
    ASSERT_TRUE(WaitFor(
        [&student] {
            student = FindWindowW(nullptr, L"\x0422\x0435\x0441\x0442");
            return student != nullptr && IsWindowVisible(student);
        },
        20000))
        << "the student's window never showed";
    const std::set<std::string> folders = NamesIn(m_Root);
    ASSERT_EQ(folders.size(), 1u);
    const fs::path folder = m_Root / *folders.begin();
    EXPECT_EQ(NamesIn(folder), std::set<std::string> { "test" });
    // Still working: the next start keeps its folder.
    RemoveLeftTryFolders();
    EXPECT_TRUE(fs::exists(folder / "test"));
    PostMessageW(student, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(folder); }, 20000)) << "the folder is still there";
}

TEST_F(Win32TryFolders, LeftByAnEditorThatStoppedFirstGoAtTheNextStart)
{
    const fs::path left = m_Root / "quizedit-try-1-2-0";
    fs::create_directory(left);
    WriteWholeFile(left / "test", "packed bytes");
    // Made an hour ago; one just made may be a starting try's and stays.
    HANDLE folder = CreateFileW(left.wstring().c_str(), FILE_WRITE_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
        nullptr);
    ASSERT_NE(folder, INVALID_HANDLE_VALUE);
    FILETIME now {};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER earlier { { now.dwLowDateTime, now.dwHighDateTime } };
    earlier.QuadPart -= 3600ULL * 10000000ULL;
    const FILETIME hourAgo { earlier.LowPart, earlier.HighPart };
    ASSERT_TRUE(SetFileTime(folder, &hourAgo, &hourAgo, &hourAgo));
    CloseHandle(folder);
    const fs::path recent = m_Root / "quizedit-try-1-3-0";
    fs::create_directory(recent);
    WriteWholeFile(recent / "test", "packed bytes");
    fs::create_directory(m_Root / "somebody-else");
    RemoveLeftTryFolders();
    EXPECT_EQ(NamesIn(m_Root), (std::set<std::string> { "quizedit-try-1-3-0", "somebody-else" }));
}

// Each way the start can fail, told in the system's own words, and no folder left behind.
struct StartFailure {
    const char* Name;
    std::optional<std::string> Content; // the program file's; none for a missing one
    DWORD Error;
};

void PrintTo(const StartFailure& Row, std::ostream* Out) { *Out << Row.Name; }

class Win32FailedStart : public Win32TryFolders,
                         public ::testing::WithParamInterface<StartFailure> { };

TEST_P(Win32FailedStart, IsToldInTheSystemsWordsAndLeavesNoFolder)
{
    const fs::path program = m_Here.Path() / "quiz.exe";
    if (GetParam().Content)
        WriteWholeFile(program, *GetParam().Content);
    try {
        StartStudentProgram(program.string(), "packed bytes");
        ADD_FAILURE() << "the start was said to have worked";
    } catch (const ToolError& error) {
        EXPECT_EQ(std::string(error.what()),
            "cannot start " + program.string() + ": " + SystemErrorText(GetParam().Error));
    }
    EXPECT_TRUE(NamesIn(m_Root).empty()) << "a try folder was left";
}

INSTANTIATE_TEST_SUITE_P(Ways, Win32FailedStart,
    ::testing::Values(StartFailure { "Missing", std::nullopt, ERROR_FILE_NOT_FOUND },
        StartFailure { "NoProgram", "not a program", ERROR_BAD_EXE_FORMAT }),
    RowName());
}
