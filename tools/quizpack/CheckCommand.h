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

// What checking Quiz (read from FileName) found, as the commands that go on after it print it:
// the note on how it was read, then one line per problem, to Out.
void PrintFindings(const std::string& FileName, const AnalysedQuiz& Quiz, std::ostream& Out);

// quizpack check: writes one line per problem to Output, or one line saying that there is none;
// a note on how the file was read goes to Notes. Gives 0 when there is none and 1 otherwise;
// raises UsageError when the kind cannot be told, ToolError when the file cannot be read.
int CheckCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes);
