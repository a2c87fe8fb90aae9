#pragma once

#include <functional>
#include <ostream>

// Runs a command and gives the tool's exit status: the command's own, 2 for a wrong command line
// and 1 for any other failure, each printed as one line on Errors.
int ExitStatusOf(const std::function<int()>& Command, std::ostream& Errors);
