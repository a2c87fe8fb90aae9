#include "SystemFiles.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool NothingAt(const std::string& Path)
{
    struct stat status { };
    return ::lstat(Path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// Reads what Fd holds, up to one byte past Limit; false on a failed read.
bool ReadUpTo(int Fd, size_t Limit, std::string& Bytes)
{
    char block[8192];
    while (Bytes.size() <= Limit) {
        const ssize_t count = ::read(Fd, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        Bytes.append(block, static_cast<size_t>(count));
    }
    return true;
}
}

SmallFileRead ReadSmallFile(const std::string& Path, size_t Limit, std::string& Bytes)
{
    Bytes.clear();
    // One look when there is nothing, which is every quiz without a settings file.
    if (NothingAt(Path))
        return SmallFileRead::Missing;
    // O_NONBLOCK keeps a FIFO under the name from holding the program at its start.
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return SmallFileRead::Unreadable;
    struct stat status { };
    SmallFileRead result = SmallFileRead::Unreadable;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<unsigned long long>(status.st_size) > Limit)
            result = SmallFileRead::TooLarge;
        else if (ReadUpTo(fd, Limit, Bytes))
            result = Bytes.size() > Limit ? SmallFileRead::TooLarge : SmallFileRead::Read;
    }
    ::close(fd);
    if (result != SmallFileRead::Read)
        Bytes.clear();
    return result;
}

std::vector<std::string> RegularFileNames(const std::string& Folder)
{
    std::vector<std::string> names;
    DIR* folder = ::opendir(Folder.c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool regular = entry->d_type == DT_REG;
        // A link is taken for what it leads to; some file systems tell no type at all.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status { };
            regular = ::fstatat(::dirfd(folder), entry->d_name, &status, 0) == 0
                && S_ISREG(status.st_mode);
        }
        if (regular)
            names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

bool DeleteFileAt(const std::string& Path) { return ::unlink(Path.c_str()) == 0; }

std::string FileInFolder(const std::string& Folder, const std::string& Name)
{
    if (Folder.empty() || Folder.back() == '/')
        return Folder + Name;
    return Folder + "/" + Name;
}

std::string FolderOfPath(const std::string& Path)
{
    size_t slash = Path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    while (slash > 0 && Path[slash - 1] == '/')
        --slash;
    return slash == 0 ? "/" : Path.substr(0, slash);
}

bool IsFullPath(std::string_view Path) { return Path.starts_with('/'); }
