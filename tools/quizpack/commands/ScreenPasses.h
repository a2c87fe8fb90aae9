#pragma once

#include "WindowScreens.h"

#include <string>

// The passes TakeWindowScreens takes, on the backend installed already (quizpack's own, or the
// editor's running one): each pass through a student's window of its own (StudentWindowHost) on
// the packed quiz PackedBytes, shown and brought up to date as System says (neither, for a window
// hosted in a running program): every question answered right, then 5 right and none, each
// driven through the window's own handlers as a student clicks. Raises ToolError with the
// window's own report when it reports an error.
WindowScreens TakeScreenPasses(const std::string& PackedBytes, const PreviewWindowSystem& System);
