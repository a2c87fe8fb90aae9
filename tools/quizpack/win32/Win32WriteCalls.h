#pragma once

#include <windows.h>

// Every system call a whole write makes (WriteFileAtomically). They go through this table so that
// a test can make one fail with a chosen error on a real file; plain pointers, so that the tools
// pay one indirect call and nothing else.
struct Win32WriteCallTable {
    decltype(&::CreateFileW) Create;
    decltype(&::WriteFile) Write;
    decltype(&::FlushFileBuffers) Flush;
    decltype(&::CloseHandle) Close;
    decltype(&::MoveFileExW) Move;
};

// The calls in force: Windows' own unless a ScopedWin32WriteCalls replaces them.
const Win32WriteCallTable& Win32WriteCalls();

// Windows' own calls, for a replacement that wraps some of them.
const Win32WriteCallTable& Win32SystemWriteCalls();

// Replaces the calls for its lifetime (tests only); nests.
class ScopedWin32WriteCalls {
public:
    explicit ScopedWin32WriteCalls(const Win32WriteCallTable& Calls);
    ~ScopedWin32WriteCalls();
    ScopedWin32WriteCalls(const ScopedWin32WriteCalls&) = delete;
    ScopedWin32WriteCalls& operator=(const ScopedWin32WriteCalls&) = delete;

private:
    const Win32WriteCallTable* m_Previous;
    Win32WriteCallTable m_Calls;
};
