#pragma once

#include <cstddef>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

// Every system call the text-file input makes. They go through this table so that a test can
// make a call fail at a chosen point of a real file.
struct SystemCallTable {
    std::function<int(const char* Path, int Flags)> Open;
    std::function<ssize_t(int Fd, void* Buffer, size_t Count)> Read;
    std::function<int(int Fd)> Close;
    std::function<int(int Fd, struct stat* Status)> Stat;
    std::function<off_t(int Fd, off_t Offset, int Whence)> Seek;
    std::function<int(int Fd, int Operation)> Flock;
    // fcntl with an int argument (F_GETFL, F_SETFL, F_SETLEASE).
    std::function<int(int Fd, int Command, int Argument)> Control;
    // fcntl with a record lock (F_OFD_SETLK).
    std::function<int(int Fd, int Command, struct flock* Lock)> RecordLock;
};

// The calls in force; the real POSIX ones unless a ScopedSystemCalls replaces them.
const SystemCallTable& SystemCalls();

// The POSIX calls themselves, for a replacement that wraps some of them.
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

// The real calls with the read replaced, and the same for the open and the close: the usual
// shape of a test's replacement.
SystemCallTable PosixCallsWithRead(std::function<ssize_t(int Fd, void* Buffer, size_t Count)> Read);
SystemCallTable PosixCallsWithOpen(std::function<int(const char* Path, int Flags)> Open);
SystemCallTable PosixCallsWithClose(std::function<int(int Fd)> Close);
