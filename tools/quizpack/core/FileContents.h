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
