#include "AtomicFile.h"

#include "ToolError.h"
#include "Translate.h"
#include "WriteAll.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string FolderOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : Path.substr(0, slash);
}

std::string NameOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

mode_t ModeForNewFile(const std::string& Path, bool Executable)
{
    struct stat existing { };
    if (::stat(Path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return (Executable ? 0777 : 0666) & ~mask;
}
}

bool WriteFileAtomically(const std::string& Path, std::string_view Bytes, bool Executable)
{
    const auto failure = [&](int Error) {
        return ToolError(
            Tr("cannot write {1}: {2}; nothing was written", Path, std::strerror(Error)));
    };
    if (Path.empty() || Path.back() == '/')
        throw failure(EISDIR);
    const std::string folder = FolderOf(Path);
    std::string temporary = folder + "/." + NameOf(Path) + ".quizpack-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw failure(errno);
    const auto abandon = [&](int Error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(Error);
    };
    if (::fchmod(fd, ModeForNewFile(Path, Executable)) != 0 || !WriteAll(fd, Bytes)
        || ::fsync(fd) != 0)
        throw abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw failure(error);
    }
    struct stat existing { };
    const bool replaces = ::lstat(Path.c_str(), &existing) == 0;
    if (::rename(temporary.c_str(), Path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw failure(error);
    }
    // The rename itself reaches the disk with the folder's entry.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return replaces;
}
