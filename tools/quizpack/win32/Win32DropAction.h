#pragma once

#include "CommandLine.h"

#include <ostream>
#include <string>
#include <vector>

// quizpack.exe for a teacher who never opens a console: a quiz file dropped on it is packed and
// previewed (DropQuizFile), and what happened is shown in a message box; double-clicked, a box
// says how to use it.

// The command line quizpack.exe acts on: Arguments as they are, or a drop of them where they name
// no command and either nobody reads the console (WithoutConsole: a drop, or a double-click with
// none) or they are one existing file named from a console.
std::vector<std::string> DropArguments(
    const std::vector<std::string>& Arguments, bool WithoutConsole);

// quizpack drop: the report of the drop, or of how to use it without a file, in a message box
// when InABox and otherwise on Output (everything written) or Errors. Gives the exit status.
int Win32DropCommand(
    const CommandLine& Line, bool InABox, std::ostream& Output, std::ostream& Errors);

// A failure where there is no console to tell it on.
void ShowErrorBox(const std::string& Text);
