#pragma once

// A program started as Explorer starts a console program double-clicked or with a file dropped
// on it: on a new console of its own, with none of our handles, in the current folder. The
// message box it shows is read back as a person reads it and closed with its OK button.
#include "Win32TestText.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

struct BoxRun {
    bool Started = false;
    DWORD StartError = 0; // CreateProcessW's error when it did not start
    DWORD ExitCode = 0xFFFFFFFF;
    bool BoxShown = false;
    std::string Caption;
    std::string Text;
    // Whether the tool's console window was still on the screen while its box was up.
    bool ConsoleKept = false;
};

// The id of a message box's text among its controls.
constexpr int MessageBoxTextId = 0xFFFF;

// The first top-level window for which Wanted holds; none gives nullptr.
inline HWND FirstWindowWhere(const std::function<bool(HWND)>& Wanted)
{
    struct Search {
        const std::function<bool(HWND)>& Wanted;
        HWND Found;
    } search { Wanted, nullptr };
    EnumWindows(
        [](HWND Window, LPARAM Data) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(Data);
            if (!found.Wanted(Window))
                return TRUE;
            found.Found = Window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

inline DWORD ProcessOf(HWND Window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(Window, &process);
    return process;
}

// The message box of Process once it is up and holds its text; none yet gives nullptr.
inline HWND MessageBoxOf(DWORD Process)
{
    return FirstWindowWhere([Process](HWND Window) {
        wchar_t name[16] = {};
        GetClassNameW(Window, name, 16);
        return ProcessOf(Window) == Process && std::wstring(name) == L"#32770"
            && IsWindowVisible(Window)
            && GetWindowTextLengthW(GetDlgItem(Window, MessageBoxTextId)) > 0;
    });
}

// The processes Process started: a new console's host among them.
inline std::set<DWORD> ProcessesStartedBy(DWORD Process)
{
    std::set<DWORD> started;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == Process)
            started.insert(entry.th32ProcessID);
    CloseHandle(snapshot);
    return started;
}

// Whether a console window of Process is on the screen: a visible window of a process it started
// (the console host a new console gets).
inline bool ConsoleWindowShown(DWORD Process)
{
    const std::set<DWORD> started = ProcessesStartedBy(Process);
    return FirstWindowWhere([&](HWND Window) {
        return started.contains(ProcessOf(Window)) && IsWindowVisible(Window);
    }) != nullptr;
}

inline BoxRun StartAsExplorerDoes(
    const std::filesystem::path& Program, const std::vector<std::wstring>& Arguments)
{
    std::wstring command = QuotedCommandLine(Program, Arguments);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    BoxRun run;
    if (!CreateProcessW(std::filesystem::absolute(Program).wstring().c_str(), command.data(),
            nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process)) {
        run.StartError = GetLastError();
        return run;
    }
    run.Started = true;
    for (int waited = 0; waited < 1200; ++waited) {
        const HWND box = MessageBoxOf(process.dwProcessId);
        if (box != nullptr) {
            run.BoxShown = true;
            run.Caption = WindowText(box);
            run.Text = WindowText(GetDlgItem(box, MessageBoxTextId));
            // A console nobody is attached to ends with its host, some time after the tool lets
            // it go; its window may even show first. Kept: the host still there and shown once
            // the box has been up for 30 s.
            const ULONGLONG until = GetTickCount64() + 30000;
            while (!ProcessesStartedBy(process.dwProcessId).empty() && GetTickCount64() < until)
                Sleep(50);
            run.ConsoleKept = ConsoleWindowShown(process.dwProcessId);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
            break;
        }
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0)
            break;
    }
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &run.ExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}
