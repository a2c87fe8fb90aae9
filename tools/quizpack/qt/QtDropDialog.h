#pragma once

#include "CommandLine.h"

// quizpack drop on Linux, for the desktop entry "Pack quiz" that a quiz file is opened with: the
// work (DropQuizFile with the PDF preview) done offscreen in a child process, then its report, or
// without a file how to use it, shown in Qt's message box on the user's display; printed
// instead when there is none to show it on. Gives the exit status.
int QtDropCommand(const CommandLine& Line, int& Argc, char** Argv);
