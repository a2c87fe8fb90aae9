#pragma once

#ifndef _WIN32
#include <cstdio>
#include <string>

// What the shell's Command writes to its standard output, read to the end; empty when it cannot
// be started. The tests read back what the programs write with real readers this way (python's
// csv, zipfile and openpyxl, the desktop file validator).
inline std::string CommandOutput(const std::string& Command, int* Status = nullptr)
{
    FILE* pipe = ::popen(Command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = pipe == nullptr ? -1 : ::pclose(pipe);
    if (Status != nullptr)
        *Status = status;
    return output;
}
#endif
