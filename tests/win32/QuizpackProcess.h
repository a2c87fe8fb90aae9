#pragma once

// The real quizpack.exe run as a child process in the current folder, its two output streams
// kept apart in files so that neither can fill up and block.
#include "Win32TestText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

struct QuizpackResult {
    DWORD ExitCode = 0xFFFFFFFF;
    std::string Out;
    std::string Err;
};

inline std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline HANDLE InheritableFile(const std::filesystem::path& Path)
{
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    return CreateFileW(Path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts quizpack.exe with Arguments (UTF-8) in the current folder, its standard output and error
// going to Out and Err, which it inherits.
inline bool StartQuizpack(
    const std::vector<std::string>& Arguments, HANDLE Out, HANDLE Err, PROCESS_INFORMATION& Process)
{
    std::vector<std::wstring> arguments;
    for (const std::string& argument : Arguments)
        arguments.push_back(Wide(argument));
    std::wstring command = QuotedCommandLine(QUIZPACK_PROGRAM, arguments);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = Out;
    startup.hStdError = Err;
    return CreateProcessW(std::filesystem::absolute(QUIZPACK_PROGRAM).wstring().c_str(),
        command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &Process);
}

// Runs quizpack.exe with Arguments (UTF-8) in the current folder; its output goes to files, so
// that neither stream can fill up and block.
inline QuizpackResult RunQuizpack(const std::vector<std::string>& Arguments)
{
    const auto folder = std::filesystem::temp_directory_path();
    const auto outPath = folder / ("quizpack-out-" + std::to_string(GetCurrentProcessId()));
    const auto errPath = folder / ("quizpack-err-" + std::to_string(GetCurrentProcessId()));
    HANDLE out = InheritableFile(outPath);
    HANDLE err = InheritableFile(errPath);
    PROCESS_INFORMATION process {};
    QuizpackResult result;
    if (StartQuizpack(Arguments, out, err, process)) {
        if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, 99);
        GetExitCodeProcess(process.hProcess, &result.ExitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "quizpack.exe did not start: " << GetLastError();
    }
    CloseHandle(out);
    CloseHandle(err);
    result.Out = ReadBytes(outPath);
    result.Err = ReadBytes(errPath);
    // Wine's side of the ended child may let go of the files a moment later.
    for (int tries = 0; tries < 100; ++tries) {
        std::error_code error;
        std::filesystem::remove(outPath, error);
        std::filesystem::remove(errPath, error);
        if (!std::filesystem::exists(outPath) && !std::filesystem::exists(errPath))
            break;
        Sleep(20);
    }
    return result;
}
