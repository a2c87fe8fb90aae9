#pragma once

#include <string>
#include <string_view>

// Writes the whole file or nothing: the bytes go to a new file in the same folder, which is
// flushed to disk and only then renamed over Path, so an existing file at Path stays as it was
// on any failure. The new file keeps the mode of the one it replaces; a new one is executable
// when asked (a launcher). Raises ToolError naming Path, with no temporary file left behind.
// Gives whether a file was there before and is replaced. Implemented once per system:
// posix/AtomicFile.cpp, win32/Win32Files.cpp.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes, bool Executable = false);
