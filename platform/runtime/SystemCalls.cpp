#include "SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {
const SystemCallTable Posix {
    [](const char* Path, int Flags) { return ::open(Path, Flags); },
    [](int Fd, void* Buffer, size_t Count) { return ::read(Fd, Buffer, Count); },
    [](int Fd) { return ::close(Fd); },
};
const SystemCallTable* Current = &Posix;
}

const SystemCallTable& SystemCalls() { return *Current; }

const SystemCallTable& PosixSystemCalls() { return Posix; }

ScopedSystemCalls::ScopedSystemCalls(SystemCallTable Calls)
    : m_Previous(Current)
    , m_Calls(std::move(Calls))
{
    Current = &m_Calls;
}

ScopedSystemCalls::~ScopedSystemCalls() { Current = m_Previous; }
