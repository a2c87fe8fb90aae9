#pragma once

#include "SystemCalls.h"

#include <cerrno>
#include <cstddef>
#include <utility>
#include <vector>

// One read call of a script: it delivers at most Cap bytes of the file, or, when Errno is not 0,
// fails with that errno without touching the file.
struct ReadStep {
    size_t Cap = 0;
    int Errno = 0;
};

inline ReadStep Deliver(size_t Cap) { return { Cap, 0 }; }
inline ReadStep Fail(int Errno) { return { 0, Errno }; }

// The real system calls for the lifetime of this object, except that the first read calls follow
// Steps in order, so that a test decides where the reader's blocks end and which read fails,
// whatever block size the reader asks for. Every read call is counted, with the size asked.
class ScriptedReads {
public:
    explicit ScriptedReads(std::vector<ReadStep> Steps = {})
        : m_Steps(std::move(Steps))
        , m_Scope(PosixCallsWithRead(
              [this](int Fd, void* Buffer, size_t Count) { return Read(Fd, Buffer, Count); }))
    {
    }

    // Every read call is cut to at most Cap bytes once the script has run out (0: no cut).
    void CutEveryReadTo(size_t Cap) { m_Cut = Cap; }

    int ReadCalls() const { return static_cast<int>(m_Asked.size()); }
    const std::vector<size_t>& Asked() const { return m_Asked; }
    size_t Delivered() const { return m_Delivered; }

private:
    ssize_t Read(int Fd, void* Buffer, size_t Count)
    {
        const size_t call = m_Asked.size();
        m_Asked.push_back(Count);
        size_t cap = m_Cut != 0 && m_Cut < Count ? m_Cut : Count;
        if (call < m_Steps.size()) {
            if (m_Steps[call].Errno != 0) {
                errno = m_Steps[call].Errno;
                return -1;
            }
            cap = m_Steps[call].Cap < Count ? m_Steps[call].Cap : Count;
        }
        const ssize_t count = PosixSystemCalls().Read(Fd, Buffer, cap);
        m_Delivered += count > 0 ? static_cast<size_t>(count) : 0;
        return count;
    }

    std::vector<ReadStep> m_Steps;
    std::vector<size_t> m_Asked;
    size_t m_Delivered = 0;
    size_t m_Cut = 0;
    ScopedSystemCalls m_Scope;
};
