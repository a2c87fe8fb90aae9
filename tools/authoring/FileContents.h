#pragma once

#include <string>
#include <string_view>

// Reading files, implemented once per system: posix/FileContents.cpp, win32/Win32Files.cpp.

// The whole content of the file at Path; raises ToolError naming it when it cannot be read.
std::string ReadFileContents(const std::string& Path);

// Whether both paths name one existing file (the same file through two names included).
bool SameFile(const std::string& First, const std::string& Second);

// The characters that end a folder's name in a path: Windows takes both slashes.
extern const std::string_view PathSeparators;

// The last part of Path, the file's own name ("lessons/quiz.txt" gives "quiz.txt").
inline std::string FileNameOf(const std::string& Path)
{
    const size_t slash = Path.find_last_of(PathSeparators);
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// Path without the extension of its last part ("lessons/quiz.txt" gives "lessons/quiz"); a name
// that starts with its only full stop keeps it.
inline std::string WithoutExtension(const std::string& Path)
{
    const size_t slash = Path.find_last_of(PathSeparators);
    const size_t dot = Path.rfind('.');
    const bool hasExtension
        = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? Path.substr(0, dot) : Path;
}
