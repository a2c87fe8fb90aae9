#pragma once

#include "Graphics.h"

#include <cstdint>
#include <string>

// The student's window as the student will meet a question: the real TForm1, made hidden in this
// process on a quiz's packed bytes (never a file), driven through its own handlers to the
// question, and drawn by its own painting code. Needs the application object (TApplication):
// the window's error reports are caught while it is made and driven, not shown.
struct PreviewScreen {
    TPixelBuffer Picture;
    // The strip (1 to 4) the program scores as right; 0 when the window could not say.
    int32_t RightAnswer = 0;
    // The window's own error report when it could not read the quiz; empty otherwise.
    std::string Report;
};

// Question Number (1 to 8) of the packed quiz PackedBytes, nothing chosen yet.
PreviewScreen ShowStudentQuestion(const std::string& PackedBytes, int Number);
// The same into Screen, its picture drawn into the memory it holds (IFormPeer::RenderInto), for
// a preview that follows every keystroke.
void ShowStudentQuestion(const std::string& PackedBytes, int Number, PreviewScreen& Screen);
