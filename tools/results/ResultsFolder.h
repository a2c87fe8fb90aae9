#pragma once

#include "ClassResults.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Every file of the results folder Folder, read: an attempt file (by its name) is read whole
// unless it is larger than any attempt, any other is named unread; the hidden files that a
// student's program writes before renaming them are passed over, being half written. A file
// that cannot be read is kept with the system's words. Raises ToolError when Folder itself
// cannot be listed.
std::vector<ResultsFile> ReadResultsFolder(const std::string& Folder);

// What a look at Folder sees without reading a file: each plain file's name and size, sorted,
// the hidden ones that are still being written left out as ReadResultsFolder leaves them.
// An attempt file is only ever added whole (written aside, then renamed), so a look that sees the
// same as the last one means nothing new to read. Raises FileFailure when Folder cannot be
// listed.
std::vector<std::pair<std::string, uint64_t>> LookAtResultsFolder(const std::string& Folder);
