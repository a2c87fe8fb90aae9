#pragma once

#include "PackedQuiz.h"

#include <string>

// A packed quiz's lines as the UTF-8 text of its plain form, each line ended by LF: what unpack
// writes and what an editor opens. Raises ToolError naming FileName for a damaged file (a byte
// no packed file holds) or a byte that stands for no character.
std::string UnpackQuizText(const std::string& FileName, const PackedLines& Packed);
