#pragma once

#include "QuizProblem.h"
#include "TextLayout.h"

#include <string>
#include <vector>

// Question texts taller than the question box and answers wider than their strips, measured in the
// window's own fonts, geometry and text layout by the installed backend's measurer
// (FormsBackend().TextMeasurer()), as the window paints. Lines are the quiz file's lines in
// Windows-1251.
std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines);

// The same measured by Measurer: a fake one in tests. Needs no backend.
std::vector<QuizProblem> CheckQuizLayout(
    const std::vector<std::string>& Lines, ITextMeasurer& Measurer);
