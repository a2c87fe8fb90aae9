#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// The names of what Folder holds, sorted: what a test expects a command to have left there.
inline std::set<std::string> NamesIn(const std::filesystem::path& Folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        names.insert(entry.path().filename().string());
    return names;
}

// How many entries Folder holds; none when it cannot be read (not made yet, say).
inline size_t FilesIn(const std::filesystem::path& Folder)
{
    std::error_code error;
    size_t count = 0;
    for (auto entry = std::filesystem::directory_iterator(Folder, error);
         !error && entry != std::filesystem::end(entry); entry.increment(error))
        ++count;
    return count;
}

// The students' attempt files in Folder as they are now; none when it cannot be read.
inline std::vector<std::filesystem::path> AttemptFilesIn(const std::filesystem::path& Folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder, error))
        if (entry.path().filename().u8string().ends_with(u8".attempt.json"))
            files.push_back(entry.path());
    return files;
}
