#pragma once

#include "PreviewPngFolder.h"
#include "PreviewSide.h"
#include "WindowScreens.h"

#include <string>
#include <vector>

// What preview writes, made by the backend: the pages of PlanPreviewPages drawn around the
// window's pictures with its own drawing, and encoded with its own writers. Implemented once per
// backend: qt/QtPreviewDocuments.cpp, win32/Win32PreviewFiles.cpp; only the backend's side and
// the programs' entries include this header, the commands being given BackendPreviewSide.

// What preview writes when no -o is given, named Stem: "Stem.pdf" on Qt, the folder Stem of PNG
// pictures on Windows.
std::string DefaultPreviewDocument(const std::string& Stem);

// Raises ToolError, before anything is read, when the backend cannot write the preview to Output
// (a PDF where it has no PDF writer).
void CheckPreviewOutput(const std::string& Output);

// Each page as a PNG picture.
std::vector<PngPage> PreviewPngPages(const WindowScreens& Screens, const std::string& QuizName);

// The pages as one PDF document titled QuizName; asked only when CheckPreviewOutput let it pass.
std::string PreviewPdfDocument(const WindowScreens& Screens, const std::string& QuizName);

// This backend's preview, for the commands (PreviewCommand).
inline PreviewSide BackendPreviewSide()
{
    return { CaptureWindowScreens, DefaultPreviewDocument, CheckPreviewOutput, PreviewPngPages,
        PreviewPdfDocument };
}
