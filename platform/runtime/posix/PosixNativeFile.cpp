#include "NativeFile.h"

#include "ErrnoCodes.h"
#include "InOutErrorCodes.h"
#include "SystemCalls.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace NativeFile {

namespace {
    int FailureFromErrno() { return InOutErrorCodes::FromErrno(errno); }

    // A writer that holds the file locked (with flock or with a POSIX record lock) keeps us out;
    // taking a shared lock ourselves keeps such writers out while we read.
    bool TakeSharedLock(int Fd)
    {
        const SystemCallTable& calls = SystemCalls();
        if (calls.Flock(Fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        struct flock readLock { };
        readLock.l_type = F_RDLCK;
        readLock.l_whence = SEEK_SET;
        if (calls.RecordLock(Fd, F_OFD_SETLK, &readLock) != 0
            && (errno == EAGAIN || errno == EACCES))
            return false;
        // Any other locking failure (a file system without locks) leaves the file readable.
        return true;
    }

    // A writer that holds the file open without any lock is seen by a read lease, which Linux
    // refuses with EAGAIN while any process has the file open for writing. The lease is given
    // back at once: held on, it would make a later writer's open wait for it. Where no lease can
    // be had (not the file's owner and no CAP_LEASE, a file system or file kind without leases),
    // such a writer goes unseen and the file is read.
    bool OpenForWritingElsewhere(int Fd)
    {
        const SystemCallTable& calls = SystemCalls();
        // A writer opening the file in the instant the lease is held breaks it, and the kernel
        // tells the holder by a signal: SIGURG, ignored by default, not SIGIO, which would end
        // the program.
        if (calls.Control(Fd, F_SETSIG, SIGURG) != 0)
            return false;
        if (calls.Control(Fd, F_SETLEASE, F_RDLCK) != 0)
            return errno == EAGAIN;
        calls.Control(Fd, F_SETLEASE, F_UNLCK);
        return false;
    }

    // What keeps an opened descriptor from being read as the quiz file, or 0.
    int CheckOpened(int Fd)
    {
        const SystemCallTable& calls = SystemCalls();
        struct stat status { };
        if (calls.Stat(Fd, &status) != 0)
            return FailureFromErrno();
        if (S_ISDIR(status.st_mode)) // Linux opens a folder for reading; we refuse it.
            return InOutErrorCodes::AccessDenied;
        if (!TakeSharedLock(Fd) || OpenForWritingElsewhere(Fd))
            return InOutErrorCodes::SharingViolation;
        return 0;
    }
}

int OpenForReading(const std::string& Path, Handle& Opened)
{
    const SystemCallTable& calls = SystemCalls();
    // O_NONBLOCK keeps a FIFO named like the quiz file from hanging the open; it is cleared below.
    const int fd = calls.Open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FailureFromErrno();
    if (const int failure = CheckOpened(fd); failure != 0) {
        calls.Close(fd);
        return failure;
    }
    calls.Control(fd, F_SETFL, calls.Control(fd, F_GETFL, 0) & ~O_NONBLOCK);
    Opened = fd;
    return 0;
}

int Read(Handle File, char* Buffer, size_t Count, size_t& Got)
{
    ssize_t count;
    do
        count = SystemCalls().Read(static_cast<int>(File), Buffer, Count);
    while (count < 0 && errno == EINTR);
    Got = count > 0 ? static_cast<size_t>(count) : 0;
    return count < 0 ? FailureFromErrno() : 0;
}

int Close(Handle File)
{
    return SystemCalls().Close(static_cast<int>(File)) != 0 ? FailureFromErrno() : 0;
}

std::optional<std::uint64_t> BytesLeft(Handle File)
{
    const SystemCallTable& calls = SystemCalls();
    const int fd = static_cast<int>(File);
    struct stat status { };
    if (calls.Stat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const off_t position = calls.Seek(fd, 0, SEEK_CUR);
    if (position < 0 || status.st_size < position)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size - position);
}

}
