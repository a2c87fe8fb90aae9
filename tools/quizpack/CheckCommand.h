#pragma once

#include "CommandLine.h"
#include "QuizProblem.h"

#include <ostream>
#include <string>
#include <vector>

// Every problem in the plain or packed quiz file FileName whose content is Bytes, sorted by line:
// what cannot be stored (plain) or was damaged (packed), the checks on the lines, and the fit.
std::vector<QuizProblem> CheckQuizFile(
    const std::string& FileName, const std::string& Bytes, QuizFileKind Kind);

// quizpack check: writes one line per problem to Output ("FILE:LINE: what"), or one line saying
// that there is none. Gives 0 when there is none and 1 otherwise; raises UsageError when the file
// may be plain or packed and the command line does not say, ToolError when it cannot be read.
int CheckCommand(const CommandLine& Line, std::ostream& Output);
