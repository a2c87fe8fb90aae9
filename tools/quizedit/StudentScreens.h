#pragma once

#include "WindowScreens.h"

#include <string>

// Every screen of the preview of the packed quiz PackedBytes, through the passes quizpack preview
// takes (the eight questions as first seen, then the three faces), but on the running
// backend: the student's window is hosted in this process for each pass, as the live preview
// hosts it, never shown. Raises ToolError with the window's own report when it reports an error;
// nothing reaches the editor's application.
WindowScreens TakeStudentScreens(const std::string& PackedBytes);
