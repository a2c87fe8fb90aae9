#pragma once

#include "CommandLine.h"
#include "QuizAnalysis.h"

#include <ostream>
#include <string>
#include <vector>

// The file named on the command line read and checked as its kind (given, or told by its
// content), the fit in the window included: what check reports and what pack refuses on.
// Raises UsageError when the kind cannot be told, ToolError when the file cannot be read.
// Needs a QGuiApplication for the fonts.
AnalysedQuiz CheckQuizFile(const CommandLine& Line, const std::string& Bytes);

// One problem as the tool prints it: "FILE:LINE:COLUMN: what", a warning marked as such.
std::string FormatProblem(const std::string& FileName, const QuizProblem& Problem);

// Everything check finds in Quiz, a line each: how the file was read, then every problem at its
// place in FileName.
std::string QuizFindings(const std::string& FileName, const AnalysedQuiz& Quiz);

// quizpack check: writes one line per problem to Output, or one line saying that there is none;
// a note on how the file was read goes to Notes. Gives 0 when there is none and 1 otherwise;
// raises UsageError when the kind cannot be told, ToolError when the file cannot be read.
int CheckCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes);
