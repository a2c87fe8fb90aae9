#include "AtomicFile.h"
#include "EditorSystem.h"
#include "ToolError.h"
#include "Translate.h"
#include "WideText.h"

#include <string>
#include <windows.h>

namespace {
std::string LastError() { return "Windows error " + std::to_string(GetLastError()); }

// A new folder under the user's temporary folder, named by the clock and the process.
std::wstring PrivateFolder()
{
    wchar_t temporary[MAX_PATH + 1] {};
    if (GetTempPathW(MAX_PATH + 1, temporary) == 0)
        throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", LastError()));
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = std::wstring(temporary) + L"quizedit-try-"
            + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64())
            + L"-" + std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", LastError()));
}
}

void StartStudentProgram(const std::string& Program, const std::string& PackedBytes)
{
    const std::wstring folder = PrivateFolder();
    WriteFileAtomically(Utf8FromWide(folder) + "\\test", PackedBytes);
    std::wstring commandLine = L"\"" + WideFromUtf8(Program) + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(WideFromUtf8(Program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
            0, nullptr, folder.c_str(), &startup, &process))
        throw ToolError(Tr("cannot start {1}: {2}", Program, LastError()));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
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
