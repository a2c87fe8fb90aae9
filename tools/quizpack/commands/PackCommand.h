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
// was. With Line.Results the settings file that turns results on is written first, beside the
// output (WriteResultsSettings), so that no quiz of a teacher who asked for results goes out
// without it. Needs a QGuiApplication for the fonts.
void PackCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems);

// The steps of pack, for the commands that pack as it does.

// The source named by Line read and checked as pack reads it, the fit in the window included.
// Raises ToolError when it cannot be read or is a packed quiz already, UsageError when its kind
// cannot be told.
AnalysedQuiz ReadQuizToPack(const CommandLine& Line);

// How many problems of Quiz stop pack.
long long BreakingProblems(const AnalysedQuiz& Quiz);

// Raises ToolError when Quiz has a problem that stops pack, unless Line.Force.
void RefuseWhatPackRefuses(const CommandLine& Line, const AnalysedQuiz& Quiz);

// Writes Quiz, packed, whole to Line's output, and gives the line that says so: the file, its
// questions and whether it replaced one. Raises ToolError, leaving any existing output as it was.
std::string WritePackedQuiz(const CommandLine& Line, const AnalysedQuiz& Quiz);

// The settings file that belongs to the packed quiz Output: in its folder, whatever its name.
std::string ResultsSettingsBeside(const std::string& Output);

// Writes the settings file naming ResultsFolder at Path, whole or not at all, and gives the line
// that says so. Raises ToolError for a folder no settings file can name
// (an empty one, a control character) or a file that cannot be written; nothing is written then.
std::string WriteResultsSettings(const std::string& Path, const std::string& ResultsFolder);

// Where pack writes when no -o is given.
std::string DefaultPackOutput(const std::string& Source);

// Raises ToolError when Output names the same file as Input, so that nothing writes over the very
// file it is reading.
void RefuseSameFile(const std::string& Input, const std::string& Output);
