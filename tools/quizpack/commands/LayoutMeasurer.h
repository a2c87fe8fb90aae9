#pragma once

#include "TextLayout.h"

#include <memory>

// The text measuring of the backend the program draws with on this system, so that the fit
// check measures as the window will paint: Qt's font metrics on Linux, GDI's on Windows.
// Implemented once per backend: qt/QtLayoutMeasurer.cpp, win32/Win32LayoutMeasurer.cpp.
std::unique_ptr<ITextMeasurer> MakeLayoutMeasurer();
