#include "SystemFiles.h"

#include "WideText.h"

#include <windows.h>

namespace {
bool IsSeparator(char C) { return C == '\\' || C == '/'; }

// A link is something even where it leads nowhere: its own attributes are asked, not its target's.
bool NothingAt(const std::wstring& Path)
{
    if (::GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Reads what File holds, up to one byte past Limit; false on a failed read.
bool ReadUpTo(HANDLE File, size_t Limit, std::string& Bytes)
{
    char block[8192];
    while (Bytes.size() <= Limit) {
        DWORD count = 0;
        if (!::ReadFile(File, block, sizeof block, &count, nullptr))
            return false;
        if (count == 0)
            break;
        Bytes.append(block, count);
    }
    return true;
}
}

SmallFileRead ReadSmallFile(const std::string& Path, size_t Limit, std::string& Bytes)
{
    Bytes.clear();
    const std::wstring path = WideFromUtf8(Path);
    // One look when there is nothing, which is every quiz without a settings file.
    if (NothingAt(path))
        return SmallFileRead::Missing;
    // Shared as the C runtime's own reads share a file, so a reader never locks a writer out. A
    // folder cannot be opened this way.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return SmallFileRead::Unreadable;
    SmallFileRead result = SmallFileRead::Unreadable;
    LARGE_INTEGER size {};
    if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileSizeEx(file, &size)) {
        if (static_cast<unsigned long long>(size.QuadPart) > Limit)
            result = SmallFileRead::TooLarge;
        else if (ReadUpTo(file, Limit, Bytes))
            result = Bytes.size() > Limit ? SmallFileRead::TooLarge : SmallFileRead::Read;
    }
    ::CloseHandle(file);
    if (result != SmallFileRead::Read)
        Bytes.clear();
    return result;
}

std::vector<std::string> RegularFileNames(const std::string& Folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry {};
    const HANDLE search = ::FindFirstFileW(WideFromUtf8(FileInFolder(Folder, "*")).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
            names.push_back(Utf8FromWide(entry.cFileName));
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return names;
}

bool DeleteFileAt(const std::string& Path)
{
    return ::DeleteFileW(WideFromUtf8(Path).c_str()) != 0;
}

std::string FileInFolder(const std::string& Folder, const std::string& Name)
{
    // "C:" is the current folder of that drive, which a separator would turn into its root.
    if (Folder.empty() || IsSeparator(Folder.back()) || (Folder.size() == 2 && Folder[1] == ':'))
        return Folder + Name;
    return Folder + "\\" + Name;
}

std::string FolderOfPath(const std::string& Path)
{
    size_t end = Path.find_last_of("\\/");
    if (end == std::string::npos)
        return Path.size() >= 2 && Path[1] == ':' ? Path.substr(0, 2) : std::string();
    // A drive's or a share's root keeps its separator; a folder's trailing ones are dropped.
    const size_t root = Path.size() >= 2 && Path[1] == ':' ? 2 : 0;
    while (end > root && IsSeparator(Path[end - 1]))
        --end;
    return end == root ? Path.substr(0, root + 1) : Path.substr(0, end);
}

bool IsFullPath(std::string_view Path)
{
    return (!Path.empty() && IsSeparator(Path.front())) || (Path.size() >= 2 && Path[1] == ':');
}
