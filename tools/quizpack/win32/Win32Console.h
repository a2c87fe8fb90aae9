#pragma once

#include <memory>
#include <streambuf>

// Whether a person may be reading this process's console or output: another process shares the
// console (cmd, a script's shell), or standard output or error goes to a file or a pipe. Not so
// when Explorer starts the tool on a console of its own, double-clicked or with a file dropped
// on it.
bool SomeoneReadsTheConsole();

// Lets go of the console when it is this process's alone, so that its window closes before a
// message box shows.
void CloseOwnConsole();

// For as long as it lives, std::cout and std::cerr that go to a console write through
// WriteConsoleW in UTF-16, a whole line at a time, which every console shows whatever its code
// page; to a file or a pipe they write their UTF-8 bytes as they are.
class ConsoleStandardStreams {
public:
    ConsoleStandardStreams();
    ~ConsoleStandardStreams();
    ConsoleStandardStreams(const ConsoleStandardStreams&) = delete;
    ConsoleStandardStreams& operator=(const ConsoleStandardStreams&) = delete;

private:
    std::unique_ptr<std::streambuf> m_Output;
    std::unique_ptr<std::streambuf> m_Errors;
    std::streambuf* m_PreviousOutput = nullptr;
    std::streambuf* m_PreviousErrors = nullptr;
};
