#pragma once

#include "CommandLine.h"

#include <ostream>

// quizpack unpack: descrambles a packed quiz file into its plain UTF-8 form, written whole to -o
// or to Output. Raises ToolError for a file that is plain already, damaged or unreadable.
void UnpackCommand(const CommandLine& Line, std::ostream& Output);
