#pragma once

#include "SystemCalls.h"

#include <cerrno>

// For its lifetime, every close releases the descriptor for real and then reports Errno.
class FailingClose {
public:
    explicit FailingClose(int Errno = EIO)
        : m_Scope(PosixCallsWithClose([this](int Fd) {
            m_RealCloses += PosixSystemCalls().Close(Fd) == 0;
            errno = m_Errno;
            return -1;
        }))
        , m_Errno(Errno)
    {
    }

    // How many descriptors were really released.
    int RealCloses() const { return m_RealCloses; }

private:
    ScopedSystemCalls m_Scope;
    int m_Errno;
    int m_RealCloses = 0;
};
