#pragma once

#include <optional>
#include <string>
#include <string_view>

// The quiz page (a web build's quiz.html), built into quizpack when the build was
// given one (QUIZ_PAGE); empty otherwise.
std::string_view BuiltQuizPage();

// Page with the packed quiz Quiz in its one empty quiz slot, in Base64; nothing when Page has no
// such slot.
std::optional<std::string> PageCarryingQuiz(std::string_view Page, std::string_view Quiz);
