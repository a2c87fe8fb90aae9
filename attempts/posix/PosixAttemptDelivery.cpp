#include "AttemptDelivery.h"

#include "AttemptFileName.h"
#include "WriteAll.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::runtime_error Failure(const std::string& What, const std::string& Path, int Error)
{
    return std::runtime_error(What + " " + Path + ": " + std::strerror(Error));
}

std::string Joined(const std::string& Folder, const std::string& Name)
{
    if (Folder.empty() || Folder.back() == '/')
        return Folder + Name;
    return Folder + "/" + Name;
}

// Moves Part to Final unless Final is there: 0 when moved, EEXIST when taken, another errno else.
int MoveWithoutReplacing(const std::string& Part, const std::string& Final)
{
    if (::renameat2(AT_FDCWD, Part.c_str(), AT_FDCWD, Final.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // Network file systems often lack the flag; a hard link refuses an existing name as well.
    if (::link(Part.c_str(), Final.c_str()) == 0) {
        ::unlink(Part.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return errno;
    // Nor links (FAT, some shares): the name is claimed by an empty file of ours first, and
    // only that placeholder is replaced.
    const int claim = ::open(Final.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (claim < 0)
        return errno;
    ::close(claim);
    if (::rename(Part.c_str(), Final.c_str()) != 0) {
        const int error = errno;
        ::unlink(Final.c_str());
        return error;
    }
    return 0;
}

// A folder's entries reach the disk only with the folder itself; a drop box the student cannot
// read cannot be opened for that, and the file is in place by then, so a failure is let be.
void FlushFolder(const std::string& Folder)
{
    const int fd
        = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const passwd* account = ::getpwuid(::geteuid()); account != nullptr && account->pw_dir)
        return account->pw_dir;
    throw std::runtime_error("cannot find the home folder for pending attempts");
}

// Makes Path and each missing folder above it, private to the user.
void MakeFolders(const std::string& Path)
{
    for (size_t slash = Path.find('/', 1);; slash = Path.find('/', slash + 1)) {
        const std::string folder = Path.substr(0, slash);
        if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw Failure("cannot make the folder", folder, errno);
        if (slash == std::string::npos)
            break;
    }
    struct stat status { };
    if (::stat(Path.c_str(), &status) != 0)
        throw Failure("cannot make the folder", Path, errno);
    if (!S_ISDIR(status.st_mode))
        throw Failure("cannot make the folder", Path, ENOTDIR);
}
}

std::string ComputerName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string AccountName()
{
    const passwd* account = ::getpwuid(::geteuid());
    return account != nullptr && account->pw_name != nullptr ? account->pw_name : "";
}

uint64_t RandomBits()
{
    uint64_t bits = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&bits);
    for (size_t done = 0; done < sizeof bits;) {
        const ssize_t count = ::getrandom(bytes + done, sizeof bits - done, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw std::runtime_error(std::string("no random bits: ") + std::strerror(errno));
        done += static_cast<size_t>(count);
    }
    return bits;
}

bool DeliverAttemptFile(const std::string& Folder, const std::string& Name, std::string_view Bytes)
{
    const std::string part = Joined(Folder, AttemptPartialName(Name));
    const std::string final = Joined(Folder, Name);
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
        return false;
    if (fd < 0)
        throw Failure("cannot write", part, errno);
    // The teacher, who owns a drop box, reads what students create there: a student's umask
    // must not make the file theirs alone. A share that keeps its own permissions may refuse.
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, Bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(part.c_str());
        throw Failure("cannot write", part, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(part.c_str());
        throw Failure("cannot write", part, error);
    }
    const int moved = MoveWithoutReplacing(part, final);
    if (moved != 0) {
        ::unlink(part.c_str());
        if (moved == EEXIST)
            return false;
        throw Failure("cannot write", final, moved);
    }
    FlushFolder(Folder);
    return true;
}

std::string PendingAttemptsFolder()
{
    std::string state;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg != nullptr && xdg[0] == '/')
        state = xdg;
    else
        state = HomeFolder() + "/.local/state";
    const std::string folder = Joined(state, "quiz/pending-attempts");
    MakeFolders(folder);
    return folder;
}
