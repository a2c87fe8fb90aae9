#include "FolderFiles.h"

#include "FileContents.h"
#include "SystemErrorText.h"

namespace {
FileFailure Failure(DWORD Error) { return FileFailure(SystemErrorText(Error)); }
}

bool MakeFolder(const std::string& Path)
{
    const std::wstring folder = WideFromUtf8(Path);
    if (CreateDirectoryW(folder.c_str(), nullptr))
        return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        throw Failure(GetLastError());
    // A file of that name is "there already" too; say it is no folder.
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        throw Failure(ERROR_DIRECTORY);
    return false;
}

std::string MakeFreshFolder(const std::string& Folder, const std::string& Prefix)
{
    // A name no other run uses at once: this process's number and a count.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = PathInFolder(Folder,
            Prefix + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++));
        if (CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr))
            return path;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw Failure(GetLastError());
}

void MoveFileOver(const std::string& From, const std::string& To)
{
    if (!MoveFileExW(
            WideFromUtf8(From).c_str(), WideFromUtf8(To).c_str(), MOVEFILE_REPLACE_EXISTING))
        throw Failure(GetLastError());
}

void RemoveFile(const std::string& Path) { DeleteFileW(WideFromUtf8(Path).c_str()); }

void RemoveFolder(const std::string& Path) { RemoveDirectoryW(WideFromUtf8(Path).c_str()); }

std::string PathInFolder(const std::string& Folder, const std::string& Name)
{
    if (!Folder.empty() && PathSeparators.find(Folder.back()) != std::string_view::npos)
        return Folder + Name;
    return Folder + "\\" + Name;
}

std::vector<FolderEntry> FilesInFolder(const std::string& Folder)
{
    WIN32_FIND_DATAW found {};
    const HANDLE search = FindFirstFileExW(WideFromUtf8(PathInFolder(Folder, "*")).c_str(),
        FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        throw Failure(GetLastError());
    std::vector<FolderEntry> files;
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0)
            files.push_back({ Utf8FromWide(found.cFileName),
                uint64_t(found.nFileSizeHigh) << 32 | found.nFileSizeLow });
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}
