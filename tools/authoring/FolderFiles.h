#pragma once

// Folders and moves, for writing a set of files all or none. Declared here once and implemented
// once per system: posix/FolderFiles.cpp, win32/Win32Folders.cpp.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A call the system refused; what() is the system's own words for why.
class FileFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the folder Path; gives false when a folder of that name is there already. Raises
// FileFailure when neither (no parent, a file in the way, no permission).
bool MakeFolder(const std::string& Path);

// Makes a new, empty folder inside Folder whose name starts with Prefix and is used by no other
// run, and gives its path. Raises FileFailure.
std::string MakeFreshFolder(const std::string& Folder, const std::string& Prefix);

// Moves the file From over To, in one folder's file system; raises FileFailure.
void MoveFileOver(const std::string& From, const std::string& To);

// Removes the file or the empty folder at Path as far as the system lets, for tidying up after
// a failure; raises nothing.
void RemoveFile(const std::string& Path);
void RemoveFolder(const std::string& Path);

// A plain file found in a folder, and its size when listed.
struct FolderEntry {
    std::string Name;
    uint64_t Size = 0;
};

// The plain files directly inside Folder (links followed; folders and devices left out), in no
// particular order. Raises FileFailure when Folder cannot be listed.
std::vector<FolderEntry> FilesInFolder(const std::string& Folder);

// Name inside Folder, with the system's separator unless Folder ends in one.
std::string PathInFolder(const std::string& Folder, const std::string& Name);
