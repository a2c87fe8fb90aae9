// A whole write on Windows (the editor's save, every quizpack output) failing at each of its
// system calls, on a real file: the error names the file and the system's reason, says that
// nothing was written, and the folder holds what it held before, with no temporary file left.

#include "AtomicFile.h"
#include "FolderNames.h"
#include "RowName.h"
#include "SystemErrorText.h"
#include "TemporaryFolder.h"
#include "ToolError.h"
#include "WholeFiles.h"
#include "Win32WriteCalls.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// The error the planted failure reports, and how many write calls it has seen.
DWORD Planted = 0;
int WriteCalls = 0;

HANDLE WINAPI CreateFails(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE)
{
    ::SetLastError(Planted);
    return INVALID_HANDLE_VALUE;
}

// The first call writes half of what it is given, for real; the next one fails, as on a disk
// that fills up in the middle of the file.
BOOL WINAPI WriteFailsHalfWay(
    HANDLE File, LPCVOID Bytes, DWORD Count, LPDWORD Written, LPOVERLAPPED Overlapped)
{
    if (WriteCalls++ == 0)
        return Win32SystemWriteCalls().Write(File, Bytes, Count / 2, Written, Overlapped);
    *Written = 0;
    ::SetLastError(Planted);
    return FALSE;
}

// A write that reports success and writes nothing.
BOOL WINAPI WriteWritesNothing(HANDLE, LPCVOID, DWORD, LPDWORD Written, LPOVERLAPPED)
{
    *Written = 0;
    return TRUE;
}

BOOL WINAPI FlushFails(HANDLE)
{
    ::SetLastError(Planted);
    return FALSE;
}

// Releases the handle for real, then reports a failure.
BOOL WINAPI CloseFails(HANDLE File)
{
    Win32SystemWriteCalls().Close(File);
    ::SetLastError(Planted);
    return FALSE;
}

BOOL WINAPI MoveFails(LPCWSTR, LPCWSTR, DWORD)
{
    ::SetLastError(Planted);
    return FALSE;
}

struct WriteFailureCase {
    const char* Name;
    // Puts the failure in place of one call.
    void (*Plant)(Win32WriteCallTable& Calls);
    // The error planted, and the one the message names.
    DWORD Error;
    // Whether the file is there with older bytes before the write.
    bool Existing = true;
};

class Win32WholeWriteFailure : public ::testing::TestWithParam<WriteFailureCase> { };

TEST_P(Win32WholeWriteFailure, NamesTheReasonAndLeavesTheFolderAsItWas)
{
    const WriteFailureCase& row = GetParam();
    TemporaryFolder folder;
    const std::string before = "old bytes\n";
    if (row.Existing)
        folder.WriteFile("quiz.txt", before);
    const std::set<std::string> names = NamesIn(folder.Path());
    const std::string path = (folder.Path() / "quiz.txt").string();

    Win32WriteCallTable calls = Win32SystemWriteCalls();
    row.Plant(calls);
    Planted = row.Error;
    WriteCalls = 0;
    std::string told;
    {
        ScopedWin32WriteCalls failing(calls);
        try {
            WriteFileAtomically(path, std::string(4096, 'n'));
        } catch (const ToolError& error) {
            told = error.what();
        }
    }
    EXPECT_EQ(
        told, "cannot write " + path + ": " + SystemErrorText(row.Error) + "; nothing was written");
    EXPECT_EQ(NamesIn(folder.Path()), names);
    if (row.Existing) {
        EXPECT_EQ(ReadWholeFile(path), before);
    }
    // Nothing of the failed write is held open: the next write goes through.
    EXPECT_EQ(WriteFileAtomically(path, "new\n"), row.Existing);
    EXPECT_EQ(ReadWholeFile(path), "new\n");
}

INSTANTIATE_TEST_SUITE_P(Calls, Win32WholeWriteFailure,
    ::testing::Values(
        WriteFailureCase { "TheTemporaryFileCannotBeMade",
            [](Win32WriteCallTable& Calls) { Calls.Create = &CreateFails; }, ERROR_ACCESS_DENIED },
        WriteFailureCase { "TheDiskFillsUpHalfWay",
            [](Win32WriteCallTable& Calls) { Calls.Write = &WriteFailsHalfWay; }, ERROR_DISK_FULL },
        WriteFailureCase { "AWriteWritesNothing",
            [](Win32WriteCallTable& Calls) { Calls.Write = &WriteWritesNothing; },
            ERROR_WRITE_FAULT },
        WriteFailureCase { "TheFlushFails",
            [](Win32WriteCallTable& Calls) { Calls.Flush = &FlushFails; }, ERROR_IO_DEVICE },
        WriteFailureCase { "TheCloseFails",
            [](Win32WriteCallTable& Calls) { Calls.Close = &CloseFails; }, ERROR_NETNAME_DELETED },
        WriteFailureCase { "TheReplaceFails",
            [](Win32WriteCallTable& Calls) { Calls.Move = &MoveFails; }, ERROR_ACCESS_DENIED },
        WriteFailureCase { "TheMoveOfANewFileFails",
            [](Win32WriteCallTable& Calls) { Calls.Move = &MoveFails; }, ERROR_ACCESS_DENIED,
            false }),
    RowName());

}
