#pragma once

#include "CommandLine.h"
#include "Graphics.h"
#include "PreviewPlan.h"

#include <ostream>
#include <string>
#include <vector>

// Every screen of a pass as the Win32 backend paints it into a memory bitmap.
using Win32WindowScreens = WindowScreensOf<TPixelBuffer>;

// Runs the test window itself on the packed quiz QuizBytes, read from memory, hidden, three passes
// (all right, five right, none right) driven through its own handlers, and takes its pictures
// through the window's own painting. Raises ToolError with the window's own report when it
// reports an error.
Win32WindowScreens CaptureWin32WindowScreens(const std::string& QuizBytes);

// One page of the teacher's copy.
struct Win32PreviewPage {
    std::string Name;
    TPixelBuffer Picture;
};

// The pages of PlanPreviewPages, drawn with GDI around the window's pictures.
std::vector<Win32PreviewPage> Win32PreviewPages(
    const Win32WindowScreens& Screens, const std::string& QuizName);

// The picture as a PNG file's bytes, through the system's imaging component.
std::string Win32PngBytes(const TPixelBuffer& Picture);

// Writes each page as Folder\NAME.png, all or none, as on Linux: into a temporary folder inside
// Folder first, then moved into place. Folder is made when missing and removed again on failure.
void WriteWin32PreviewPngFolder(
    const std::string& Folder, const std::vector<Win32PreviewPage>& Pages);

// quizpack preview on Windows: the PNG folder only.
void Win32PreviewCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes);
