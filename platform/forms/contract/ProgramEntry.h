#pragma once

#include <functional>

// Starts the backend's toolkit the way the program expects it, installs the backend, then runs
// Body and returns its result: fixed pixel geometry (no high-DPI scaling) and the classic unthemed
// look. Each backend defines it; the program's own start-up is the Body.
int StartToolkit(int argc, char* argv[], const std::function<int()>& Body);
