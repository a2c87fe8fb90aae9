#include "FolderFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
FileFailure Failure(int Error) { return FileFailure(std::strerror(Error)); }
}

bool MakeFolder(const std::string& Path)
{
    if (::mkdir(Path.c_str(), 0777) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    throw Failure(errno);
}

std::string MakeFreshFolder(const std::string& Folder, const std::string& Prefix)
{
    std::string path = PathInFolder(Folder, Prefix + "XXXXXX");
    if (::mkdtemp(path.data()) == nullptr)
        throw Failure(errno);
    return path;
}

void MoveFileOver(const std::string& From, const std::string& To)
{
    if (std::rename(From.c_str(), To.c_str()) != 0)
        throw Failure(errno);
}

void RemoveFile(const std::string& Path) { ::unlink(Path.c_str()); }

void RemoveFolder(const std::string& Path) { ::rmdir(Path.c_str()); }

std::string PathInFolder(const std::string& Folder, const std::string& Name)
{
    return Folder + "/" + Name;
}

std::vector<FolderEntry> FilesInFolder(const std::string& Folder)
{
    DIR* folder = ::opendir(Folder.c_str());
    if (folder == nullptr)
        throw Failure(errno);
    std::vector<FolderEntry> files;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status { };
        if (::fstatat(::dirfd(folder), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            files.push_back({ entry->d_name, static_cast<uint64_t>(status.st_size) });
    }
    ::closedir(folder);
    return files;
}
