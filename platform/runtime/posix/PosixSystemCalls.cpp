#include "InOutErrorCodes.h"
#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// O_NONBLOCK keeps a FIFO named like the quiz file from hanging the open; SetBlocking clears it.
const int OpenForReading = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

namespace {
// A writer that holds the file locked (with flock or with a POSIX record lock) keeps us out;
// taking a shared lock ourselves keeps such writers out while we read.
ReadShare ShareForReading(int Fd)
{
    if (::flock(Fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return ReadShare::WriterHoldsIt;
    struct flock readLock { };
    readLock.l_type = F_RDLCK;
    readLock.l_whence = SEEK_SET;
    if (::fcntl(Fd, F_OFD_SETLK, &readLock) != 0 && (errno == EAGAIN || errno == EACCES))
        return ReadShare::WriterHoldsIt;
    // Any other locking failure (a file system without locks) leaves the file readable.
    return ReadShare::Granted;
}

bool Status(int Fd, FileStatus& Status)
{
    struct stat status { };
    if (::fstat(Fd, &status) != 0)
        return false;
    Status.IsFolder = S_ISDIR(status.st_mode);
    Status.IsRegularFile = S_ISREG(status.st_mode);
    Status.Size = status.st_size;
    return true;
}

const SystemCallTable Posix {
    [](const char* Path, int Flags) { return ::open(Path, Flags); },
    [](int Fd, void* Buffer, size_t Count) { return ::read(Fd, Buffer, Count); },
    [](int Fd) { return ::close(Fd); },
    [] { return errno == EINTR ? Interrupted : InOutErrorCodes::FromErrno(errno); },
    Status,
    ShareForReading,
    [](int Fd) { ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK); },
    [](int Fd) { return static_cast<int64_t>(::lseek(Fd, 0, SEEK_CUR)); },
};
}

const SystemCallTable& PosixSystemCalls() { return Posix; }
