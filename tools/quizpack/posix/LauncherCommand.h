#pragma once

#include "CommandLine.h"

#include <ostream>
#include <string>
#include <string_view>

// quizpack launcher: a desktop entry that starts the quiz with FOLDER as its working folder, so
// that it reads FOLDER's "test". Written whole to -o (a new one executable, as desktops trust
// only such launchers) or to Output; a folder without "test" yet is noted on Notes. Raises
// ToolError for a folder that is not one or whose name a desktop entry cannot hold.
void LauncherCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes);

// The desktop entry for an absolute Folder, starting Program (a name on PATH or a path).
std::string DesktopEntry(const std::string& Folder, const std::string& Program);

// A value of type string with the escapes of desktop entries: \s for a leading space, \n, \t,
// \r and \\.
std::string EscapeDesktopValue(std::string_view Text);

// One argument of an Exec line, in double quotes when it needs them, with "%" doubled.
std::string QuoteExecArgument(std::string_view Argument);
