#pragma once

#include <string>

// The whole content of the file at Path; raises ToolError naming it when it cannot be read.
std::string ReadFileContents(const std::string& Path);
