#pragma once

#include <cstddef>
#include <functional>
#include <sys/types.h>

// The three system calls the text-file input makes on a file's bytes. They go through this table
// so that a test can make a read or a close fail at a chosen point of a real file.
struct SystemCallTable {
    std::function<int(const char* Path, int Flags)> Open;
    std::function<ssize_t(int Fd, void* Buffer, size_t Count)> Read;
    std::function<int(int Fd)> Close;
};

// The calls in force; the real POSIX ones unless a ScopedSystemCalls replaces them.
const SystemCallTable& SystemCalls();

// The POSIX calls themselves, for a replacement that wraps them.
const SystemCallTable& PosixSystemCalls();

// Replaces the calls for its lifetime (tests only); nests.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(SystemCallTable Calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    const SystemCallTable* m_Previous;
    SystemCallTable m_Calls;
};
