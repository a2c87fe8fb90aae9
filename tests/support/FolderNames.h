#pragma once

#include <filesystem>
#include <set>
#include <string>

// The names of what Folder holds, sorted: what a test expects a command to have left there.
inline std::set<std::string> NamesIn(const std::filesystem::path& Folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        names.insert(entry.path().filename().string());
    return names;
}
