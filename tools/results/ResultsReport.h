#pragma once

#include "ClassResults.h"

#include <string>

// The figures of Results as the console shows them, in the user's language: a heading, the
// class table, the questions, the class's mean, median and grades, and the files set apart with
// their reasons. Every text from a file (a name, a file name) has its control characters
// replaced by "?", so that nothing a student typed can steer the teacher's terminal.
std::string ResultsReport(const std::string& Folder, const ClassResults& Results);

// The reason a file was set apart, in the user's language.
std::string SetApartText(const SetApartFile& File);
