#include "FileContents.h"

#include "ToolError.h"
#include "Translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const std::string_view PathSeparators = "/";

std::string ReadFileContents(const std::string& Path)
{
    const auto failure = [&](int Error) {
        return ToolError(Tr("cannot read {1}: {2}", Path, std::strerror(Error)));
    };
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw failure(errno);
    std::string content;
    char block[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            throw failure(error);
        }
        if (count == 0)
            break;
        content.append(block, static_cast<size_t>(count));
    }
    ::close(fd);
    return content;
}

bool SameFile(const std::string& First, const std::string& Second)
{
    struct stat first { };
    struct stat second { };
    return ::stat(First.c_str(), &first) == 0 && ::stat(Second.c_str(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
