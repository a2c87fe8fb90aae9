#pragma once

#include "DocumentProblems.h"
#include "TextLayout.h"

#include <vector>

// Every problem quizpack check finds in Document, at its field: AnalyseDocument's, and the fit
// in the window (an answer cut off, a question taller than its box) as Measurer measures the
// window's fonts. The editor passes its backend's measurer (FormsBackend().TextMeasurer());
// tests pass a fake. Never raises but what Measurer raises.
std::vector<DocumentProblem> FindProblems(const QuizDocument& Document, ITextMeasurer& Measurer);
