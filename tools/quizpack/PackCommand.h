#pragma once

#include "CommandLine.h"
#include "QuizAnalysis.h"

#include <ostream>
#include <string>

// quizpack pack: reads the plain or Aiken source, checks it as check does, converts and
// scrambles it, and writes it whole to -o or to "test" in the source's folder. Problems go to
// Problems, warnings marked; one that changes the scores or breaks the file refuses the pack
// (ToolError, nothing written) unless Line.Force. On success one line to Output names the file,
// its questions and whether it replaced one. Raises ToolError, leaving any existing output as it
// was. Needs a QGuiApplication for the fonts.
void PackCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems);

// Checks the quiz of Bytes (Line.Input's content, of the kind Line.Kind) as pack does, its
// findings to Problems, warnings marked; one that changes the scores or breaks the file refuses
// (ToolError) unless Line.Force. Gives the quiz as analysed.
AnalysedQuiz CheckBeforePacking(
    const CommandLine& Line, const std::string& Bytes, std::ostream& Problems);

// Where pack writes when no -o is given.
std::string DefaultPackOutput(const std::string& Source);

// Raises ToolError when Output names the same file as Input, so that nothing writes over the very
// file it is reading.
void RefuseSameFile(const std::string& Input, const std::string& Output);
