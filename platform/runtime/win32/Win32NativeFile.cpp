#include "NativeFile.h"

#include "InOutErrorCodes.h"
#include "Win32FileCalls.h"

#include <windows.h>

#include <limits>
#include <string>

namespace NativeFile {

namespace {
    HANDLE AsHandle(Handle File) { return reinterpret_cast<HANDLE>(File); }

    // The program's strings are in the system's ANSI code page, as the file names it is given.
    std::wstring WidePath(const std::string& Path)
    {
        const int length = ::MultiByteToWideChar(
            CP_ACP, 0, Path.data(), static_cast<int>(Path.size()), nullptr, 0);
        std::wstring wide(static_cast<size_t>(length), L'\0');
        ::MultiByteToWideChar(
            CP_ACP, 0, Path.data(), static_cast<int>(Path.size()), wide.data(), length);
        return wide;
    }

    // Windows numbers its errors as the program's messages do, so its own code is reported.
    int LastFailure()
    {
        const DWORD code = ::GetLastError();
        return code == 0 ? InOutErrorCodes::GeneralFailure : static_cast<int>(code);
    }
}

int OpenForReading(const std::string& Path, Handle& Opened)
{
    // Sharing with readers only: a process holding the file open for writing makes this fail
    // with a sharing violation (32), and no writer can open it while we hold it. A folder
    // cannot be opened this way (5).
    const HANDLE file = Win32FileCalls().Open(WidePath(Path).c_str(), GENERIC_READ, FILE_SHARE_READ,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastFailure();
    Opened = reinterpret_cast<Handle>(file);
    return 0;
}

int Read(Handle File, char* Buffer, size_t Count, size_t& Got)
{
    DWORD read = 0;
    const auto asked = static_cast<DWORD>(
        Count < std::numeric_limits<DWORD>::max() ? Count : std::numeric_limits<DWORD>::max());
    const bool done = Win32FileCalls().Read(AsHandle(File), Buffer, asked, &read, nullptr) != 0;
    Got = read;
    if (!done && ::GetLastError() != ERROR_HANDLE_EOF && ::GetLastError() != ERROR_BROKEN_PIPE)
        return LastFailure();
    return 0;
}

int Close(Handle File) { return Win32FileCalls().Close(AsHandle(File)) != 0 ? 0 : LastFailure(); }

std::optional<std::uint64_t> BytesLeft(Handle File)
{
    const Win32FileCallTable& calls = Win32FileCalls();
    if (calls.Type(AsHandle(File)) != FILE_TYPE_DISK)
        return std::nullopt;
    LARGE_INTEGER size {};
    LARGE_INTEGER position {};
    if (calls.Size(AsHandle(File), &size) == 0
        || calls.Seek(AsHandle(File), LARGE_INTEGER {}, &position, FILE_CURRENT) == 0
        || size.QuadPart < position.QuadPart)
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart - position.QuadPart);
}

}
