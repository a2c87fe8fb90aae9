#pragma once

#include "QuizProblem.h"
#include "TextLayout.h"

#include <string>
#include <vector>

// Question texts taller than the question box and answers wider than their strips, measured in the
// window's own fonts, geometry and text layout (the form toolkit's, measured by its backend:
// Qt's on Linux, GDI's on Windows). Lines are the quiz file's lines in Windows-1251. On Qt it
// needs a QGuiApplication for the fonts.
std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines);

// The same measured by Measurer: an editor's own, or a fake one in tests. Needs nothing of a
// backend itself (MeasuredLayoutCheck.cpp gives the backend's measurer to the one above).
std::vector<QuizProblem> CheckQuizLayout(
    const std::vector<std::string>& Lines, ITextMeasurer& Measurer);
