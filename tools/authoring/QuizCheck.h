#pragma once

#include "QuizProblem.h"

#include <string>
#include <string_view>
#include <vector>

// What the program would make of the quiz file's lines (Windows-1251, descrambled when the file
// is packed) that a teacher would not expect: a question with no answer marked "+" (scored
// against an earlier mark) or with several (the last counts), a missing marker, an empty
// question or answer, a blank after the marker, and an "&" that underlines the next character.
// With CountLines, also fewer than 40 lines and text after the 40th. Sorted by line.
std::vector<QuizProblem> CheckQuizLines(
    const std::vector<std::string>& Lines, bool CountLines = true);

// Windows-1251 text as UTF-8, for quoting it in a message.
std::string ShownText(std::string_view Text);
