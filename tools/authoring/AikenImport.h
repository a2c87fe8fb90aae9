#pragma once

#include "QuizSource.h"

#include <string>
#include <string_view>
#include <vector>

// A question bank in Moodle's Aiken format made into the 40 lines of a quiz: each question is one
// line, then its options "A." to "D." (or "A)" to "D)"), then "ANSWER: X"; blank lines may stand
// between questions. The option ANSWER names gets the "+" marker, the others "-". Raises
// ToolError naming FileName, the question and the line, unless the text holds exactly eight
// questions of exactly four options, each with an ANSWER line naming one of them.
std::vector<SourceLine> ImportAiken(std::string_view Text, const std::string& FileName);

// Whether the UTF-8 text is plainly an Aiken bank: it has "ANSWER: X" lines and option lines,
// and no line begins with the "+" of a plain quiz.
bool LooksLikeAiken(std::string_view Text);
