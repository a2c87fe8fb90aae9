#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The operating system's side of the text-file input: each system has its own implementation
// (posix/, win32/), and TextFile keeps the line rules that are the same everywhere. Every call
// answers 0 or an input/output error code in the program's numbering (InOutErrorCodes).
namespace NativeFile {

// A descriptor on POSIX, a HANDLE on Windows.
using Handle = std::intptr_t;
constexpr Handle NoHandle = -1;

// Opens an existing file for reading at its start, shared with readers but not with writers;
// a folder is refused. On failure nothing stays open.
int OpenForReading(const std::string& Path, Handle& Opened);

// Reads up to Count bytes into Buffer; Got is 0 at the end of the file.
int Read(Handle File, char* Buffer, size_t Count, size_t& Got);

// Releases the file, which counts as closed afterwards even when the release fails.
int Close(Handle File);

// How many bytes lie after the read position, when the file can tell (a regular file).
std::optional<std::uint64_t> BytesLeft(Handle File);

}
