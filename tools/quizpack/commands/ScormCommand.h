#pragma once

#include "CommandLine.h"

#include <ostream>
#include <string>

// quizpack scorm: checks the quiz and refuses it as web does, then writes a SCORM 1.2 package of
// the same page (ScormPackage.h), titled with the quiz file's name, whole, to -o or to NAME.zip
// beside the quiz: a teacher uploads it to a learning platform. One line to Output names the
// package and its questions.
void ScormCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems);

// Where scorm writes when no -o is given.
std::string DefaultScormOutput(const std::string& Quiz);
