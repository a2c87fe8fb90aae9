#pragma once

#include "SystemCalls.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The read calls of one input, steered by one byte of it (its last): the low four bits choose
// a cap on what each call may deliver (from 1 byte to 1000, or none), so that line ends, CR LF
// pairs and Ctrl-Z bytes fall on block edges; the high four bits name the call that fails with
// EIO (0: none). The calls after the failure read on from where the file stands. Closes are
// the real ones, and so are opens, except that a relative name is looked up in Folder, as if
// it were the current folder.
class FuzzedReads {
public:
    FuzzedReads(uint8_t Control, std::string Folder);

    // The offset in the file at which the failing call came, once it has.
    std::optional<size_t> FailedAt() const { return m_FailedAt; }

private:
    SystemCallTable Calls();
    ssize_t Read(int Fd, void* Buffer, size_t Count);

    std::string m_Folder;
    size_t m_Cap;
    int m_FailingCall;
    int m_Calls = 0;
    size_t m_Position = 0;
    std::optional<size_t> m_FailedAt;
    ScopedSystemCalls m_Scope;
};
