#pragma once

#include <optional>
#include <string>
#include <string_view>

// The browser program's page (a web build's quiz.html), built into quizpack when the build was
// given one (QUIZ_WEB_PROGRAM); empty otherwise.
std::string_view WebProgramPage();

// Page with the packed quiz Quiz in its one empty quiz slot, in Base64; nothing when Page has no
// such slot.
std::optional<std::string> PageCarryingQuiz(std::string_view Page, std::string_view Quiz);
