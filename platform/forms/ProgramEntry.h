#pragma once

#include <functional>

// Starts the toolkit the way the program expects it, then runs Body and returns its result:
// fixed pixel geometry (no high-DPI scaling), the classic unthemed look, and the application
// object in Application.
int RunProgram(int argc, char* argv[], const std::function<int()>& Body);

// The classic unthemed look for every control (Qt's "windows" style); RunProgram sets it.
void UseClassicLook();
