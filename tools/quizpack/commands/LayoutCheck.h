#pragma once

#include "QuizProblem.h"

#include <string>
#include <vector>

// Question texts taller than the question box and answers wider than their strips, measured in the
// window's own fonts, geometry and text layout (the form toolkit's, measured by its backend:
// Qt's on Linux, GDI's on Windows). Lines are the quiz file's lines in Windows-1251. On Qt it
// needs a QGuiApplication for the fonts.
std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines);
