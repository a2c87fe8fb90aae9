#pragma once

#include "TemporaryFolder.h"

#include <cstdio>
#include <filesystem>
#include <string>

// What /usr/bin/python3 prints (standard output and error) running Script in Folder, the current
// folder; empty when there is no python, which the caller takes as a reason to skip. POSIX only.
inline std::string PythonOutput(const TemporaryFolder& Folder, const std::string& Script)
{
    if (!std::filesystem::exists("/usr/bin/python3"))
        return {};
    Folder.WriteFile("check.py", Script);
    FILE* pipe = ::popen("/usr/bin/python3 check.py 2>&1", "r");
    std::string output;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    if (pipe != nullptr)
        ::pclose(pipe);
    return output;
}
