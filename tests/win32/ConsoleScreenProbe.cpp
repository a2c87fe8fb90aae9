// Started by a test on a console of its own (CREATE_NEW_CONSOLE): runs a program on that console,
// as cmd would, waits for it, and writes what the console's screen then shows to a file, in
// UTF-8: "exit N" for the program's exit code, then each row of the screen up to the cursor
// without its trailing spaces. The console outlives the program only while this helper holds it,
// so the helper is the one to read it back.
#include "Win32TestText.h"

#include <cstdio>
#include <string>

namespace {
// Wide enough that no row of the tool's usage wraps; tall enough for a long quiz.
constexpr SHORT ScreenWidth = 120;
constexpr SHORT ScreenHeight = 2000;

std::wstring Quoted(int Count, wchar_t** Arguments)
{
    std::wstring command;
    for (int i = 0; i < Count; ++i)
        command += (i > 0 ? L" \"" : L"\"") + std::wstring(Arguments[i]) + L"\"";
    return command;
}

std::string ScreenRows(HANDLE Console)
{
    CONSOLE_SCREEN_BUFFER_INFO info {};
    GetConsoleScreenBufferInfo(Console, &info);
    const SHORT rows
        = static_cast<SHORT>(info.dwCursorPosition.Y + (info.dwCursorPosition.X > 0 ? 1 : 0));
    std::string screen;
    for (SHORT y = 0; y < rows; ++y) {
        std::wstring row(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(
            Console, row.data(), static_cast<DWORD>(row.size()), COORD { 0, y }, &read);
        row.resize(read);
        row.erase(row.find_last_not_of(L' ') + 1);
        screen += Utf8(row) + "\n";
    }
    return screen;
}
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fputs("usage: console_screen_probe OUTPUT PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    SetConsoleScreenBufferSize(console, COORD { ScreenWidth, ScreenHeight });
    std::wstring command = Quoted(argc - 2, argv + 2);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    DWORD exitCode = 0xFFFFFFFF;
    if (CreateProcessW(argv[2], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process)) {
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    const std::string report = "exit " + std::to_string(exitCode) + "\n" + ScreenRows(console);
    FILE* out = _wfopen(argv[1], L"wb");
    if (out == nullptr)
        return 1;
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
    return 0;
}
