#pragma once

#include "ClassResults.h"

#include <string>
#include <vector>

// Every file of the results folder Folder, read: an attempt file (by its name) is read whole
// unless it is larger than any attempt, any other is named unread; the hidden files that a
// student's program writes before renaming them are passed over, being half written. A file
// that cannot be read is kept with the system's words. Raises ToolError when Folder itself
// cannot be listed.
std::vector<ResultsFile> ReadResultsFolder(const std::string& Folder);
