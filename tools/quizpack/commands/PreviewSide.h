#pragma once

#include "PreviewPngFolder.h"
#include "WindowScreens.h"

#include <string>
#include <vector>

// What preview needs of the backend it draws with, handed to the commands by the backend's side
// (BackendPreviewSide in PreviewDocuments.h), so that the commands call no side of their own.
struct PreviewSide {
    // Every screen of the passes through the window on the packed quiz QuizBytes.
    WindowScreens (*CaptureScreens)(const std::string& QuizBytes);
    // What preview writes when no -o is given, named Stem.
    std::string (*DefaultDocument)(const std::string& Stem);
    // Raises ToolError, before anything is read, when Output cannot be written by this backend.
    void (*CheckOutput)(const std::string& Output);
    std::vector<PngPage> (*PngPages)(const WindowScreens& Screens, const std::string& QuizName);
    std::string (*PdfDocument)(const WindowScreens& Screens, const std::string& QuizName);
};
