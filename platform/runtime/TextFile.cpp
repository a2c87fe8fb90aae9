#include "TextFile.h"

#include "EInOutError.h"
#include "InOutErrorCodes.h"
#include "SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t BlockSize = 64 * 1024;
constexpr unsigned char LF = 10;
constexpr unsigned char CR = 13;
constexpr unsigned char CtrlZ = 26;

bool EndsText(char Byte)
{
    const auto b = static_cast<unsigned char>(Byte);
    return b == LF || b == CR || b == CtrlZ;
}

// A writer that holds the file locked (with flock or with a POSIX record lock) keeps us out;
// taking a shared lock ourselves keeps such writers out while we read.
bool TakeSharedLock(int Fd)
{
    if (::flock(Fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct flock readLock { };
    readLock.l_type = F_RDLCK;
    readLock.l_whence = SEEK_SET;
    if (::fcntl(Fd, F_OFD_SETLK, &readLock) != 0 && (errno == EAGAIN || errno == EACCES))
        return false;
    // Any other locking failure (a file system without locks) leaves the file readable.
    return true;
}

// A writer that holds the file open without any lock is seen by a read lease, which Linux
// refuses with EAGAIN while any process has the file open for writing. The lease is given back
// at once: held on, it would make a later writer's open wait for it. Where no lease can be had
// (not the file's owner and no CAP_LEASE, a file system or file kind without leases), such a
// writer goes unseen and the file is read.
bool OpenForWritingElsewhere(int Fd)
{
    // A writer opening the file in the instant the lease is held breaks it, and the kernel tells
    // the holder by a signal: SIGURG, ignored by default, not SIGIO, which would end the program.
    if (::fcntl(Fd, F_SETSIG, SIGURG) != 0)
        return false;
    if (::fcntl(Fd, F_SETLEASE, F_RDLCK) != 0)
        return errno == EAGAIN;
    ::fcntl(Fd, F_SETLEASE, F_UNLCK);
    return false;
}
}

TextFile::~TextFile()
{
    if (IsOpen())
        SystemCalls().Close(m_Fd);
}

void TextFile::Reset(const std::string& FileName)
{
    if (IsOpen()) {
        SystemCalls().Close(m_Fd);
        m_Fd = -1;
    }
    m_Pos = m_End = 0;
    m_ReachedEnd = false;
    if (FileName.empty() || FileName.find('\0') != std::string::npos) {
        RecordFailure(InOutErrorCodes::InvalidFileName);
        CheckInOut();
    }
    // O_NONBLOCK keeps a FIFO named like the quiz file from hanging the open; it is cleared below.
    const int fd
        = SystemCalls().Open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        RecordFailure(InOutErrorCodes::FromErrno(errno));
        CheckInOut();
    }
    struct stat status { };
    int failure = 0;
    if (::fstat(fd, &status) != 0)
        failure = InOutErrorCodes::FromErrno(errno);
    else if (S_ISDIR(status.st_mode)) // Linux opens a folder for reading; we refuse it.
        failure = InOutErrorCodes::AccessDenied;
    else if (!TakeSharedLock(fd) || OpenForWritingElsewhere(fd))
        failure = InOutErrorCodes::SharingViolation;
    else
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (failure != 0) {
        SystemCalls().Close(fd);
        RecordFailure(failure);
        CheckInOut();
    }
    m_Fd = fd;
    m_Buffer.resize(BlockSize);
}

std::string TextFile::ReadLn()
{
    std::string text;
    if (!IsOpen()) {
        RecordFailure(InOutErrorCodes::FileNotOpenForInput);
        CheckInOut();
    }
    TakeLineText(text);
    PassLineEnd();
    CheckInOut();
    // A long line that stopped well short of the room made for it gives the rest back.
    if (text.capacity() > 2 * text.size() + BlockSize)
        text.shrink_to_fit();
    return text;
}

void TextFile::Close()
{
    if (!IsOpen()) {
        RecordFailure(InOutErrorCodes::FileNotOpen);
        CheckInOut();
    }
    const int fd = m_Fd;
    m_Fd = -1;
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    if (SystemCalls().Close(fd) != 0)
        RecordFailure(InOutErrorCodes::FromErrno(errno));
    CheckInOut();
}

// Looks at the byte at the read position, loading the next block when the buffer is used up.
// End means the end of the file, or a failed read that has been recorded.
TextFile::Peek TextFile::PeekByte(unsigned char& Byte)
{
    if (m_Pos == m_End) {
        if (m_ReachedEnd || m_InOutRes != 0)
            return Peek::End;
        ssize_t count;
        do
            count = SystemCalls().Read(m_Fd, m_Buffer.data(), m_Buffer.size());
        while (count < 0 && errno == EINTR);
        if (count < 0) {
            RecordFailure(InOutErrorCodes::FromErrno(errno));
            return Peek::End;
        }
        if (count == 0) {
            m_ReachedEnd = true;
            return Peek::End;
        }
        m_Pos = 0;
        m_End = static_cast<size_t>(count);
    }
    Byte = static_cast<unsigned char>(m_Buffer[m_Pos]);
    return Peek::Byte;
}

// The line's text: stops before LF and before CR LF, drops a CR before anything else, and stops
// after a Ctrl-Z, which it consumes.
void TextFile::TakeLineText(std::string& Text)
{
    unsigned char byte = 0;
    bool reserved = false;
    while (PeekByte(byte) == Peek::Byte) {
        if (!EndsText(static_cast<char>(byte))) {
            const char* run = m_Buffer.data() + m_Pos;
            const char* runEnd
                = std::find_if(run, static_cast<const char*>(m_Buffer.data() + m_End), EndsText);
            if (!reserved && Text.size() >= BlockSize) {
                ReserveForLongLine(Text);
                reserved = true;
            }
            Text.append(run, runEnd);
            m_Pos += static_cast<size_t>(runEnd - run);
            continue;
        }
        if (byte == LF)
            return;
        ++m_Pos;
        if (byte == CtrlZ)
            return;
        // A CR: it ends the text when an LF follows (the LF is left for the line end); otherwise it
        // is dropped. Taking it here is the same as leaving it, since the line end takes CR LF
        // whole.
        if (PeekByte(byte) == Peek::Byte && byte == LF)
            return;
    }
}

// A line longer than a block may run to the end of the file: room for all of what is left keeps
// the string from doubling past the line's size, so a huge line costs its size in memory, once.
void TextFile::ReserveForLongLine(std::string& Text) const
{
    struct stat status { };
    if (::fstat(m_Fd, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const off_t position = ::lseek(m_Fd, 0, SEEK_CUR);
    if (position < 0 || status.st_size < position)
        return;
    const auto unread = static_cast<size_t>(status.st_size - position) + (m_End - m_Pos);
    Text.reserve(Text.size() + unread);
}

// Passes over the rest of the line up to and including its LF, or its CR LF, or a CR that is the
// file's last byte; stops before a Ctrl-Z.
void TextFile::PassLineEnd()
{
    unsigned char byte = 0;
    while (PeekByte(byte) == Peek::Byte) {
        if (byte == CtrlZ)
            return;
        ++m_Pos;
        if (byte == LF)
            return;
        if (byte == CR) {
            if (PeekByte(byte) == Peek::End)
                return;
            if (byte == LF) {
                ++m_Pos;
                return;
            }
        }
    }
}

// A later failure replaces an earlier one, so the check reports the last that happened.
void TextFile::RecordFailure(int Code) { m_InOutRes = Code; }

void TextFile::CheckInOut()
{
    if (m_InOutRes == 0)
        return;
    const int code = m_InOutRes;
    m_InOutRes = 0;
    throw EInOutError(code);
}
