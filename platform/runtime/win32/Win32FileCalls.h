#pragma once

#include <windows.h>

// Every system call the text-file input makes on Windows. They go through this table so that a
// test can make one fail with a chosen error on a real file; plain pointers, so that the program
// pays one indirect call and nothing else.
struct Win32FileCallTable {
    decltype(&::CreateFileW) Open;
    decltype(&::ReadFile) Read;
    decltype(&::CloseHandle) Close;
    decltype(&::GetFileType) Type;
    decltype(&::GetFileSizeEx) Size;
    decltype(&::SetFilePointerEx) Seek;
};

// The calls in force: Windows' own unless a ScopedWin32FileCalls replaces them.
const Win32FileCallTable& Win32FileCalls();

// Windows' own calls, for a replacement that wraps some of them.
const Win32FileCallTable& Win32SystemFileCalls();

// Replaces the calls for its lifetime (tests only); nests.
class ScopedWin32FileCalls {
public:
    explicit ScopedWin32FileCalls(const Win32FileCallTable& Calls);
    ~ScopedWin32FileCalls();
    ScopedWin32FileCalls(const ScopedWin32FileCalls&) = delete;
    ScopedWin32FileCalls& operator=(const ScopedWin32FileCalls&) = delete;

private:
    const Win32FileCallTable* m_Previous;
    Win32FileCallTable m_Calls;
};
