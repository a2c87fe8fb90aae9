// "Try it" on POSIX through the real start of a student program (a script standing in for it):
// the quiz alone in a private folder that goes when the program ends or, left by an editor
// that stopped first, at the next start; each failure to start in the system's own words.
#include "EditorSystem.h"
#include "FolderNames.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ToolError.h"
#include "WholeFiles.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& Condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The temporary folder the tries go into, this test's own for as long as it lives.
class TryFolders : public ::testing::Test {
protected:
    TryFolders()
        : m_Root(m_Here.Path() / "tmp")
    {
        fs::create_directory(m_Root);
        const char* before = std::getenv("TMPDIR");
        m_Before = before ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("TMPDIR", m_Root.c_str(), 1);
    }
    ~TryFolders() override
    {
        if (m_Before)
            ::setenv("TMPDIR", m_Before->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // A student program that says where it runs and what it finds there, then waits for the go
    // (or for this test's folder to go, should the test fail first).
    std::string WaitingProgram() const
    {
        const fs::path program = m_Here.Path() / "student";
        const std::string report = (m_Here.Path() / "report").string();
        WriteWholeFile(program,
            "#!/bin/sh\npwd > '" + report + ".part'; ls -A >> '" + report + ".part'\nmv '" + report
                + ".part' '" + report + "'\nwhile [ ! -e '" + Go().string() + "' ] && [ -d '"
                + m_Here.Path().string() + "' ]; do sleep 0.02; done\n");
        fs::permissions(program, fs::perms::owner_all);
        return program.string();
    }
    fs::path Go() const { return m_Here.Path() / "go"; }
    // What the program reported: its folder, then what it found there.
    std::vector<std::string> Reported() const
    {
        const fs::path report = m_Here.Path() / "report";
        if (!WaitFor([&] { return fs::exists(report); }))
            return {};
        return SplitLines(ReadWholeFile(report));
    }

    TemporaryFolder m_Here;
    fs::path m_Root;

private:
    std::optional<std::string> m_Before;
};

TEST_F(TryFolders, HoldOnlyTheQuizAndGoWhenTheProgramEnds)
{
    StartStudentProgram(WaitingProgram(), "packed bytes");
    const std::vector<std::string> seen = Reported();
    ASSERT_EQ(seen.size(), 2u) << "the program never reported";
    const fs::path folder = seen[0];
    EXPECT_EQ(folder.parent_path(), fs::canonical(m_Root));
    EXPECT_EQ(seen[1], "test");
    EXPECT_EQ(ReadWholeFile(folder / "test"), "packed bytes");
    // Still working: the next start keeps its folder.
    RemoveLeftTryFolders();
    EXPECT_TRUE(fs::exists(folder));
    WriteWholeFile(Go(), "");
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(folder); })) << "the folder is still there";
    EXPECT_TRUE(NamesIn(m_Root).empty());
}

TEST_F(TryFolders, LeftByAnEditorThatStoppedFirstGoAtTheNextStart)
{
    const fs::path left = m_Root / "quizedit-try-Left01";
    fs::create_directory(left);
    WriteWholeFile(left / "test", "packed bytes");
    const fs::path other = m_Root / "somebody-else";
    fs::create_directory(other);
    RemoveLeftTryFolders();
    EXPECT_EQ(NamesIn(m_Root), std::set<std::string> { "somebody-else" });
}

// Each way the start can fail, told with the C library's text, and nothing left behind.
struct StartFailure {
    const char* Name;
    // The program file's content and whether it may be run; none for a missing one.
    std::optional<std::string> Content;
    bool Executable;
    int Error;
};

void PrintTo(const StartFailure& Row, std::ostream* Out) { *Out << Row.Name; }

class FailedStart : public TryFolders, public ::testing::WithParamInterface<StartFailure> { };

TEST_P(FailedStart, IsToldInTheSystemsWordsAndLeavesNoFolder)
{
    const fs::path program = m_Here.Path() / "student";
    if (GetParam().Content) {
        WriteWholeFile(program, *GetParam().Content);
        fs::permissions(program,
            GetParam().Executable ? fs::perms::owner_all
                                  : fs::perms::owner_read | fs::perms::owner_write);
    }
    try {
        StartStudentProgram(program.string(), "packed bytes");
        ADD_FAILURE() << "the start was said to have worked";
    } catch (const ToolError& error) {
        EXPECT_EQ(std::string(error.what()),
            "cannot start " + program.string() + ": " + std::strerror(GetParam().Error));
    }
    EXPECT_TRUE(WaitFor([&] { return NamesIn(m_Root).empty(); })) << "a try folder was left";
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedStart,
    ::testing::Values(StartFailure { "Missing", std::nullopt, false, ENOENT },
        StartFailure { "NotExecutable", "#!/bin/sh\n", false, EACCES },
        // Passes the check before the fork; only the start in the child finds out.
        StartFailure { "InterpreterMissing", "#!/no/such/interpreter\n", true, ENOENT },
        StartFailure { "NoProgramFormat",
            std::string("\x7F"
                        "ELF\x02\x01\x01",
                7),
            true, ENOEXEC }),
    RowName());
}
