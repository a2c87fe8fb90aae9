#pragma once

// The few plain file operations the attempts code needs besides delivering a file, on UTF-8
// paths, implemented once per system (attempts/posix/, attempts/win32/; the page's build takes
// the POSIX one, which Emscripten's file system answers). Kept this small so that the Windows
// program links no stream or file-system library for them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class SmallFileRead {
    Read,
    Missing, // nothing at all is at the path (a link to nowhere is something)
    Unreadable, // a folder, a device or pipe, or a file the system would not read
    TooLarge,
};

// Reads the whole regular file at Path into Bytes when it holds at most Limit bytes; Bytes is
// left empty on anything but Read.
SmallFileRead ReadSmallFile(const std::string& Path, size_t Limit, std::string& Bytes);

// The names of the regular files in Folder, in the system's order; none when it cannot be read.
std::vector<std::string> RegularFileNames(const std::string& Folder);

// Removes the file at Path; false when it is still there or could not be reached.
bool DeleteFileAt(const std::string& Path);

// Name (relative) inside Folder, with the system's separator.
std::string FileInFolder(const std::string& Folder, const std::string& Name);

// The folder part of Path: empty for a bare name, the root for a name in the root.
std::string FolderOfPath(const std::string& Path);

// Whether Path names its place without a current folder: from the root on POSIX; on Windows with
// a drive or a leading separator (a share, or the current drive's root), which is not joined.
bool IsFullPath(std::string_view Path);
