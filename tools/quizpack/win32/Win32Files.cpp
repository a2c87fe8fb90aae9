// The tool's files on Windows: read through CreateFileW, and written whole or not at all through
// a temporary file beside the target that MoveFileExW puts in its place.
#include "AtomicFile.h"
#include "FileContents.h"
#include "SystemErrorText.h"
#include "ToolError.h"
#include "Translate.h"
#include "Win32WriteCalls.h"

#include <atomic>

const std::string_view PathSeparators = "/\\";

namespace {
class FileHandle {
public:
    explicit FileHandle(HANDLE Handle)
        : m_Handle(Handle)
    {
    }
    ~FileHandle()
    {
        if (Valid())
            CloseHandle(m_Handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Valid() const { return m_Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_Handle; }
    // Closes now, giving whether the system closed it cleanly (a written file only).
    bool Close()
    {
        const bool closed = Win32WriteCalls().Close(m_Handle) != 0;
        m_Handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_Handle;
};

HANDLE OpenForReading(const std::string& Path)
{
    return CreateFileW(WideFromUtf8(Path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string FolderOf(const std::string& Path)
{
    const size_t end = Path.find_last_of(PathSeparators);
    if (end == std::string::npos)
        return ".";
    return Path.substr(0, end + 1);
}

std::string NameOf(const std::string& Path)
{
    const size_t end = Path.find_last_of(PathSeparators);
    return end == std::string::npos ? Path : Path.substr(end + 1);
}

bool WriteAll(HANDLE File, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const DWORD chunk
            = Bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Bytes.size());
        DWORD written = 0;
        if (!Win32WriteCalls().Write(File, Bytes.data(), chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        Bytes.remove_prefix(written);
    }
    return true;
}
}

std::string ReadFileContents(const std::string& Path)
{
    const auto failure = [&](DWORD Error) {
        return ToolError(Tr("cannot read {1}: {2}", Path, SystemErrorText(Error)));
    };
    FileHandle file(OpenForReading(Path));
    if (!file.Valid())
        throw failure(GetLastError());
    std::string content;
    char block[64 * 1024];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.Get(), block, sizeof block, &count, nullptr))
            throw failure(GetLastError());
        if (count == 0)
            break;
        content.append(block, count);
    }
    return content;
}

bool SameFile(const std::string& First, const std::string& Second)
{
    FileHandle first(OpenForReading(First));
    FileHandle second(OpenForReading(Second));
    BY_HANDLE_FILE_INFORMATION a {};
    BY_HANDLE_FILE_INFORMATION b {};
    return first.Valid() && second.Valid() && GetFileInformationByHandle(first.Get(), &a)
        && GetFileInformationByHandle(second.Get(), &b)
        && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
}

// Windows has no executable bit: a launcher is runnable by its name alone.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes, bool)
{
    const auto refusal = [&](const std::string& Reason) {
        return ToolError(Tr("cannot write {1}: {2}; nothing was written", Path, Reason));
    };
    const auto failure = [&](DWORD Error) { return refusal(SystemErrorText(Error)); };
    // The system would call a folder in the way an invalid name; say what it is.
    const auto folderInTheWay = [&] { return refusal(Tr("a folder of that name is in the way")); };
    if (Path.empty() || PathSeparators.find(Path.back()) != std::string_view::npos)
        throw folderInTheWay();
    const std::wstring target = WideFromUtf8(Path);
    const DWORD existing = GetFileAttributesW(target.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw folderInTheWay();

    // A name no other run uses at once: this process's number and a count.
    static std::atomic<unsigned> counter { 0 };
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = WideFromUtf8(FolderOf(Path) + "." + NameOf(Path) + ".quizpack-"
            + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++));
        handle = Win32WriteCalls().Create(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE)
        throw failure(GetLastError());
    FileHandle file(handle);
    const auto abandon = [&](DWORD Error) {
        file.Close();
        DeleteFileW(temporary.c_str());
        return failure(Error);
    };
    if (!WriteAll(file.Get(), Bytes) || !Win32WriteCalls().Flush(file.Get()))
        throw abandon(GetLastError());
    if (!file.Close()) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        throw failure(error);
    }
    // The new file is an ordinary one once it stands in the target's place.
    SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    const bool replaces = existing != INVALID_FILE_ATTRIBUTES;
    if (!Win32WriteCalls().Move(temporary.c_str(), target.c_str(),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        throw failure(error);
    }
    return replaces;
}
