#include "FuzzedReads.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {
// Small caps put block edges at every place in a line; larger ones cost fewer calls per input.
constexpr size_t Caps[16] = { 0, 1, 2, 3, 4, 5, 7, 8, 13, 16, 31, 64, 100, 127, 255, 1000 };
}

FuzzedReads::FuzzedReads(uint8_t Control, std::string Folder)
    : m_Folder(std::move(Folder))
    , m_Cap(Caps[Control & 0x0F])
    , m_FailingCall(Control >> 4)
    , m_Scope(Calls())
{
}

SystemCallTable FuzzedReads::Calls()
{
    SystemCallTable calls = PosixCallsWithRead(
        [this](int Fd, void* Buffer, size_t Count) { return Read(Fd, Buffer, Count); });
    calls.Open = [this](const char* Path, int Flags) {
        const std::string path = Path[0] == '/' ? std::string(Path) : m_Folder + "/" + Path;
        return PosixSystemCalls().Open(path.c_str(), Flags);
    };
    return calls;
}

ssize_t FuzzedReads::Read(int Fd, void* Buffer, size_t Count)
{
    if (++m_Calls == m_FailingCall) {
        m_FailedAt = m_Position;
        errno = EIO;
        return -1;
    }
    const ssize_t count
        = PosixSystemCalls().Read(Fd, Buffer, m_Cap == 0 ? Count : std::min(Count, m_Cap));
    if (count > 0)
        m_Position += static_cast<size_t>(count);
    return count;
}
