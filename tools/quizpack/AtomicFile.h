#pragma once

#include <string>
#include <string_view>

// Writes the whole file or nothing: the bytes go to a new file in the same folder, which is
// flushed to disk and only then renamed over Path, so an existing file at Path stays as it was
// on any failure. The new file keeps the mode of the one it replaces. Raises ToolError naming
// Path, with no temporary file left behind.
void WriteFileAtomically(const std::string& Path, std::string_view Bytes);
