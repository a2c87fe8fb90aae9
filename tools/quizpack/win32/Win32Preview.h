#pragma once

#include "CommandLine.h"
#include "Graphics.h"
#include "PreviewPlan.h"
#include "WindowScreens.h"

#include <ostream>
#include <string>
#include <vector>

// One page of the teacher's copy.
struct Win32PreviewPage {
    std::string Name;
    TPixelBuffer Picture;
};

// The pages of PlanPreviewPages, drawn with GDI around the window's pictures.
std::vector<Win32PreviewPage> Win32PreviewPages(
    const WindowScreens& Screens, const std::string& QuizName);

// The picture as a PNG file's bytes, through the system's imaging component.
std::string Win32PngBytes(const TPixelBuffer& Picture);

// quizpack preview on Windows: the PNG folder only.
void Win32PreviewCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes);
