#pragma once

#include "QuizProblem.h"

#include <string>
#include <string_view>
#include <vector>

// What the program would make of the quiz file's lines (Windows-1251, descrambled when the file
// is packed) that a teacher would not expect: fewer than 40 lines, text after the 40th, a question
// with no answer marked "+" (scored against an earlier mark) or with several (the last counts),
// a missing marker, an empty question or answer, and an "&" that underlines the next character.
// Sorted by line.
std::vector<QuizProblem> CheckQuizLines(const std::vector<std::string>& Lines);

// Windows-1251 text as UTF-8, for quoting it in a message.
std::string ShownText(std::string_view Text);
