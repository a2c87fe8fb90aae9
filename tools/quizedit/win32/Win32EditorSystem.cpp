#include "AtomicFile.h"
#include "EditorSystem.h"
#include "SystemErrorText.h"
#include "ToolError.h"
#include "Translate.h"
#include "WideText.h"

#include <string>
#include <vector>
#include <windows.h>

namespace {
constexpr wchar_t TryFolderPrefix[] = L"quizedit-try-";

std::string LastError() { return SystemErrorText(GetLastError()); }

std::wstring TemporaryRoot()
{
    wchar_t temporary[MAX_PATH + 1] {};
    if (GetTempPathW(MAX_PATH + 1, temporary) == 0)
        throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", LastError()));
    return temporary;
}

// A new folder under the user's temporary folder, named by the clock and the process.
std::wstring PrivateFolder()
{
    const std::wstring temporary = TemporaryRoot();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = temporary + TryFolderPrefix
            + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64())
            + L"-" + std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", LastError()));
}

// The quiz file and the folder, unless a program still has the file open or works in the folder.
void RemoveTryFolder(const std::wstring& Folder)
{
    DeleteFileW((Folder + L"\\test").c_str());
    RemoveDirectoryW(Folder.c_str());
}

// What the wait for a student program's end needs afterwards.
struct Kept {
    std::wstring Folder;
    HANDLE Process = nullptr;
};

// From the thread pool once the student program has ended. The wait object itself is left
// alone: the callback may run before RegisterWaitForSingleObject has given it back.
VOID CALLBACK ProgramEnded(PVOID Context, BOOLEAN)
{
    auto* kept = static_cast<Kept*>(Context);
    RemoveTryFolder(kept->Folder);
    CloseHandle(kept->Process);
    delete kept;
}
}

void StartStudentProgram(const std::string& Program, const std::string& PackedBytes)
{
    const std::wstring folder = PrivateFolder();
    try {
        WriteFileAtomically(Utf8FromWide(folder) + "\\test", PackedBytes);
    } catch (...) {
        RemoveTryFolder(folder);
        throw;
    }
    std::wstring commandLine = L"\"" + WideFromUtf8(Program) + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(WideFromUtf8(Program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
            0, nullptr, folder.c_str(), &startup, &process)) {
        const std::string error = LastError();
        RemoveTryFolder(folder);
        throw ToolError(Tr("cannot start {1}: {2}", Program, error));
    }
    CloseHandle(process.hThread);
    auto* kept = new Kept { folder, process.hProcess };
    HANDLE wait = nullptr;
    // Without the wait the folder goes at the next start instead.
    if (!RegisterWaitForSingleObject(
            &wait, process.hProcess, ProgramEnded, kept, INFINITE, WT_EXECUTEONLYONCE)) {
        CloseHandle(process.hProcess);
        delete kept;
    }
}

void RemoveLeftTryFolders()
{
    std::wstring root;
    try {
        root = TemporaryRoot();
    } catch (const ToolError&) {
        return;
    }
    WIN32_FIND_DATAW found {};
    HANDLE search = FindFirstFileW((root + TryFolderPrefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    // A folder made in the last minute may be another editor's whose student program has not
    // opened its quiz yet.
    FILETIME now {};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& Time) {
        return (static_cast<ULONGLONG>(Time.dwHighDateTime) << 32) | Time.dwLowDateTime;
    };
    constexpr ULONGLONG Minute = 60ULL * 10000000ULL;
    std::vector<std::wstring> left;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
            && ticks(found.ftCreationTime) + Minute < ticks(now))
            left.push_back(root + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::wstring& folder : left) {
        // A student program still reading its quiz holds the file open without sharing it.
        HANDLE quiz = CreateFileW((folder + L"\\test").c_str(), GENERIC_READ, 0, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (quiz == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION)
            continue;
        if (quiz != INVALID_HANDLE_VALUE)
            CloseHandle(quiz);
        RemoveTryFolder(folder);
    }
}

std::string StudentProgramBeside(const std::string& EditorPath)
{
    const size_t slash = EditorPath.find_last_of("\\/");
    return (slash == std::string::npos ? std::string(".") : EditorPath.substr(0, slash))
        + "\\quiz.exe";
}

std::string RecoveryCopyPath()
{
    wchar_t local[MAX_PATH + 1] {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return {};
    return Utf8FromWide(local) + "\\quizedit\\recovery";
}
