#pragma once

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// How another process holds the file: open for writing under a lock of one of three kinds, open
// for writing with no lock at all, or open for reading only, with no lock.
enum class WriteLock { Flock, PosixRecordLock, OpenFileDescriptionLock, NoLock, ReadOnly };

// A child process that opens a file (for writing unless ReadOnly) and holds it so, locked as
// asked, until this object goes. Locked() says whether the open and the lock succeeded.
class LockedByWriter {
public:
    LockedByWriter(const LockedByWriter&) = delete;
    LockedByWriter& operator=(const LockedByWriter&) = delete;

    LockedByWriter(const std::string& FileName, WriteLock Kind)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_Release) != 0)
            return;
        std::fflush(nullptr);
        m_Child = ::fork();
        if (m_Child == 0) {
            ::close(ready[0]);
            ::close(m_Release[1]);
            const char answer = TakeWriteLock(FileName, Kind) ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            char ignored;
            (void)!::read(m_Release[0], &ignored, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_Release[0]);
        char answer = 'n';
        m_Locked = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }

    ~LockedByWriter() { Release(); }

    void Release()
    {
        if (m_Child <= 0)
            return;
        ::close(m_Release[1]);
        int status = 0;
        ::waitpid(m_Child, &status, 0);
        m_Child = -1;
    }

    bool Locked() const { return m_Locked; }

private:
    static bool TakeWriteLock(const std::string& FileName, WriteLock Kind)
    {
        const int flags = Kind == WriteLock::ReadOnly ? O_RDONLY
            : Kind == WriteLock::NoLock               ? O_WRONLY
                                                      : O_RDWR;
        const int fd = ::open(FileName.c_str(), flags);
        if (fd < 0)
            return false;
        if (Kind == WriteLock::NoLock || Kind == WriteLock::ReadOnly)
            return true;
        if (Kind == WriteLock::Flock)
            return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        struct flock lock { };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return ::fcntl(fd, Kind == WriteLock::PosixRecordLock ? F_SETLK : F_OFD_SETLK, &lock) == 0;
    }

    pid_t m_Child = -1;
    int m_Release[2] { -1, -1 };
    bool m_Locked = false;
};
