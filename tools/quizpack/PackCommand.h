#pragma once

#include "CommandLine.h"

#include <string>

// quizpack pack: reads the plain or Aiken source, converts and scrambles it, and writes it whole
// to -o or to "test" in the source's folder. Raises ToolError, leaving any existing output as it
// was.
void PackCommand(const CommandLine& Line);

// Where pack writes when no -o is given.
std::string DefaultPackOutput(const std::string& Source);

// Raises ToolError when Output names the same file as Input, so that nothing writes over the very
// file it is reading.
void RefuseSameFile(const std::string& Input, const std::string& Output);
