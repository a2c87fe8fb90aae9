/*
 * Routes the text-file input's system calls through a pointer to the table in force, which starts
 * at the real POSIX table. A ScopedSystemCalls points it at a table of its own and puts the
 * previous one back when destroyed, so nested scopes must end in reverse order.
 */
#include "SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {
const SystemCallTable Posix {
    [](const char* Path, int Flags) { return ::open(Path, Flags); },
    [](int Fd, void* Buffer, size_t Count) { return ::read(Fd, Buffer, Count); },
    [](int Fd) { return ::close(Fd); },
    [](int Fd, struct stat* Status) { return ::fstat(Fd, Status); },
    [](int Fd, off_t Offset, int Whence) { return ::lseek(Fd, Offset, Whence); },
    [](int Fd, int Operation) { return ::flock(Fd, Operation); },
    [](int Fd, int Command, int Argument) { return ::fcntl(Fd, Command, Argument); },
    [](int Fd, int Command, struct flock* Lock) { return ::fcntl(Fd, Command, Lock); },
};
const SystemCallTable* Current = &Posix;
}

const SystemCallTable& SystemCalls() { return *Current; }

const SystemCallTable& PosixSystemCalls() { return Posix; }

ScopedSystemCalls::ScopedSystemCalls(SystemCallTable Calls)
    : m_Previous(Current)
    , m_Calls(std::move(Calls))
{
    // The pointer leads into this object, so the replacement holds only while the object lives at
    // this address.
    Current = &m_Calls;
}

ScopedSystemCalls::~ScopedSystemCalls() { Current = m_Previous; }

SystemCallTable PosixCallsWithRead(std::function<ssize_t(int Fd, void* Buffer, size_t Count)> Read)
{
    // Copied from the real table, not the one in force, so an enclosing scope's replacements are
    // not carried over.
    SystemCallTable calls = Posix;
    calls.Read = std::move(Read);
    return calls;
}

SystemCallTable PosixCallsWithOpen(std::function<int(const char* Path, int Flags)> Open)
{
    SystemCallTable calls = Posix;
    calls.Open = std::move(Open);
    return calls;
}

SystemCallTable PosixCallsWithClose(std::function<int(int Fd)> Close)
{
    SystemCallTable calls = Posix;
    calls.Close = std::move(Close);
    return calls;
}
