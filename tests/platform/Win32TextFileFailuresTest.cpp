// Failures of ReadFile and CloseHandle in the middle of a real file on Windows, through the
// runtime's call table: the same rows and the same reports as on every system.

#include "ReadFailureCases.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "TextFile.h"
#include "Win32FileCalls.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The Windows error that the program reports as Code: Windows numbers its errors as the
// program's messages do, so that its read fault is 30, its general failure 31, and any other
// error keeps its own number.
DWORD ErrorReportedAs(int Code)
{
    switch (Code) {
    case 30:
        return ERROR_READ_FAULT;
    case 31:
        return ERROR_GEN_FAILURE;
    default:
        return static_cast<DWORD>(Code);
    }
}

// Windows' own calls for the lifetime of this object, except that the first ReadFile calls
// follow Script in order; every ReadFile call is counted.
class ScriptedWin32Reads {
public:
    explicit ScriptedWin32Reads(std::vector<ReadFailures::Step> Script)
        : m_Script(std::move(Script))
        , m_Scope(WithRead(&Read))
    {
        Active = this;
    }
    ~ScriptedWin32Reads() { Active = nullptr; }
    ScriptedWin32Reads(const ScriptedWin32Reads&) = delete;
    ScriptedWin32Reads& operator=(const ScriptedWin32Reads&) = delete;

    int ReadCalls() const { return m_Calls; }

private:
    static Win32FileCallTable WithRead(decltype(Win32FileCallTable::Read) Read)
    {
        Win32FileCallTable calls = Win32SystemFileCalls();
        calls.Read = Read;
        return calls;
    }

    static BOOL WINAPI Read(
        HANDLE File, LPVOID Buffer, DWORD Count, LPDWORD Got, LPOVERLAPPED Overlapped)
    {
        ScriptedWin32Reads& self = *Active;
        const auto call = static_cast<size_t>(self.m_Calls++);
        if (call < self.m_Script.size()) {
            const ReadFailures::Step& step = self.m_Script[call];
            if (step.FailsAs != 0) {
                *Got = 0;
                ::SetLastError(ErrorReportedAs(step.FailsAs));
                return FALSE;
            }
            Count = std::min(Count, static_cast<DWORD>(step.Cap));
        }
        return Win32SystemFileCalls().Read(File, Buffer, Count, Got, Overlapped);
    }

    static inline ScriptedWin32Reads* Active = nullptr;
    std::vector<ReadFailures::Step> m_Script;
    int m_Calls = 0;
    ScopedWin32FileCalls m_Scope;
};

class Win32TextFileReadFailure : public ::testing::TestWithParam<ReadFailures::Case> { };

TEST_P(Win32TextFileReadFailure, RaisesItsCodeAtItsLineAndReadingGoesOn)
{
    const ReadFailures::Case& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("test", row.Bytes);
    ScriptedWin32Reads reads(row.Script);
    TextFile file;
    file.Reset("test");
    ReadFailures::ExpectTheReadsOf(row, file);
    if (row.ReadCalls != 0) {
        EXPECT_EQ(reads.ReadCalls(), row.ReadCalls);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Win32TextFileReadFailure, ::testing::ValuesIn(ReadFailures::Cases()), RowName());

// A network file gone in the middle of a read: an error outside the program's own codes keeps
// Windows' number, as the open's errors do.
INSTANTIATE_TEST_SUITE_P(WindowsErrors, Win32TextFileReadFailure,
    ::testing::Values(ReadFailures::Case { "NetworkNameGone", "first\nsecond\n",
        { ReadFailures::Gives(6), ReadFailures::FailsAs(ERROR_NETNAME_DELETED) },
        { ReadFailures::Line("first"), ReadFailures::Raises(ERROR_NETNAME_DELETED) } }),
    RowName());

// For its lifetime, every CloseHandle releases the handle for real and then fails with Error.
class FailingWin32Close {
public:
    explicit FailingWin32Close(DWORD Error)
        : m_Scope(WithClose())
        , m_Error(Error)
    {
        Active = this;
    }
    ~FailingWin32Close() { Active = nullptr; }
    FailingWin32Close(const FailingWin32Close&) = delete;
    FailingWin32Close& operator=(const FailingWin32Close&) = delete;

    int RealCloses() const { return m_RealCloses; }

private:
    static Win32FileCallTable WithClose()
    {
        Win32FileCallTable calls = Win32SystemFileCalls();
        calls.Close = &Close;
        return calls;
    }

    static BOOL WINAPI Close(HANDLE File)
    {
        Active->m_RealCloses += Win32SystemFileCalls().Close(File) != 0;
        ::SetLastError(Active->m_Error);
        return FALSE;
    }

    static inline FailingWin32Close* Active = nullptr;
    ScopedWin32FileCalls m_Scope;
    DWORD m_Error;
    int m_RealCloses = 0;
};

TEST(Win32TextFileCloseFailure, RaisesItsCodeAndTheFileIsReleased)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    FailingWin32Close failing(ERROR_READ_FAULT);
    TextFile file;
    file.Reset("test");
    ReadFailures::ExpectAFailedClose(file, 30);
    EXPECT_EQ(failing.RealCloses(), 1);
    // Held open without delete sharing, the file could not be deleted.
    EXPECT_TRUE(::DeleteFileW(L"test")) << ::GetLastError();
}

}
